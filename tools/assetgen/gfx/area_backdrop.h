// The backdrops of the later areas: far panoramas and near silhouette layers cut into 64
// pixel tiles, every row seamless when its tiles repeat, and the pictures of the flight and
// climb stages. They stay darker and flatter than the terrain so the fight reads in front.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "gfx/paint.h"
#include "manifest.h"

namespace gfx {

// Runs draw three times, shifted by -wrap, 0 and +wrap: a picture drawn from x = 0 to wrap
// with the same random numbers each time repeats seamlessly across the wrap width.
void DrawWrapped(cairo_t* cr, int wrap, const std::function<void(cairo_t*)>& draw);
// A ridge line over x in [0, w) that repeats every w (w a multiple of 64), filled down to
// bottom: mountains, cloud tops, heaps of ruins.
void Ridge(cairo_t* cr, int w, double baseY, double amplitude, double cell, uint32_t seed, double bottom,
           Color c);
// Cloud banks (scenery.h) that repeat across the width of the target surface.
void SeamlessClouds(cairo_t* cr, int x, int y, int w, int h, double cover, Color lit, Color shade, uint32_t seed);
// Small lights scattered only on opaque structure already drawn in a box of the target.
void LightsOnStructure(cairo_t* cr, int x, int y, int w, int h, int count, Color light, uint64_t seed);

// Draws the far (near = false) or near backdrop of a later area's set; false for another set.
bool AreaBackdrop(cairo_t* cr, const assetgen::ManifestEntry& e, int set, bool near);

void CityFar(cairo_t* cr, int w, int h, uint64_t seed);
void CityNear(cairo_t* cr, int w, int h, uint64_t seed);
void ArmadaFar(cairo_t* cr, int w, int h, uint64_t seed);
void ArmadaNear(cairo_t* cr, int w, int h, uint64_t seed);
// Stage 25's flight: the sky and far cloud sea, and the near clouds streaming past.
void FlightSky(cairo_t* cr, int w, int h, uint64_t seed);
void FlightClouds(cairo_t* cr, int w, int h, uint64_t seed);
void FortressFar(cairo_t* cr, int w, int h, uint64_t seed);
void FortressNear(cairo_t* cr, int w, int h, uint64_t seed);
// Stage 42's climb: frames of sky stacked from the top, and the core tower seen close.
void ClimbSky(cairo_t* cr, int w, int h, int frames, uint64_t seed);
void CoreTower(cairo_t* cr, int w, int h, uint64_t seed);

}  // namespace gfx
