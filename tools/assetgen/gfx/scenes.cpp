// Scene backgrounds of the four areas (text is typed over them, so they stay dark and calm),
// the scene text window, the studio logo, the result wipe and the ending pictures.
// Area accents: 1 hazard orange on grey steel, 2 cyan on slate blue at dusk, 3 signal red on
// pale sky, 4 acid green on deep violet.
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

// A darkening toward the edges, so text in the middle stands out.
void Vignette(cairo_t* cr, double w, double h, double strength) {
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, w * 0.65);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Area 1: a hangar of the industrial base at night, a mech in its maintenance gantry.
void HangarScene(cairo_t* cr, double w, double h, Rng&) {
  SkyGradient(cr, 0, 0, w, h, {{0, Hex(0x14171E)}, {0.7, Hex(0x262A33)}, {1, Hex(0x121318)}});
  // Back wall panels and roof trusses.
  for (double x = 0; x < w; x += 80) {
    cairo_rectangle(cr, x + 2, 40, 76, 300);
    FillLit(cr, Hex(0x2B3039), 0.12);
    cairo_new_path(cr);
    Line(cr, x + 40, 40, x + 40, 340, Hex(0x1E2128), 2);
  }
  for (double x = -40; x < w; x += 80) {
    Line(cr, x, 40, x + 80, 0, Hex(0x3A404A), 3);
    Line(cr, x + 80, 40, x + 160, 0, Hex(0x3A404A), 3);
  }
  Band(cr, 0, 36, w, 6, Hex(0x464C58));
  // Lamps throwing cones of light.
  for (double x : {120.0, 320.0, 520.0}) {
    Polygon(cr, {{x - 6, 44}, {x + 6, 44}, {x + 90, 400}, {x - 90, 400}});
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 44, 0, 400);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.6, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.6, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Band(cr, x - 8, 42, 16, 4, Hex(0xFFE8B0));
  }
  // Gantry and the mech in it.
  for (double x : {400.0, 560.0}) Band(cr, x, 120, 10, 280, Hex(0x3F3A32));
  for (double y = 150; y < 400; y += 60) HazardStripes(cr, 400, y, 170, 6, 8, pal::HAZARD, Hex(0x1A1A1A));
  cairo_push_group(cr);
  DrawMechFigure(cr, 485, 400, 3.6, false, 6, 7, 0, 0.9);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 0.05, 0.06, 0.1, 0.45);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // Floor with markings.
  Band(cr, 0, 400, w, h - 400, Hex(0x1B1D22));
  HazardStripes(cr, 0, 400, w, 8, 10, pal::HAZARD, Hex(0x1A1A1A));
  for (double x = 30; x < w; x += 120) Band(cr, x, 440, 60, 4, WithAlpha(pal::HAZARD, 0.5));
}

// Area 2: a ruined city under a slate-blue dusk.
void CityScene(cairo_t* cr, double w, double h, Rng& rng) {
  SkyGradient(cr, 0, 0, w, h, {{0, Hex(0x0E1626)}, {0.45, Hex(0x2A3C58)}, {0.75, Hex(0x4A6A88)}, {1, Hex(0x1A2230)}});
  CloudBank(cairo_get_target(cr), 0, 30, int(w), 220, 0.42, Hex(0x7FA8C8), Hex(0x1C2638), 23, 0);
  RuinedCity(cr, -10, w + 20, 360, Hex(0x263246), Hex(0x3FC8E8), 0.9, rng);
  Haze(cr, 0, 260, w, 370, Hex(0x3FC8E8, 0.18));
  RuinedCity(cr, -20, w + 40, 430, Hex(0x111824), Hex(0x3FC8E8), 1.4, rng);
  Band(cr, 0, 430, w, h - 430, Hex(0x0C1018));
  for (int i = 0; i < 3; ++i) {  // smoke rising from the ruins
    Cloud c{rng.Range(80, 560), 330, 40};
    c.heat = 0.05;
    c.smoke = 1;
    c.smokeColor = Hex(0x2A3038);
    c.alpha = 0.6;
    c.seed = 40 + i;
    c.stretchX = 0.6;
    ShadeCloud(cairo_get_target(cr), 0, 0, int(w), int(h), c);
  }
}

// Area 3: above the clouds, the enemy fleet in a pale sky.
void SkyScene(cairo_t* cr, double w, double h, Rng& rng) {
  SkyGradient(cr, 0, 0, w, h, {{0, Hex(0x5A86B8)}, {0.5, Hex(0xA8C8E0)}, {1, Hex(0xE8EEF2)}});
  CloudBank(cairo_get_target(cr), 0, 220, int(w), 260, 0.55, Hex(0xFFFFFF), Hex(0x8AA0B8), 31, 0);
  for (int i = 0; i < 5; ++i) {
    double x = rng.Range(40, 600), y = rng.Range(60, 220), len = rng.Range(60, 180);
    Warship(cr, x, y, len, Mix(Hex(0x3A4654), Hex(0x8AA0B8), 1 - len / 200), Hex(0xE8503D));
  }
  CloudBank(cairo_get_target(cr), 0, 330, int(w), 150, 0.62, Hex(0xFFFFFF), Hex(0x9AB0C4), 37, 0);
}

