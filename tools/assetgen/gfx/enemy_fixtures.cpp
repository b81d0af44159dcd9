// Emplacements, the guns that enemies carry as parts, gates, breakable blocks, mines and
// the small markers. Emplacements turn their housing through frames 0..3 on a fixed base
// and lie wrecked in frame 4. Gun parts point left from the frame's centre (their pivot):
// frame 0 at rest, 1..3 a shot (flash, recoil, smoke), 4..7 the sight tracking with a hot
// barrel; a second sheet of the same gun continues the row scorched and hotter.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// ---------------------------------------------------------------------------------------
// Guns

enum class GunModel { RIFLE, CANNON, AUTOCANNON, ROTARY };

void GunBody(cairo_t* cr, GunModel m, double spin) {
  switch (m) {
    case GunModel::RIFLE:
      ArmorBox(cr, 22, 18, 16, 13, 3, epal::OLIVE);
      ArmorBox(cr, 28, 29, 8, 8, 2, epal::OLIVE_DARK);  // magazine
      BarrelLeft(cr, 24, 22, 20, 3.5, epal::STEEL);
      cairo_rectangle(cr, 12, 19.5, 6, 5);
      Plate(cr, epal::STEEL_DARK);
      JointDisc(cr, 32, 24, 4);
      break;
    case GunModel::CANNON:
      ArmorBox(cr, 20, 14, 22, 20, 5, epal::OLIVE);
      BarrelLeft(cr, 22, 23, 19, 7, epal::STEEL);
      cairo_rectangle(cr, 12, 18.5, 5, 9);
      Plate(cr, epal::STEEL_DARK);
      HazardStripes(cr, 30, 15, 10, 4, 2, epal::HAZARD, epal::BLACKISH);
      JointDisc(cr, 32, 25, 5);
      break;
    case GunModel::AUTOCANNON:
      ArmorBox(cr, 20, 15, 20, 18, 4, epal::KHAKI);
      BarrelLeft(cr, 22, 20, 16, 4, epal::STEEL);
      BarrelLeft(cr, 22, 28, 16, 4, epal::STEEL);
      Band(cr, 10, 18, 3, 12, epal::STEEL_DARK);
      JointDisc(cr, 31, 24, 4.5);
      break;
    case GunModel::ROTARY: {
      ArmorBox(cr, 21, 16, 19, 16, 4, epal::OLIVE);
      for (int k = 0; k < 3; ++k) {
        double a = spin + k * 2 * M_PI / 3;
        double off = std::sin(a) * 3.5;
        BarrelLeft(cr, 23, 24 + off, 17, 2.6, std::cos(a) > 0 ? epal::STEEL_LIGHT : epal::STEEL_DARK);
      }
      Band(cr, 9, 19, 3, 10, epal::STEEL_DARK);
      JointDisc(cr, 31, 24, 4);
      break;
    }
  }
}

double MuzzleX(GunModel m) { return m == GunModel::RIFLE ? 3 : m == GunModel::ROTARY ? 5 : 2; }

void DrawGunSheet(cairo_t* cr, const ManifestEntry& e) {
  static const struct {
    const char* name;
    GunModel model;
  } MODELS[] = {{"rifle", GunModel::RIFLE},
                {"cannon", GunModel::CANNON},
                {"autocannon", GunModel::AUTOCANNON},
                {"rotary", GunModel::ROTARY}};
  GunModel model = GunModel::RIFLE;
  std::string name = assetgen::Arg(e, "model", "rifle");
  for (const auto& m : MODELS) {
    if (name == m.name) model = m.model;
  }
  int first = assetgen::ArgInt(e, "first", 0);
  // Drawn in a 48-pixel square, scaled to the frame's shorter side and centred.
  double w = e.cut.width, h = e.cut.height, s = std::min(w, h) / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    int f = first + i;
    int step = f % 8;
    cairo_translate(c, (w - 48 * s) / 2, (h - 48 * s) / 2);
    // The turning pivot (the gun's joint at 32, 24) sits on the frame's centre.
    cairo_translate(c, 24 * s, 24 * s);
    cairo_scale(c, 0.8, 0.8);
    cairo_translate(c, -32 * s, -24 * s);
    bool hot = f >= 8;
    double recoil = step >= 1 && step <= 3 ? (4 - step) * 1.2 : 0;
    double muzzleY = model == GunModel::CANNON ? 23 : 24;
    if (model == GunModel::RIFLE) muzzleY = 22;
    cairo_scale(c, s, s);
    WithDamage(c, 48, 48, hot ? 0.35 : 0, SeedOf(e, i), [&](cairo_t* g) {
      cairo_save(g);
      cairo_translate(g, recoil, 0);
      GunBody(g, model, f * M_PI / 6);
      // The barrel tip glows after sustained fire.
      if (hot || step >= 4) {
        double heat = hot ? 0.9 : 0.15 * (8 - step);
        Glow(g, MuzzleX(model) + 4, muzzleY, 5, WithAlpha(epal::SHOT, 0.6 * heat));
      }
      cairo_restore(g);
    });
    if (step >= 1 && step <= 2) EnemyMuzzleFlash(c, MuzzleX(model) + recoil - 1, muzzleY, M_PI, step == 1 ? 16 : 10, step - 1);
    if (step == 3) Glow(c, MuzzleX(model) - 3, muzzleY - 2, 6, WithAlpha(Hex(0xB0ADA0), 0.5));
    if (step >= 4) {
      // A tracking sight: a red dot that sweeps along the barrel line.
      double x = 14 - (step - 4) * 3;
      Disc(c, x, muzzleY - 5, 1.1, WithAlpha(epal::EYE, 0.9));
    }
  });
}

