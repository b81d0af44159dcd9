// The machinery of the armada's decks and hangars: the conveyor belts, the press and its
// base, the turret hidden under a deck hatch, the hangar crane and its claw, the deck slab
// that drops away, and the command tower that falls. Machinery is deck steel and the army's
// plates; the yellow lips and hazard bands mark what the player stands on or must avoid.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

constexpr Color DECK = Hex(0x59616B);        // deck steel, a shade off the hulls
constexpr Color DECK_DARK = Hex(0x363C44);
constexpr Color GLASS = Hex(0x2A3440);

// A conveyor belt 128 x 32 whose treads run through the four frames: to the left, or to
// the right with variant=1, so the player sees which way it carries.
void DrawConveyor(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  double dir = assetgen::ArgInt(e, "variant", 0) == 0 ? -1 : 1;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    ArmorBox(c, 0, h * 0.45, w, h * 0.55, 3, DECK_DARK);
    Tread(c, 2, 2, w - 4, h * 0.62, dir * i / double(e.cut.count));
    for (double x = 10; x < w; x += 18) Disc(c, x, h * 0.33, 3, epal::STEEL_DARK);
    // Arrows along the frame show the belt's direction.
    for (double x = 20; x < w - 10; x += 32) {
      double tip = x + dir * 5;
      Polygon(c, {{tip, h * 0.83}, {x - dir * 3, h * 0.72}, {x - dir * 3, h * 0.94}});
      Plate(c, epal::HAZARD, 0.6);
    }
  });
}

// The press: piece=head (128 x 64, the ram's heavy head, its striking face at the bottom),
// piece=rod (32 x 128, the piston rod), piece=base (128 x 64, the anvil block it strikes).
void DrawPress(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  std::string piece = assetgen::Arg(e, "piece", "head");
  if (piece == "rod") {
    cairo_rectangle(cr, w * 0.25, 0, w * 0.5, h);
    Plate(cr, epal::STEEL_LIGHT, 1.0, 0.35);
    Band(cr, w * 0.33, 0, 2, h, WithAlpha(pal::WHITE, 0.5));
    for (double y = 8; y < h; y += 30) ArmorBox(cr, w * 0.15, y, w * 0.7, 8, 2, epal::OLIVE_DARK);
    return;
  }
  if (piece == "base") {
    ArmorPoly(cr, {{2, h - 2}, {10, 12}, {w - 10, 12}, {w - 2, h - 2}}, DECK, 0.25);
    ArmorBox(cr, 14, 4, w - 28, 14, 3, epal::STEEL);
    HazardStripes(cr, 16, 20, w - 32, 8, 5, epal::HAZARD, epal::BLACKISH);
    Vents(cr, 24, 34, w - 48, 18, 6, DECK);
    for (double x = 12; x < w; x += 26) Rivet(cr, x, h - 8, 1.5);
    return;
  }
  ArmorBox(cr, 4, 6, w - 8, h - 20, 6, epal::OLIVE);
  ArmorBox(cr, w * 0.38, 0, w * 0.24, 12, 2, epal::OLIVE_DARK);  // rod collar
  cairo_rectangle(cr, 6, h - 16, w - 12, 14);
  Plate(cr, epal::STEEL_DARK, 1.0, 0.3);
  HazardStripes(cr, 8, h - 14, w - 16, 10, 6, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 16, 14, 30, 22, 4, epal::OLIVE);
  Vents(cr, w - 46, 14, 30, 22, 4, epal::OLIVE);
  SensorEye(cr, w / 2, 26, 3.2);
}

