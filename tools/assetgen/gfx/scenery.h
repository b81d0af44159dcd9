// Landscape pieces shared by the backdrops, the title and the scene pictures: skies,
// clouds, stars and silhouettes of plants, ruins, ships and fortress walls. Pieces that
// take a wrap width repeat seamlessly across it (backdrop rows tile horizontally).
#pragma once

#include <cairo.h>

#include "gfx/fx.h"
#include "gfx/paint.h"

namespace gfx {

// A vertical gradient over a box.
void SkyGradient(cairo_t* cr, double x, double y, double w, double h, const Ramp& ramp);
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, Rng& rng);
// Soft cloud banks shaded per pixel into the surface region; wrap 0 = no horizontal repeat.
// The banks repeat exactly across wrap only when wrap is a whole number of cells.
void CloudBank(cairo_surface_t* s, int x, int y, int w, int h, double cover, Color lit,
               Color shade, uint32_t seed, int wrap, double cell = 90.0);
// A band of haze brightening toward y1.
void Haze(cairo_t* cr, double x, double y0, double w, double y1, Color c);

// Industrial plant silhouettes standing on baseY: towers, chimneys, tanks, cranes, pipe
// racks. detail 0..1 adds lit windows and warning lights; light is the accent of lit parts.
struct SkylineStyle {
  Color body;
  Color light;       // lit windows
  Color beacon;      // warning lamps on tall structures
  double detail = 1;
  double height = 1;  // scale of the structures
  int wrap = 0;       // repeat width, 0 = none
};
void IndustrialSkyline(cairo_t* cr, double x0, double width, double baseY, const SkylineStyle& st,
                       Rng& rng);
// Searchlight beams fanning up from points along the bottom.
// wrap > 0 repeats each beam one wrap width to either side.
void Searchlights(cairo_t* cr, double w, double baseY, int count, Color c, Rng& rng, int wrap = 0);
// A broken city: jagged ruined towers with empty windows.
void RuinedCity(cairo_t* cr, double x0, double width, double baseY, Color body, Color light,
                double height, Rng& rng);
// A massive armoured wall with vents, for the fortress core.
void FortressWall(cairo_t* cr, double x0, double width, double topY, double bottomY, Color body,
                  Color glow, Rng& rng);
// A flying warship silhouette, nose to the right.
void Warship(cairo_t* cr, double cx, double cy, double length, Color body, Color lights);

}  // namespace gfx
