// The player's shots. Every sheet points right (angle 0) from the frame's centre: frames
// 0..3 are the muzzle flash, brightest first, 4..7 the shot in flight; impacts follow in
// their own sheets. The mech's shots are warm yellow (guns) and cyan (energy weapons).
// Sheets the game adds to the picture (blast, lightning, blade) are BMPs drawn on black.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/fx.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// Mixes the entry's path hash with the frame number in wrapping 32-bit arithmetic, so frame 2 adds
// 15838 to the hash. Both callers in this file pass frame 0, so each of their frames gets the same
// seed.
uint32_t Seed(const ManifestEntry& e, int frame) {
  return uint32_t(HashString(e.path)) + uint32_t(frame) * 7919u;
}

// A gun's muzzle flash: a bright cone forward with side petals, shrinking over 4 frames.
void MuzzleFlash(cairo_t* cr, double cx, double cy, double size, int step, Rng& rng,
                 const Ramp& ramp, double aspect = 1.0) {
  // Scale per step: steps 0..3 give k = 1, 0.78, 0.56, 0.34. With size 44 and aspect 1, the length
  // falls 44, 34.3, 24.6, 15.0 and the half-width at step 0 is 18.5.
  double k = 1.0 - step * 0.22;
  double len = size * k, wid = size * 0.42 * k * aspect;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Each petal is a closed leaf. It starts 2 px behind the origin, bulges out to ±w at 0.4·l and
  // ends in a point at (l, 0), then is rotated by angle. The save and restore keep each petal's
  // rotation from adding to the next one.
  auto petal = [&](double angle, double l, double w, Color c) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -w * 0.3);
    cairo_curve_to(cr, l * 0.4, -w, l * 0.8, -w * 0.3, l, 0);
    cairo_curve_to(cr, l * 0.8, w * 0.3, l * 0.4, w, -2, w * 0.3);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  // One draw per call tilts the main petals together. The rng is shared by reference across a
  // sheet's frames, so adding or reordering draws changes every later frame.
  double jitter = rng.Range(-0.08, 0.08);
  Color outer = RampAt(ramp, 0.45), mid = RampAt(ramp, 0.7), inner = RampAt(ramp, 0.95);
  // Opacity falls with step: 1, 0.82, 0.64, 0.46.
  double fade = 1.0 - step * 0.18;
  petal(jitter, len, wid, WithAlpha(outer, 0.75 * fade));
  // The side petals point about 43° off the axis, above and below, at under half the main length.
  petal(0.75 + jitter, len * 0.45, wid * 0.55, WithAlpha(outer, 0.7 * fade));
  petal(-0.75 + jitter, len * 0.45, wid * 0.55, WithAlpha(outer, 0.7 * fade));
  petal(jitter * 0.5, len * 0.75, wid * 0.6, WithAlpha(mid, 0.9 * fade));
  petal(0, len * 0.45, wid * 0.35, WithAlpha(inner, fade));
  Glow(cr, 0, 0, wid * 0.9, WithAlpha(inner, 0.9 * fade));
  // Restored before the smoke, which is placed with absolute cx, cy rather than the translated
  // origin.
  cairo_restore(cr);
  // Only steps 2 and 3 get smoke, and its opacity does not follow fade.
  if (step >= 2) {  // a wisp of gun smoke as the flash dies
    Glow(cr, cx + size * 0.3, cy - 2, size * 0.22, WithAlpha(Hex(0xB0B0B0), 0.35));
  }
}

