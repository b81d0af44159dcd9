// Title, menu, configuration, save and load screen pictures. The title is dusk over the
// industrial base with the mech on a gantry; menus are steel-blue glass with cyan edges and
// the hazard orange as the selection accent.
#include <cmath>
#include <iterator>
#include <string>

#include "gfx/fx.h"
#include "gfx/mech.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"
#include "gfx/scenery.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// Edge and accent colour shared by the title overlay, menu rows, arrow buttons and dialog border.
const Color MENU_CYAN = Hex(0x6FD8FF);

// Six stops, bunched in the last 40 percent of the ramp, where most of the colour change happens.
const Ramp DUSK_SKY = {
    {0.0, Hex(0x070B18)}, {0.35, Hex(0x1A1C38)}, {0.6, Hex(0x4A2C48)},
    {0.78, Hex(0xA4483A)}, {0.9, Hex(0xE8903D)}, {1.0, Hex(0xF2B860)},
};

// All random calls share one Rng seeded from the entry's path, so the picture repeats exactly
// between runs, but inserting or reordering any call that draws from rng changes every later
// random element.
void DrawTitleBack(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(HashString(e.path));
  SkyGradient(cr, 0, 0, w, 380, DUSK_SKY);
  // Uses the same value as the ramp's final stop, so there is no seam at y = 380.
  Band(cr, 0, 380, w, h - 380, Hex(0xF2B860));
  Stars(cr, 0, 0, w, 170, 140, rng);
  CloudBank(cairo_get_target(cr), 0, 40, int(w), 280, 0.38, Hex(0xF0A070), Hex(0x2A1E34), 11, 0);
  Searchlights(cr, w, 372, 4, Hex(0xBFD8FF, 0.16), rng);
  SkylineStyle far{Hex(0x2E2338), Hex(0xE8A33D), Hex(0xFF5040), 0.5, 0.8, 0};
  IndustrialSkyline(cr, -20, w + 40, 368, far, rng);
  // Lies between the two skylines, so it veils only the far one.
  Haze(cr, 0, 300, w, 372, Hex(0xE07840, 0.35));
  SkylineStyle near{Hex(0x120F18), Hex(0xE8A33D), Hex(0xFF3A30), 1, 1.35, 0};
  IndustrialSkyline(cr, -30, w + 60, 430, near, rng);
  // Gantry deck in the foreground.
  Band(cr, 0, 430, w, h - 430, Hex(0x0B0A10));
  HazardStripes(cr, 0, 430, w, 5, 8, Hex(0x7A5520), Hex(0x0B0A10));
  // Deck posts every 40 pixels starting at x = 8: 8, 48, 88 and so on.
  for (double x = 8; x < w; x += 40) Band(cr, x, 438, 3, h - 438, Hex(0x1A1822));
  // The mech on watch, lit by the dusk from the left.
  cairo_push_group(cr);
  // Feet at (520, 432), 3.4 times in-game size, facing left, leg frames 6 and 7, gun code 1 + 8 ×
  // 2 = weapon 1 at level 2, aimed slightly upward since negative aim turns the arm up.
  DrawMechFigure(cr, 520, 432, 3.4, false, 6, 7, 1 + 8 * 2, -0.12);
  // ATOP paints the tint only where the mech already has coverage, so its silhouette is kept and
  // the transparent group around it stays clear.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  // Runs left to right across the mech: a warm, faint tint at x = 400 darkening to a 0.65-alpha
  // shade at 620, so the right side falls into shadow.
  cairo_pattern_t* p = cairo_pattern_create_linear(400, 0, 620, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 0.55, 0.3, 0.30);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 0.1, 0.1, 0.25, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.02, 0.08, 0.65);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // The tinted mech becomes the source and is painted over the scene.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // Drawn after the mech, so this haze lies over it rather than under it.
  Haze(cr, 0, 400, w, 440, Hex(0x8A90A8, 0.25));
}

