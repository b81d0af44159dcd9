// Procedural pieces of fire, smoke, energy and sparks shared by the shot and effect sheets.
#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

#include "gfx/paint.h"

namespace gfx {

// A colour ramp: stops at increasing positions 0..1.
using Ramp = std::vector<std::pair<double, Color>>;
Color RampAt(const Ramp& ramp, double t);

extern const Ramp FIRE_RAMP;    // dark red .. orange .. yellow .. white
extern const Ramp PLASMA_RAMP;  // deep blue .. cyan .. white
extern const Ramp DUST_RAMP;    // brown-grey dust .. ochre .. hot orange

double SmoothStep(double e0, double e1, double x);

// One puff of fire or smoke shaded pixel by pixel inside a frame of the surface.
struct Cloud {
  double cx, cy;        // centre in frame pixels
  double radius;        // outer radius
  double heat = 1;      // 0 cold smoke .. 1 white-hot core
  double smoke = 0;     // 0 all fire .. 1 all smoke at the rim
  double ragged = 0.6;  // how much noise eats into the outline
  double thin = 0;      // 0 solid .. 1 dissolved (late frames)
  double alpha = 1;     // overall strength
  double scale = 1;     // noise feature size factor
  double rotation = 0;  // turns the noise (radians): looping puffs spin through their frames
  double stretchX = 1;  // >1 flattens the cloud sideways
  uint32_t seed = 1;
  const Ramp* ramp = &FIRE_RAMP;
  Color smokeColor = pal::SMOKE_DARK;
  bool onBlack = false;  // additive sheets: colour times strength, opaque black behind
};
// frameX, frameY: the frame's top-left in the surface; w, h its size. Composites over what
// is there already.
void ShadeCloud(cairo_surface_t* surface, int frameX, int frameY, int w, int h, const Cloud& c);

// A jagged electric arc from a to b.
void Bolt(cairo_t* cr, Point a, Point b, Rng& rng, double jag, Color core, Color glow,
          double width);
// A star of n spikes around (cx, cy) between radii r0 and r1.
void Star(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double rotation,
          Rng& rng, Color c);
// Streaks flying out from a point between radii r0 and r1, each fading toward its tip.
void Sparks(cairo_t* cr, double cx, double cy, int count, double r0, double r1, double width,
            Rng& rng, Color c, double spreadFrom = 0, double spreadTo = 2 * M_PI);
// A tapered streak from (x0, y) to (x1, y), widest at x1 (the head).
void Streak(cairo_t* cr, double x0, double x1, double y, double width, Color c);

}  // namespace gfx