// A tracer round: white-hot head, warm glow, a streak behind.
void Tracer(cairo_t* cr, double cx, double cy, double length, double width, Color glow,
            Color core, int flicker) {
  // Odd flicker values shorten the streak by 8%, so length 40 becomes 36.8 on frames 5 and 7.
  double l = length * (1.0 - 0.08 * (flicker % 2));
  // Both streaks run from behind the head to just past it, the outer one wider and fainter.
  Streak(cr, cx - l, cx + width, cy, width * 1.7, WithAlpha(glow, 0.55));
  Streak(cr, cx - l * 0.7, cx + width * 0.6, cy, width, WithAlpha(glow, 0.95));
  // The glow widens with flicker. With width 7, flicker 0..3 gives radii 10.5, 11.55, 12.6 and
  // 13.65.
  Glow(cr, cx, cy, width * (1.5 + 0.15 * flicker), WithAlpha(glow, 0.7));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The horizontal stretch turns the core disc into an ellipse along the flight axis. A radius of
  // 2.94 becomes 6.5 px wide each way.
  cairo_scale(cr, 2.2, 1);
  Disc(cr, 0, 0, width * 0.42, core);
  cairo_restore(cr);
}

void DrawBulletSheet(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // Frames 0..3 are the flash. Every later frame is a tracer, with flicker counting up from 0.
    if (i < 4) {
      MuzzleFlash(c, cx - 6, cy, 44, i, rng, FIRE_RAMP);
    } else {
      Tracer(c, cx + 8, cy, 40, 7, pal::SHOT_YELLOW, Hex(0xFFFFF0), i - 4);
    }
  });
}

void DrawPelletSheet(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      // A shotgun blast spreads wide.
      MuzzleFlash(c, cx - 14, cy, 34, i, rng, FIRE_RAMP, 2.6);
      // The first three numeric arguments shrink with i: 8, 6, 4, 2 and 30, 26, 22, 18. The last
      // two stay at -0.7 and 0.7.
      Sparks(c, cx - 14, cy, 8 - i * 2, 6, 30 - i * 4, 1.4, rng, WithAlpha(pal::SPARK, 0.9),
             -0.7, 0.7);
    } else {
      Tracer(c, cx + 4, cy, 22, 6, Hex(0xFFB040), Hex(0xFFF6D0), i - 4);
    }
  });
}

void DrawImpactSheet(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // For frames 0..3, t runs 0, 1/3, 2/3, 1 and the radius r grows 6, 10, 14, 18.
    double t = i / 3.0;
    double r = 6 + t * 12;
    Glow(c, cx, cy, r * 1.2, WithAlpha(pal::FIRE_YELLOW, 0.9 * (1 - t * 0.8)));
    // Each frame draws a fresh rotation from rng before the Star's own draws.
    Star(c, cx, cy, r * 0.25, r, 6, rng.Range(0, 1), rng, WithAlpha(Hex(0xFFF0C0), 1 - t * 0.7));
    Sparks(c, cx, cy, 6, r * 0.4, r * 1.4, 1.3, rng, WithAlpha(pal::SPARK, 1 - t * 0.6));
    // The white centre shows only while t < 0.7, that is frames 0..2 with radii 4, 2.67 and 1.33.
    // Frame 3 (t = 1) has none.
    if (t < 0.7) Disc(c, cx, cy, 4 * (1 - t), Hex(0xFFFFFF));
  });
}

// The grenade launcher's thump: a short flash in a ring of smoke.
void DrawGrenadeLaunch(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0 - 8, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // ShadeCloud writes to the surface itself rather than through the cairo context. It therefore
    // needs the frame's pixel origin, worked out from col and row.
    cairo_surface_t* s = cairo_get_target(c);
    int col = i % e.cut.cols, row = i / e.cut.cols;
    // The smoke drifts 5 px right per frame as its radius grows by 7: 14, 21, 28, 35.
    Cloud smoke{cx + 10 + i * 5, cy, 14.0 + i * 7};
    // For frames 0..3, heat goes 0.35, 0.25, 0.15, 0.05, alpha goes 0.85, 0.7, 0.55, 0.4 and thin
    // goes 0, 0.18, 0.36, 0.54.
    smoke.heat = 0.35 - i * 0.1;
    smoke.smoke = 0.9;
    smoke.smokeColor = Hex(0x8A8580);
    smoke.alpha = 0.85 - i * 0.15;
    smoke.thin = i * 0.18;
    smoke.seed = Seed(e, 0);
    ShadeCloud(s, col * e.cut.width, row * e.cut.height, e.cut.width, e.cut.height, smoke);
    // The flash covers only the first three frames, sized 30, 24 and 18.
    if (i < 3) MuzzleFlash(c, cx, cy, 30 - i * 6, i, rng, FIRE_RAMP, 1.4);
  });
}