// ---------------------------------------------------------------------------------------
// Emplacements

// A bunker base that stays put and a housing that turns; scale 1 is the 96-pixel frame.
void BunkerBase(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_scale(cr, s, s);
  ArmorPoly(cr, {{8, 96}, {14, 70}, {82, 70}, {88, 96}}, Hex(0x5E6266));
  HazardStripes(cr, 16, 74, 64, 8, 5, epal::HAZARD, epal::BLACKISH);
  for (double x = 20; x < 80; x += 15) Rivet(cr, x, 88, 1.5);
  cairo_restore(cr);
}

void BunkerHousing(cairo_t* cr) {
  ArmorPoly(cr, {{14, 70}, {20, 46}, {40, 36}, {62, 36}, {80, 46}, {84, 70}}, epal::OLIVE);
  ArmorPoly(cr, {{16, 70}, {21, 48}, {38, 40}, {40, 70}}, epal::KHAKI);
  Vents(cr, 56, 48, 20, 14, 4, epal::OLIVE);
  VisorSlit(cr, 18, 34, 56, 6);
  JointDisc(cr, 50, 38, 8);  // the gun ring
}

void PodBase(cairo_t* cr) {
  ArmorPoly(cr, {{6, 64}, {10, 50}, {54, 50}, {58, 64}}, Hex(0x5E6266));
  HazardStripes(cr, 12, 53, 40, 5, 4, epal::HAZARD, epal::BLACKISH);
}

void PodHousing(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 32, 44, 20, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  Plate(cr, epal::OLIVE, 1.0, 0.3);
  ArmorPoly(cr, {{13, 44}, {16, 34}, {26, 27}, {28, 44}}, epal::KHAKI);
  SensorEye(cr, 19, 38, 2.3);
  JointDisc(cr, 34, 30, 6);
}

template <typename Base, typename Housing>
void DrawEmplacement(cairo_t* cr, const ManifestEntry& e, Base base, Housing housing) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      base(c);
      FacingFrame(c, w, i, 4, housing);
      return;
    }
    // The wreck: the housing split and slumped on its base, burnt through.
    WithDamage(c, w, h, 1.0, SeedOf(e, i), [&](cairo_t* g) {
      base(g);
      cairo_save(g);
      cairo_translate(g, w * 0.5, h * 0.75);
      cairo_rotate(g, 0.22);
      cairo_translate(g, -w * 0.5, -h * 0.68);
      housing(g);
      cairo_restore(g);
    });
    Glow(c, w * 0.55, h * 0.5, w * 0.12, WithAlpha(pal::FIRE_ORANGE, 0.55));
  });
}

// ceiling=1: the emplacement hangs from a ceiling (a one-row sheet drawn upside down).
void DrawBunker(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 96.0;
  if (assetgen::ArgInt(e, "ceiling", 0) != 0) {
    cairo_translate(cr, 0, e.cut.height);
    cairo_scale(cr, 1, -1);
  }
  DrawEmplacement(
      cr, e, [&](cairo_t* c) { BunkerBase(c, s); },
      [&](cairo_t* c) {
        cairo_scale(c, s, s);
        BunkerHousing(c);
      });
}

void DrawPod(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 64.0;
  DrawEmplacement(
      cr, e,
      [&](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, s, s);
        PodBase(c);
        cairo_restore(c);
      },
      [&](cairo_t* c) {
        cairo_scale(c, s, s);
        PodHousing(c);
      });
}

// ---------------------------------------------------------------------------------------
// Gates, blocks, mines, markers

