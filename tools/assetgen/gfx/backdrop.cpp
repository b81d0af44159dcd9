// Backdrop set 1, the industrial base (the later areas: area_backdrop.h): the far panorama (sky at the top, the plant's
// skyline near the bottom, every row seamless when its 16 tiles repeat), the near layer of
// plant silhouettes (empty where magenta), the drifting smog and a spotlight pool.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/area_backdrop.h"
#include "gfx/fx.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"
#include "gfx/scenery.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

const Ramp FAR_SKY = {
    {0.00, Hex(0x060914)}, {0.30, Hex(0x121630)}, {0.52, Hex(0x2A2444)},
    {0.68, Hex(0x5A3048)}, {0.80, Hex(0xA04838)}, {0.88, Hex(0xD8803A)}, {1.00, Hex(0xE8A04A)},
};

void DrawFarBackdrop(cairo_t* cr, const ManifestEntry& e) {
  if (AreaBackdrop(cr, e, assetgen::ArgInt(e, "set", 1), false)) return;
  int w = assetgen::SheetWidth(e.cut), h = assetgen::SheetHeight(e.cut);
  Rng rng(HashString(e.path));
  SkyGradient(cr, 0, 0, w, h * 0.9, FAR_SKY);
  Band(cr, 0, h * 0.9, w, h * 0.1, Hex(0xE8A04A));
  Stars(cr, 0, 0, w, h * 0.45, 420, rng);
  // The layer repeats as the camera travels, so the cloud bank must wrap without a seam.
  SeamlessClouds(cr, 0, int(h * 0.22), w, int(h * 0.5), 0.36, Hex(0xD88A6A), Hex(0x241C34), 7);
  Searchlights(cr, w, h * 0.9, 5, Hex(0xBFD8FF, 0.13), rng, w);
  // Two ranks of the plant: a hazy far one and a darker nearer one.
  SkylineStyle far{Hex(0x3A2C40), Hex(0xE8A33D), Hex(0xFF5040), 0.4, 1.0, w};
  IndustrialSkyline(cr, 0, w, h * 0.89, far, rng);
  Haze(cr, 0, h * 0.72, w, h * 0.9, Hex(0xE07840, 0.3));
  SkylineStyle mid{Hex(0x1E1822), Hex(0xE8A33D), Hex(0xFF3A30), 0.8, 1.5, w};
  IndustrialSkyline(cr, 0, w, h * 0.96, mid, rng);
  Band(cr, 0, h * 0.955, w, h * 0.045 + 1, Hex(0x141016));
  for (double x = 4; x < w; x += 16) {  // lamps along the plant's perimeter road
    Band(cr, x, h * 0.975, 3, 2, WithAlpha(Hex(0xFFC870), 0.8));
  }
}

void DrawNearBackdrop(cairo_t* cr, const ManifestEntry& e) {
  if (AreaBackdrop(cr, e, assetgen::ArgInt(e, "set", 1), true)) return;
  int w = assetgen::SheetWidth(e.cut), h = assetgen::SheetHeight(e.cut);
  Rng rng(HashString(e.path));
  // Solid silhouettes only (no soft glows: this layer's empty parts are the key colour).
  SkylineStyle near{Hex(0x16141C), Hex(0xC88A34), Hex(0xE8402F), 0.0, 2.4, w};
  IndustrialSkyline(cr, 0, w, h - 40, near, rng);
  Band(cr, 0, h - 42, w, 42, Hex(0x16141C));
  // Lit windows as small solid marks, only where there is structure behind them.
  Rng lights(HashString(e.path) + 1);
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int i = 0; i < 700; ++i) {
    int x = lights.Int(w - 3), y = h - 8 - lights.Int(360);
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    if ((row[x] >> 24) < 255 || (row[x + 2] >> 24) < 255) continue;  // only on solid structure
    uint32_t lit = lights.Uniform() < 0.85 ? 0xFFC88A34u : 0xFFE8402Fu;
    row[x] = row[x + 1] = lit;
    reinterpret_cast<uint32_t*>(data + size_t(y + 1) * stride)[x] = lit;
    reinterpret_cast<uint32_t*>(data + size_t(y + 1) * stride)[x + 1] = lit;
  }
  cairo_surface_mark_dirty(s);
  // A pipe bridge crossing the whole layer near the bottom.
  Band(cr, 0, h - 150, w, 8, Hex(0x201E26));
  Band(cr, 0, h - 138, w, 5, Hex(0x201E26));
  for (double x = 0; x < w; x += 128) Band(cr, x + 60, h - 150, 10, 110, Hex(0x1A1820));
}

// Smog drifting over the plant: a soft blob that joins its neighbours on a 256 grid.
void DrawHaze(cairo_t* cr, const ManifestEntry& e) {
  int w = e.cut.width, h = e.cut.height;
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  Color c = Hex(0x9A8270);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) / (w / 2.0);
      double fall = SmoothStep(1.0, 0.35, d);
      double n = Fbm(x / 70.0, y / 50.0, 17, 4);
      double a = std::clamp(fall * (0.12 + 0.32 * n), 0.0, 1.0);
      auto q = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      row[x] = q(a) << 24 | q(c.r * a) << 16 | q(c.g * a) << 8 | q(c.b * a);
    }
  }
  cairo_surface_mark_dirty(s);
}

void DrawSpotlight(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, c = w / 2;
  Glow(cr, c, c, c, Hex(0xFFF0C8, 0.55), 0.4);
  Glow(cr, c, c, c * 0.45, Hex(0xFFFFF0, 0.5), 0.8);
}

const Recipe RECIPES[] = {
    {"backdrop_far", DrawFarBackdrop},
    {"backdrop_near", DrawNearBackdrop},
    {"haze", DrawHaze},
    {"spotlight", DrawSpotlight},
};

}  // namespace

extern const RecipeFamily BACKDROP_FAMILY = {"backdrop", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