// Drawn once, not per frame: a single shell centred in a cut-sized area at the sheet's origin. The
// body comes first, then the hazard band, the grey nose cap on top, and last the red glow and
// light at the rear.
void DrawGrenadeShell(cairo_t* cr, const ManifestEntry& e) {
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  RoundedRect(cr, cx - 7, cy - 4.5, 13, 9, 4);
  Plate(cr, Hex(0x6B7046), 1.0, 0.3);
  Band(cr, cx - 2, cy - 4.5, 3, 9, pal::HAZARD);
  Polygon(cr, {{cx + 5, cy - 4}, {cx + 9, cy - 2}, {cx + 9, cy + 2}, {cx + 5, cy + 4}});
  Plate(cr, Hex(0x9AA3AD), 1.0);
  Glow(cr, cx - 8, cy, 4, WithAlpha(Hex(0xFF5040), 0.9));
  Disc(cr, cx - 7, cy, 1.2, Hex(0xFFD0C0));
}

// The grenade and rocket blast, added to the picture: a fireball that swells and cools.
void DrawBlast(cairo_t* cr, const ManifestEntry& e) {
  cairo_surface_t* s = cairo_get_target(cr);
  // The whole sheet is blacked out, not one cut, before any frame is shaded.
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  double w = e.cut.width, h = e.cut.height;
  // Loops over the frames by hand, because ShadeCloud takes surface pixel offsets instead of a
  // per-frame context.
  for (int i = 0; i < e.cut.count; ++i) {
    // t spans 0..1 across the sheet. With 8 frames it steps by 1/7.
    double t = i / double(e.cut.count - 1);
    // The game shows mostly the later frames, so even the last one still burns.
    Cloud c{w / 2, h / 2, w * 0.46 * (0.5 + 0.5 * std::sqrt(t))};
    c.heat = 1.0 - t * 0.55;
    c.ragged = 0.5 + t * 0.3;
    // Thinning starts only past t = 0.55 and reaches 0.54 at the last frame.
    c.thin = std::max(0.0, t - 0.55) * 1.2;
    // Opacity holds at 1 until t = 0.75, then falls to 0.6 at t = 1.
    c.alpha = 1.0 - std::max(0.0, t - 0.75) * 1.6;
    c.seed = Seed(e, 0);
    c.onBlack = true;
    ShadeCloud(s, (i % e.cut.cols) * e.cut.width, (i / e.cut.cols) * e.cut.height, e.cut.width,
               e.cut.height, c);
  }
}

// ---------------------------------------------------------------------------------------
// Lightning gun: cyan-white electricity on black.

void LightningBall(cairo_t* cr, double cx, double cy, double r, Rng& rng, int arcs) {
  Glow(cr, cx, cy, r * 1.6, WithAlpha(Hex(0x1F6FFF), 0.7));
  Glow(cr, cx, cy, r, WithAlpha(Hex(0x7FE8FF), 0.9));
  // Each arc points in a random direction and reaches 1.2 to 2.2 times the radius.
  for (int i = 0; i < arcs; ++i) {
    double a = rng.Range(0, 2 * M_PI), l = r * rng.Range(1.2, 2.2);
    Bolt(cr, {cx, cy}, {cx + std::cos(a) * l, cy + std::sin(a) * l}, rng, 0.25,
         Hex(0xF0FDFF), Hex(0x4FB8FF, 0.8), 1.2);
  }
  // The white core is drawn last, so it covers where the arcs start.
  Disc(cr, cx, cy, r * 0.45, Hex(0xFFFFFF));
}

