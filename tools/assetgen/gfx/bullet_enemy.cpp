// Enemy bullets, beams, their smoke and the blasts enemies set off, in hot orange and pink
// so they read on every backdrop. Bullet sheets point right from the frame's centre:
// frames 0..3 the muzzle flash (brightest first), 4..7 the bullet in flight (a loop),
// 8..11 the impact, or the glow at a beam's far end. Beam bands lie along x. Sheets the
// game adds to the picture (beams, blasts) are BMPs drawn on black.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// The two bullet colours: orange (the default) and pink.
struct BulletTone {
  Color glow, body, core;
};
const BulletTone ORANGE{epal::SHOT, Hex(0xFFB060), Hex(0xFFF4D8)};
const BulletTone PINK{epal::PINK, Hex(0xFF8CC0), Hex(0xFFF0F6)};

BulletTone ToneOf(const ManifestEntry& e) { return assetgen::Arg(e, "tone") == "pink" ? PINK : ORANGE; }

// Muzzle flash of an enemy gun, frames 0..3, scaled to the frame.
void Flash(cairo_t* cr, double w, double h, int step, const BulletTone& t) {
  double k = 1.0 - step * 0.22;
  double size = std::min(w, h) * 0.48;
  Glow(cr, w / 2, h / 2, size * 0.8 * k, WithAlpha(t.glow, 0.75 * k));
  EnemyMuzzleFlash(cr, w / 2 - size * 0.2, h / 2, 0, size * 1.1, step, t.glow);
  if (step >= 2) Glow(cr, w / 2 + size * 0.4, h / 2 - 2, size * 0.35, WithAlpha(Hex(0xB0A8A0), 0.35));
}

// Impact, frames 8..11: a hot pop that widens and fades, with sparks.
void Impact(cairo_t* cr, double w, double h, int step, const BulletTone& t, Rng& rng) {
  double k = step / 3.0;
  double r = std::min(w, h) * (0.18 + 0.3 * k);
  Glow(cr, w / 2, h / 2, r * 1.4, WithAlpha(t.glow, 0.85 * (1 - k * 0.8)));
  Star(cr, w / 2, h / 2, r * 0.2, r, 6, step * 0.5, rng, WithAlpha(t.body, 1 - k * 0.7));
  Sparks(cr, w / 2, h / 2, 5, r * 0.3, r * 1.3, std::max(0.8, w / 28), rng, WithAlpha(pal::SPARK, 1 - k * 0.6));
  if (step < 2) Disc(cr, w / 2, h / 2, r * 0.3, t.core);
}

// A tracer round: a hot core, a glow and a short tail behind.
void Round(cairo_t* cr, double cx, double cy, double radius, double tail, int flicker, const BulletTone& t) {
  double pulse = 1.0 + 0.12 * ((flicker % 2) ? 1 : -1);
  Streak(cr, cx - tail, cx + radius * 0.5, cy, radius * 1.3, WithAlpha(t.glow, 0.6));
  Glow(cr, cx, cy, radius * 2.0 * pulse, WithAlpha(t.glow, 0.75));
  Disc(cr, cx, cy, radius * pulse, t.body);
  Disc(cr, cx + radius * 0.15, cy - radius * 0.1, radius * 0.55, t.core);
}

void DrawRoundSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  BulletTone t = ToneOf(e);
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      Flash(c, w, h, i, t);
    } else if (i < 8) {
      Round(c, w / 2, h / 2, w * 0.16, w * 0.32, i, t);
    } else {
      Impact(c, w, h, i - 8, t, rng);
    }
  });
  DropFaintPixels(cr);
}

