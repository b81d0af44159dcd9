// The fortress of the Gravel Range at night. Far: a deep violet sky, the range's ridges and
// the rings of walls climbing them toward the core, its acid green light. Near: the walls
// and machine halls of the ring the fight is in. The last stage climbs the core: its sky in
// frames stacked from the top and the tower itself seen close.
#include <cmath>

#include "gfx/area_backdrop.h"
#include "gfx/fx.h"
#include "gfx/scenery.h"

namespace gfx {

namespace {

const Color ACID = Hex(0x9BE83D);

const Ramp NIGHT = {
    {0.00, Hex(0x06040C)}, {0.40, Hex(0x120C22)}, {0.70, Hex(0x221836)}, {1.00, Hex(0x34264A)},
};

// A ring of wall along a ridge: a level parapet with battlements and towers at intervals.
void RingWall(cairo_t* cr, int w, double top, double bottom, Color body, uint64_t seed) {
  Band(cr, 0, top, w, bottom - top, body);
  for (double x = 0; x < w; x += 16) Band(cr, x, top - 5, 9, 5, body);  // battlements
  Rng r(seed);
  for (double x = 32; x < w; x += 128) {  // towers
    double th = r.Range(30, 60);
    Band(cr, x, top - th, 36, th, body);
    for (double bx = x; bx < x + 36; bx += 12) Band(cr, bx, top - th - 5, 7, 5, body);
  }
}

}  // namespace

void FortressFar(cairo_t* cr, int w, int h, uint64_t seed) {
  Rng rng(seed);
  SkyGradient(cr, 0, 0, w, h, NIGHT);
  Stars(cr, 0, 0, w, h * 0.6, 520, rng);
  SeamlessClouds(cr, 0, int(h * 0.25), w, int(h * 0.25), 0.2, Hex(0x4A3C64), Hex(0x140E22), 71);
  // The core far up the range: a tower whose light colours the sky above it.
  for (int dx : {-w, 0, w}) {
    Glow(cr, w * 0.5 + dx, h * 0.4, 260, WithAlpha(ACID, 0.1));
  }
  // The range: a far, hazy crest and a nearer, darker one.
  Ridge(cr, w, h * 0.74, h * 0.32, 256, 7, h, Hex(0x2C2242));
  // The core on the highest ground: a tower with its light at the top.
  const double cx = w * 0.5, top = h * 0.36;
  Polygon(cr, {{cx - 30, h * 0.7}, {cx - 12, top}, {cx + 12, top}, {cx + 30, h * 0.7}});
  SetColor(cr, Hex(0x1E1630));
  cairo_fill(cr);
  Glow(cr, cx, top, 30, WithAlpha(ACID, 0.5));
  Band(cr, cx - 8, top - 4, 16, 4, Darken(ACID, 0.1));
  for (double y = top + 20; y < h * 0.66; y += 24) Band(cr, cx - 4, y, 8, 3, Darken(ACID, 0.45));
  Haze(cr, 0, h * 0.62, w, h * 0.8, Hex(0x3A2C52, 0.5));
  Ridge(cr, w, h * 0.86, h * 0.16, 128, 9, h, Hex(0x1A1428));
  RingWall(cr, w, h * 0.8, h, Hex(0x18122A), seed + 1);
  LightsOnStructure(cr, 0, int(h * 0.74), w, int(h * 0.24), 120, Darken(ACID, 0.45), seed + 2);
  RingWall(cr, w, h * 0.92, h, Hex(0x100C1C), seed + 3);
  LightsOnStructure(cr, 0, int(h * 0.88), w, int(h * 0.11), 80, Darken(ACID, 0.3), seed + 4);
}

void FortressNear(cairo_t* cr, int w, int h, uint64_t seed) {
  const Color BODY = Hex(0x140F20);
  // Machine halls behind the wall: saw-tooth roofs, stacks and the conduits to the core.
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed + 5);
    double x = 0;
    while (x < w) {
      double hw = r.Range(120, 220), hh = r.Range(120, 260), base = h - 120;
      Band(c, x, base - hh, hw, hh + 2, BODY);
      for (double t = x; t < x + hw - 20; t += 24) {
        Polygon(c, {{t, base - hh}, {t + 24, base - hh - 14}, {t + 24, base - hh}});
        SetColor(c, BODY);
        cairo_fill(c);
      }
      if (r.Uniform() < 0.7) Band(c, x + hw * 0.7, base - hh - r.Range(60, 140), 14, 160, BODY);
      x += hw + r.Range(20, 60);
    }
  });
  LightsOnStructure(cr, 0, 0, w, h - 130, 420, Darken(ACID, 0.3), seed + 6);
  // The conduits: pipes along the wall with green vents.
  for (double y : {double(h - 180), double(h - 166)}) Band(cr, 0, y, w, 8, Hex(0x1C1628));
  for (double x = 20; x < w; x += 64) Band(cr, x, h - 178, 6, 4, Darken(ACID, 0.2));
  // The inner wall of the ring, with buttresses.
  Band(cr, 0, h - 140, w, 140, Hex(0x100C1A));
  for (double x = 0; x < w; x += 16) Band(cr, x, h - 146, 9, 6, Hex(0x100C1A));
  for (double x = 40; x < w; x += 128) {
    Polygon(cr, {{x, h - 140.0}, {x + 30, h - 140.0}, {x + 46, double(h)}, {x - 16, double(h)}});
    SetColor(cr, Hex(0x0C0914));
    cairo_fill(cr);
  }
}