// The logo: two lines of chrome lettering with a dark rim and an orange edge.
void LogoPaths(cairo_t* cr, double w) {
  // TextWidth measures unscaled glyphs, so each width is multiplied by the line's horizontal
  // stretch before centring; with w = 640 and w1 = 200, the first line starts at 320 − 115 − 40 =
  // 165, and the −40 and +36 stagger the two lines.
  double s1 = 58, s2 = 78;
  double w1 = TextWidth(cr, Face::SANS_BOLD, s1, "GRAVEL");
  double w2 = TextWidth(cr, Face::SANS_BOLD, s2, "TITAN");
  // Both words become one path; after restore that path keeps the stretched shapes, since cairo
  // holds path points in page coordinates.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2 - w1 * 1.15 / 2 - 40, 58);
  cairo_scale(cr, 1.15, 1);
  TextPath(cr, Face::SANS_BOLD, s1, 0, 0, "GRAVEL");
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2 - w2 * 1.1 / 2 + 36, 128);
  cairo_scale(cr, 1.1, 1);
  TextPath(cr, Face::SANS_BOLD, s2, 0, 0, "TITAN");
  cairo_restore(cr);
}

// Every stroke consumes the path, so a copy is taken and re-appended. The 9-pixel orange stroke
// reaches 4.5 pixels outside the glyphs and the 5-pixel dark stroke 2.5, leaving a 2-pixel orange
// rim; the fill then covers both strokes' inner halves.
void DrawLogoInto(cairo_t* cr, double w) {
  // Underline bar behind the letters.
  HazardStripes(cr, 30, 134, w - 60, 8, 7, pal::HAZARD, Hex(0x1A1A1A));
  Band(cr, 30, 144, w - 60, 3, MENU_CYAN);
  LogoPaths(cr, w);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, pal::HAZARD);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColor(cr, Hex(0x0C0E14));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  // Chrome: bright sky above a hard horizon, dark ground below it.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 130);
  cairo_pattern_add_color_stop_rgb(p, 0.00, 0.97, 0.98, 1.00);
  cairo_pattern_add_color_stop_rgb(p, 0.22, 0.75, 0.80, 0.88);
  cairo_pattern_add_color_stop_rgb(p, 0.30, 0.40, 0.45, 0.53);
  cairo_pattern_add_color_stop_rgb(p, 0.40, 0.82, 0.86, 0.92);
  cairo_pattern_add_color_stop_rgb(p, 0.52, 0.55, 0.60, 0.68);
  cairo_pattern_add_color_stop_rgb(p, 0.62, 0.95, 0.97, 1.00);
  cairo_pattern_add_color_stop_rgb(p, 0.78, 0.45, 0.50, 0.58);
  cairo_pattern_add_color_stop_rgb(p, 0.88, 0.80, 0.84, 0.90);
  cairo_pattern_add_color_stop_rgb(p, 1.00, 0.35, 0.40, 0.48);
  cairo_set_source(cr, p);
  // The path is kept for the final thin light edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void DrawTitleLogo(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  // Any nonzero glitch argument selects the torn variant; zero or absent draws the plain logo.
  if (assetgen::ArgInt(e, "glitch", 0) == 0) {
    DrawLogoInto(cr, w);
    return;
  }
  // The glitch copy: colour channels split apart and torn into bands.
  Rng rng(HashString(e.path));
  // The logo is rendered once, offscreen at the cut's size, and reused as the source for both
  // tints and every strip.
  cairo_surface_t* logo = NewSurface(int(w), int(h));
  cairo_t* lc = cairo_create(logo);
  DrawLogoInto(lc, w);
  cairo_destroy(lc);
  // Inside a group, the logo is painted shifted by dx and IN keeps colour c only where the logo
  // has coverage, scaled by both alphas; the group is then composited over the output.
  auto tinted = [&](double dx, Color c) {
    cairo_push_group(cr);
    cairo_set_source_surface(cr, logo, dx, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
    SetColor(cr, c);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  };
  // Offsets of −4 and +4 pixels put the two tints on opposite sides, so they show as fringes
  // around the untinted strips drawn next.
  tinted(-4, Hex(0x00E0FF, 0.65));
  tinted(4, Hex(0xFF3050, 0.65));
  // Each step draws band height, a chance and maybe a shift, then the step, in that order. Steps
  // of 4 to 14 pixels with bands of 2 to 8 leave gaps where only the tints show; about 40 percent
  // of bands are shifted by up to 16 pixels.
  for (double y = 0; y < h; y += rng.Range(4, 14)) {
    double band = rng.Range(2, 8), shift = rng.Uniform() < 0.4 ? rng.Range(-16, 16) : 0;
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, w, band);
    cairo_clip(cr);
    cairo_set_source_surface(cr, logo, shift, 0);
    // Slightly translucent, so the tints still tint the strips a little.
    cairo_paint_with_alpha(cr, 0.85);
    cairo_restore(cr);
  }
  cairo_surface_destroy(logo);
}