// A turret hidden under a deck hatch, 64 x 64: 0 the flush hatch, 1 and 2 its leaves
// swinging up, 3 open with the gun socket raised (the gun itself is a part).
void DrawHiddenTurret(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double open = i / 3.0;
    ArmorBox(c, 2, h * 0.62, w - 4, h * 0.36, 3, DECK_DARK);
    cairo_rectangle(c, 8, h * 0.62, w - 16, 6);
    SetColor(c, epal::BLACKISH);
    cairo_fill(c);
    if (open > 0) {
      double rise = open * h * 0.3;
      ArmorPoly(c, {{w * 0.22, h * 0.64}, {w * 0.28, h * 0.62 - rise}, {w * 0.72, h * 0.62 - rise},
                    {w * 0.78, h * 0.64}},
                epal::OLIVE);
      JointDisc(c, w / 2, h * 0.62 - rise, 6);
      SensorEye(c, w * 0.35, h * 0.62 - rise + 5, 2.0, open);
    }
    // The two leaves hinge at the hatch's edges.
    for (int side = 0; side < 2; ++side) {
      double hx = side == 0 ? 8 : w - 8, dir = side == 0 ? 1 : -1;
      double ang = open * 1.35, len = (w - 16) / 2;
      Point tip{hx + dir * std::cos(ang) * len, h * 0.62 - std::sin(ang) * len};
      Line(c, hx, h * 0.62, tip.x, tip.y, epal::STEEL, 5);
      Line(c, hx, h * 0.62 - 1.5, tip.x, tip.y - 1.5, epal::HAZARD, 1.5);
    }
  });
}

// The hangar crane's trolley, 128 x 64: it runs on the ceiling rail and carries the arm
// from the joint at its belly.
void DrawCraneTrolley(cairo_t* cr, const ManifestEntry& e) {
  cairo_scale(cr, e.cut.width / 128.0, e.cut.height / 64.0);
  Band(cr, 0, 2, 128, 6, epal::STEEL_DARK);  // rail
  for (double x : {24.0, 104.0}) Wheel(cr, x, 10, 6, x * 0.1, epal::STEEL);
  ArmorPoly(cr, {{8, 14}, {120, 14}, {114, 44}, {82, 52}, {46, 52}, {14, 44}}, epal::OLIVE);
  ArmorPoly(cr, {{10, 16}, {64, 16}, {60, 30}, {14, 34}}, epal::KHAKI, 0.2);
  HazardStripes(cr, 20, 38, 88, 6, 4, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 72, 20, 36, 12, 4, epal::OLIVE);
  JointDisc(cr, 64, 52, 8);
  Disc(cr, 110, 22, 2.2, epal::EYE);
}

// The crane's claw, 64 x 64, hanging from its joint at the top: its fingers close through
// the four frames (0 open, 3 clenched).
void DrawCraneClaw(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double close = i / 3.0;
    for (int side = -1; side <= 1; side += 2) {
      double spread = (1 - close) * 0.7 + 0.12;
      cairo_save(c);
      cairo_translate(c, w / 2 + side * 6, h * 0.38);
      cairo_rotate(c, -side * spread);
      ArmorPoly(c, {{-3, 0}, {3, 0}, {side * 4.0 + 3, h * 0.34}, {side * -6.0, h * 0.5}, {-side * 2.0, h * 0.34}},
                epal::STEEL, 0.35);
      cairo_restore(c);
    }
    ArmorPoly(c, {{w * 0.3, h * 0.18}, {w * 0.7, h * 0.18}, {w * 0.64, h * 0.44}, {w * 0.36, h * 0.44}},
              epal::OLIVE);
    JointDisc(c, w / 2, h * 0.12, 6);
    HazardStripes(c, w * 0.36, h * 0.32, w * 0.28, 5, 3, epal::HAZARD, epal::BLACKISH);
  });
}

// A slab of flight deck, 256 x 64, that breaks away and drops: plating with its lip on
// top, girders below, the lit edge of the hatch the slab covers.
void DrawDeckSlab(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Girder(cr, 8, h * 0.4, w - 16, h * 0.55, epal::STEEL_DARK);
  cairo_rectangle(cr, 0, 4, w, h * 0.38);
  Plate(cr, DECK, 1.0, 0.25);
  Band(cr, 0, 4, w, 2, epal::HAZARD);
  for (double x = 32; x < w; x += 64) Band(cr, x, 6, 1.5, h * 0.36, DECK_DARK);
  for (double x = 8; x < w; x += 16) Rivet(cr, x, h * 0.34, 1.3);
  HazardStripes(cr, w * 0.4, h * 0.16, w * 0.2, 7, 5, epal::HAZARD, epal::BLACKISH);
}