// An energy orb, slowly pulsing, with a ring that turns.
void DrawOrbSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  BulletTone t = ToneOf(e);
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) return Flash(c, w, h, i, t);
    if (i >= 8) return Impact(c, w, h, i - 8, t, rng);
    double r = w * 0.2 * (1 + 0.1 * std::sin(i * M_PI / 2));
    Glow(c, w / 2, h / 2, r * 2.3, WithAlpha(t.glow, 0.7));
    Disc(c, w / 2, h / 2, r, t.body);
    Disc(c, w / 2, h / 2, r * 0.55, t.core);
    cairo_save(c);
    cairo_translate(c, w / 2, h / 2);
    cairo_rotate(c, i * M_PI / 4);
    cairo_scale(c, 1, 0.45);
    cairo_new_path(c);
    cairo_arc(c, 0, 0, r * 1.5, 0, 2 * M_PI);
    SetColor(c, WithAlpha(t.core, 0.8));
    cairo_set_line_width(c, 1.4);
    cairo_stroke(c);
    cairo_restore(c);
  });
  DropFaintPixels(cr);
}

// A heavy shell with a long burning trail: the flash and impact fill the wide frame.
void DrawShellSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  BulletTone t = ToneOf(e);
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      double k = 1 - i * 0.22;
      Glow(c, w * 0.55, h / 2, h * 0.45 * k, WithAlpha(t.glow, 0.8 * k));
      EnemyMuzzleFlash(c, w * 0.4, h / 2, 0, w * 0.5, i);
      Sparks(c, w * 0.45, h / 2, 6 - i, 6, w * 0.4 * k, 1.2, rng, WithAlpha(pal::SPARK, k), -0.5, 0.5);
      return;
    }
    if (i >= 8) return Impact(c, w, h, i - 8, t, rng);
    double cx = w * 0.62, cy = h / 2;
    double tail = w * (0.5 + 0.04 * (i % 2));
    Streak(c, cx - tail, cx, cy, h * 0.22, WithAlpha(t.glow, 0.45));
    Streak(c, cx - tail * 0.7, cx, cy, h * 0.12, WithAlpha(t.body, 0.9));
    Glow(c, cx, cy, h * 0.22, WithAlpha(t.glow, 0.8));
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, 1.8, 1);
    Disc(c, 0, 0, h * 0.07, t.core);
    cairo_restore(c);
    Disc(c, cx - tail * 0.3 - (i % 4) * 4, cy + ((i % 2) ? 2 : -2), 1.2, pal::SPARK);
  });
  DropFaintPixels(cr);
}

// A lobbed grenade: an olive shell with a burning fuse; the band marks roll as it tumbles.
void DrawGrenadeSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) return Flash(c, w, h, i, ORANGE);
    if (i >= 8) return Impact(c, w, h, i - 8, ORANGE, rng);
    double cx = w / 2, cy = h / 2;
    Glow(c, cx - 8, cy, 5 + (i % 2), WithAlpha(epal::SHOT, 0.9));  // fuse sparks behind
    RoundedRect(c, cx - 7, cy - 4.5, 14, 9, 4.5);
    Plate(c, epal::OLIVE, 1.0, 0.3);
    double roll = (i - 4) / 4.0;
    Band(c, cx - 4 + roll * 6, cy - 4.5, 2.5, 9, epal::HAZARD);
    Polygon(c, {{cx + 6, cy - 3.5}, {cx + 9, cy - 1.5}, {cx + 9, cy + 1.5}, {cx + 6, cy + 3.5}});
    Plate(c, epal::STEEL_LIGHT, 0.8);
    Disc(c, cx - 7.5, cy, 1.3, pal::SPARK);
  });
  DropFaintPixels(cr);
}

// A plasma ball that burns hot pink at the centre and boils orange at the rim.
void DrawPlasmaSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) return Flash(c, w, h, i, PINK);
    if (i >= 8) return Impact(c, w, h, i - 8, PINK, rng);
    double cx = w / 2, cy = h / 2, r = w * 0.22;
    Streak(c, cx - w * 0.45, cx, cy, r * 1.2, WithAlpha(epal::SHOT, 0.5));
    Glow(c, cx, cy, r * 2.2, WithAlpha(epal::SHOT, 0.7));
    for (int k = 0; k < 6; ++k) {
      double a = k * M_PI / 3 + i * 0.5;
      Disc(c, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5,
           WithAlpha(k % 2 ? epal::SHOT : epal::PINK, 0.85));
    }
    Disc(c, cx, cy, r * 0.6, Hex(0xFFD0E8));
    Disc(c, cx, cy, r * 0.3, Hex(0xFFFFFF));
  });
  DropFaintPixels(cr);
}