// Area 4: the fortress core, deep violet steel lit by the acid-green reactor at its heart.
void FortressScene(cairo_t* cr, double w, double h, Rng& rng) {
  const Color ACID = Hex(0x9BE83D);
  SkyGradient(cr, 0, 0, w, h, {{0, Hex(0x0C0614)}, {0.5, Hex(0x1E1030)}, {1, Hex(0x0A0510)}});
  Glow(cr, w / 2, 220, 260, WithAlpha(ACID, 0.18));
  FortressWall(cr, 0, 208, 40, 430, Hex(0x231436), ACID, rng);
  FortressWall(cr, 432, 208, 40, 430, Hex(0x231436), ACID, rng);
  // The reactor column with its glowing rings and the light it throws upward.
  Polygon(cr, {{w / 2 - 40, 0}, {w / 2 + 40, 0}, {w / 2 + 70, 430}, {w / 2 - 70, 430}});
  SetColor(cr, WithAlpha(ACID, 0.10));
  cairo_fill(cr);
  cairo_rectangle(cr, w / 2 - 46, 60, 92, 370);
  FillLit(cr, Hex(0x2E1C48), 0.25);
  cairo_new_path(cr);
  for (double y = 90; y < 420; y += 46) {
    Band(cr, w / 2 - 52, y, 104, 10, Hex(0x3A2458));
    Band(cr, w / 2 - 40, y + 3, 80, 4, ACID);
    Glow(cr, w / 2, y + 5, 60, WithAlpha(ACID, 0.25));
  }
  Glow(cr, w / 2, 250, 34, WithAlpha(Hex(0xE8FFC0), 0.8));
  // Conduits arching over to the core.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, w / 2 + side * 330, 120);
    cairo_curve_to(cr, w / 2 + side * 200, 60, w / 2 + side * 90, 90, w / 2 + side * 46, 140);
    SetColor(cr, Hex(0x140A20));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2 + side * 330, 120);
    cairo_curve_to(cr, w / 2 + side * 200, 60, w / 2 + side * 90, 90, w / 2 + side * 46, 140);
    SetColor(cr, WithAlpha(ACID, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Grated floor catching the green light.
  Band(cr, 0, 430, w, h - 430, Hex(0x0E0818));
  for (double x = 0; x < w; x += 16) Line(cr, x, 430, (x - w / 2) * 1.6 + w / 2, h, Hex(0x1E1230), 1);
  Haze(cr, 0, 330, w, 440, WithAlpha(ACID, 0.12));
}

void DrawSceneBack(cairo_t* cr, const ManifestEntry& e) {
  int area = assetgen::ArgInt(e, "area", 1);
  double w = e.cut.width, h = e.cut.height;
  Rng rng(HashString(e.path));
  switch (area) {
    case 2: CityScene(cr, w, h, rng); break;
    case 3: SkyScene(cr, w, h, rng); break;
    case 4: FortressScene(cr, w, h, rng); break;
    default: HangarScene(cr, w, h, rng); break;
  }
  Vignette(cr, w, h, 0.6);
}

// The scene text window (the game draws it translucent).
void DrawSceneWindow(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.09, 0.18);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.03, 0.07);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0x6FD8FF));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, 6, 6, w - 12, h - 12, 7);
  SetColor(cr, Hex(0x1E4A78));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {14.0, w - 14}) {
    for (double y : {14.0, h - 14}) Rivet(cr, x, y, 2);
  }
  HazardStripes(cr, 40, h - 12, 120, 4, 5, pal::HAZARD, Hex(0x1A1A1A));
}

// The studio's sign shown before the title.
void DrawStudioLogo(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  double cx = 70, cy = h / 2;
  cairo_new_path(cr);
  for (int k = 0; k < 6; ++k) {
    double a = k * M_PI / 3 + M_PI / 6;
    cairo_line_to(cr, cx + std::cos(a) * 52, cy + std::sin(a) * 52);
  }
  cairo_close_path(cr);
  Plate(cr, Hex(0x3A404A), 3, 0.3);
  cairo_new_path(cr);
  for (int k = 0; k < 6; ++k) {
    double a = k * M_PI / 3 + M_PI / 6;
    cairo_line_to(cr, cx + std::cos(a) * 40, cy + std::sin(a) * 40);
  }
  cairo_close_path(cr);
  SetColor(cr, pal::HAZARD);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  LabelText(cr, Face::SANS_BOLD, 36, cx, cy + 13, "GT", Hex(0xE8ECF0), Hex(0x0C0E14), 3);
  cairo_new_path(cr);
  TextPath(cr, Face::SANS_BOLD, 30, 138, cy + 2, "GRAVEL_TITAN");
  SetColor(cr, Hex(0xE8ECF0));
  cairo_fill(cr);
  cairo_new_path(cr);
  TextPath(cr, Face::SANS, 15, 140, cy + 26, "DEVELOPMENT  TEAM");
  SetColor(cr, Hex(0x9AA8C0));
  cairo_fill(cr);
  Band(cr, 140, cy + 8, w - 150, 2, pal::HAZARD);
}