// The carrier's command tower, 256 x 384: a tall superstructure of stacked decks with a
// bridge of lit windows near the top, radar and antenna masts, and the red lights that
// mark it for the armada's craft. It stands on the deck at the bottom edge.
void DrawCommandTower(cairo_t* cr, const ManifestEntry& e) {
  double sx = e.cut.width / 256.0, sy = e.cut.height / 384.0;
  cairo_scale(cr, sx, sy);
  Line(cr, 150, 60, 150, 4, epal::STEEL, 3);  // mast
  Line(cr, 134, 20, 166, 20, epal::STEEL, 2);
  Disc(cr, 150, 4, 3, epal::EYE);
  Line(cr, 96, 70, 90, 26, epal::STEEL, 2);
  ArmorPoly(cr, {{80, 30}, {104, 30}, {100, 40}, {84, 40}}, epal::STEEL_LIGHT);  // radar dish
  // Stacked decks, widening toward the base.
  struct Tier {
    double y0, y1, x0, x1;
  };
  const Tier TIERS[] = {{60, 120, 70, 190}, {120, 200, 56, 204}, {200, 290, 44, 216}, {290, 384, 28, 232}};
  for (const Tier& t : TIERS) {
    ArmorPoly(cr, {{t.x0, t.y1}, {t.x0 + 6, t.y0}, {t.x1 - 6, t.y0}, {t.x1, t.y1}}, epal::OLIVE);
    ArmorPoly(cr, {{t.x0 + 2, t.y1 - 2}, {t.x0 + 8, t.y0 + 2}, {(t.x0 + t.x1) / 2, t.y0 + 2}, {(t.x0 + t.x1) / 2, t.y1 - 2}},
              epal::KHAKI, 0.15);
    Band(cr, t.x0 + 4, t.y0, t.x1 - t.x0 - 8, 3, epal::OLIVE_DARK);
    for (double x = t.x0 + 14; x < t.x1 - 10; x += 16) Rivet(cr, x, t.y0 + 8, 1.4);
  }
  // The bridge windows, lit.
  Band(cr, 76, 80, 108, 14, GLASS);
  for (double x = 80; x < 180; x += 12) Band(cr, x, 82, 8, 10, Hex(0xFFD87A, 0.85));
  // Ports on the lower decks and the door at the base.
  for (double y : {150.0, 170.0, 240.0, 260.0}) {
    for (double x = 70; x < 196; x += 18) Disc(cr, x, y, 2.6, GLASS);
  }
  ArmorBox(cr, 104, 320, 48, 64, 4, epal::OLIVE_DARK);
  HazardStripes(cr, 104, 316, 48, 6, 4, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 40, 300, 50, 40, 6, epal::OLIVE);
  Vents(cr, 170, 300, 50, 40, 6, epal::OLIVE);
  for (double y : {64.0, 124.0, 204.0, 294.0}) {
    Disc(cr, 72, y, 2.2, epal::EYE);
    Disc(cr, 188, y, 2.2, epal::EYE);
  }
}

const Recipe RECIPES[] = {
    {"armada_conveyor", DrawConveyor},      {"armada_press", DrawPress},
    {"armada_hidden_turret", DrawHiddenTurret}, {"armada_crane_trolley", DrawCraneTrolley},
    {"armada_crane_claw", DrawCraneClaw},   {"armada_deck_slab", DrawDeckSlab},
    {"armada_command_tower", DrawCommandTower},
};

}  // namespace

extern const RecipeFamily ARMADA_DECK_FAMILY = {"armada decks", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