// A small rocket: olive body, warhead nose to the right, flame and smoke behind.
void DrawRocketSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  double s = std::min(w, h) / 32.0;
  Rng rng(SeedOf(e));
  bool slim = assetgen::ArgInt(e, "slim", 0) != 0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) return Flash(c, w, h, i, ORANGE);
    if (i >= 8) return Impact(c, w, h, i - 8, ORANGE, rng);
    cairo_translate(c, w / 2, h / 2);
    cairo_scale(c, s, s);
    double len = slim ? 20 : 16, rad = slim ? 2.2 : 3.2;
    ThrusterFlame(c, -len / 2, 0, M_PI, 7 + (i % 2) * 3, rad * 2.4, i);
    RoundedRect(c, -len / 2, -rad, len, rad * 2, rad * 0.6);
    Plate(c, slim ? epal::STEEL_LIGHT : epal::OLIVE, 0.8, 0.3);
    Polygon(c, {{len / 2 - 1, -rad}, {len / 2 + rad * 1.6, 0}, {len / 2 - 1, rad}});
    Plate(c, epal::PINK, 0.8);
    Polygon(c, {{-len / 2, -rad}, {-len / 2 - 3, -rad - 2.5}, {-len / 2 + 3, -rad}});
    Plate(c, epal::OLIVE_DARK, 0.6);
    Polygon(c, {{-len / 2, rad}, {-len / 2 - 3, rad + 2.5}, {-len / 2 + 3, rad}});
    Plate(c, epal::OLIVE_DARK, 0.6);
  });
  DropFaintPixels(cr);
}

// A cluster shell that blinks before it splits: a striped canister with a pink lamp.
void DrawClusterSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  double s = std::min(w, h) / 32.0;
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) return Flash(c, w, h, i, ORANGE);
    if (i >= 8) return Impact(c, w, h, i - 8, PINK, rng);
    cairo_translate(c, w / 2, h / 2);
    cairo_scale(c, s, s);
    cairo_rotate(c, (i - 4) * M_PI / 8);
    Glow(c, 0, 0, 10, WithAlpha(epal::SHOT, 0.5));
    RoundedRect(c, -7, -5, 14, 10, 3);
    Plate(c, epal::KHAKI, 0.8, 0.3);
    HazardStripes(c, -4, -5, 8, 10, 2, epal::HAZARD, epal::BLACKISH);
    Disc(c, 5, 0, 2.2, i % 2 ? Hex(0x5A1030) : epal::PINK);
  });
  DropFaintPixels(cr);
}

// Flame thrown in a stream: a licking fireball that changes shape every frame.
void DrawFlameSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_surface_t* s = cairo_get_target(cr);
  for (int i = 0; i < e.cut.count; ++i) {
    int fx = (i % e.cut.cols) * e.cut.width, fy = (i / e.cut.cols) * e.cut.height;
    Cloud c{w / 2, h / 2, w * (i < 4 ? 0.22 + i * 0.05 : i < 8 ? 0.4 : 0.42 + (i - 8) * 0.02)};
    c.heat = i < 8 ? 1.0 : 0.8 - (i - 8) * 0.18;
    c.smoke = i < 8 ? 0.0 : (i - 8) * 0.2;
    c.ragged = 0.8;
    c.thin = i < 8 ? 0.05 : (i - 8) * 0.22;
    c.rotation = i * 1.1;
    c.stretchX = 1.3;
    c.seed = SeedOf(e, i % 4);
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  }
}

// ---------------------------------------------------------------------------------------
// Beams

Color BeamColor(const ManifestEntry& e) { return assetgen::Arg(e, "tone") == "orange" ? epal::SHOT : epal::PINK; }

