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

// A sheet of another recipe drawn into its own surface, to be pasted frame by frame.
struct Sheet {
  cairo_surface_t* surface = nullptr;
  assetgen::FrameCut cut;
  Sheet(const char* recipe, assetgen::FrameCut c) : cut(c) {
    surface = NewSurface(assetgen::SheetWidth(cut), assetgen::SheetHeight(cut));
    assetgen::ManifestEntry e;
    e.path = recipe;
    e.recipe = recipe;
    e.cut = cut;
    cairo_t* g = cairo_create(surface);
    if (const Recipe* r = FindRecipe(recipe)) r->draw(g, e);
    cairo_destroy(g);
    cairo_surface_flush(surface);
  }
  ~Sheet() { cairo_surface_destroy(surface); }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  // Pastes frame i with its top left at (x, y).
  void Paste(cairo_t* cr, int i, double x, double y, double alpha = 1.0) const {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, cut.width, cut.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface, -(i % cut.cols) * cut.width, -(i / cut.cols) * cut.height);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
};

// The mech as one figure, 96 x 96, facing left, built from the player's own sheets (body,
// head, flight legs, gun arm) so it is the same machine the player steered: frames 0..3
// climb away on the jets, the legs tucking. ally=1 paints it in the blue-grey of the
// allied assault.
void DrawTitan(cairo_t* cr, const ManifestEntry& e) {
  bool ally = assetgen::ArgInt(e, "ally", 0) != 0;
  const Sheet body("mech_body", {4, 4, 1, 64, 64});
  const Sheet head("mech_head", {2, 1, 2, 32, 32});
  const Sheet legs("mech_legs_fly", {10, 5, 2, 64, 48});
  const Sheet arm("mech_hands", {2, 1, 2, 64, 32});
  double s = std::min(e.cut.width, e.cut.height) / 96.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    auto figure = [&](cairo_t* g) {
      ThrusterFlame(g, 62, 40, M_PI / 2 + 0.5, 14 + (i % 2) * 5, 8, i, false);
      legs.Paste(g, std::min(9, 2 + i * 2), 24, 36, 0.8);  // far leg
      legs.Paste(g, std::min(9, i * 2), 16, 38);
      body.Paste(g, 0, 14, 8);
      head.Paste(g, 0, 22, 4);
      arm.Paste(g, 0, -4, 24);
    };
    if (ally) {
      WithTint(c, Hex(0x6F8CA8), 0.6, figure);
    } else {
      figure(c);
    }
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

// The mushroom cloud, 256 x 256: a fireball at the foot, a stem cooling as it climbs and
// a rolled cap, lit from within where it is still hot and sooty at the rim.
void DrawMushroom(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, k = w / 256.0;
  cairo_surface_t* surface = cairo_get_target(cr);
  uint32_t seed = SeedOf(e);
  auto puff = [&](double x, double y, double r, double heat, double smoke, double stretch, int salt) {
    Cloud c;
    c.cx = x * k;
    c.cy = y * h / 256.0;
    c.radius = r * k;
    c.heat = heat;
    c.smoke = smoke;
    c.ragged = 0.5;
    c.stretchX = stretch;
    c.seed = seed + salt;
    c.smokeColor = Hex(0x3A2630);
    ShadeCloud(surface, 0, 0, int(w), int(h), c);
  };
  puff(128, 232, 44, 0.9, 0.3, 2.4, 1);  // the fireball spreading on the ground
  for (int i = 0; i < 10; ++i) {
    double t = i / 9.0;
    puff(128 + std::sin(i * 1.7) * 3, 214 - t * 104, 26 - t * 8, 0.75 - 0.45 * t, 0.4 + 0.3 * t, 0.9, 10 + i);
  }
  puff(128, 92, 66, 0.35, 0.75, 1.7, 20);  // the cap
  for (int i = 0; i < 7; ++i) {
    double a = M_PI + i * M_PI / 6;
    puff(128 + std::cos(a) * 86, 92 + std::sin(a) * 40 + 10, 26, 0.15, 0.9, 1.2, 30 + i);
  }
  puff(128, 100, 34, 0.7, 0.4, 1.6, 40);  // the heart of the cap, still burning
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
// below by the fires, thinning out through the last frames. thin=1 draws the paler,
// higher drift.
void DrawBillow(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool thin = assetgen::ArgInt(e, "thin", 0) != 0;
  cairo_surface_t* surface = cairo_get_target(cr);
  for (int i = 0; i < e.cut.count; ++i) {
    int fx = (i % e.cut.cols) * e.cut.width, fy = (i / e.cut.cols) * e.cut.height;
    double t = double(i) / std::max(1, e.cut.count - 1);
    for (int k = 0; k < 3; ++k) {
      Cloud c;
      c.cx = w * (0.5 + 0.08 * (k - 1));
      c.cy = h * (0.72 - 0.22 * k - 0.12 * t);
      c.radius = w * (0.2 + 0.05 * k) * (0.7 + 0.5 * t);
      c.heat = thin ? 0.05 : 0.3 * (1 - t) * (k == 0 ? 1 : 0.4);
      c.smoke = 0.95;
      c.thin = 0.75 * t * t;
      c.alpha = thin ? 0.7 : 1.0;
      c.rotation = t * 0.8 + k;
      c.seed = SeedOf(e, k);
      c.smokeColor = thin ? Hex(0x6A6070) : pal::SMOKE_DARK;
      ShadeCloud(surface, fx, fy, int(w), int(h), c);
    }
  }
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
