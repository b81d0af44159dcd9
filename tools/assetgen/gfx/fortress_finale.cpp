// The fortress's last scenes: the player's mech (and the allied mechs of the assault) as
// a whole figure seen from afar, the city under the range, the tower blocks, the mushroom
// cloud that rises where the fortress stood, fire and the smoke of the burning ruins.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// The mech as one figure, 96 x 96, facing left: white armour and the blue visor of the
// player's mech, or ally=1 the blue-grey of the allied assault. pose: frames 0..3 a
// boosting leap (legs tucking as the jets climb).
void Titan(cairo_t* cr, bool ally, int frame) {
  Color armor = ally ? epal::ALLY : pal::ARMOR;
  Color shade = ally ? Darken(epal::ALLY, 0.3) : pal::ARMOR_SHADE;
  double tuck = frame * 3.0;
  // Backpack boosters.
  ArmorBox(cr, 56, 24, 16, 26, 4, shade);
  ThrusterFlame(cr, 66, 52, M_PI / 2 + 0.4, 12 + (frame % 2) * 4, 7, frame);
  // Far leg.
  ArmorPoly(cr, {{46, 56}, {56, 56}, {58 + tuck, 72 - tuck * 0.5}, {50 + tuck, 86 - tuck}, {42 + tuck, 84 - tuck}},
            shade);
  // Torso.
  ArmorPoly(cr, {{30, 30}, {40, 20}, {62, 20}, {66, 34}, {62, 56}, {36, 58}, {28, 44}}, armor);
  Band(cr, 36, 40, 20, 3, pal::JOINT);
  // Head with the visor.
  ArmorPoly(cr, {{34, 20}, {38, 10}, {52, 8}, {56, 18}}, armor);
  Band(cr, 36, 13, 12, 3, ally ? Hex(0x6FD0C0) : pal::VISOR);
  // Gun arm pointing forward.
  ArmorBox(cr, 20, 32, 24, 9, 3, shade);
  Line(cr, 20, 36, 6, 36, pal::JOINT_DARK, 4);
  // Near leg.
  ArmorPoly(cr, {{38, 56}, {50, 56}, {48 + tuck, 74 - tuck * 0.5}, {40 + tuck, 90 - tuck}, {30 + tuck, 90 - tuck},
                 {36 + tuck, 72 - tuck * 0.5}},
            armor);
  Disc(cr, 44, 58, 4, pal::JOINT);
}

void DrawTitan(cairo_t* cr, const ManifestEntry& e) {
  bool ally = assetgen::ArgInt(e, "ally", 0) != 0;
  double s = std::min(e.cut.width, e.cut.height) / 96.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    Titan(c, ally, i % 4);
  });
}

// The ally mech's parts, 48 x 48: its rifle arm pointing left, the muzzle flashing in
// frames 1 and 2.
void DrawTitanArm(cairo_t* cr, const ManifestEntry& e) {
  double s = std::min(e.cut.width, e.cut.height) / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ArmorBox(c, 24, 18, 18, 12, 3, epal::ALLY);
    Line(c, 24, 24, 6, 24, pal::JOINT_DARK, 4);
    Disc(c, 34, 24, 3, pal::JOINT);
    if (i == 1 || i == 2) Glow(c, 5, 24, i == 1 ? 8 : 5, WithAlpha(pal::SHOT_YELLOW, 0.9));
  });
}

// The city under the range at night: tower blocks darkening toward the front, lit
// windows, a glow of streets along the bottom. sky=1 (640 x 256) draws the whole view on
// its own dusk sky with three rows of blocks, for the closing scene; otherwise layer=0..2
// draws one row on a clear ground, far (paler, lower) to near, for the parallax strips.
void CityRow(cairo_t* cr, double w, double h, int row, double lift, Rng& rng) {
  const Color ROWS[3] = {Hex(0x3A2C4A), Hex(0x261E32), Hex(0x15101C)};
  double x = -rng.Range(0, 20);
  while (x < w) {
    double bw = rng.Range(18, 44), bh = (rng.Range(0.3, 0.8) + row * 0.1) * h * 0.55;
    double top = h - bh - lift;
    Band(cr, x, top, bw, h - top, ROWS[row]);
    if (rng.Uniform() < 0.2) Line(cr, x + bw / 2, top, x + bw / 2, top - 10, ROWS[row], 2);
    for (double wy = top + 5; wy < h - 8; wy += 7) {
      for (double wx = x + 3; wx < x + bw - 3; wx += 5) {
        if (rng.Uniform() < 0.22 + row * 0.08) {
          Band(cr, wx, wy, 2, 3, WithAlpha(Hex(0xFFD27A), 0.35 + 0.25 * row));
        }
      }
    }
    x += bw + rng.Range(0, 6);
  }
}

void DrawCity(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(SeedOf(e));
  if (assetgen::ArgInt(e, "sky", 0) == 0) {
    int layer = std::clamp(assetgen::ArgInt(e, "layer", 0), 0, 2);
    CityRow(cr, w, h, layer, 0, rng);
    Glow(cr, w * 0.5, h, w * 0.4, Hex(0xFF8A40, 0.12 + 0.06 * layer));
    DropFaintPixels(cr);
    return;
  }
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.08, 0.05, 0.16);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.24, 0.12, 0.26);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.45, 0.22, 0.2);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  for (int row = 0; row < 3; ++row) CityRow(cr, w, h, row, (2 - row) * 22, rng);
  Glow(cr, w * 0.5, h, w * 0.5, Hex(0xFF8A40, 0.25));
}

