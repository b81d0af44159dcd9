// Explosions, smoke, sparks, debris and impacts of the effect pool. Explosions start
// white-hot and small, swell through orange and end as thinning dark smoke; looping sheets
// (smoke puffs, tumbling debris) turn a sixth of a circle per frame so they cycle without a
// jump. Additive sheets stored as BMP are drawn on black.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/fx.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// Hashing the entry's path gives each sheet its own seed, yet the same path yields the same noise
// and sparks on every run.
uint32_t Seed(const ManifestEntry& e) { return uint32_t(HashString(e.path)); }

// Runs draw for each frame with the frame's position in the sheet, for per-pixel shading.
template <typename F>
void EachFrameAt(cairo_t* cr, const ManifestEntry& e, F draw) {
  // Every frame is shaded straight into the one target surface, so each call gets the frame's
  // top-left pixel in the sheet. Frames run row-major: with cols 4 and width 32, frame 5 sits at x
  // = (5 % 4) * 32 = 32 and y = (5 / 4) * height = height.
  cairo_surface_t* s = cairo_get_target(cr);
  for (int i = 0; i < e.cut.count; ++i) {
    draw(s, i, (i % e.cut.cols) * e.cut.width, (i / e.cut.cols) * e.cut.height);
  }
}

void DrawExplosion(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    // t runs from 0 on the first frame to 1 on the last. The radius eases out from 0.141w at t = 0
    // to 0.47w at t = 1, so the fireball swells fast and then slows, while heat falls from 1 to
    // 0.05 and thinning only begins past t = 0.55.
    double t = i / double(e.cut.count - 1);
    Cloud c{w / 2, w / 2, w * 0.47 * (0.3 + 0.7 * (1 - std::pow(1 - t, 2.2)))};
    c.heat = 1.0 - t * 0.95;
    c.smoke = SmoothStep(0.05, 0.75, t);
    c.ragged = 0.55 + t * 0.25;
    c.thin = std::max(0.0, t - 0.55) * 1.4;
    c.seed = Seed(e);
    c.rotation = t * 0.6;
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  });
  // One generator serves all four spark frames, so each frame's sparks depend on how many numbers
  // the earlier frames drew; changing a count or the call order reshuffles every later frame.
  Rng rng(Seed(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // Only frames 0 to 3 get sparks, 10, 8, 6 and 4 of them, each set fainter and reaching further
    // out.
    if (i > 3) return;
    double r = w * 0.47 * (0.45 + i * 0.15);
    Sparks(c, w / 2, w / 2, 10 - i * 2, r * 0.5, r * 1.05, w / 60.0, rng,
           WithAlpha(pal::SPARK, 0.9 - i * 0.15));
  });
}

void DrawSparkBurst(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(Seed(e));
  double w = e.cut.width, c = w / 2;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    double t = i / double(e.cut.count - 1);
    // The square root makes the burst open quickly: at t = 0.25 the radius is already 0.675 of its
    // final 0.48w.
    double r = w * 0.48 * (0.35 + 0.65 * std::sqrt(t));
    double a = 1 - t * 0.85;
    Glow(g, c, c, r * 0.9, WithAlpha(pal::FIRE_ORANGE, 0.6 * a));
    Star(g, c, c, r * 0.18, r * (1 - t * 0.3), 5, i * 0.7, rng, WithAlpha(pal::FIRE_YELLOW, 0.9 * a));
    Sparks(g, c, c, 7, r * 0.3, r, 1.2, rng, WithAlpha(pal::SPARK, a));
    // The white core shows only in the first half and shrinks and fades with it.
    if (t < 0.5) Disc(g, c, c, r * 0.25 * (1 - t), WithAlpha(Hex(0xFFFFFF), 1 - t));
  });
}

void DrawSmokePuff(cairo_t* cr, const ManifestEntry& e) {
  int variant = assetgen::ArgInt(e, "variant", 0);
  double w = e.cut.width;
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    Cloud c{w / 2, w / 2, w * 0.44};
    // Variants 0 and 1 pick their own heat; any other value, 2 or higher, gets the coolest heat
    // 0.1, and only variant 2 also swaps in the darker smoke colour.
    c.heat = variant == 0 ? 0.55 : variant == 1 ? 0.25 : 0.1;
    c.smoke = 0.85;
    c.smokeColor = variant == 2 ? Hex(0x2A2828) : pal::SMOKE_DARK;
    c.ragged = 0.7;
    c.seed = Seed(e);
    c.rotation = i * M_PI / 3;
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  });
}

