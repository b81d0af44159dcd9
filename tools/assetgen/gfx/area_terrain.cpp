// The later areas' terrain: their own ground in the four materials, and the base's
// catwalks, special blocks and dressing in the area's colours. The catwalk keeps its yellow
// lip, a hazard block its stripes, a drop its hazard lip and beacon post: what the player
// learnt in the base still holds.
#include "gfx/area_terrain.h"

#include <cmath>

#include "gfx/area_ground.h"
#include "gfx/dressing.h"
#include "gfx/paint.h"

namespace gfx {

namespace {

constexpr double T = 32;
constexpr int GROUND_STYLE_FIRST = 128;
constexpr int GROUND_STYLE_TILES = 48;

// Ground variants of the main material: a seam, a hazard band along the walkway, a patch.
bool GroundVariant(cairo_t* cr, int index, const AreaLook& look) {
  const Area area = look.area;
  switch (index) {
    case 80: AreaGroundBody(cr, area, GROUND_STEEL, 1); return true;
    case 81:
      AreaGroundBody(cr, area, GROUND_STEEL, 0);
      AreaGroundTop(cr, area, GROUND_STEEL);
      HazardStripes(cr, 0, 3, T, 4, 4, pal::HAZARD, Hex(0x1E1E1E));
      return true;
    case 82:
      AreaGroundBody(cr, area, GROUND_STEEL, 0);
      DrawRecolored(cr, 32, 32, look.greys, look.accent, [](cairo_t* t) {
                      ChamferRect(t, 7, 9, 17, 13, 2);
                      Plate(t, Hex(0x585F69), 1.0, 0.25);
                      for (double x : {10.0, 21.0}) Rivet(t, x, 15.5, 1);
                    });
      return true;
    default: return false;
  }
}

// What the base's plain wall panels are made of in the area, laid over the recoloured panel:
// brick courses in the city, hull ribs on the ships, stone courses in the fortress.
void WallTexture(cairo_t* cr, Area area) {
  const Color joint = WithAlpha(pal::BLACK, 0.35), lit = WithAlpha(pal::WHITE, 0.05);
  switch (area) {
    case Area::CITY:
      for (int row = 0; row < 4; ++row) {
        Band(cr, 0, row * 8 + 7, T, 1, joint);
        for (double x = row % 2 ? 0 : 8; x < T; x += 16) Band(cr, x, row * 8, 1, 7, joint);
      }
      break;
    case Area::ARMADA:
    case Area::NIGHT_SHIPS:
      for (double x : {0.0, 16.0}) {
        Band(cr, x, 0, 2, T, lit);
        Band(cr, x + 2, 0, 1, T, joint);
      }
      for (double y : {6.0, 26.0}) Disc(cr, 8, y, 0.9, WithAlpha(pal::WHITE, 0.08));
      break;
    case Area::FORTRESS:
      for (double y : {0.0, 16.0}) {
        Band(cr, 0, y + 15, T, 1, joint);
        Band(cr, y == 0 ? 0 : 16, y, 1, 15, joint);
      }
      break;
  }
}

// Pieces behind the actors meant to catch the eye: lit windows and lamps, the painted hazard
// sign, the beacon posts of a deadly drop and the pad lights.
bool EyeCatcher(int index) {
  for (int i : {388, 407, 410, 421, 440, 441}) {
    if (index == i) return true;
  }
  return false;
}

bool PlainWall(int index) {
  return (index >= 0 && index < 16) || (index >= 18 && index < 37) || (index >= 46 && index < 50);
}

}  // namespace

void AreaTerrainTile(cairo_t* cr, int index, const AreaLook& look) {
  if (index < 11 || (index >= 18 && index < 32) || (index >= 50 && index < 64)) {
    AreaGroundTile(cr, look.area, GROUND_STEEL, index < 48 ? index : index - 16);
    return;
  }
  if (index >= GROUND_STYLE_FIRST && index < GROUND_STYLE_FIRST + 3 * GROUND_STYLE_TILES) {
    int i = index - GROUND_STYLE_FIRST;
    AreaGroundTile(cr, look.area, GroundMaterial(GROUND_CONCRETE + i / GROUND_STYLE_TILES), i % GROUND_STYLE_TILES);
    return;
  }
  if (GroundVariant(cr, index, look)) return;
  if (AreaDressingTile(cr, index, look)) return;
  // Pieces behind the actors take the walls' darker greys: they belong to the far wall.
  const bool back = index >= 384;
  DrawRecolored(cr, 32, 32, back ? look.wallGreys : look.greys, look.accent, [&](cairo_t* t) { TerrainTile(t, index); });
  if (back && !EyeCatcher(index)) {  // and their painted colours dim with them
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, T, T);
    SetColor(cr, WithAlpha(pal::BLACK, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void AreaWallTile(cairo_t* cr, int index, const AreaLook& look) {
  DrawRecolored(cr, 32, 32, look.wallGreys, Darken(look.accent, 0.35), [&](cairo_t* t) { WallTile(t, index); });
  if (PlainWall(index)) WallTexture(cr, look.area);
}

}  // namespace gfx