// Drawn over the title once the menu is up: corner frames and credit lines.
void DrawTitleOverlay(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  // Adds an open L with 40-pixel legs at (x, y); sx and sy point the legs inward from that corner.
  auto corner = [&](double x, double y, double sx, double sy) {
    cairo_move_to(cr, x + sx * 40, y);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x, y + sy * 40);
  };
  // Both passes trace the same corners: dark and 5 wide first, then orange and 2.5 wide on top,
  // giving outlined brackets; the path is rebuilt each pass because stroking clears it.
  for (int pass = 0; pass < 2; ++pass) {
    corner(12, 12, 1, 1);
    corner(w - 12, 12, -1, 1);
    corner(12, h - 12, 1, -1);
    corner(w - 12, h - 12, -1, -1);
    SetColor(cr, pass == 0 ? Hex(0x0C0E14) : pal::HAZARD);
    cairo_set_line_width(cr, pass == 0 ? 5 : 2.5);
    cairo_stroke(cr);
  }
  auto text = [&](double x, double y, const std::string& s, double size) {
    cairo_new_path(cr);
    TextPath(cr, Face::SANS_BOLD, size, x, y, s);
    SetColor(cr, Hex(0x0C0E14));
    cairo_set_line_width(cr, 3);
    // The dark stroke is kept under the light fill, so the text gets a dark rim.
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xC8D4E4));
    cairo_fill(cr);
  };
  text(24, h - 20, "GRAVEL_TITAN DEVELOPMENT TEAM", 10);
  double vw = TextWidth(cr, Face::SANS_BOLD, 10, "VER 1.00");
  // Right-aligned by measuring first, so the version text ends 24 pixels from the right edge,
  // mirroring the 24-pixel left margin.
  text(w - 24 - vw, h - 20, "VER 1.00", 10);
  // Starting 60 in from each side leaves 8 pixels past the corner legs, which end at 12 + 40 = 52.
  Band(cr, 60, 11, w - 120, 2, WithAlpha(MENU_CYAN, 0.9));
  Band(cr, 60, h - 13, w - 120, 2, WithAlpha(MENU_CYAN, 0.9));
}

// Television static in four frames, with torn colour bars here and there.
void DrawNoise(cairo_t* cr, const ManifestEntry& e) {
  // One generator runs through all frames, so every frame gets different static.
  Rng rng(HashString(e.path));
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int) {
    for (int y = 0; y < e.cut.height; ++y) {
      // Odd rows are dimmed to 0.75 for scanlines; cells are 2 pixels wide, and blue is slightly
      // stronger than red and green.
      double line = (y % 2) ? 0.75 : 1.0;
      for (int x = 0; x < e.cut.width; x += 2) {
        double v = rng.Uniform() * line;
        Band(g, x, y, 2, 1, Color{v * 0.9, v * 0.92, v, 1});
      }
    }
    for (int k = 0; k < 2; ++k) {
      // The top stays at most height − 6 and bars are 2 to 5 tall, so every bar stays inside its
      // frame.
      double y = rng.Range(0, e.cut.height - 6);
      Color c = rng.Uniform() < 0.5 ? Hex(0x30C8E8, 0.6) : Hex(0xE8A33D, 0.5);
      Band(g, 0, y, e.cut.width, rng.Range(2, 5), c);
    }
  });
}