// A spark falling under gravity, head to the right. Even frames bend its tail one way,
// odd frames the other (the game starts sparks flying left on the odd frames); each pair
// is dimmer and shorter than the last.
void DrawFallingSpark(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // Frames go in pairs: stage 0 (frames 0 and 1) has k = 1, stage 1 has k = 0.85, stage 3 has k
    // = 0.55, shrinking length, width and glow together.
    int stage = i / 2;
    double flip = i % 2 ? -1 : 1;
    double k = 1 - stage * 0.15;
    // With w = 32 and k = 1 the head sits at x = 27 and the tail is 24 long, so it starts at x =
    // 3, 5 pixels above the centre line on even frames and 5 below on odd ones.
    double len = (w - 8) * (0.55 + 0.45 * k), head = w - 5;
    cairo_new_path(c);
    cairo_move_to(c, head - len, h / 2 - flip * 5 * k);
    cairo_curve_to(c, head - len * 0.5, h / 2 - flip * 2 * k, head - 6, h / 2, head, h / 2);
    // The gradient runs along the tail from fully clear at its end to near-white at the head, so
    // the spark fades out behind itself.
    cairo_pattern_t* p = cairo_pattern_create_linear(head - len, 0, head, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.55, 0.15, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.8, 0.3, 0.8 * k);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.85, k);
    cairo_set_source(c, p);
    cairo_set_line_width(c, 2.6 * k + 0.8);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c);
    // The pattern is released only after the stroke has used it.
    cairo_pattern_destroy(p);
    Glow(c, head, h / 2, 5 * k + 2, WithAlpha(Hex(0xFFE8A0), 0.8 * k));
    Disc(c, head, h / 2, 1.3 * k + 0.4, Hex(0xFFFFFF));
  });
}

// A structure giving way: a dusty blast with an orange heart and flying chunks.
void DrawDebrisBlast(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    double t = i / double(e.cut.count - 1);
    // The cloud's centre sinks by up to 0.04w as it grows, so the dust settles while spreading.
    Cloud c{w / 2, w / 2 + t * w * 0.04, w * 0.46 * (0.35 + 0.65 * (1 - std::pow(1 - t, 2)))};
    c.heat = 1.05 - t * 1.0;
    c.smoke = SmoothStep(0.1, 0.6, t) * 0.95;
    c.smokeColor = Hex(0x554C44);
    c.ramp = &DUST_RAMP;
    c.ragged = 0.75;
    c.thin = std::max(0.0, t - 0.5) * 1.4;
    c.seed = Seed(e);
    c.rotation = -t * 0.5;
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  });
  // The chunks are rolled once, before any frame, with their own seed offset, so each chunk keeps
  // one direction, speed, size and spin through the whole sheet.
  Rng rng(Seed(e) + 5);
  struct Chunk { double a, v, size, spin; };
  std::vector<Chunk> chunks;
  for (int k = 0; k < 9; ++k) chunks.push_back({rng.Range(0, 2 * M_PI), rng.Range(0.5, 1), rng.Range(0.025, 0.05), rng.Range(-1, 1)});
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double t = i / double(e.cut.count - 1);
    // The flash fades in three steps: the outer glow at 0.85, 0.6, 0.35 alpha and the core at 1,
    // 0.7, 0.4.
    if (i < 3) {  // the blast's flash before the dust takes over
      Glow(c, w / 2, w / 2, w * (0.22 + i * 0.06), WithAlpha(pal::FIRE_YELLOW, 0.85 - i * 0.25));
      Glow(c, w / 2, w / 2, w * 0.1, WithAlpha(pal::FIRE_CORE, 1 - i * 0.3));
    }
    for (const Chunk& ch : chunks) {
      // Each chunk starts 0.12w out and travels up to 0.38w times its speed, while t * t * 0.12w
      // pulls it down like gravity; fade stays 1 until t = 0.6 and falls to 0.2 at t = 1.
      double d = w * (0.12 + 0.38 * t * ch.v);
      double x = w / 2 + std::cos(ch.a) * d, y = w / 2 + std::sin(ch.a) * d + t * t * w * 0.12;
      double sz = w * ch.size;
      double fade = 1 - std::max(0.0, t - 0.6) * 2;
      // A streak of dust behind each chunk, then the chunk, lit on its upper side.
      Line(c, w / 2 + std::cos(ch.a) * d * 0.7, w / 2 + std::sin(ch.a) * d * 0.7, x, y,
           WithAlpha(Hex(0x8A7A68), 0.45 * fade), sz * 0.9);
      cairo_save(c);
      cairo_translate(c, x, y);
      cairo_rotate(c, ch.spin * t * 6);
      // Cairo fixes the path in device space as it is built, so restoring the transform before
      // Plate keeps the rotated shape but strokes its outline at the frame's own line width.
      Polygon(c, {{-sz, -sz * 0.6}, {sz * 0.8, -sz}, {sz, sz * 0.5}, {-sz * 0.4, sz}});
      cairo_restore(c);
      Plate(c, WithAlpha(Hex(0x4A443E), fade), std::max(0.6, w / 128.0), 0.35);
    }
  });
}

