// The sky armada at dawn, above the clouds. Far: a pale sky warming toward the horizon, the
// cloud sea below, carriers of the fleet small in the haze. Near: the hulls, masts and
// cable bridges of the ships alongside, iron everywhere, red signal lamps. The flight stage
// has its own sky and the near clouds that stream past the mech.
#include <cmath>

#include "gfx/area_backdrop.h"
#include "gfx/fx.h"
#include "gfx/scenery.h"

namespace gfx {

namespace {

const Color SIGNAL = Hex(0xE8503D);

const Ramp DAWN = {
    {0.00, Hex(0x18203A)}, {0.35, Hex(0x303C5A)}, {0.60, Hex(0x525C78)},
    {0.80, Hex(0x7A7282)}, {1.00, Hex(0x927E7C)},
};

// Haze over the top of the cloud sea: each column fades from the sky just above y0 into
// the picture below, reaching it at y1, so the sea has no edge.
void FadeDown(cairo_t* cr, int w, double y0, double y1) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride); };
  const int top = int(y0), bottom = int(y1);
  const uint32_t* sky = row(top - 1);
  for (int y = top; y < bottom; ++y) {
    const double k = SmoothStep(top, bottom, y);
    uint32_t* r = row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t out = 0;
      for (int sh = 0; sh < 32; sh += 8) {
        double a = (sky[x] >> sh) & 255, b = (r[x] >> sh) & 255;
        out |= uint32_t(std::lround(a + (b - a) * k)) << sh;
      }
      r[x] = out;
    }
  }
  cairo_surface_mark_dirty(s);
}

// The fleet small in the distance, rows of ships repeating across the panorama.
void DistantFleet(cairo_t* cr, int w, double y, double scale, Color body, uint64_t seed) {
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed);
    for (double x = 40; x < w; x += r.Range(140, 260) * scale) {
      Warship(c, x, y + r.Range(-30, 30) * scale, r.Range(60, 110) * scale, body, Darken(SIGNAL, 0.2));
    }
  });
}

// A carrier's hull side seen close: plates, a row of hangar openings, the keel.
void Hull(cairo_t* cr, double x, double top, double len, double depth, Color body, Rng& r) {
  Polygon(cr, {{x, top}, {x + len, top}, {x + len - depth * 0.3, top + depth}, {x + depth * 0.6, top + depth}});
  SetColor(cr, body);
  cairo_fill(cr);
  Band(cr, x, top, len, 3, Lighten(body, 0.08));  // the deck edge catches the dawn
  for (double hx = x + 30; hx < x + len - 60; hx += r.Range(50, 80)) {
    Band(cr, hx, top + 14, 30, 14, Darken(body, 0.45));
  }
  for (double px = x + depth * 0.6 + 8; px < x + len - depth * 0.3; px += 24) {  // the plating
    Band(cr, px, top + depth * 0.4, 1, depth * 0.3, Darken(body, 0.25));
  }
}

}  // namespace

void ArmadaFar(cairo_t* cr, int w, int h, uint64_t seed) {
  SkyGradient(cr, 0, 0, w, h, DAWN);
  Glow(cr, w * 0.3, h * 0.9, h * 0.5, Hex(0xE8B890, 0.2));  // the sun still under the clouds
  Glow(cr, w * 0.3 + w, h * 0.9, h * 0.5, Hex(0xE8B890, 0.2));
  Glow(cr, w * 0.3 - w, h * 0.9, h * 0.5, Hex(0xE8B890, 0.2));
  SeamlessClouds(cr, 0, int(h * 0.15), w, int(h * 0.35), 0.22, Hex(0xA8949C), Hex(0x4A5270), 41);
  DistantFleet(cr, w, h * 0.55, 0.8, Hex(0x6A7088), seed + 1);
  Haze(cr, 0, h * 0.5, w, h * 0.8, Hex(0xB8A0A0, 0.4));
  DistantFleet(cr, w, h * 0.72, 1.3, Hex(0x4A5068), seed + 2);
  // The cloud sea below the fleet: its tops lit pink by the dawn, thinning upward into the
  // haze so it has no edge.
  SeamlessClouds(cr, 0, int(h * 0.7), w, int(h * 0.1), 0.3, Hex(0x94828C), Hex(0x3E4660), 42);
  SeamlessClouds(cr, 0, int(h * 0.8), w, h - int(h * 0.8), 0.7, Hex(0x94828C), Hex(0x3E4660), 43);
  FadeDown(cr, w, h * 0.8, h * 0.88);
}

