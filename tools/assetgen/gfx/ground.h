// The ground of the industrial base in its four materials: riveted steel plating (the base
// halls), concrete slabs (the landing zone and the outskirts), raw rock held by steel props
// (tunnels, shafts and cliffs) and soot-black cast iron (the press works). Every material
// shares the light from the upper left, the one-pixel dark outline of an open face and a
// lit walking surface on top, so the ground of any stage reads as ground at a glance.
#pragma once

#include <cairo.h>

#include "gfx/paint.h"

namespace gfx {

enum GroundMaterial { GROUND_STEEL, GROUND_CONCRETE, GROUND_ROCK, GROUND_IRON, GROUND_MATERIALS };

constexpr double TILE = 32;

// Heights of a floor or ceiling line at the cell's left and right edges, from its top.
struct ShapeLine {
  double left, right;
};
ShapeLine FloorLine(int code);    // codes 2..15 and the one-way codes 33..47
ShapeLine CeilingLine(int code);  // codes 18..31

// What a material draws of a cell; the shapes of the cells are the same for every material
// of every area: the body fills the solid part, the top is the lit walking surface along the
// floor line, the sides and underside frame the open faces.
class GroundFaces {
 public:
  virtual void Body(cairo_t* cr, int variant) const = 0;
  virtual void Top(cairo_t* cr, double y0, double y1) const = 0;
  virtual void Left(cairo_t* cr, double top) const = 0;
  virtual void Right(cairo_t* cr, double top) const = 0;
  virtual void Under(cairo_t* cr) const = 0;
  virtual void Pillar(cairo_t* cr, bool top) const = 0;
  virtual Color CeilingLip() const = 0;  // the shaded underside along a ceiling slope
  virtual Color Outline() const = 0;     // the one-pixel outline of open faces

 protected:
  ~GroundFaces() = default;
};

// One tile of a material's set in the layout's shapes (offsets as GroundTile's).
void GroundShapeTile(cairo_t* cr, const GroundFaces& faces, int offset);

// One tile of a material's set: offset 0..10 are the solid tiles in the layout's order
// (top, fill, top-left, top-right, left, right, bottom, bottom-left, bottom-right, pillar
// top, pillar); 16 + c the floor or ceiling slope of collision code c.
void GroundTile(cairo_t* cr, GroundMaterial material, int offset);
// The steel body and a steel block with chosen open sides, for the special blocks.
void SteelFill(cairo_t* cr, int variant);
void SteelBlock(cairo_t* cr, bool top, bool left, bool right, bool bottom, int variant);

}  // namespace gfx