void DrawLightningMuzzle(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // For frames 0..4, k = 1, 0.8, 0.6, 0.4, 0.2, and the ball's arc count drops from 5 to 1.
    double k = 1 - i * 0.2;
    LightningBall(c, cx, cy, 12 * k, rng, 5 - i);
    for (int j = 0; j < 3; ++j) {
      // The forward bolts stay within ±0.5 rad of the firing direction and reach 40·k.
      double a = rng.Range(-0.5, 0.5);
      Bolt(c, {cx, cy}, {cx + std::cos(a) * 40 * k, cy + std::sin(a) * 40 * k}, rng, 0.2,
           Hex(0xFFFFFF), Hex(0x3FA8FF, 0.8), 1.5);
    }
  });
}

void DrawLightningTip(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    // The radius alternates 14 and 17 between even and odd frames, with six arcs each time.
    LightningBall(c, cx, cy, 14 + (i % 2) * 3, rng, 6);
  });
}

void DrawLightningHit(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double k = 1 - i * 0.22;
    LightningBall(c, cx, cy, 16 * k, rng, 4);
    // Six arcs on frame 0, one fewer each frame after.
    for (int j = 0; j < 6 - i; ++j) {  // arcs splashing back from the surface
      // Angles from 0.55π to 1.45π all have a negative cosine, so the arcs point back against the
      // shot's rightward direction.
      double a = rng.Range(M_PI * 0.55, M_PI * 1.45);
      double l = rng.Range(30, 70) * k;
      // The y offset is scaled by 0.8, which flattens the splash.
      Bolt(c, {cx, cy}, {cx + std::cos(a) * l, cy + std::sin(a) * l * 0.8}, rng, 0.22,
           Hex(0xFFFFFF), Hex(0x3FA8FF, 0.8), 1.4);
    }
  });
}

void DrawLightningBeam(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double w = e.cut.width, h = e.cut.height;
  // Only one cut is blacked out, so this recipe draws a single tile.
  FillBlack(cr, w, h);
  // A vertical gradient, symmetric about the middle: black at the top and bottom edges, white at
  // the centre line. It does not change along x.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgb(p, 0.2, 0.05, 0.15, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 0.25, 0.7, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.95, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.25, 0.7, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.8, 0.05, 0.15, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Additive blending makes the bolts brighten where they cross the glow and each other.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int i = 0; i < 3; ++i) {
    // The bolts start 4 px before the tile and end 4 px after it, so each reaches both edges.
    Bolt(cr, {-4, h / 2 + rng.Range(-4, 4)}, {w + 4, h / 2 + rng.Range(-4, 4)}, rng, 0.12,
         Hex(0xE8FFFF, 0.8), Hex(0x3F8FFF, 0.5), 1.2);
  }
  // Restores the normal operator on the context after the additive bolts.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// ---------------------------------------------------------------------------------------
// Rocket and railgun

void RocketBody(cairo_t* cr, double cx, double cy, int flicker, Rng& rng) {
  // Exhaust first, behind the rocket.
  double fl = 26 + (flicker % 2) * 6 + rng.Range(-2, 2);
  // Three exhaust layers, widest and dimmest first. fl is 26 or 32 plus up to ±2, and the smoke
  // reaches 1.2·fl behind the tail.
  Streak(cr, cx - 14 - fl * 1.2, cx - 12, cy, 12, WithAlpha(Hex(0x909090), 0.35));
  Streak(cr, cx - 12 - fl, cx - 12, cy, 9, WithAlpha(pal::FIRE_ORANGE, 0.9));
  Streak(cr, cx - 12 - fl * 0.6, cx - 11, cy, 5, WithAlpha(pal::FIRE_CORE, 1));
  // The body runs from 13 px behind cx to a point 15 px ahead.
  Polygon(cr, {{cx - 13, cy - 4}, {cx + 8, cy - 4}, {cx + 15, cy}, {cx + 8, cy + 4}, {cx - 13, cy + 4}});
  Plate(cr, Hex(0xB8C0C9), 1.0, 0.3);
  // The nose triangle is filled again in red over the grey body.
  Polygon(cr, {{cx + 8, cy - 4}, {cx + 15, cy}, {cx + 8, cy + 4}});
  Plate(cr, pal::FIRE_RED, 1.0);
  Band(cr, cx - 4, cy - 4, 3, 8, pal::HAZARD);
  Polygon(cr, {{cx - 13, cy - 4}, {cx - 8, cy - 4}, {cx - 15, cy - 9}});  // fins
  Plate(cr, Hex(0x5B6570), 0.8);
  Polygon(cr, {{cx - 13, cy + 4}, {cx - 8, cy + 4}, {cx - 15, cy + 9}});
  Plate(cr, Hex(0x5B6570), 0.8);
}

