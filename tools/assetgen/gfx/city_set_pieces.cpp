// The set pieces of the city of Lowmarch: the ruined towers that fall across the street,
// the crane's hoist cable and the scaffold chain, the armoured train's cars, the fire that
// eats the city (flames, the bursts of collapsing floors, the fire spitters in the walls)
// and the scavengers' hill fortress. Concrete is slate grey under the dusk; the army's
// machines wear its colours; fire is the hot orange the player reads as danger.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

constexpr Color CONCRETE = Hex(0x6C6F78);
constexpr Color CONCRETE_DARK = Hex(0x45474F);
constexpr Color WINDOW_DARK = Hex(0x1C1E26);
constexpr Color WINDOW_LIT = Hex(0xE0A860);
constexpr Color REBAR = Hex(0x8A5A3A);

// A broken edge: the outline of a wall whose top was torn off, jagged by the seed.
std::vector<Point> BrokenTop(double x0, double x1, double y, double depth, Rng& rng, int steps) {
  std::vector<Point> pts;
  for (int k = 0; k <= steps; ++k) {
    double x = x0 + (x1 - x0) * k / steps;
    pts.push_back({x, y + rng.Range(0, depth)});
  }
  return pts;
}

// ---------------------------------------------------------------------------------------
// Stage 14: a ruined tower, seen from the street. slim=1 is the narrow one; broken=1 the
// same tower after it has fallen and snapped: the top sheared off, floors open to the sky,
// rebar sticking out and fires in its rooms.
void DrawTower(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool broken = assetgen::ArgInt(e, "broken", 0) != 0;
  bool slim = assetgen::ArgInt(e, "slim", 0) != 0;
  Rng rng(SeedOf(e));
  double top = broken ? h * 0.3 : 30;
  std::vector<Point> outline;
  if (broken) {
    outline = BrokenTop(4, w - 4, top, h * 0.12, rng, slim ? 6 : 10);
  } else {
    outline = {{4, top + 14}, {w * 0.2, top + 14}, {w * 0.2, top}, {w * 0.55, top}, {w * 0.55, top + 8},
               {w - 4, top + 8}};
  }
  outline.push_back({w - 4, h});
  outline.push_back({4, h});
  Polygon(cr, outline);
  Plate(cr, CONCRETE, 1.2, 0.2);
  // Everything on the face stays inside the wall's outline.
  cairo_save(cr);
  Polygon(cr, outline);
  cairo_clip(cr);
  // Sunlit left edge, shaded right side.
  cairo_rectangle(cr, w * 0.75, top + 10, w * 0.25 - 4, h - top - 10);
  SetColor(cr, WithAlpha(CONCRETE_DARK, 0.5));
  cairo_fill(cr);
  // Floors and windows.
  double floorH = slim ? 28 : 32;
  int cols = slim ? 3 : 6;
  double colW = (w - 24) / cols;
  for (double y = h - floorH; y > top + 14; y -= floorH) {
    Band(cr, 4, y - 3, w - 8, 3, CONCRETE_DARK);
    for (int k = 0; k < cols; ++k) {
      double x = 12 + k * colW;
      double r = rng.Uniform();
      Color glass = r < 0.12 ? WINDOW_LIT : WINDOW_DARK;
      RoundedRect(cr, x + 3, y - floorH + 8, colW - 8, floorH - 16, 1);
      SetColor(cr, glass);
      cairo_fill(cr);
      if (glass.r > 0.5) Glow(cr, x + colW / 2, y - floorH / 2, colW * 0.6, WithAlpha(WINDOW_LIT, 0.25));
      // Shattered panes: a pale shard left in the frame.
      if (r > 0.8) {
        Polygon(cr, {{x + 3, y - floorH + 8}, {x + colW * 0.4, y - floorH + 8}, {x + 3, y - 10}});
        SetColor(cr, WithAlpha(Hex(0x8FA7BE), 0.5));
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
  // Roof gear on a whole tower: water tank and aerial.
  if (!broken) {
    ArmorBox(cr, w * 0.26, top - 26, w * 0.18, 26, 3, Hex(0x5A5250));
    Line(cr, w * 0.4, top, w * 0.4, 0, epal::STEEL_DARK, 1.5);
  }
  // Shell holes and scorch down the face.
  for (int k = 0; k < (broken ? 5 : 3); ++k) {
    double x = rng.Range(w * 0.15, w * 0.8);
    double y = rng.Range(top + (broken ? h * 0.12 : 0) + 40, h - 40), r = rng.Range(8, slim ? 12 : 18);
    Glow(cr, x, y + r, r * 2.2, WithAlpha(Hex(0x1A1614), 0.55));
    std::vector<Point> hole;
    for (int p = 0; p < 9; ++p) {
      double a = p * 2 * M_PI / 9, rr = r * rng.Range(0.6, 1.15);
      hole.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    Polygon(cr, hole);
    SetColor(cr, WINDOW_DARK);
    cairo_fill(cr);
    for (int b = 0; b < 3; ++b) {
      double a = rng.Range(0, 2 * M_PI);
      Line(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, x + std::cos(a) * r * 1.4,
           y + std::sin(a) * r * 1.4, REBAR, 1.2);
    }
  }
  if (broken) {
    // Rebar at the sheared top and fire in the open floors beneath it.
    for (size_t k = 1; k + 1 < outline.size() - 2; k += 2) {
      Line(cr, outline[k].x, outline[k].y + 2, outline[k].x + rng.Range(-6, 6), outline[k].y - rng.Range(8, 18),
           REBAR, 1.5);
    }
    for (int k = 0; k < (slim ? 2 : 3); ++k) {
      double x = rng.Range(w * 0.2, w * 0.8), y = top + h * 0.12 + rng.Range(10, 60);
      Glow(cr, x, y, slim ? 16 : 26, WithAlpha(pal::FIRE_ORANGE, 0.8));
      Glow(cr, x, y + 2, slim ? 6 : 10, WithAlpha(pal::FIRE_YELLOW, 0.9));
    }
  }
  // Ground floor: a dark arcade of shopfronts.
  for (double x = 10; x + 20 < w - 6; x += slim ? 40 : 48) {
    RoundedRect(cr, x, h - 26, slim ? 28 : 34, 26, 4);
    SetColor(cr, WINDOW_DARK);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------------------------------
// Stage 15: the crane walker's hoist cable, 16 x 64: two twisted steel strands that tile
// along y.
void DrawCable(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  for (double y = -4; y < h + 4; y += 8) {
    for (int strand = 0; strand < 2; ++strand) {
      double x0 = w / 2 + (strand ? 2.5 : -2.5), x1 = w / 2 + (strand ? -2.5 : 2.5);
      Line(cr, x0, y, x1, y + 8, strand ? epal::STEEL : epal::STEEL_LIGHT, 3);
    }
  }
  Line(cr, w / 2 - 4, 0, w / 2 - 4, h, WithAlpha(Hex(0x000000), 0.3), 1);
}

// Stage 18: one link of the scaffold's chain, 32 x 32, hanging along y.
void DrawChainLink(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  RoundedRect(cr, w / 2 - 7, 2, 14, h * 0.55, 7);
  cairo_set_line_width(cr, 4.5);
  SetColor(cr, epal::STEEL_DARK);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, epal::STEEL_LIGHT);
  cairo_stroke(cr);
  cairo_rectangle(cr, w / 2 - 2.5, h * 0.45, 5, h * 0.55);
  Plate(cr, epal::STEEL);
}

// ---------------------------------------------------------------------------------------
// Stages 18 to 20: the armoured train, 384 x 128 a car. variant 0 the locomotive, 1 the gun
// car, 2 the open flatcar the fight is fought on, 3 the rear car with the ramp. The wheels
// are parts; the car's bogies leave room for them along the bottom.
void DrawTrainCar(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 384.0;
  int variant = assetgen::ArgInt(e, "variant", 0);
  cairo_scale(cr, s, s);
  // Chassis and bogies.
  cairo_rectangle(cr, 6, 92, 372, 14);
  Plate(cr, epal::JOINT);
  for (double x : {40.0, 96.0, 288.0, 344.0}) {
    ArmorBox(cr, x - 26, 98, 52, 14, 3, epal::STEEL_DARK);
  }
  for (double x : {4.0, 372.0}) {
    cairo_rectangle(cr, x, 94, 8, 8);
    Plate(cr, epal::STEEL);  // couplers
  }
  HazardStripes(cr, 8, 86, 368, 6, 6, epal::HAZARD, epal::BLACKISH);
  switch (variant) {
    case 0: {  // locomotive: a slanted prow, boiler, cab with a glowing visor
      ArmorPoly(cr, {{6, 86}, {30, 40}, {240, 36}, {250, 86}}, epal::OLIVE);
      ArmorPoly(cr, {{8, 84}, {32, 44}, {120, 42}, {120, 84}}, epal::KHAKI);
      ArmorPoly(cr, {{240, 86}, {250, 14}, {370, 14}, {378, 86}}, epal::OLIVE);
      Band(cr, 262, 30, 100, 10, Hex(0x2A1815));
      for (double x = 266; x < 360; x += 12) Band(cr, x, 32, 7, 5, WithAlpha(epal::EYE, 0.85));
      cairo_rectangle(cr, 180, 12, 20, 26);
      Plate(cr, epal::STEEL_DARK);
      Glow(cr, 190, 10, 14, WithAlpha(pal::FIRE_ORANGE, 0.5));
      for (double x = 50; x < 230; x += 24) Rivet(cr, x, 50, 1.6);
      Vents(cr, 140, 52, 90, 26, 8, epal::OLIVE);
      // Cow-catcher ram.
      ArmorPoly(cr, {{0, 106}, {24, 70}, {34, 70}, {24, 106}}, epal::STEEL);
      Disc(cr, 40, 60, 8, epal::EYE_GLOW);
      Glow(cr, 34, 60, 20, WithAlpha(Hex(0xFFE0A0), 0.5));
      break;
    }
    case 1: {  // gun car: a casemate with a turret ring on its roof
      ArmorPoly(cr, {{14, 86}, {26, 40}, {358, 40}, {370, 86}}, epal::OLIVE);
      ArmorPoly(cr, {{16, 84}, {28, 44}, {150, 44}, {150, 84}}, epal::KHAKI);
      ArmorPoly(cr, {{130, 40}, {150, 20}, {234, 20}, {254, 40}}, epal::OLIVE_DARK);
      JointDisc(cr, 192, 30, 12);
      for (double x = 40; x < 350; x += 36) {
        cairo_rectangle(cr, x, 58, 18, 8);
        SetColor(cr, Hex(0x1A1410));
        cairo_fill(cr);
        Glow(cr, x + 9, 62, 6, WithAlpha(epal::SHOT, 0.4));
      }
      for (double x = 30; x < 360; x += 18) Rivet(cr, x, 46, 1.4);
      break;
    }
    case 2: {  // flatcar: a deck the player stands on, crates lashed down
      cairo_rectangle(cr, 8, 74, 368, 12);
      Plate(cr, epal::OLIVE);
      for (double x = 14; x < 372; x += 16) Band(cr, x, 76, 8, 2, epal::KHAKI);
      for (double x : {60.0, 250.0}) {
        ArmorBox(cr, x, 46, 60, 28, 3, Hex(0x5E5448));
        Line(cr, x, 46, x + 60, 74, Hex(0x3A322A), 1.5);
        Line(cr, x + 60, 46, x, 74, Hex(0x3A322A), 1.5);
      }
      for (double x : {12.0, 366.0}) {
        cairo_rectangle(cr, x, 40, 6, 34);
        Plate(cr, epal::STEEL);
      }
      break;
    }
    default: {  // rear car: an armoured box with a ramp let down at its tail
      ArmorPoly(cr, {{10, 86}, {18, 30}, {310, 30}, {322, 86}}, epal::OLIVE);
      ArmorPoly(cr, {{12, 84}, {20, 34}, {120, 34}, {120, 84}}, epal::KHAKI);
      ArmorPoly(cr, {{322, 86}, {322, 60}, {378, 84}, {378, 90}}, epal::OLIVE_DARK);
      HazardStripes(cr, 326, 70, 46, 10, 5, epal::HAZARD, epal::BLACKISH);
      for (double x = 150; x < 300; x += 30) Band(cr, x, 36, 3, 48, Darken(epal::OLIVE, 0.3));
      SensorEye(cr, 30, 50, 4);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Stages 22 to 24: the fire

// Flames, 64 x 64, six frames that loop: tongues of fire licking up from a burning heap,
// each tongue rising and thinning a sixth of its cycle per frame.
void DrawFire(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_surface_t* surface = cairo_get_target(cr);
  for (int i = 0; i < e.cut.count; ++i) {
    int fx = (i % e.cut.cols) * e.cut.width, fy = (i / e.cut.cols) * e.cut.height;
    double t = i / double(e.cut.count);
    Cloud base{w / 2, h * 0.8, w * 0.3};
    base.heat = 1.0;
    base.ragged = 0.5;
    base.stretchX = 1.5;
    base.rotation = t * 2 * M_PI;
    base.seed = SeedOf(e, 7);
    ShadeCloud(surface, fx, fy, e.cut.width, e.cut.height, base);
    for (int k = 0; k < 3; ++k) {
      // Each tongue is born at the heap and climbs, shrinking, then starts again.
      double life = std::fmod(t + k / 3.0, 1.0);
      Cloud c{w * (0.32 + 0.18 * k), h * (0.66 - 0.5 * life), w * (0.2 - 0.12 * life)};
      c.heat = 0.95 - 0.5 * life;
      c.smoke = 0.15 + 0.4 * life;
      c.ragged = 0.6;
      c.stretchX = 0.55;
      c.thin = std::max(0.0, life - 0.5);
      c.rotation = life * 3;
      c.seed = SeedOf(e, k);
      ShadeCloud(surface, fx, fy, e.cut.width, e.cut.height, c);
    }
  }
}

// The burst of a collapsing floor, 96 x 96, two frames (flash, then fire and dust). The
// five variants differ in shape and in how much dust they throw.
void DrawBurst(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int variant = assetgen::ArgInt(e, "variant", 0);
  cairo_surface_t* surface = cairo_get_target(cr);
  for (int i = 0; i < e.cut.count; ++i) {
    int fx = (i % e.cut.cols) * e.cut.width, fy = (i / e.cut.cols) * e.cut.height;
    Cloud c{w / 2, h / 2, w * (i == 0 ? 0.34 : 0.46)};
    c.heat = i == 0 ? 1.0 : 0.6;
    c.smoke = i == 0 ? 0.1 : 0.3 + 0.1 * variant;
    c.ragged = 0.55 + 0.06 * variant;
    c.stretchX = 1.0 + 0.12 * (variant % 3);
    c.rotation = variant * 1.3 + i * 0.5;
    c.seed = SeedOf(e, i);
    c.smokeColor = variant >= 3 ? Hex(0x6A5E50) : pal::SMOKE_DARK;
    c.ramp = variant >= 3 ? &DUST_RAMP : &FIRE_RAMP;
    ShadeCloud(surface, fx, fy, e.cut.width, e.cut.height, c);
  }
  Rng rng(SeedOf(e, 9));
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    if (i == 1) Sparks(g, w / 2, h / 2, 8 + variant, w * 0.2, w * 0.48, 1.5, rng, pal::SPARK);
  });
}

// The fire spitter, 64 x 64: a nozzle on a burner tank set into a wall, pointing left.
// first=0: the four frames of it idling (pilot light flickering); first=4: spitting (the
// nozzle glows white-hot and flames lick from it).
void DrawFireSpitter(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 64.0;
  int first = assetgen::ArgInt(e, "first", 0);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    int f = first + i;
    bool spitting = f >= 4;
    cairo_scale(c, s, s);
    // Tank.
    RoundedRect(c, 30, 14, 30, 36, 10);
    Plate(c, epal::OLIVE);
    RoundedRect(c, 32, 16, 12, 32, 6);
    Plate(c, epal::KHAKI, 0.6);
    HazardStripes(c, 44, 24, 14, 6, 3, epal::HAZARD, epal::BLACKISH);
    for (double y : {20.0, 44.0}) Rivet(c, 52, y, 1.4);
    // Nozzle.
    ArmorPoly(c, {{12, 26}, {30, 24}, {30, 40}, {12, 38}}, epal::OLIVE_DARK);
    cairo_rectangle(c, 6, 27, 8, 10);
    Plate(c, spitting ? Mix(epal::STEEL, pal::FIRE_ORANGE, 0.6) : epal::STEEL_DARK);
    double flick = 0.6 + 0.4 * std::abs(std::sin(f * 1.7));
    if (spitting) {
      ThrusterFlame(c, 6, 32, M_PI, 8 + 2 * (f % 2), 10, f % 4);
      Glow(c, 6, 32, 12, WithAlpha(pal::FIRE_YELLOW, 0.8));
    } else {
      Glow(c, 6, 32, 4 + 2 * flick, WithAlpha(Hex(0x60A0FF), 0.7 * flick));  // blue pilot
    }
    SensorEye(c, 40, 32, 2.4, spitting ? 1.0 : 0.6);
  });
}

// ---------------------------------------------------------------------------------------
// Stage 24: the scavengers' fortress, 512 x 256: a hill of salvaged plate and girders
// crowned with gun towers, a red-lit gate in its face.
void DrawFortress(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 512.0;
  cairo_scale(cr, s, s);
  // Girder scaffolding behind.
  Girder(cr, 40, 40, 24, 200, epal::STEEL_DARK);
  Girder(cr, 448, 60, 24, 180, epal::STEEL_DARK);
  // The mound of plate.
  ArmorPoly(cr, {{0, 256}, {30, 150}, {110, 96}, {200, 80}, {320, 80}, {410, 100}, {490, 150}, {512, 256}},
            epal::OLIVE);
  ArmorPoly(cr, {{2, 254}, {32, 152}, {110, 100}, {200, 86}, {200, 254}}, epal::KHAKI);
  Rng rng(SeedOf(e));
  for (int k = 0; k < 14; ++k) {
    double x = rng.Range(40, 460), y = rng.Range(110, 230);
    ArmorBox(cr, x, y, rng.Range(20, 44), rng.Range(12, 24), 3, k % 3 ? epal::OLIVE_DARK : CONCRETE_DARK);
  }
  for (double x = 60; x < 460; x += 22) Rivet(cr, x, 150 - std::abs(x - 256) * 0.2, 1.6);
  HazardStripes(cr, 120, 176, 270, 10, 8, epal::HAZARD, epal::BLACKISH);
  // The gate, lit red from inside.
  RoundedRect(cr, 216, 186, 80, 70, 10);
  SetColor(cr, Hex(0x1A0E0C));
  cairo_fill(cr);
  Glow(cr, 256, 236, 50, WithAlpha(epal::EYE, 0.55));
  for (double x = 222; x < 296; x += 10) Band(cr, x, 186, 4, 70, WithAlpha(epal::JOINT, 0.9));
  // Gun towers on the crown.
  for (double x : {150.0, 256.0, 362.0}) {
    ArmorPoly(cr, {{x - 26, 96}, {x - 20, 40}, {x + 20, 40}, {x + 26, 96}}, epal::OLIVE_DARK);
    ArmorBox(cr, x - 24, 26, 48, 20, 4, epal::OLIVE);
    BarrelLeft(cr, x - 18, 34, 36, 6, epal::STEEL);
    VisorSlit(cr, x - 12, x + 12, 54, 5);
  }
  Line(cr, 256, 26, 256, 2, epal::JOINT, 2);
  Disc(cr, 256, 3, 3, epal::EYE);
  for (double x : {60.0, 452.0}) SensorEye(cr, x, 60, 4);
}

const Recipe RECIPES[] = {
    {"city_tower", DrawTower},           {"city_cable", DrawCable},
    {"city_chain_link", DrawChainLink},  {"city_train_car", DrawTrainCar},
    {"city_fire", DrawFire},             {"city_burst", DrawBurst},
    {"city_fire_spitter", DrawFireSpitter}, {"city_fortress", DrawFortress},
};

}  // namespace

extern const RecipeFamily CITY_SET_PIECE_FAMILY = {"city set pieces", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