void ClimbSky(cairo_t* cr, int w, int h, int frames, uint64_t seed) {
  // The frames stack into one tall sky that repeats downward as the mech climbs, so its top
  // and bottom meet: the core's glow at both ends, the deepest night in the middle, and the
  // cloud banks and stars kept clear of the join.
  const int total = h * frames;
  const Ramp CLIMB = {{0.0, Hex(0x2E2446)}, {0.15, Hex(0x261C3A)}, {0.35, Hex(0x140E24)},
                      {0.5, Hex(0x04030A)}, {0.65, Hex(0x140E24)}, {0.85, Hex(0x261C3A)},
                      {1.0, Hex(0x2E2446)}};
  cairo_save(cr);
  SkyGradient(cr, 0, 0, w, total, CLIMB);
  Rng rng(seed);
  Stars(cr, 0, total * 0.2, w, total * 0.5, 500, rng);
  SeamlessClouds(cr, 0, int(total * 0.62), w, int(total * 0.26), 0.35, Hex(0x5A4A74), Hex(0x181028), 81);
  for (int dx : {-w, 0, w}) {
    for (int y : {0, total}) Glow(cr, w / 2.0 + dx, y, total * 0.35, WithAlpha(ACID, 0.12));  // the core below
  }
  cairo_restore(cr);
}

void CoreTower(cairo_t* cr, int w, int h, uint64_t seed) {
  // The core tower fills the middle; the rings of the fortress fall away on both sides.
  const Color BODY = Hex(0x161024), LIT = Hex(0x241C36);
  Rng r(seed);
  Ridge(cr, w, h * 0.8, h * 0.2, 256, 13, h, Hex(0x0E0A18));
  RingWall(cr, w, h * 0.82, h, Hex(0x120E1E), seed + 1);
  const double cx = w / 2.0;
  Polygon(cr, {{cx - 180, double(h)}, {cx - 120, 0}, {cx + 120, 0}, {cx + 180, double(h)}});
  SetColor(cr, BODY);
  cairo_fill(cr);
  Polygon(cr, {{cx - 180, double(h)}, {cx - 120, 0}, {cx - 100, 0}, {cx - 150, double(h)}});
  SetColor(cr, LIT);  // the lit flank, light from the upper left as everywhere
  cairo_fill(cr);
  for (double y = 24; y < h; y += 48) {  // the tower's rings of galleries
    double half = 120 + 60 * y / h;
    Band(cr, cx - half - 6, y, 2 * half + 12, 6, LIT);
    for (double x = cx - half + 16; x < cx + half - 16; x += 28) Band(cr, x, y + 14, 10, 3, Darken(ACID, 0.55));
  }
  Band(cr, cx - 10, 0, 20, h, Hex(0x0C0814));
  Band(cr, cx - 3, 0, 6, h, Darken(ACID, 0.35));  // the core's light up the shaft
  LightsOnStructure(cr, 0, int(h * 0.75), w, int(h * 0.24), 60, Darken(ACID, 0.45), seed + 2);
}

}  // namespace gfx
