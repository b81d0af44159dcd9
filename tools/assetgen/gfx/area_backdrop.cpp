// The backdrop recipes of the later areas and the pieces they share. backdrop_far and
// backdrop_near pick the area by their set= key (backdrop.cpp); the flight and climb
// pictures have recipes of their own.
#include "gfx/area_backdrop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/fx.h"
#include "gfx/recipes.h"
#include "gfx/scenery.h"

namespace gfx {

void DrawWrapped(cairo_t* cr, int wrap, const std::function<void(cairo_t*)>& draw) {
  for (int dx : {-wrap, 0, wrap}) {
    cairo_save(cr);
    cairo_translate(cr, dx, 0);
    draw(cr);
    cairo_restore(cr);
  }
}

void Ridge(cairo_t* cr, int w, double baseY, double amplitude, double cell, uint32_t seed, double bottom,
           Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, bottom);
  for (int x = 0; x <= w; x += 2) {
    // Noise sits near its middle; stretched, it gives peaks and passes instead of a wobble.
    double n = std::clamp((FbmWrapX(x / cell, 0.37, w / cell, seed, 5) - 0.3) * 2.5, 0.0, 1.0);
    cairo_line_to(cr, x, baseY - amplitude * n);
  }
  cairo_line_to(cr, w, bottom);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void SeamlessClouds(cairo_t* cr, int x, int y, int w, int h, double cover, Color lit, Color shade, uint32_t seed) {
  // The noise repeats after a whole number of cells, so the cell is fitted to the width.
  const int wrap = cairo_image_surface_get_width(cairo_get_target(cr));
  const double cell = wrap / std::round(wrap / 90.0);
  CloudBank(cairo_get_target(cr), x, y, w, h, cover, lit, shade, seed, wrap, cell);
}

void LightsOnStructure(cairo_t* cr, int x0, int y0, int w, int h, int count, Color light, uint64_t seed) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  Rng rng(seed);
  const uint32_t lit = 0xFF000000u | uint32_t(light.r * 255) << 16 | uint32_t(light.g * 255) << 8 |
                       uint32_t(light.b * 255);
  auto px = [&](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x]; };
  for (int i = 0; i < count; ++i) {
    int x = x0 + rng.Int(w - 3), y = y0 + rng.Int(h - 3);
    if ((px(x, y) >> 24) < 255 || (px(x + 2, y) >> 24) < 255 || (px(x, y + 2) >> 24) < 255) continue;
    px(x, y) = px(x + 1, y) = px(x, y + 1) = px(x + 1, y + 1) = lit;
  }
  cairo_surface_mark_dirty(s);
}

namespace {

using assetgen::ManifestEntry;

void DrawFlightSky(cairo_t* cr, const ManifestEntry& e) {
  FlightSky(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut), HashString(e.path));
}

void DrawFlightClouds(cairo_t* cr, const ManifestEntry& e) {
  FlightClouds(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut), HashString(e.path));
}

void DrawClimbSky(cairo_t* cr, const ManifestEntry& e) {
  ClimbSky(cr, e.cut.width, e.cut.height, e.cut.count, HashString(e.path));
}

void DrawCoreTower(cairo_t* cr, const ManifestEntry& e) {
  CoreTower(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut), HashString(e.path));
}

const Recipe RECIPES[] = {
    {"flight_sky", DrawFlightSky},
    {"flight_clouds", DrawFlightClouds},
    {"climb_sky", DrawClimbSky},
    {"core_tower", DrawCoreTower},
};

}  // namespace

namespace {

using PanoramaFn = void (*)(cairo_t*, int, int, uint64_t);

// The stages that switch the far layer off (the city's and the armada's interiors, the
// fortress's lift shaft) see only the near one, whose sky is see-through. The near sheet's
// upper half, which the other stages never show, holds its lower half once more, laid over
// the lower half of a far panorama and opaque: those stages look out on the area's own sky
// instead of a black void.
void OpaqueNearHalf(cairo_t* cr, PanoramaFn far, int w, int h, uint64_t seed) {
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  cairo_surface_t* sky = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* skyCr = cairo_create(sky);
  far(skyCr, w, h, seed);
  // The near panorama on top of the far one, both from their lower halves.
  cairo_set_source_surface(skyCr, target, 0, 0);
  cairo_paint(skyCr);
  cairo_destroy(skyCr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h / 2);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, sky, 0, -h / 2);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(sky);
}

}  // namespace

bool AreaBackdrop(cairo_t* cr, const ManifestEntry& e, int set, bool near) {
  struct Row {
    int set;
    PanoramaFn far, near;
  };
  const Row ROWS[] = {{13, CityFar, CityNear}, {25, ArmadaFar, ArmadaNear}, {37, FortressFar, FortressNear}};
  const int w = assetgen::SheetWidth(e.cut), h = assetgen::SheetHeight(e.cut);
  for (const Row& r : ROWS) {
    if (r.set != set) continue;
    (near ? r.near : r.far)(cr, w, h, HashString(e.path));
    if (near) OpaqueNearHalf(cr, r.far, w, h, HashString(e.path) + 1);
    return true;
  }
  return false;
}

extern const RecipeFamily AREA_BACKDROP_FAMILY = {"area_backdrop", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