void DrawRocketSheet(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      MuzzleFlash(c, cx - 4, cy, 40, i, rng, FIRE_RAMP, 1.3);
    } else {
      // The rocket sits 12 px right of the centre. Its flicker counts up from 0 on frame 4.
      RocketBody(c, cx + 12, cy, i - 4, rng);
    }
  });
}

void DrawRailShotSheet(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      double k = 1 - i * 0.22;
      // A ring of plasma thrown off the rails, and a forward spike.
      cairo_new_path(c);
      cairo_save(c);
      // Translate, then squash x by 0.45, so the arc becomes a tall ellipse.
      cairo_translate(c, cx + 4, cy);
      cairo_scale(c, 0.45, 1);
      // The radius stays near 18 on every flash frame: 18, 18.04, 18.08, 18.12. Only the width
      // scale, alpha and line width shrink.
      cairo_arc(c, 0, 0, 18 * k + i * 4, 0, 2 * M_PI);
      // Restored before stroking, so the path keeps its ellipse shape but the 3·k line is not
      // squashed.
      cairo_restore(c);
      SetColor(c, WithAlpha(Hex(0x7FE8FF), 0.8 * k));
      cairo_set_line_width(c, 3 * k);
      cairo_stroke(c);
      // An aspect of 0.6 keeps the plasma flash narrow.
      MuzzleFlash(c, cx - 6, cy, 46, i, rng, PLASMA_RAMP, 0.6);
    } else {
      int f = i - 4;
      Streak(c, cx - 44, cx + 16, cy, 9, WithAlpha(Hex(0x2F8FFF), 0.6));
      // The bright inner streak's tail moves 2 px forward each frame.
      Streak(c, cx - 36 + f * 2, cx + 14, cy, 5, WithAlpha(Hex(0x9FF0FF), 0.95));
      Glow(c, cx + 10, cy, 9 + f % 2, WithAlpha(Hex(0xBFF4FF), 0.9));
      cairo_save(c);
      cairo_translate(c, cx + 10, cy);
      cairo_scale(c, 2.5, 1);
      Disc(c, 0, 0, 2.6, Hex(0xFFFFFF));
      cairo_restore(c);
    }
  });
}

// Railgun trail pieces, brightest first: a twisted cyan ribbon that thins out.
void DrawRailTrail(cairo_t* cr, const ManifestEntry& e) {
  // With last=1, every frame is drawn as step 5, the faintest piece.
  bool last = assetgen::ArgInt(e, "last", 0) == 1;
  double w = e.cut.width, h = e.cut.height, cy = h / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    int step = last ? 5 : i;
    // For steps 0..5, k = 1, 0.83, 0.66, 0.49, 0.32, 0.15, while the amplitude grows from 6 to 14.
    double k = 1 - step * 0.17;
    double amp = 6 + step * 1.6;
    for (int strand = 0; strand < 2; ++strand) {
      cairo_new_path(c);
      for (int x = 0; x <= int(w); x += 2) {
        // Two full sine periods across the width put both ends of the ribbon at the same height.
        // The π shift mirrors the second strand against the first, which gives the twist.
        double y = cy + std::sin(x / w * 4 * M_PI + strand * M_PI) * amp * (0.6 + 0.4 * k);
        if (x == 0) {
          cairo_move_to(c, x, y);
        } else {
          cairo_line_to(c, x, y);
        }
      }
      SetColor(c, Mix(Hex(0x1F5FE8), Hex(0x7FE8FF), k));
      cairo_set_line_width(c, 3.2 * k + 1);
      cairo_stroke(c);
    }
    // The central band is 3·k + 1 px tall and centred on cy. It is blue at the faint end and near
    // white at k = 1.
    Band(c, 0, cy - 1.5 * k - 0.5, w, 3 * k + 1, Mix(Hex(0x3F8FFF), Hex(0xE8FFFF), k));
  });
}