// A tumbling piece of burning metal trailing flame and smoke; it turns a sixth of a circle
// per frame while its flame licks upward.
void DrawBurningDebris(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  Rng rng(Seed(e));
  std::vector<Point> shape;
  // The hull is built once with seven jittered radii and squashed to 0.7 height, so every frame
  // spins the same piece.
  for (int k = 0; k < 7; ++k) {
    double a = k * 2 * M_PI / 7, r = w * rng.Range(0.13, 0.2);
    shape.push_back({std::cos(a) * r, std::sin(a) * r * 0.7});
  }
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    Cloud smoke{w * 0.5, w * 0.38, w * 0.3};
    smoke.heat = 0.2;
    smoke.smoke = 0.9;
    smoke.ragged = 0.8;
    smoke.alpha = 0.8;
    // A different seed from the fire keeps the smoke's pattern from lining up with the flame's.
    smoke.seed = Seed(e) + 3;
    smoke.rotation = i * M_PI / 3;
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, smoke);
    // The fire is shaded after the smoke, smaller and lower, so it sits over the smoke.
    Cloud fire{w * 0.5, w * 0.46, w * 0.24};
    fire.heat = 0.95;
    fire.smoke = 0.1;
    fire.ragged = 0.9;
    fire.seed = Seed(e);
    fire.rotation = i * M_PI / 3;
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, fire);
  });
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_translate(c, w / 2, w * 0.56);
    // The metal turns by the same sixth of a circle as both clouds, so piece and flame loop
    // together.
    cairo_rotate(c, i * M_PI / 3);
    Polygon(c, shape);
    Plate(c, Hex(0x4A4F55), std::max(1.0, w / 48));
    // A wedge from the centre to the first two hull points paints the burning face orange.
    Polygon(c, {shape[0], shape[1], {0, 0}});
    SetColor(c, WithAlpha(pal::FIRE_ORANGE, 0.85));
    cairo_fill(c);
  });
}

// A shot striking something: a flash, then a puff of grit that spreads and fades.
void DrawImpactPuff(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    double t = i / double(e.cut.count - 1);
    // No rotation is set here, so the grit keeps one orientation while it grows from 0.18w to
    // 0.45w and thins out.
    Cloud c{w / 2, w / 2, w * 0.45 * (0.4 + 0.6 * t)};
    c.heat = 0.9 - t * 0.9;
    c.smoke = 0.3 + t * 0.7;
    c.smokeColor = Hex(0x8A8278);
    c.thin = t * 0.9;
    c.alpha = 1 - t * 0.3;
    c.seed = Seed(e);
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  });
  Rng rng(Seed(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // The flash star lasts two frames and the sparks three, both drawn from one shared generator.
    if (i < 2) Star(c, w / 2, w / 2, w * 0.08, w * (0.4 - i * 0.1), 6, i * 0.5, rng, WithAlpha(Hex(0xFFF4C0), 0.95 - i * 0.3));
    if (i < 3) Sparks(c, w / 2, w / 2, 5, w * 0.1, w * 0.48, std::max(1.0, w / 40), rng, WithAlpha(pal::SPARK, 0.9 - i * 0.25));
  });
}

