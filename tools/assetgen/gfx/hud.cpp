// The status panel under the playing field and what sits on it: the frame with windows
// for the hit point and ammunition bars, its glass overlay, the weapon cursor, the weapon
// icons (panel and pick-up sizes), the boss gauge, the repair items and the message window.
// Panel positions follow the game's HUD layout (panel y = screen y - 400).
#include <cmath>
#include <iterator>
#include <string>

#include "gfx/guns.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// Panel gradient ends, the dark fill of recessed bays, and the cyan of the labels and the message
// frame.
const Color PANEL_TOP = Hex(0x3A3F52);
const Color PANEL_BOTTOM = Hex(0x1E2029);
const Color RECESS = Hex(0x12141B);
const Color HUD_CYAN = Hex(0x6FD8FF);

// Weapon slot k starts at x = 117 + 65k. Slot 7 starts at 572, and its 63-wide bay runs from 571
// to 634.
constexpr int SLOT_X0 = 117, SLOT_STEP = 65;

// A rounded dark pit. The pale line at its bottom edge and the near-black line at its top make it
// read as sunk below the panel.
void Recess(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 2);
  SetColor(cr, RECESS);
  cairo_fill(cr);
  Line(cr, x + 1, y + h - 0.5, x + w - 1, y + h - 0.5, Hex(0x5A6076), 1);  // lit lower lip
  Line(cr, x + 1, y + 0.5, x + w - 1, y + 0.5, Hex(0x07080C), 1);
}