// A beam band along x: a white core, the beam colour around it, soft edges; on black, or
// with keyed=1 on the transparent key (a beam piece drawn as an ordinary part).
void DrawBeamBand(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  double core = assetgen::ArgInt(e, "core", 30) / 100.0;
  bool keyed = assetgen::ArgInt(e, "keyed", 0) != 0;
  Color c = BeamColor(e);
  if (!keyed) FillBlack(cr, w, h);
  for (int y = 0; y < int(h); ++y) {
    double d = std::abs((y + 0.5) - h / 2) / (h / 2);
    double glow = std::pow(std::max(0.0, 1 - d), 1.6);
    double hot = SmoothStep(core, 0.0, d);
    Color col = keyed ? WithAlpha(Mix(c, Hex(0xFFF4FA), hot), std::min(1.0, glow * 1.25))
                      : Mix(Mix(pal::BLACK, c, glow), Hex(0xFFF4FA), hot);
    // A faint ripple along the beam so the stretched texture shimmers.
    for (int x = 0; x < int(w); ++x) {
      double ripple = 0.9 + 0.1 * std::sin(x * 2 * M_PI / w * 4 + d * 3);
      Band(cr, x, y, 1, 1, keyed ? Mix(Darken(col, 0.2), col, ripple) : Mix(pal::BLACK, col, ripple));
    }
  }
}

// A falling bomb, nose down: its tail fins spin and its arming lamp blinks.
void DrawFallingBomb(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, s = std::min(w, h) / 32.0;
  BulletTone t = ToneOf(e);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    double k = std::cos(i * M_PI / 4);
    ArmorPoly(c, {{16 - 7 * k, 4}, {16 + 7 * k, 4}, {16 + 2, 10}, {16 - 2, 10}}, epal::OLIVE_DARK);
    ArmorPoly(c, {{16 - 3, 3}, {16 + 3, 3}, {16 + 2, 10}, {16 - 2, 10}}, epal::OLIVE);
    RoundedRect(c, 10, 8, 12, 18, 6);
    Plate(c, epal::OLIVE, 1.0, 0.3);
    Band(c, 10, 14, 12, 2.5, epal::HAZARD);
    Polygon(c, {{11, 23}, {21, 23}, {16, 30}});
    Plate(c, epal::STEEL_DARK, 0.8);
    double lamp = i % 2 == 0 ? 1.0 : 0.25;
    Glow(c, 16, 19, 5, WithAlpha(t.glow, 0.8 * lamp));
    Disc(c, 16, 19, 1.5, Mix(Hex(0x3A1010), t.core, lamp));
  });
}

// Where a beam leaves its gun: a flare that swells and flickers over four frames.
void DrawBeamMuzzle(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Color c = BeamColor(e);
  Rng rng(SeedOf(e));
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    double r = w * (0.3 + 0.05 * ((i * 3) % 4));
    Glow(g, w / 2, h / 2, r, WithAlpha(c, 0.9));
    Star(g, w / 2, h / 2, r * 0.15, r * 0.95, 4, i * 0.4, rng, WithAlpha(Hex(0xFFD0E8), 0.8));
    Glow(g, w / 2, h / 2, r * 0.4, Hex(0xFFFFFF, 0.95));
  });
}

// Where a beam strikes: a splash of sparks that churns over four frames.
void DrawBeamHit(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Color c = BeamColor(e);
  Rng rng(SeedOf(e));
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    double r = w * 0.38;
    Glow(g, w / 2, h / 2, r, WithAlpha(c, 0.85));
    Sparks(g, w / 2, h / 2, 7, r * 0.2, r * (1.0 + 0.1 * (i % 2)), 1.5, rng, Hex(0xFFE6F0, 0.9));
    Star(g, w / 2, h / 2, r * 0.2, r * 0.7, 5, i * 0.9, rng, WithAlpha(epal::SHOT, 0.8));
    Glow(g, w / 2, h / 2, r * 0.35, Hex(0xFFFFFF, 0.9));
  });
}