// Thruster wash on the ground: a blue-hot puff that spreads flat and turns to dust.
void DrawJetWash(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    double t = i / double(e.cut.count - 1);
    // The centre drops to 0.62w and stretchX grows to 1.9, so the wash spreads wide and low along
    // the ground instead of round.
    Cloud c{w / 2, w * (0.5 + t * 0.12), w * (0.22 + 0.16 * t)};
    c.stretchX = 1 + t * 0.9;
    c.heat = 1 - t * 0.9;
    c.ramp = &PLASMA_RAMP;
    c.smoke = 0.2 + t * 0.7;
    c.smokeColor = Hex(0x8C8A88);
    c.thin = std::max(0.0, t - 0.3);
    c.seed = Seed(e);
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  });
}

// Fragments of wrecked plating, four shapes per sheet (the game spins them).
void DrawMetalFragment(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  Rng rng(Seed(e));
  const Color colors[4] = {pal::STEEL, Hex(0x6B7046), pal::STEEL_LIGHT, Hex(0x7A6A55)};
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_translate(c, w / 2, w / 2);
    // The generator is drawn from inside each frame, so each frame's turn and outline depend on
    // all earlier frames' draws.
    cairo_rotate(c, rng.Range(0, M_PI));
    std::vector<Point> shape;
    // Frames 0 to 3 get 4, 5, 6 and 4 corners; frame 3 is also squashed to 0.35 height into a thin
    // sliver, and its colour comes from colors[3].
    int n = 4 + i % 3;
    for (int k = 0; k < n; ++k) {
      double a = k * 2 * M_PI / n + rng.Range(-0.3, 0.3);
      double r = w * rng.Range(0.22, 0.42);
      shape.push_back({std::cos(a) * r, std::sin(a) * r * (i == 3 ? 0.35 : 0.75)});
    }
    Polygon(c, shape);
    Plate(c, colors[i % 4], std::max(1.0, w / 40));
    // Rivet and seam are added only at 48 pixels or more.
    if (w >= 48) {
      Rivet(c, shape[0].x * 0.5, shape[0].y * 0.5, w / 40);
      Line(c, shape[1].x * 0.6, shape[1].y * 0.6, shape[2].x * 0.6, shape[2].y * 0.6,
           Darken(colors[i % 4], 0.35), w / 48);
    }
  });
}

// Energy pops added to the picture: a horizontal flare (variant 0) or a ring (variant 1).
void DrawEnergyBurst(cairo_t* cr, const ManifestEntry& e) {
  int variant = assetgen::ArgInt(e, "variant", 0);
  double w = e.cut.width, h = e.cut.height;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double t = i / double(e.cut.count - 1), a = 1 - t;
    if (variant == 0) {
      cairo_save(c);
      cairo_translate(c, w / 2, h / 2);
      // Scaling x by 3.2 stretches the blue glow into a flat flare, and restoring before the white
      // glow keeps the core round.
      cairo_scale(c, 3.2, 1);
      Glow(c, 0, 0, h * 0.45 * (0.6 + t), WithAlpha(Hex(0x3FA8FF), 0.8 * a));
      cairo_restore(c);
      Glow(c, w / 2, h / 2, h * 0.35 * (1 - t * 0.5), WithAlpha(Hex(0xDFF8FF), a));
    } else {
      // Any variant other than 0 draws the ring. The arc is built under a 2:1 scale, then the
      // transform is restored before the stroke, so the ring is an ellipse with an even line. Its
      // radius, 4 to 15 units, does not follow the frame width.
      cairo_new_path(c);
      cairo_save(c);
      cairo_translate(c, w / 2, h / 2);
      cairo_scale(c, 2, 1);
      cairo_arc(c, 0, 0, 4 + t * 11, 0, 2 * M_PI);
      cairo_restore(c);
      SetColor(c, WithAlpha(Hex(0x7FE8FF), a));
      cairo_set_line_width(c, 3 * a + 0.5);
      cairo_stroke(c);
      Glow(c, w / 2, h / 2, 8 * a + 1, WithAlpha(Hex(0xFFFFFF), a));
    }
  });
}