// A hole the game's bars show through (cleared, so it becomes the key colour), inside a
// recessed rim.
void Window(cairo_t* cr, double x, double y, double w, double h) {
  // The rim is 2 px larger than the hole on every side. The CLEAR fill then erases pixels to full
  // transparency. Resetting to OVER afterwards is needed, or every later drawing call would erase
  // instead of paint.
  Recess(cr, x - 2, y - 2, w + 4, h + 4);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Starts a new path, so the glyph outlines are not joined to a leftover path and filled with it.
void SmallLabel(cairo_t* cr, double x, double y, const std::string& text, Color c, double size = 9) {
  cairo_new_path(cr);
  TextPath(cr, Face::SANS_BOLD, size, x, y, text);
  SetColor(cr, c);
  cairo_fill(cr);
}

void DrawPanel(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  // A top-to-bottom gradient over the whole cut. It is destroyed after the fill, once cairo no
  // longer needs it as a source.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, PANEL_TOP.r, PANEL_TOP.g, PANEL_TOP.b);
  cairo_pattern_add_color_stop_rgb(p, 1, PANEL_BOTTOM.r, PANEL_BOTTOM.g, PANEL_BOTTOM.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Hazard stripes across the top 3 px, with a pale seam just below them.
  HazardStripes(cr, 0, 0, w, 3, 6, pal::HAZARD, Hex(0x1A1A1A));
  Line(cr, 0, 3.5, w, 3.5, Hex(0x7A8098), 1);
  // Hit points and the stage clock.
  SmallLabel(cr, 12, 26, "ARMOR", HUD_CYAN);
  // The armour window is 96 px wide. The ticks under it at x = 35, 59 and 83 mark its quarters, 24
  // px each.
  Window(cr, 11, 32, 96, 8);
  for (int i = 1; i < 4; ++i) Line(cr, 11 + i * 24, 43, 11 + i * 24, 45, Hex(0x5A6076), 1);
  SmallLabel(cr, 12, 66, "TIME", HUD_CYAN);
  Recess(cr, 60, 55, 46, 14);
  // Two dots in the clock bay make the colon between its digits.
  Disc(cr, 82.5, 59.5, 1, Hex(0xF2F6FA));
  Disc(cr, 82.5, 64, 1, Hex(0xF2F6FA));
  // A dark divider between the armour and clock block and the weapon slots.
  Line(cr, 111.5, 8, 111.5, 74, Hex(0x14161E), 2);
  // Weapon slots: icon bay, ammunition bar, count.
  for (int k = 0; k < 8; ++k) {
    double x = SLOT_X0 + SLOT_STEP * k;
    Recess(cr, x - 1, 7, 63, 38);
    // Slot 0 has no ammunition window or count bay, only the "UNLIMITED" label. Every other slot
    // gets an 8-px bar window and a count recess.
    if (k == 0) {
      SmallLabel(cr, x + 18, 57, "UNLIMITED", Hex(0x8A93AE), 7.5);
    } else {
      Window(cr, x + 3, 48, 56, 8);
      Recess(cr, x + 8, 60, 42, 12);
    }
    // Slot number k + 1, in a dim colour, at the foot of each slot.
    SmallLabel(cr, x + 1, 76, std::to_string(k + 1), Hex(0x5A6076), 7);
  }
}

void DrawPanelGloss(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  // White fading from 10 % opacity at y = 4 to nothing at y = 30, over the upper part of the
  // panel.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 30);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.10);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
  cairo_rectangle(cr, 0, 4, w, 26);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Glass over each icon bay: a diagonal sheen.
  for (int k = 0; k < 8; ++k) {
    double x = SLOT_X0 + SLOT_STEP * k;
    // A slanted five-sided sheen over each bay, then a faint bluish outline just inside the bay's
    // recess.
    Polygon(cr, {{x + 4, 8}, {x + 22, 8}, {x + 10, 44}, {x - 1, 44}, {x - 1, 20}});
    SetColor(cr, WithAlpha(pal::WHITE, 0.07));
    cairo_fill(cr);
    RoundedRect(cr, x - 0.5, 7.5, 62, 37, 2);
    SetColor(cr, WithAlpha(Hex(0x8FA0C8), 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // A rivet in each of four corners: x = 4 and 636, y = 10 and 72.
  for (double x : {4.0, 636.0}) {
    for (double y : {10.0, 72.0}) Rivet(cr, x, y, 1.5);
  }
}

void DrawWeaponCursor(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  // The cut is filled cyan. A 3-wide stroke inset by 1.5 covers exactly the outer 3 px, so the
  // cursor ends up as a white frame around a cyan centre.
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, Hex(0x5FD0FF));
  cairo_fill(cr);
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Level 2 is cyan, level 1 hazard orange and every other value grey-blue. These match the trims in
// the gun finishes.
Color LevelColor(int level) {
  return level == 2 ? Hex(0x4FD8FF) : level == 1 ? pal::HAZARD : Hex(0x9AA8C0);
}

void LevelPips(cairo_t* cr, double x, double y, int level) {
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, x + i * 6, y, 4.5, 4, 1);
    // Pips 0 through level are lit and the rest stay dark. Level 0 lights one pip and level 2
    // lights all three.
    SetColor(cr, i <= level ? LevelColor(level) : Hex(0x2A2E3A));
    cairo_fill(cr);
  }
}

// Draws weapon w at level l pointing right, its length fitted into maxLength.
void GunIcon(cairo_t* cr, int weapon, int level, double cx, double cy, double maxLength) {
  // Scale fits the gun into maxLength but never exceeds 1.6. A 20-long gun with maxLength 40 gets
  // min(1.6, 2) = 1.6 and spans 32 px.
  double len = GunLength(weapon, level);
  double scale = std::min(1.6, maxLength / len);
  cairo_save(cr);
  // The muzzle is placed half the scaled length right of cx, and the negative x scale mirrors the
  // gun to point right. The body then runs back to cx minus the same half, so the gun is centred
  // on cx.
  cairo_translate(cr, cx + len * scale / 2, cy);
  cairo_scale(cr, -scale, scale);
  DrawGun(cr, weapon, level, 0, 0);
  cairo_restore(cr);
}

void DrawHudIcons(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int code) {
    // Frame codes use the same weapon + 8 × level numbering as BarrelLength.
    int weapon = code % WEAPON_COUNT, level = code / WEAPON_COUNT;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.18, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.07, 0.08, 0.11);
    RoundedRect(g, 0.5, 0.5, w - 1, h - 1, 3);
    cairo_set_source(g, p);
    // The fill keeps the rounded path, so the stroke in the level's colour traces the same
    // outline.
    cairo_fill_preserve(g);
    cairo_pattern_destroy(p);
    SetColor(g, LevelColor(level));
    cairo_set_line_width(g, 1);
    cairo_stroke(g);
    // The gun sits 3 px above centre, leaving the bottom-right corner free for the level pips.
    GunIcon(g, weapon, level, w / 2, h / 2 - 3, w - 12);
    LevelPips(g, w - 20, h - 7, level);
  });
}

// The icon floating over a weapon pick-up: bigger, with a light rim so it reads on any
// backdrop.
void DrawItemIcons(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int code) {
    int weapon = code % WEAPON_COUNT, level = code / WEAPON_COUNT;
    // The rim: the silhouette in the level's colour, blurred and laid down twice so the
    // BMP keeps a solid edge one or two pixels wide.
    for (int pass = 0; pass < 2; ++pass) {
      // In each pass the gun is drawn into a blurred layer, and the IN operator with a full paint
      // recolours every covered pixel to the rim colour while keeping its alpha. The rim colour is
      // the level colour mixed 40 % toward white.
      BlurredLayer(g, int(w), int(h), 1, [&](cairo_t* l) {
        GunIcon(l, weapon, level, w / 2 - 6, h / 2 - 1, w - 30);
        cairo_set_operator(l, CAIRO_OPERATOR_IN);
        SetColor(l, Mix(LevelColor(level), pal::WHITE, 0.4));
        cairo_paint(l);
      });
    }
    // The sharp gun is drawn over the rims, shifted 6 px left to leave room for the chevrons on
    // the right.
    GunIcon(g, weapon, level, w / 2 - 6, h / 2 - 1, w - 30);
    // One chevron per level, so level + 1 of them, stacked 8 px apart down the right edge.
    for (int i = 0; i <= level; ++i) {
      Polygon(g, {{w - 12, 6.0 + i * 8}, {w - 5, 9.5 + i * 8}, {w - 12, 13.0 + i * 8}});
      SetColor(g, LevelColor(level));
      cairo_fill_preserve(g);
      SetColor(g, pal::OUTLINE);
      cairo_set_line_width(g, 1);
      cairo_stroke(g);
    }
  });
}