// A shutter one cell wide and three high: ribbed steel with hazard bands top and bottom.
// hull=1: a bulkhead door of a warship's own deck, plated in the army's hull colours.
void DrawGate(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool hull = assetgen::ArgInt(e, "hull", 0) != 0;
  cairo_rectangle(cr, 1, 0, w - 2, h);
  Plate(cr, hull ? epal::OLIVE : Hex(0x6A7078), 1.0, 0.2);
  for (double y = 14; y < h - 14; y += 8) {
    Band(cr, 3, y, w - 6, 2, hull ? epal::OLIVE_DARK : Hex(0x4A5058));
    Band(cr, 3, y + 2, w - 6, 1, hull ? epal::KHAKI : Hex(0x9AA2AA));
  }
  if (hull) {
    for (double y = 6; y < h; y += 24) {
      Rivet(cr, 4, y);
      Rivet(cr, w - 4, y);
    }
  }
  HazardStripes(cr, 2, 2, w - 4, 10, 4, epal::HAZARD, epal::BLACKISH);
  HazardStripes(cr, 2, h - 12, w - 4, 10, 4, epal::HAZARD, epal::BLACKISH);
  Band(cr, w / 2 - 3, h / 2 - 8, 6, 16, epal::BLACKISH);
  Disc(cr, w / 2, h / 2 - 3, 1.8, epal::EYE);
  Disc(cr, w / 2, h / 2 + 3, 1.8, Hex(0x4A1410));
  EdgeLight(cr, 1, 0, w - 2, h, WithAlpha(Hex(0xC8CED4), 0.8));
}

// A breakable bulkhead panel of a warship's deck: hull plating over a steel frame, its
// seams sprung and a hazard corner, so the player reads it as the one wall that gives.
void DrawBulkheadBlock(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, b = std::max(3.0, w / 10);
  Rng rng(SeedOf(e));
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  Plate(cr, epal::OLIVE_DARK, 1.0, 0.25);
  ArmorBox(cr, b, b, w - 2 * b, h - 2 * b, b * 0.8, epal::OLIVE);
  for (double y = h / 3; y < h - b; y += h / 3) Band(cr, b + 1, y, w - 2 * b - 2, 1, epal::OLIVE_DARK);
  HazardStripes(cr, w - b * 3, h - b * 3, b * 2.4, b * 2.4, b * 0.8, epal::HAZARD, epal::BLACKISH);
  for (int i = 0; i < 1 + int(w / 32); ++i) {
    double x = rng.Range(0.3, 0.7) * w, y = rng.Range(0.3, 0.7) * h;
    Line(cr, x, y, x + rng.Range(-0.2, 0.2) * w, y + rng.Range(0.1, 0.25) * h, epal::BLACKISH, 1.0);
  }
  for (double x : {b / 2 + 1, w - b / 2 - 1}) {
    for (double y : {b / 2 + 1, h - b / 2 - 1}) Rivet(cr, x, y, std::max(0.9, b * 0.25));
  }
}

// A breakable block: a steel-framed concrete crate, cracked, with a hazard corner.
void DrawBreakableBlock(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  if (assetgen::ArgInt(e, "hull", 0) != 0) {
    DrawBulkheadBlock(cr, e);
    return;
  }
  Rng rng(SeedOf(e));
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  Plate(cr, Hex(0x8A8478), 1.0, 0.25);
  // Speckle of aggregate.
  for (int i = 0; i < int(w * h / 40); ++i) {
    Disc(cr, rng.Range(3, w - 3), rng.Range(3, h - 3), rng.Range(0.5, 1.2),
         WithAlpha(rng.Uniform() < 0.5 ? Hex(0x6A655C) : Hex(0xA8A294), 0.8));
  }
  double b = std::max(3.0, w / 10);
  cairo_rectangle(cr, b / 2, b / 2, w - b, h - b);
  SetColor(cr, Hex(0x4A4E54));
  cairo_set_line_width(cr, b * 0.6);
  cairo_stroke(cr);
  HazardStripes(cr, w - b * 3, h - b * 3, b * 2.4, b * 2.4, b * 0.8, epal::HAZARD, epal::BLACKISH);
  // Hairline cracks that show it will give, each with a lit lip.
  for (int i = 0; i < 1 + int(w / 32); ++i) {
    double x = rng.Range(0.3, 0.7) * w, y = rng.Range(0.3, 0.7) * h;
    std::vector<Point> path{{x, y}};
    for (int k = 0; k < 3; ++k) path.push_back({x += rng.Range(-w, w) * 0.08, y += rng.Range(-h, h) * 0.08});
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      for (const Point& p : path) cairo_line_to(cr, p.x + pass * 0.8, p.y + pass * 0.8);
      SetColor(cr, pass == 0 ? Hex(0x3A362E) : WithAlpha(Hex(0xC8C2B4), 0.6));
      cairo_set_line_width(cr, pass == 0 ? 1.0 : 0.6);
      cairo_stroke(cr);
    }
  }
  for (double x : {b, w - b}) {
    for (double y : {b, h - b}) Rivet(cr, x, y, std::max(0.9, b * 0.3));
  }
}