// ---------------------------------------------------------------------------------------
// Smoke and blasts

// A puff of missile smoke: frames 0..5 one puff from a hot grey start to thin air, 6..11
// a second, larger and darker puff. dust=1 gives a sandier tone, steam=1 white steam.
void DrawSmokeTrail(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  bool dust = assetgen::ArgInt(e, "dust", 0) != 0;
  bool steam = assetgen::ArgInt(e, "steam", 0) != 0;
  cairo_surface_t* s = cairo_get_target(cr);
  for (int i = 0; i < e.cut.count; ++i) {
    int fx = (i % e.cut.cols) * e.cut.width, fy = (i / e.cut.cols) * e.cut.height;
    int half = i / 6, k = i % 6;
    double t = k / 5.0;
    Cloud c{w / 2, w / 2, w * (0.28 + 0.2 * std::sqrt(t)) * (half ? 1.0 : 0.9)};
    c.heat = steam ? 0 : (half ? 0.35 : 0.5) * (1 - t);
    c.smoke = steam ? 1.0 : 0.9;
    c.smokeColor = steam ? Hex(0xB8BEC4) : dust ? Hex(0x7A6E5A) : (half ? Hex(0x4A4846) : Hex(0x6A6866));
    c.ramp = dust ? &DUST_RAMP : &FIRE_RAMP;
    c.ragged = 0.65;
    c.thin = std::max(0.0, t - 0.3) * 1.1;
    c.alpha = steam ? 0.72 : 0.95;
    c.rotation = i * 0.6;
    c.seed = SeedOf(e, half);
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  }
}

// The blast enemies set off, added to the picture: a fireball with a pink-white heart that
// swells over the first eight frames (the ones the game shows) and cools over the rest.
void DrawEnemyBlast(cairo_t* cr, const ManifestEntry& e) {
  cairo_surface_t* s = cairo_get_target(cr);
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  static const Ramp HOT_RAMP = {
      {0.00, Hex(0x4A1010)}, {0.25, Hex(0xC8301E)}, {0.5, epal::SHOT},
      {0.72, Hex(0xFFC060)}, {0.88, Hex(0xFFE0EC)}, {1.00, Hex(0xFFFFFF)},
  };
  double w = e.cut.width, h = e.cut.height;
  for (int i = 0; i < e.cut.count; ++i) {
    double t = i / double(e.cut.count - 1);
    Cloud c{w / 2, h / 2, w * 0.46 * (0.45 + 0.55 * std::sqrt(std::min(1.0, i / 7.0)))};
    c.heat = 1.0 - t * 0.7;
    c.ragged = 0.5 + t * 0.35;
    c.thin = std::max(0.0, t - 0.5) * 1.3;
    c.alpha = 1.0 - std::max(0.0, t - 0.7) * 1.8;
    c.rotation = t * 0.8;
    c.seed = SeedOf(e);
    c.ramp = &HOT_RAMP;
    c.onBlack = true;
    ShadeCloud(s, (i % e.cut.cols) * e.cut.width, (i / e.cut.cols) * e.cut.height, e.cut.width,
               e.cut.height, c);
  }
}

const Recipe RECIPES[] = {
    {"bullet_round", DrawRoundSheet},     {"bullet_orb", DrawOrbSheet},
    {"bullet_shell", DrawShellSheet},     {"bullet_grenade", DrawGrenadeSheet},
    {"bullet_plasma", DrawPlasmaSheet},   {"bullet_rocket", DrawRocketSheet},
    {"bullet_cluster", DrawClusterSheet}, {"bullet_flame", DrawFlameSheet},
    {"beam_band", DrawBeamBand},          {"beam_muzzle", DrawBeamMuzzle},
    {"beam_hit", DrawBeamHit},            {"enemy_smoke", DrawSmokeTrail},
    {"enemy_blast", DrawEnemyBlast},      {"bullet_falling_bomb", DrawFallingBomb},
};

}  // namespace

extern const RecipeFamily BULLET_FAMILY = {"enemy bullets", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