void DrawBossGaugeFrame(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ChamferRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.35, 0.12, 0.12);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.14, 0.05, 0.06);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0xFF6048));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The gauge bar shows through here.
  Recess(cr, 87, 3, 154, 16);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 89, 5, 150, 12);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void DrawBossGaugeLabel(cairo_t* cr, const ManifestEntry& e) {
  double h = e.cut.height;
  // A yellow warning triangle. The two bands below form its exclamation mark.
  Polygon(cr, {{2, h - 2}, {9, 2}, {16, h - 2}});
  SetColor(cr, Hex(0xFFC040));
  cairo_fill_preserve(cr);
  SetColor(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Band(cr, 8.3, 6, 1.4, 5, pal::OUTLINE);
  Band(cr, 8.3, 12, 1.4, 1.6, pal::OUTLINE);
  cairo_new_path(cr);
  TextPath(cr, Face::SANS_BOLD, 13, 21, h - 4, "BOSS");
  SetColor(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 2.5);
  // A 2.5-wide dark stroke around the letters, then a light fill over it, so the text keeps a dark
  // outline on any backdrop.
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xFFE0D0));
  cairo_fill(cr);
}

// Repair pick-ups: a small cell (25), a canister (50) and a full kit (100).
void DrawRepairItem(cairo_t* cr, const ManifestEntry& e) {
  // Reads the "amount" argument, with 50 when it is not given.
  int amount = assetgen::ArgInt(e, "amount", 50);
  double w = e.cut.width, c = w / 2;
  // 100 or more gives size 13, 50 to 99 gives 10.5, and anything lower gives 8. An amount of 25
  // therefore draws a 12 by 16 capsule.
  double size = amount >= 100 ? 13 : amount >= 50 ? 10.5 : 8;
  if (amount >= 100) {
    ChamferRect(cr, c - size, c - size * 0.8, size * 2, size * 1.7, 3);
  } else {
    RoundedRect(cr, c - size * 0.75, c - size, size * 1.5, size * 2, size * 0.45);
  }
  Plate(cr, Hex(0xE8ECEF), 1.2, 0.3);
  if (amount < 100) {
    Band(cr, c - size * 0.75, c - size + 2, size * 1.5, 2, Hex(0x5B6570));
    Band(cr, c - size * 0.75, c + size - 4, size * 1.5, 2, Hex(0x5B6570));
  }
  // Both cross bars go into one path and are plated together. At size 13 each arm reaches 7.15
  // from the centre and each bar is 4.16 thick.
  double arm = size * 0.55, thick = size * 0.32;
  cairo_rectangle(cr, c - arm, c - thick / 2, arm * 2, thick);
  cairo_rectangle(cr, c - thick / 2, c - arm, thick, arm * 2);
  Plate(cr, Hex(0x2FC860), 0.8);
  // Only the full kit gets the hazard strip along its top.
  if (amount >= 100) {
    Band(cr, c - size + 2, c - size * 0.8 + 1, size * 2 - 4, 2.5, pal::HAZARD);
  }
}

void DrawMessageWindow(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  // The frame leaves 24 px on each side. The gradient spans its exact height, from y = 36 to y =
  // 126.
  RoundedRect(cr, 24, 36, w - 48, 90, 6);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 36, 0, 126);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.08, 0.14, 0.26);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.05, 0.10);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, HUD_CYAN);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Band(cr, 24, 36, w - 48, 12, Hex(0x1E4A78));
  SmallLabel(cr, 34, 46, "INCOMING TRANSMISSION", Hex(0xBFEFFF), 9);
  // Faint scan lines every 3 px from y = 52 to y = 121, over the message area under the title bar.
  for (double y = 52; y < 124; y += 3) Line(cr, 28, y, w - 28, y, WithAlpha(Hex(0x6FD8FF), 0.05), 1);
}

// Maps each manifest entry name to the function that draws it.
const Recipe RECIPES[] = {
    {"hud_panel", DrawPanel},
    {"hud_panel_gloss", DrawPanelGloss},
    {"hud_weapon_cursor", DrawWeaponCursor},
    {"weapon_icons_hud", DrawHudIcons},
    {"weapon_icons_item", DrawItemIcons},
    {"boss_gauge_frame", DrawBossGaugeFrame},
    {"boss_gauge_label", DrawBossGaugeLabel},
    {"repair_item", DrawRepairItem},
    {"message_window", DrawMessageWindow},
};

}  // namespace

// Declared extern so that this const object, which would otherwise be local to this file, can be
// linked from other files.
extern const RecipeFamily HUD_FAMILY = {"hud", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