// A ground mine, 16 x 16, its light blinking: bright, dim, dark, dim.
void DrawGroundMine(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 16.0;
  const double LIGHT[4] = {1.0, 0.45, 0.0, 0.45};
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    cairo_new_path(c);
    cairo_arc(c, 8, 13, 7, M_PI, 2 * M_PI);
    cairo_close_path(c);
    Plate(c, epal::OLIVE, 0.8, 0.3);
    Band(c, 1, 12.5, 14, 2.5, epal::JOINT);
    Band(c, 3, 9, 3, 1.4, epal::HAZARD);
    Band(c, 10, 9, 3, 1.4, epal::HAZARD);
    if (LIGHT[i % 4] > 0) Glow(c, 8, 6.5, 5, WithAlpha(epal::EYE, 0.8 * LIGHT[i % 4]));
    Disc(c, 8, 6.5, 1.8, Mix(Hex(0x3A1010), epal::EYE_GLOW, LIGHT[i % 4]));
  });
}

// A floating mine, 32 x 32: a spiked steel ball with a red light.
void DrawSpikedMine(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, c = w / 2;
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    Line(cr, c + std::cos(a) * 8, c + std::sin(a) * 8, c + std::cos(a) * 14.5, c + std::sin(a) * 14.5,
         epal::STEEL_DARK, 2.6);
    Disc(cr, c + std::cos(a) * 14, c + std::sin(a) * 14, 1.5, epal::STEEL_LIGHT);
  }
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 10, 0, 2 * M_PI);
  Plate(cr, epal::OLIVE, 1.0, 0.35);
  Band(cr, c - 10, c - 1.5, 20, 3, epal::HAZARD);
  SensorEye(cr, c, c, 2.6);
}

// The spot a spawner works from: a round floor hatch with a warning lamp.
void DrawHatchMarker(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, c = w / 2;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
  Plate(cr, Hex(0x4A5058), 1.0, 0.25);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c - 6, 0, 2 * M_PI);
  SetColor(cr, epal::HAZARD);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Line(cr, c - 8, c, c + 8, c, epal::BLACKISH, 2);
  SensorEye(cr, c, c, 2.4);
}

// The pedestal a weapon pickup rests on: steel with the player's blue light strip.
void DrawWeaponStand(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ArmorPoly(cr, {{4, h - 1}, {10, h - 12}, {w - 10, h - 12}, {w - 4, h - 1}}, pal::STEEL);
  cairo_rectangle(cr, 14, h - 20, w - 28, 8);
  Plate(cr, pal::JOINT, 1.0, 0.3);
  Band(cr, 16, h - 17, w - 32, 2, pal::VISOR);
  Glow(cr, w / 2, h - 16, w * 0.3, WithAlpha(pal::VISOR_GLOW, 0.35));
  HazardStripes(cr, 12, h - 8, w - 24, 4, 3, epal::HAZARD, epal::BLACKISH);
}

// A sensor pod on an armour plate: the lens opens over the first frames and its light
// sweeps side to side in the rest.
void DrawSensorPod(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ArmorPoly(c, {{8, 30}, {14, 14}, {34, 12}, {42, 22}, {40, 36}, {14, 38}}, epal::OLIVE);
    double open = std::min(1.0, i / 3.0);
    RoundedRect(c, 14, 20, 20, 10, 4);
    SetColor(c, epal::BLACKISH);
    cairo_fill(c);
    double sweep = i >= 3 ? std::sin((i - 3) * M_PI / 2.5) * 6 : 0;
    if (open > 0) SensorEye(c, 24 + sweep, 25, 1.2 + 2 * open, open);
    // Shutters part as the lens opens.
    Band(c, 14, 20, 10 * (1 - open), 10, epal::OLIVE_DARK);
    Band(c, 34 - 10 * (1 - open), 20, 10 * (1 - open), 10, epal::OLIVE_DARK);
    Rivet(c, 12, 32, 1.1);
    Rivet(c, 38, 32, 1.1);
  });
}

const Recipe RECIPES[] = {
    {"enemy_gun", DrawGunSheet},           {"enemy_bunker", DrawBunker},
    {"enemy_pod", DrawPod},                {"enemy_gate", DrawGate},
    {"enemy_block", DrawBreakableBlock},   {"enemy_ground_mine", DrawGroundMine},
    {"enemy_spiked_mine", DrawSpikedMine}, {"enemy_hatch_marker", DrawHatchMarker},
    {"weapon_stand", DrawWeaponStand},     {"enemy_sensor_pod", DrawSensorPod},
};

}  // namespace

extern const RecipeFamily ENEMY_FIXTURE_FAMILY = {"enemy fixtures", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