void ArmadaNear(cairo_t* cr, int w, int h, uint64_t seed) {
  const Color BODY = Hex(0x262C3A);
  // Masts with the cable bridges slung between them.
  const double mastTop = h * 0.3;
  for (double x = 96; x < w; x += 256) {
    Band(cr, x, mastTop, 10, h - mastTop, BODY);
    Band(cr, x - 12, mastTop + 20, 34, 4, BODY);
    Band(cr, x + 3, mastTop - 6, 4, 4, SIGNAL);
  }
  for (double x = 96; x < w; x += 256) {
    for (double sag : {40.0, 80.0}) {  // two cables and the walkway hung from them
      cairo_new_path(cr);
      cairo_move_to(cr, x + 10, mastTop + 24);
      cairo_curve_to(cr, x + 90, mastTop + 24 + sag, x + 170, mastTop + 24 + sag, x + 256, mastTop + 24);
      SetColor(cr, BODY);
      cairo_set_line_width(cr, sag > 50 ? 3 : 1.5);
      cairo_stroke(cr);
    }
    for (double t = 20; t < 240; t += 20) {  // hangers down to the walkway
      double s = (t - 10) / 246, sag = 80 * 4 * s * (1 - s) * 0.75;
      Line(cr, x + 10 + t, mastTop + 24 + sag * 0.5, x + 10 + t, mastTop + 24 + sag, BODY, 1);
    }
  }
  // The hulls of the ships alongside, wrapping across the layer.
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed + 3);
    double x = 0;
    while (x < w - 200) {  // the far rank, higher up and a shade lighter
      double len = r.Range(220, 340);
      if (x + len > w) break;  // nothing crosses the wrap, so the copies never overlap
      Hull(c, x, h - r.Range(330, 400), len, 110, Lighten(BODY, 0.05), r);
      x += len + r.Range(60, 160);
    }
  });
  DrawWrapped(cr, w, [&](cairo_t* c) {
    Rng r(seed + 4);
    double x = 120;
    while (x < w + 20) {
      double len = r.Range(300, 420);
      if (x + len > w + 110) break;  // the first hull of the rank starts at 120
      Hull(c, x, h - r.Range(200, 260), len, 150, BODY, r);
      x += len + r.Range(30, 90);
    }
  });
  LightsOnStructure(cr, 0, h / 2, w, h / 2 - 4, 260, Darken(SIGNAL, 0.15), seed + 5);
}

void FlightSky(cairo_t* cr, int w, int h, uint64_t seed) {
  SkyGradient(cr, 0, 0, w, h, DAWN);
  for (int dx : {-w, 0, w}) Glow(cr, w * 0.6 + dx, h, h * 0.7, Hex(0xE8B890, 0.3));
  SeamlessClouds(cr, 0, int(h * 0.1), w, int(h * 0.3), 0.25, Hex(0xA8949C), Hex(0x4A5270), 51);
  DistantFleet(cr, w, h * 0.55, 0.9, Hex(0x5A6078), seed + 1);
  SeamlessClouds(cr, 0, int(h * 0.55), w, int(h * 0.1), 0.3, Hex(0x94828C), Hex(0x3E4660), 52);
  SeamlessClouds(cr, 0, int(h * 0.65), w, h - int(h * 0.65), 0.7, Hex(0x94828C), Hex(0x3E4660), 53);
  FadeDown(cr, w, h * 0.65, h * 0.75);
}

// Soft banks of cloud with clear sky between them; they stream past at the flight's speed,
// so they are long and low, with no detail finer than the distance they move in a frame.
void FlightClouds(cairo_t* cr, int w, int h, uint64_t /*seed*/) {
  SeamlessClouds(cr, 0, 0, w, h, 0.42, Hex(0xC4B0B6), Hex(0x5C6484), 67);
  // The faintest wisps go: at an alpha of a few steps their colour cannot be kept, and it
  // comes back from the file as stray saturated specks.
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) < 12) row[x] = 0;
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace gfx
