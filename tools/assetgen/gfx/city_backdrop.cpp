// Lowmarch at dusk. Far: a slate sky with the last light low on the horizon, the hollow
// skyline of ruined towers in two ranks of haze, and the river with its bridges at the
// bottom. Near: broken towers close by, the viaduct of a transit line and its poles.
#include <cmath>

#include "gfx/area_backdrop.h"
#include "gfx/fx.h"
#include "gfx/scenery.h"

namespace gfx {

namespace {

const Color CYAN = Hex(0x3FC8E8);

const Ramp DUSK = {
    {0.00, Hex(0x080C1A)}, {0.35, Hex(0x162038)}, {0.60, Hex(0x2C3A58)},
    {0.78, Hex(0x4A4A66)}, {0.90, Hex(0x7A5E66)}, {1.00, Hex(0x9A7068)},
};

// A bridge over the river: a truss on piers, wrapping with the panorama.
void Bridge(cairo_t* cr, int w, double deckY, Color c) {
  Band(cr, 0, deckY, w, 5, c);
  for (double x = 0; x < w; x += 256) {
    Band(cr, x + 100, deckY, 12, 60, c);  // a pier
    for (double t = 0; t < 256; t += 16) {
      Line(cr, x + t, deckY, x + t + 16, deckY - 14, c, 1.5);
      Line(cr, x + t + 16, deckY - 14, x + t + 32, deckY, c, 1.5);
    }
    Band(cr, x, deckY - 15, 256, 2, c);
  }
}

}  // namespace

void CityFar(cairo_t* cr, int w, int h, uint64_t seed) {
  Rng rng(seed);
  SkyGradient(cr, 0, 0, w, h, DUSK);
  Stars(cr, 0, 0, w, h * 0.35, 220, rng);
  SeamlessClouds(cr, 0, int(h * 0.3), w, int(h * 0.4), 0.3, Hex(0x8A7078), Hex(0x1C2438), 31);
  // The far rank of the skyline (each rank ends before the wrap: the widest ruin fits in the
  // space left, so no ruin overlaps its own copy), hazy, with a few lit windows. The ranks
  // start at different places, so their first walls do not stand in one line at every repeat.
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed + 1);
    RuinedCity(c, 40, w - 84, h * 0.86, Hex(0x2E3650), Mix(CYAN, Hex(0x2E3650), 0.5), 1.4, r);
  });
  Haze(cr, 0, h * 0.66, w, h * 0.86, Hex(0x7A5E66, 0.35));
  // The nearer rank, darker, its windows in the city's cyan.
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed + 2);
    RuinedCity(c, 24, w - 60, h * 0.93, Hex(0x161C2C), Darken(CYAN, 0.2), 1.0, r);
  });
  // The river: the dusk reflected in long streaks, the bridges standing in it.
  Band(cr, 0, h * 0.93, w, h * 0.07 + 1, Hex(0x141A2A));
  Rng ripples(seed + 3);
  for (int i = 0; i < 160; ++i) {
    double x = ripples.Range(0, w), y = ripples.Range(h * 0.935, h);
    Band(cr, x, y, ripples.Range(6, 24), 1, WithAlpha(Hex(0x7A6E80), ripples.Range(0.2, 0.5)));
    if (i % 8 == 0) Band(cr, x, y, 4, 1, WithAlpha(CYAN, 0.5));
  }
  Bridge(cr, w, h * 0.94, Hex(0x0E1220));
}

void CityNear(cairo_t* cr, int w, int h, uint64_t seed) {
  const Color BODY = Hex(0x121725);
  // Towers close by, gutted: their tops bitten off, holes straight through them.
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed + 5);
    double x = 0;
    while (x < w) {
      double tw = r.Range(70, 140), th = r.Range(220, 460);
      if (x + tw > w) break;  // nothing crosses the wrap, so the copies never overlap
      double base = h - 70;
      std::vector<Point> pts = {{x, base + 2}, {x, base - th}};
      for (int i = 1; i <= 4; ++i) pts.push_back({x + tw * i / 5, base - th + r.Range(-20, 70)});
      pts.push_back({x + tw, base - th * r.Range(0.5, 0.9)});
      pts.push_back({x + tw, base + 2});
      Polygon(c, pts);
      SetColor(c, BODY);
      cairo_fill(c);
      // Floors blown out: the sky showing through the frame of the tower.
      for (int k = 0; k < 3; ++k) {
        double hy = base - th * r.Range(0.2, 0.7), hx = x + tw * r.Range(0.15, 0.5);
        cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(c, hx, hy, tw * r.Range(0.2, 0.35), r.Range(10, 24));
        cairo_fill(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
      }
      x += tw + r.Range(30, 140);
    }
  });
  LightsOnStructure(cr, 0, 0, w, h - 80, 500, Darken(CYAN, 0.25), seed + 6);
  // The viaduct of the transit line: a deck on arches across the whole layer.
  const double deck = h - 110;
  Band(cr, 0, deck, w, 12, Hex(0x181E2E));
  Band(cr, 0, deck, w, 2, Hex(0x2A3248));
  for (double x = 0; x < w; x += 128) {
    Band(cr, x + 56, deck + 12, 16, h - deck - 12, Hex(0x141A28));
    Band(cr, x + 60, deck - 50, 3, 50, Hex(0x181E2E));  // a catenary pole
    Band(cr, x + 60, deck - 50, 18, 3, Hex(0x181E2E));
  }
  Line(cr, 0, deck - 44, w, deck - 44, Hex(0x181E2E), 1.2);  // the overhead wire
  Band(cr, 0, h - 70, w, 70, BODY);
}

}  // namespace gfx