// ---------------------------------------------------------------------------------------
// Blade: the energy edge's sweep, a crescent around the blade's origin at the frame centre.
// Frames 0..4 gather to the full cut, 5 is its afterglow. The right-hand blade is the
// left-hand one turned upside down.

void DrawBladeArc(cairo_t* cr, const ManifestEntry& e) {
  bool right = assetgen::Arg(e, "side", "left") == "right";
  double w = e.cut.width, h = e.cut.height;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  // Indexed by frame, so the sheet is expected to have six frames. The last frame keeps the full
  // sweep at under half strength.
  static const double STRENGTH[6] = {0.35, 0.6, 0.8, 0.95, 1.0, 0.45};
  static const double SWEEP[6] = {0.35, 0.6, 0.8, 0.95, 1.0, 1.0};
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    BlurredLayer(c, int(w), int(h), 1, [&](cairo_t* l) {
      cairo_translate(l, w / 2, h / 2);
      // Flipping y mirrors the whole crescent for the right-hand blade.
      if (right) cairo_scale(l, 1, -1);
      // The arc always ends at 110° and grows backwards from there. Frame 0 starts at 66.25° and
      // frame 4 at -15°.
      double a1 = 110 * M_PI / 180, a0 = a1 - SWEEP[i] * 125 * M_PI / 180;
      double s = STRENGTH[i];
      // Crescent between an outer and an inner ellipse, thickest at the leading end.
      for (int layer = 0; layer < 3; ++layer) {
        // Three layers, each thinner and brighter, are painted over one another. At frame 0 (s =
        // 0.35), the thicknesses scale by 0.675 to 27, 14.9 and 5.4.
        double thick = (layer == 0 ? 40 : layer == 1 ? 22 : 8) * (0.5 + 0.5 * s);
        Color col = layer == 0 ? Hex(0x1F5FE8, 0.55 * s)
                  : layer == 1 ? Hex(0x5FD8FF, 0.85 * s) : Hex(0xFFFFFF, s);
        cairo_new_path(l);
        int n = 48;
        for (int j = 0; j <= n; ++j) {
          double a = a0 + (a1 - a0) * j / n;
          // The outer edge follows an 88 × 46 ellipse from a0 to a1.
          cairo_line_to(l, std::cos(a) * 88, std::sin(a) * 46);
        }
        for (int j = n; j >= 0; --j) {
          double a = a0 + (a1 - a0) * j / n;
          double t = double(j) / n;
          // The inset rises from about 0.15·thick at a0 to about 0.99·thick at a1. Vertically it
          // is cut by 0.7 to suit the flatter ellipse.
          double th = thick * std::sin(t * M_PI * 0.5 + 0.15);
          cairo_line_to(l, std::cos(a) * (88 - th), std::sin(a) * (46 - th * 0.7));
        }
        cairo_close_path(l);
        SetColor(l, col);
        cairo_fill(l);
      }
    });
  });
}

// ---------------------------------------------------------------------------------------
// Missile: launch puff, flight with a flickering motor, and its small blast.