void DrawMenuRow(cairo_t* cr, const ManifestEntry& e) {
  // Only the exact value 1 selects; any other value draws the idle row.
  bool selected = assetgen::ArgInt(e, "selected", 0) == 1;
  double w = e.cut.width, h = e.cut.height;
  // A bar whose right end narrows to a point 14 pixels deep at mid-height; the same path is
  // filled, then stroked.
  Polygon(cr, {{0, 0}, {w - 14, 0}, {w, h / 2}, {w - 14, h}, {0, h}});
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  if (selected) {
    cairo_pattern_add_color_stop_rgba(p, 0, 0.15, 0.55, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.10, 0.35, 0.65, 0.85);
    // Both gradients fade in alpha toward the pointed end, the idle one from 0.75 down to 0.15.
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.2, 0.45, 0.4);
  } else {
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.10, 0.16, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.10, 0.16, 0.15);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, selected ? Hex(0xBFF0FF) : WithAlpha(MENU_CYAN, 0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (selected) {
    for (int i = 0; i < 2; ++i) {
      // Two orange chevrons at x = 22 and 31, each 12 pixels wide and inset 6 from top and bottom.
      double x = 22 + i * 9;
      Polygon(cr, {{x, 6}, {x + 5, 6}, {x + 12, h / 2}, {x + 5, h - 6}, {x, h - 6}, {x + 7, h / 2}});
      SetColor(cr, pal::HAZARD);
      cairo_fill(cr);
    }
  } else {
    // Idle rows show a short cyan dash (x 30 to 42) centred vertically where the chevrons would
    // be.
    Band(cr, 30, h / 2 - 1.5, 12, 3, WithAlpha(MENU_CYAN, 0.5));
  }
}

void DrawArrowButton(cairo_t* cr, const ManifestEntry& e) {
  std::string dir = assetgen::Arg(e, "dir", "left");
  // Right is 0; with y pointing down, +π/2 points the arrow down and −π/2 up; "left" and any
  // unknown value give π.
  double angle = dir == "right" ? 0 : dir == "down" ? M_PI / 2 : dir == "up" ? -M_PI / 2 : M_PI;
  double w = e.cut.width;
  // Frame 1 is the hover state and every other frame is idle; the width is used for both sides and
  // the centre, and the translate and rotate stay inside the frame because ForEachFrame restores
  // after each.
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    bool hover = i == 1;
    RoundedRect(g, 2, 2, w - 4, w - 4, 6);
    Plate(g, hover ? Hex(0x2F9FD8) : Hex(0x1C2436), 1.5, 0.25);
    cairo_translate(g, w / 2, w / 2);
    cairo_rotate(g, angle);
    // The triangle points along +x before rotation.
    Polygon(g, {{-5, -8}, {7, 0}, {-5, 8}});
    SetColor(g, hover ? Hex(0xFFFFFF) : MENU_CYAN);
    cairo_fill(g);
  });
}

void DrawSlotHighlight(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.15, 0.55, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.22, 0.42);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Band(cr, 0, 0, w, 2, Hex(0xBFF0FF));
  Band(cr, 0, h - 2, w, 2, Hex(0x0A2A48));
  // Drawn last, so the orange left bar covers the ends of both edge lines.
  Band(cr, 0, 0, 4, h, pal::HAZARD);
}

void DrawDialog(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  // Inset by 1, so the 2-pixel stroke's outer half ends exactly at the cut's edge.
  RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.10, 0.15, 0.26, 0.96);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.06, 0.12, 0.96);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, MENU_CYAN);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  HazardStripes(cr, 8, 5, w - 16, 5, 6, pal::HAZARD, Hex(0x1A1A1A));
  // A warning sign beside the question.
  double cx = w - 62, cy = 62;
  Polygon(cr, {{cx, cy - 26}, {cx + 28, cy + 22}, {cx - 28, cy + 22}});
  SetColor(cr, pal::HAZARD);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x1A1A1A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Exclamation mark: a bar from cy − 12 to cy + 8 and a dot from cy + 12 to cy + 17.
  Band(cr, cx - 2.5, cy - 12, 5, 20, Hex(0x1A1A1A));
  Band(cr, cx - 2.5, cy + 12, 5, 5, Hex(0x1A1A1A));
}

// Each recipe name maps to the function that draws it.
const Recipe RECIPES[] = {
    {"title_back", DrawTitleBack},
    {"title_logo", DrawTitleLogo},
    {"title_overlay", DrawTitleOverlay},
    {"noise", DrawNoise},
    {"menu_row", DrawMenuRow},
    {"arrow_button", DrawArrowButton},
    {"slot_highlight", DrawSlotHighlight},
    {"dialog", DrawDialog},
};

}  // namespace

// Declared extern because a namespace-scope const otherwise has internal linkage; the count comes
// from std::size, so adding a recipe needs no other change.
extern const RecipeFamily MENU_FAMILY = {"menus", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