// A tower block, 256 x 384, the near building the scene frames the view with: concrete
// faces, window rows, a rooftop mast with a red warning light.
void DrawTower(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(SeedOf(e));
  Line(cr, w * 0.5, 40, w * 0.5, 4, Hex(0x3A3442), 3);
  Glow(cr, w * 0.5, 6, 6, WithAlpha(epal::EYE, 0.9));
  ArmorPoly(cr, {{w * 0.12, 40}, {w * 0.88, 40}, {w * 0.88, h}, {w * 0.12, h}}, Hex(0x4A4252), 0.18);
  ArmorPoly(cr, {{w * 0.12, 40}, {w * 0.3, 40}, {w * 0.3, h}, {w * 0.12, h}}, Hex(0x5C5366), 0.18);
  for (double y = 56; y < h - 10; y += 16) {
    for (double x = w * 0.15; x < w * 0.85; x += 14) {
      bool lit = rng.Uniform() < 0.35;
      Band(cr, x, y, 8, 9, lit ? Hex(0xF2C46A) : Hex(0x221C2A));
    }
  }
  Band(cr, w * 0.12, 36, w * 0.76, 6, Hex(0x6A6074));
}

// The mushroom cloud, 256 x 256: a glowing stem rising from a fireball into a rolled cap,
// lit orange from within and from below, with the shock ring at its foot.
void DrawMushroom(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_scale(cr, w / 256.0, h / 256.0);
  Rng rng(SeedOf(e));
  // Shock ring.
  cairo_save(cr);
  cairo_translate(cr, 128, 236);
  cairo_scale(cr, 1, 0.22);
  Glow(cr, 0, 0, 110, Hex(0xFFB070, 0.5));
  cairo_restore(cr);
  // Stem.
  ArmorPoly(cr, {{112, 240}, {108, 150}, {118, 110}, {138, 110}, {148, 150}, {144, 240}}, Hex(0x8A4A3A), 0.3);
  Glow(cr, 128, 180, 24, Hex(0xFFB050, 0.6));
  // Cap: overlapping billows, darker at the rim.
  for (int k = 0; k < 26; ++k) {
    double a = rng.Range(0, 2 * M_PI);
    double r = rng.Range(0, 1);
    double x = 128 + std::cos(a) * r * 80, y = 84 + std::sin(a) * r * 36;
    double size = rng.Range(18, 30);
    Color c = Mix(Hex(0xFFC070), Hex(0x5A3038), std::min(1.0, r * 1.1));
    Disc(cr, x, y, size, c);
  }
  Glow(cr, 128, 96, 60, Hex(0xFFE0A0, 0.5));
  // Fireball at the foot.
  Glow(cr, 128, 230, 40, Hex(0xFFE6A0, 0.9));
}

// Fire, frames looping: tongues of flame licking upward from a burning base, each frame a
// step of the flicker. Bright core, orange body, a red-black tip.
void DrawFire(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Rng rng(SeedOf(e, i / 2));
    for (int k = 0; k < 5; ++k) {
      double x = w * (0.2 + 0.15 * k) + std::sin(i * 0.8 + k) * w * 0.04;
      double top = h * (0.15 + 0.25 * rng.Uniform()) + (i % 3) * 2;
      cairo_new_path(c);
      cairo_move_to(c, x - w * 0.12, h - 4);
      cairo_curve_to(c, x - w * 0.1, h * 0.6, x + std::sin(i + k) * w * 0.08, h * 0.45, x, top);
      cairo_curve_to(c, x + w * 0.05, h * 0.5, x + w * 0.12, h * 0.65, x + w * 0.12, h - 4);
      cairo_close_path(c);
      SetColor(c, WithAlpha(k % 2 ? pal::FIRE_ORANGE : pal::FIRE_RED, 0.85));
      cairo_fill(c);
    }
    Glow(c, w / 2, h * 0.8, w * 0.35, WithAlpha(pal::FIRE_YELLOW, 0.8));
    Glow(c, w / 2, h * 0.88, w * 0.16, WithAlpha(pal::FIRE_CORE, 0.9));
  });
}

// Billowing smoke, frames a column rolling up and spreading: dark soot lit red from
// below by the fires. thin=1 draws the lighter, higher drift.
void DrawBillow(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool thin = assetgen::ArgInt(e, "thin", 0) != 0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Rng rng(SeedOf(e));
    double t = double(i) / std::max(1, e.cut.count - 1);
    for (int k = 0; k < 14; ++k) {
      double up = rng.Uniform();
      double x = w * 0.5 + rng.Range(-0.25, 0.25) * w * (0.5 + up);
      double y = h * (0.9 - up * 0.7) - t * h * 0.1;
      double r = w * (0.1 + 0.1 * up) * (0.8 + 0.5 * t);
      Color base = thin ? Hex(0x6A6070) : pal::SMOKE_DARK;
      Color lit = Mix(base, pal::FIRE_RED, 0.5 * (1 - up));
      Disc(c, x, y, r, WithAlpha(lit, (thin ? 0.55 : 0.85) * (1 - 0.6 * t)));
    }
  });
  DropFaintPixels(cr);
}

const Recipe RECIPES[] = {
    {"fortress_titan", DrawTitan},   {"fortress_titan_arm", DrawTitanArm},
    {"fortress_city", DrawCity},     {"fortress_tower", DrawTower},
    {"fortress_mushroom", DrawMushroom}, {"fortress_fire", DrawFire},
    {"fortress_billow", DrawBillow},
};

}  // namespace

extern const RecipeFamily FORTRESS_FINALE_FAMILY = {"fortress finale", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