void DrawTrailSmoke(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  EachFrameAt(cr, e, [&](cairo_surface_t* s, int i, int fx, int fy) {
    double t = i / double(e.cut.count - 1);
    Cloud c{w / 2, w / 2, w * (0.18 + 0.26 * t)};
    // Only frame 0 is hot; from frame 1 on the heat drops to at most 0.15 and keeps falling.
    c.heat = i == 0 ? 0.8 : 0.15 * (1 - t);
    c.smoke = 0.9;
    c.smokeColor = Hex(0x9A9692);
    c.thin = t * 0.95;
    c.alpha = 0.85;
    c.seed = Seed(e);
    c.rotation = t;
    ShadeCloud(s, fx, fy, e.cut.width, e.cut.height, c);
  });
}

// The flash of a blast: a white core and a shock ring racing outward.
void DrawBlastFlash(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, c = w / 2;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    double t = i / double(e.cut.count - 1), a = 1 - t;
    // Squaring the fade makes the outer glow die faster than the white core.
    Glow(g, c, c, w * 0.48 * (0.4 + 0.6 * t), WithAlpha(Hex(0xFFE0A0), 0.8 * a * a));
    Glow(g, c, c, w * 0.2 * (1 - t * 0.6), WithAlpha(Hex(0xFFFFFF), a));
    cairo_new_path(g);
    // The ring's radius grows with the square root of t, from 0.12w to 0.46w, so it races out
    // early and slows.
    cairo_arc(g, c, c, w * (0.12 + 0.34 * std::sqrt(t)), 0, 2 * M_PI);
    SetColor(g, WithAlpha(Hex(0xFFF0D0), 0.7 * a));
    cairo_set_line_width(g, w * 0.04 * a + 1);
    cairo_stroke(g);
  });
}

void DrawHitFlash(cairo_t* cr, const ManifestEntry& e) {
  // Only the exact value 1 selects the shielded ripple; any other value draws damage.
  bool shielded = assetgen::ArgInt(e, "shielded", 0) == 1;
  Rng rng(Seed(e));
  double w = e.cut.width, c = w / 2;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    double t = i / double(e.cut.count - 1), a = 1 - t;
    if (shielded) {
      // Deflected: a blue hexagonal ripple; the shot did nothing.
      for (int ring = 0; ring < 2; ++ring) {
        // The second ring lies 6 pixels outside the first, in a deeper blue at 0.6 of the alpha.
        double r = w * (0.12 + 0.3 * t) + ring * 6;
        cairo_new_path(g);
        // The first cairo_line_to on a fresh path acts as a move. The 30-degree offset puts one
        // corner straight up and one straight down.
        for (int k = 0; k < 6; ++k) {
          double ang = k * M_PI / 3 + M_PI / 6;
          cairo_line_to(g, c + std::cos(ang) * r, c + std::sin(ang) * r);
        }
        cairo_close_path(g);
        SetColor(g, WithAlpha(ring ? Hex(0x2F6FE8) : Hex(0x9FE0FF), a * (ring ? 0.6 : 1)));
        cairo_set_line_width(g, 2.5 * a + 0.5);
        cairo_stroke(g);
      }
      Glow(g, c, c, w * 0.2 * a + 2, WithAlpha(Hex(0xBFE8FF), a));
    } else {
      // Damage: a hot white-orange burst with sparks.
      Glow(g, c, c, w * 0.4 * (0.5 + t * 0.5), WithAlpha(pal::FIRE_ORANGE, 0.8 * a));
      Star(g, c, c, w * 0.06, w * 0.42 * (1 - t * 0.4), 8, i * 0.4, rng, WithAlpha(pal::FIRE_YELLOW, a));
      Sparks(g, c, c, 6, w * 0.1, w * 0.48, 1.5, rng, WithAlpha(pal::SPARK, a));
      Disc(g, c, c, w * 0.1 * a, WithAlpha(Hex(0xFFFFFF), a));
    }
  });
}

