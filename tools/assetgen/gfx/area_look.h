// The look of the three later areas: the colours their ground, walls and dressing take and
// the accent of their lights. Each later area redraws the base's dressing in its own colours
// (the greys of the base become the area's greys, the warm lamps its accent) and keeps the
// signal colours of the whole game: the hazard yellow of deadly blocks and drops, the yellow
// lip of a catwalk and the red of a warning beacon mean the same thing everywhere.
#pragma once

#include <cairo.h>

#include <functional>

#include "gfx/fx.h"
#include "gfx/paint.h"

namespace gfx {

// NIGHT_SHIPS: the armada's last ships carrying the assault on the fortress by night.
enum class Area { CITY, ARMADA, FORTRESS, NIGHT_SHIPS };

struct AreaLook {
  Area area;
  int set;            // the backdrop set (the first stage of the area)
  Ramp greys;         // what the base's neutral steel becomes, from shadow to highlight
  Ramp wallGreys;     // the same for the walls behind the actors: darker and flatter
  Color accent;       // the lights of the area
  Color outline;      // the one-pixel outline of open faces
};

// Null for a set without a look of its own (the industrial base draws its sheets itself).
const AreaLook* FindAreaLook(int set);
// The look of the last ships: the armada's iron in the fortress's night and light.
const AreaLook& NightShipsLook();

// Maps the neutral colours of the pixels in a box of an ARGB32 surface through the ramp and
// turns warm lamp light into the accent; saturated signal colours stay as they are.
void Recolor(cairo_surface_t* s, int x, int y, int w, int h, const Ramp& greys, Color accent);

// Draws a tile of size w x h with draw into a scratch surface, recolours it and lays it at
// the origin of cr.
void DrawRecolored(cairo_t* cr, int w, int h, const Ramp& greys, Color accent,
                   const std::function<void(cairo_t*)>& draw);

}  // namespace gfx