// The result screens' wipe: clear at the top, black from row 192 down.
void DrawShadeGradient(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 192);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 1);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, w, 192);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Band(cr, 0, 192, w, h - 192, pal::BLACK);
}

// The ending's letterbox: bars above and below the picture band (rows 96..383 stay clear).
void DrawEndingBlind(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  for (auto [y0, y1] : {std::pair{0.0, 96.0}, std::pair{384.0, h}}) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.03, 0.04, 0.07);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.08, 0.12);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  Band(cr, 0, 92, w, 2, Hex(0x6FD8FF));
  Band(cr, 0, 386, w, 2, Hex(0x6FD8FF));
  HazardStripes(cr, 0, 94, w, 2, 6, pal::HAZARD, Hex(0x1A1A1A));
  HazardStripes(cr, 0, 384, w, 2, 6, pal::HAZARD, Hex(0x1A1A1A));
}

const Ramp DAWN_SKY = {
    {0.0, Hex(0x3A5A8A)}, {0.45, Hex(0x8AA8C8)}, {0.75, Hex(0xE8C0A0)}, {1.0, Hex(0xF8D8A8)},
};

void DrawEndingSky(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  SkyGradient(cr, 0, 0, w, h, DAWN_SKY);
  Glow(cr, w * 0.62, h * 0.82, 90, Hex(0xFFF0C0, 0.8));
  CloudBank(cairo_get_target(cr), 0, 20, int(w), int(h) - 40, 0.35, Hex(0xFFF4E8), Hex(0x9A90A8), 51, 0);
}

// The last picture, one per difficulty: the mech after the battle, at dawn.
void DrawEndingPicture(cairo_t* cr, const ManifestEntry& e) {
  int d = assetgen::ArgInt(e, "difficulty", 0);
  double w = e.cut.width, h = e.cut.height;
  Rng rng(HashString(e.path));
  SkyGradient(cr, 0, 0, w, h, DAWN_SKY);
  Glow(cr, w * 0.7, h * 0.62, 110, Hex(0xFFE8B0, 0.9));
  CloudBank(cairo_get_target(cr), 0, 10, int(w), 150, 0.3, Hex(0xFFF4E8), Hex(0xA898A8), 60 + d, 0);
  auto figure = [&](double x, double y, double scale, bool right, int nearLeg, int farLeg, double aim) {
    cairo_push_group(cr);
    DrawMechFigure(cr, x, y, scale, right, nearLeg, farLeg, 7 + 16, aim);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.15, 0.1, 0.2, 0.35);  // backlit by the sunrise
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  };
  switch (d) {
    case 0:  // on a ridge of rubble, looking out
      Polygon(cr, {{0, h}, {0, 230}, {70, 205}, {150, 222}, {w, 250}, {w, h}});
      SetColor(cr, Hex(0x2A2630));
      cairo_fill(cr);
      figure(96, 212, 2.4, true, 6, 7, 1.3);
      break;
    case 1:  // walking home through the quiet city
      RuinedCity(cr, -10, w + 20, 240, Hex(0x5A5870), Hex(0xFFE0A0), 0.6, rng);
      Band(cr, 0, 240, w, h - 240, Hex(0x2A2630));
      figure(120, 262, 2.0, true, 8, 11, 1.0);
      break;
    case 2:  // before the fallen fortress
      FortressWall(cr, 140, 140, 120, 250, Hex(0x4A3A58), Hex(0x9BE83D), rng);
      for (int i = 0; i < 2; ++i) {
        Cloud c{170.0 + i * 50, 110, 40};
        c.heat = 0.05;
        c.smoke = 1;
        c.smokeColor = Hex(0x5A5060);
        c.alpha = 0.7;
        c.seed = 70 + i;
        c.stretchX = 0.6;
        ShadeCloud(cairo_get_target(cr), 0, 0, int(w), int(h), c);
      }
      Band(cr, 0, 250, w, h - 250, Hex(0x221E28));
      figure(80, 270, 2.2, false, 6, 7, 0.2);
      break;
    default:  // a close portrait, visor alight
      figure(140, 372, 4.0, true, 6, 7, 1.2);
      Glow(cr, 134, 162, 12, Hex(0x9FD4FF, 0.7));
      break;
  }
  Vignette(cr, w, h, 0.35);
}

const Recipe RECIPES[] = {
    {"scene_back", DrawSceneBack},
    {"scene_window", DrawSceneWindow},
    {"studio_logo", DrawStudioLogo},
    {"shade_gradient", DrawShadeGradient},
    {"ending_blind", DrawEndingBlind},
    {"ending_sky", DrawEndingSky},
    {"ending_picture", DrawEndingPicture},
};

}  // namespace

extern const RecipeFamily SCENE_FAMILY = {"scenes", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