// The blade biting into armour: a bright cut line with sparks thrown along it.
void DrawBladeSpark(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(Seed(e));
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    double t = i / double(e.cut.count - 1), a = 1 - t;
    cairo_save(g);
    cairo_translate(g, w / 2, h / 2);
    cairo_scale(g, 4, 1);
    Glow(g, 0, 0, h * 0.32 * (0.7 + t), WithAlpha(Hex(0x5FD8FF), 0.8 * a));
    cairo_restore(g);
    // The cut line shrinks from both ends toward the middle, from 0.1w–0.9w to 0.3w–0.7w.
    Line(g, w * (0.1 + 0.2 * t), h / 2, w * (0.9 - 0.2 * t), h / 2, WithAlpha(Hex(0xFFFFFF), a), 3 * a + 0.5);
    // The two calls differ only in their angle pair, centred on 0 and on pi, so sparks are thrown
    // right and left along the cut.
    Sparks(g, w / 2, h / 2, 10, 4, w * 0.45 * (0.5 + t), 1.4, rng, WithAlpha(pal::SPARK, a), -0.6, 0.6);
    Sparks(g, w / 2, h / 2, 10, 4, w * 0.45 * (0.5 + t), 1.4, rng, WithAlpha(pal::SPARK, a), M_PI - 0.6, M_PI + 0.6);
  });
}

// A huge white flash with rays (the game scales it up from a point).
void DrawFlashBurst(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, c = w / 2;
  Rng rng(Seed(e));
  // A single image drawn once on the whole context, with no frame loop.
  Glow(cr, c, c, c, WithAlpha(Hex(0xFFD890), 0.7), 0.6);
  for (int i = 0; i < 14; ++i) {
    double a = rng.Range(0, 2 * M_PI), len = c * rng.Range(0.6, 1.0), wid = rng.Range(0.03, 0.08);
    cairo_new_path(cr);
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + std::cos(a - wid) * len, c + std::sin(a - wid) * len);
    cairo_line_to(cr, c + std::cos(a + wid) * len, c + std::sin(a + wid) * len);
    cairo_close_path(cr);
    // Each ray is a thin triangle from the centre with a half-angle of 0.03 to 0.08 rad, lit by a
    // radial gradient from near-opaque white at the centre to clear at the ray's tip.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, len);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  Glow(cr, c, c, c * 0.4, Hex(0xFFFFFF));
}

// Spent cartridges, sizes 1..4: pistol, rifle, shotgun shell, heavy round.
void DrawCasing(cairo_t* cr, const ManifestEntry& e) {
  int size = assetgen::ArgInt(e, "size", 1);
  double w = e.cut.width, h = e.cut.height;
  // Size 2 gives a case 8.4 long and 3.6 thick, centred in the frame.
  double len = 4 + size * 2.2, dia = 2.4 + size * 0.6;
  double x0 = w / 2 - len / 2, y0 = h / 2 - dia / 2;
  Color body = size == 3 ? Hex(0xB8322A) : Hex(0xC8A040);
  RoundedRect(cr, x0, y0, len, dia, dia * 0.3);
  Plate(cr, body, 0.8, 0.35);
  // The shotgun shell (size 3) gets a red body and a brass head over 35% of its length; the other
  // sizes get a 1.4-wide rim.
  double rim = size == 3 ? len * 0.35 : 1.4;
  Band(cr, x0 + len - rim, y0, rim, dia, Hex(0xD8B050));
  Line(cr, x0 + 1, y0 + dia * 0.3, x0 + len - rim - 0.5, y0 + dia * 0.3, Hex(0xFFF0B0), 0.6);
}

// Pairs each recipe name with its draw function.
const Recipe RECIPES[] = {
    {"explosion", DrawExplosion},
    {"spark_burst", DrawSparkBurst},
    {"smoke_puff", DrawSmokePuff},
    {"falling_spark", DrawFallingSpark},
    {"debris_blast", DrawDebrisBlast},
    {"burning_debris", DrawBurningDebris},
    {"impact_puff", DrawImpactPuff},
    {"jet_wash", DrawJetWash},
    {"metal_fragment", DrawMetalFragment},
    {"energy_burst", DrawEnergyBurst},
    {"trail_smoke", DrawTrailSmoke},
    {"blast_flash", DrawBlastFlash},
    {"hit_flash", DrawHitFlash},
    {"blade_spark", DrawBladeSpark},
    {"flash_burst", DrawFlashBurst},
    {"casing", DrawCasing},
};

}  // namespace

// extern gives this const object external linkage, which a namespace-scope const would otherwise
// lack; its count comes from std::size, so a new row in RECIPES needs no other change.
extern const RecipeFamily EFFECT_FAMILY = {"effects", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