void DrawMissileSheet(cairo_t* cr, const ManifestEntry& e) {
  Rng rng(HashString(e.path));
  double cx = e.cut.width / 2.0, cy = e.cut.height / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i < 4) {
      // Over the four puff frames the smoke grows from 8 to 16 px while its opacity drops to 40%.
      double k = i / 3.0;
      Glow(c, cx, cy, 8 + k * 8, WithAlpha(Hex(0xC8C8C8), 0.55 * (1 - k * 0.6)));
      // The flame shows only on frames 0 and 1, at opacity 0.9 and about 0.57.
      if (i < 2) Glow(c, cx, cy, 8, WithAlpha(pal::FIRE_YELLOW, 0.9 - k));
    } else if (i < 8) {
      int f = i - 4;
      // The exhaust length alternates 9 and 12 between frames.
      double fl = 9 + (f % 2) * 3;
      Streak(c, cx - 7 - fl, cx - 6, cy, 5, WithAlpha(pal::FIRE_ORANGE, 0.95));
      Streak(c, cx - 7 - fl * 0.5, cx - 6, cy, 2.6, pal::FIRE_CORE);
      Polygon(c, {{cx - 7, cy - 2.2}, {cx + 5, cy - 2.2}, {cx + 9, cy}, {cx + 5, cy + 2.2}, {cx - 7, cy + 2.2}});
      Plate(c, Hex(0xD8DDE3), 0.9);
      Polygon(c, {{cx + 5, cy - 2.2}, {cx + 9, cy}, {cx + 5, cy + 2.2}});
      Plate(c, pal::VISOR, 0.8);
      Polygon(c, {{cx - 7, cy - 2}, {cx - 3, cy - 2}, {cx - 8, cy - 5.5}});
      Plate(c, Hex(0x5B6570), 0.7);
      Polygon(c, {{cx - 7, cy + 2}, {cx - 3, cy + 2}, {cx - 8, cy + 5.5}});
      Plate(c, Hex(0x5B6570), 0.7);
    } else {
      // The small blast takes frames 8..11, with t = 0, 1/3, 2/3, 1.
      double t = (i - 8) / 3.0;
      Glow(c, cx, cy, 10 + t * 8, WithAlpha(pal::FIRE_ORANGE, 0.9 * (1 - t)));
      Star(c, cx, cy, 3, 10 + t * 6, 7, rng.Range(0, 1), rng, WithAlpha(pal::FIRE_CORE, 1 - t * 0.8));
      Sparks(c, cx, cy, 5, 4, 16 + t * 4, 1.2, rng, WithAlpha(pal::SPARK, 1 - t));
    }
  });
}

// Spat fire: a tumbling flame ball that flares and burns out over its 8 frames.
void DrawFireShot(cairo_t* cr, const ManifestEntry& e) {
  cairo_surface_t* s = cairo_get_target(cr);
  double w = e.cut.width, h = e.cut.height;
  for (int i = 0; i < e.cut.count; ++i) {
    double t = i / double(e.cut.count - 1);
    // The radius peaks at 0.42·w halfway through (sin = 1). It is 0.315·w at the first and last
    // frames.
    Cloud c{w / 2, h / 2, w * 0.42 * (0.75 + 0.25 * std::sin(t * M_PI))};
    c.heat = 1.0 - t * 0.55;
    c.ragged = 0.7;
    c.smoke = 0.15 + t * 0.4;
    c.thin = std::max(0.0, t - 0.5);
    // Each frame's seed is offset by 31·i, unlike the shared Seed(e, 0) clouds above.
    c.seed = uint32_t(HashString(e.path)) + uint32_t(i) * 31u;
    ShadeCloud(s, (i % e.cut.cols) * int(w), (i / e.cut.cols) * int(h), int(w), int(h), c);
  }
}

// Maps each recipe name to the function that draws its sheet.
const Recipe RECIPES[] = {
    {"shot_bullet", DrawBulletSheet},
    {"shot_pellet", DrawPelletSheet},
    {"shot_impact", DrawImpactSheet},
    {"grenade_launch", DrawGrenadeLaunch},
    {"grenade_shell", DrawGrenadeShell},
    {"blast", DrawBlast},
    {"lightning_muzzle", DrawLightningMuzzle},
    {"lightning_tip", DrawLightningTip},
    {"lightning_hit", DrawLightningHit},
    {"lightning_beam", DrawLightningBeam},
    {"rocket", DrawRocketSheet},
    {"rail_shot", DrawRailShotSheet},
    {"rail_trail", DrawRailTrail},
    {"blade_arc", DrawBladeArc},
    {"missile", DrawMissileSheet},
    {"fire_shot", DrawFireShot},
};

}  // namespace

// The count comes from std::size, so adding an entry to RECIPES updates it too.
extern const RecipeFamily SHOT_FAMILY = {"shots", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
