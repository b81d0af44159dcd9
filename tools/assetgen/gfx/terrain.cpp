// Terrain (chikei) and interior wall (haikei) tile sheets of the industrial base, laid out as
// content/tiles/chikei_layout.txt and haikei_layout.txt say. Solid ground is dark steel
// plating with its seams on the tile edges, so any arrangement joins; open faces get a lit
// walking surface on top, lit and shaded sides and a dark lip underneath (the materials: ground.h).
// One-way walkways are yellow-lipped grated catwalks. Slopes follow the collision lines
// exactly.
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

#include "gfx/area_terrain.h"
#include "gfx/dressing.h"
#include "gfx/ground.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

constexpr double T = 32;  // tile size

const Color PLATE_LO = Hex(0x2C3138);
const Color EDGE_DARK = Hex(0x1A1E24);
// The three other ground materials, 48 tiles each in the layout's order (ground.h).
constexpr int GROUND_STYLE_FIRST = 128;
constexpr int GROUND_STYLE_TILES = 48;
const Color CATWALK_LIP = Hex(0xF4CC3A);
const Color CATWALK_UNDER = Hex(0x16191D);
// Structure that only decorates: dark, thin, cross-braced and never lit along its top, so
// it is never taken for something to stand on.
const Color TRUSS_FRONT = Hex(0x3A4048);

// --- one-way walkways ----------------------------------------------------------------

// A one-way catwalk just under the line from (0, fl) to (T, fr): the one thing in the sheet
// with a bright yellow walking lip, a see-through grating deck and nothing below it but its
// hangers, so the player reads at a glance that it can be stood on and jumped through.
void Girder(cairo_t* cr, double fl, double fr) {
  auto at = [&](double x) { return fl + (fr - fl) * x / T; };
  auto band = [&](double off, double thick, Color c) {
    Polygon(cr, {{0, fl + off}, {T, fr + off}, {T, fr + off + thick}, {0, fl + off + thick}});
    SetColor(cr, c);
    cairo_fill(cr);
  };
  band(0, 1, EDGE_DARK);
  band(1, 2.5, CATWALK_LIP);
  band(3.5, 0.5, Darken(CATWALK_LIP, 0.45));
  // The grating: bars with open slots between them, the world showing through.
  for (double x = 0; x < T; x += 3) {
    Polygon(cr, {{x, at(x) + 4}, {x + 1.5, at(x + 1.5) + 4}, {x + 1.5, at(x + 1.5) + 7}, {x, at(x) + 7}});
    SetColor(cr, Hex(0x4A525C));
    cairo_fill(cr);
  }
  band(7, 1.5, CATWALK_UNDER);
  for (double x : {7.0, 23.0}) {  // hangers of the deck
    Band(cr, x, at(x) + 8.5, 2, 3, CATWALK_UNDER);
  }
}

// --- special blocks ----------------------------------------------------------------

void HazardBlock(cairo_t* cr) {
  HazardStripes(cr, 0, 0, T, T, 6, pal::HAZARD, Hex(0x1E1E1E));
  cairo_rectangle(cr, 1, 1, T - 2, T - 2);
  SetColor(cr, EDGE_DARK);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  EdgeLight(cr, 2, 2, T - 4, T - 4, WithAlpha(pal::WHITE, 0.35));
}

void Crate(cairo_t* cr) {
  cairo_rectangle(cr, 0.5, 0.5, T - 1, T - 1);
  Plate(cr, Hex(0x6B7046), 1.0, 0.2);
  cairo_rectangle(cr, 3, 3, T - 6, T - 6);
  SetColor(cr, Hex(0x4E5333));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Line(cr, 4, 4, T - 4, T - 4, Hex(0x4E5333), 2.5);
  Line(cr, T - 4, 4, 4, T - 4, Hex(0x4E5333), 2.5);
  Band(cr, 12, 12, 8, 8, pal::HAZARD);
}

void VentBlock(cairo_t* cr) {
  SteelFill(cr, 0);
  RoundedRect(cr, 5, 6, 22, 20, 2);
  SetColor(cr, EDGE_DARK);
  cairo_fill(cr);
  for (double y = 8; y < 25; y += 4) Band(cr, 6, y, 20, 2, Hex(0x5A626C));
}

void ArmorPlate(cairo_t* cr) {
  cairo_rectangle(cr, 0.5, 0.5, T - 1, T - 1);
  Plate(cr, Hex(0x6E7781), 1.0, 0.25);
  ChamferRect(cr, 4, 4, T - 8, T - 8, 4);
  SetColor(cr, Hex(0x58606A));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {3.5, 28.5}) {
    for (double y : {3.5, 28.5}) Rivet(cr, x, y, 1.3);
  }
}

void WarningBlock(cairo_t* cr) {
  SteelFill(cr, 0);
  Polygon(cr, {{16, 5}, {28, 26}, {4, 26}});
  SetColor(cr, pal::HAZARD);
  cairo_fill_preserve(cr);
  SetColor(cr, EDGE_DARK);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Band(cr, 15, 11, 2, 9, EDGE_DARK);
  Band(cr, 15, 22, 2, 2, EDGE_DARK);
}

// Enclosed ground with a bolted repair patch.
void PatchedFill(cairo_t* cr) {
  SteelFill(cr, 2);
  ChamferRect(cr, 7, 9, 17, 13, 2);
  Plate(cr, Hex(0x585F69), 1.0, 0.25);
  for (double x : {10.0, 21.0}) Rivet(cr, x, 15.5, 1);
}

void Gate(cairo_t* cr) {
  Band(cr, 2, 0, T - 4, T, Hex(0x565E68));
  for (double y = 0; y < T; y += 6) {
    Band(cr, 2, y, T - 4, 1, Hex(0x7A838E));
    Band(cr, 2, y + 4, T - 4, 2, Hex(0x3A4048));
  }
  HazardStripes(cr, 2, 13, T - 4, 6, 4, pal::HAZARD, Hex(0x1E1E1E));
  Band(cr, 0, 0, 2, T, EDGE_DARK);
  Band(cr, T - 2, 0, 2, T, EDGE_DARK);
}

// --- decorations drawn in front of the actors --------------------------------------

void PipeH(cairo_t* cr, double y) {
  cairo_rectangle(cr, 0, y - 5, T, 10);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 5, 0, y + 5);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 0.76, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.55, 0.6, 0.65);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.22, 0.26);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Band(cr, 0, y - 6, 2, 12, PLATE_LO);
  Band(cr, T - 2, y - 6, 2, 12, PLATE_LO);
}

void PipeBend(cairo_t* cr, double cx, double cy, double a0) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 16, a0, a0 + M_PI / 2);
  SetColor(cr, EDGE_DARK);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 16, a0, a0 + M_PI / 2);
  SetColor(cr, Hex(0x8A939E));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 14, a0, a0 + M_PI / 2);
  SetColor(cr, Hex(0xB8C0C9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Railing(cairo_t* cr) {
  for (double x : {2.0, 18.0}) Band(cr, x, 6, 3, T - 6, Hex(0x8A939E));
  Band(cr, 0, 5, T, 2, Hex(0x8A939E));
  Band(cr, 0, 17, T, 2, Hex(0x6E7781));
  Band(cr, 0, 8, T, 1, PLATE_LO);
}

void Lamp(cairo_t* cr) {
  Band(cr, 14, 0, 4, 8, PLATE_LO);
  Glow(cr, 16, 16, 16, WithAlpha(Hex(0xFFD890), 0.55));
  RoundedRect(cr, 9, 8, 14, 12, 4);
  Plate(cr, Hex(0xFFF0C0), 1.0, 0.1);
  for (double x = 11; x < 22; x += 4) Line(cr, x, 8, x, 20, PLATE_LO, 1);
}

void SignArrow(cairo_t* cr, bool right) {
  RoundedRect(cr, 2, 6, 28, 20, 2);
  Plate(cr, Hex(0x2A3038), 1.0);
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  if (!right) cairo_scale(cr, -1, 1);
  Polygon(cr, {{-10, -3}, {2, -3}, {2, -7}, {10, 0}, {2, 7}, {2, 3}, {-10, 3}});
  SetColor(cr, pal::HAZARD);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CableH(cairo_t* cr) {
  cairo_move_to(cr, 0, 8);
  cairo_curve_to(cr, 10, 16, 22, 16, T, 8);
  SetColor(cr, Hex(0x1A1C20));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Grate(cairo_t* cr) {
  for (double d = -T; d < T; d += 6) {
    Line(cr, d, 0, d + T, T, WithAlpha(Hex(0x6E7781), 0.9), 1.3);
    Line(cr, d + T, 0, d, T, WithAlpha(Hex(0x4A515B), 0.9), 1.3);
  }
  cairo_rectangle(cr, 0, 0, T, T);
  SetColor(cr, Hex(0x5A626C));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Truss(cairo_t* cr, bool vertical, Color c, double width) {
  cairo_save(cr);
  if (vertical) {
    cairo_translate(cr, T, 0);
    cairo_rotate(cr, M_PI / 2);
  }
  Band(cr, 0, 9, T, 2, c);
  Band(cr, 0, 21, T, 2, c);
  Band(cr, 0, 11, T, 1, Darken(c, 0.4));  // the shadow side of the chord, never a lit top
  for (double x = 0; x < T; x += 16) {  // cross bracing
    Line(cr, x, 11, x + 16, 21, c, width);
    Line(cr, x, 21, x + 16, 11, c, width);
    Band(cr, x, 9, 1.5, 14, c);
  }
  cairo_restore(cr);
}

void Chain(cairo_t* cr) {
  for (double y = 0; y < T; y += 8) {
    RoundedRect(cr, 13, y, 6, 9, 3);
    SetColor(cr, Hex(0x8A939E));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

// --- decorations behind the actors (darker, they belong to the far wall) ------------

const Color BACK = Hex(0x2C3139);
const Color BACK_HI = Hex(0x3C424B);
const Color BACK_LO = Hex(0x1E2227);

void BackPillar(cairo_t* cr, bool top) {
  Band(cr, 8, 0, 16, T, BACK);
  Band(cr, 8, 0, 2, T, BACK_HI);
  Band(cr, 22, 0, 2, T, BACK_LO);
  if (top) Band(cr, 5, 0, 22, 6, BACK_HI);
}

void BackWindow(cairo_t* cr) {
  Band(cr, 0, 0, T, T, BACK);
  Band(cr, 5, 5, 22, 22, Hex(0x10141A));
  Band(cr, 7, 7, 18, 18, Hex(0xD8A050));
  Band(cr, 7, 7, 18, 6, Hex(0xF0C878));
  Band(cr, 15, 7, 2, 18, BACK_LO);
}

void BackPanel(cairo_t* cr, bool dark) {
  Color c = dark ? BACK_LO : BACK;
  Band(cr, 0, 0, T, T, c);
  Band(cr, 0, 0, T, 1, Lighten(c, 0.08));
  Band(cr, 0, T - 1, T, 1, Darken(c, 0.3));
  Band(cr, 0, 15, T, 1, Darken(c, 0.25));
}

void BackMachine(cairo_t* cr, int kind) {
  Band(cr, 1, 2, 30, 30, BACK);
  Band(cr, 1, 2, 30, 2, BACK_HI);
  if (kind == 0) {
    Band(cr, 5, 7, 22, 10, Hex(0x0E1A14));
    for (double x = 7; x < 26; x += 4) Band(cr, x, 12 - std::fmod(x, 5), 2, 4, Hex(0x5FE890));
    for (double x = 6; x < 27; x += 5) Disc(cr, x, 24, 1.3, x > 20 ? Hex(0xFF4030) : Hex(0xE8A33D));
  } else {
    Disc(cr, 16, 17, 10, BACK_LO);
    Disc(cr, 16, 17, 6, Hex(0x3A4048));
    Disc(cr, 16, 17, 2, Hex(0xE8A33D));
  }
}

void BackPipe(cairo_t* cr, bool vertical) {
  cairo_save(cr);
  if (vertical) {
    cairo_translate(cr, T, 0);
    cairo_rotate(cr, M_PI / 2);
  }
  Band(cr, 0, 10, T, 12, BACK_HI);
  Band(cr, 0, 10, T, 3, Hex(0x4A515B));
  Band(cr, 0, 19, T, 3, BACK_LO);
  cairo_restore(cr);
}

void BackFan(cairo_t* cr) {
  Band(cr, 0, 0, T, T, BACK);
  Disc(cr, 16, 16, 13, BACK_LO);
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5;
    Polygon(cr, {{16, 16}, {16 + std::cos(a) * 12, 16 + std::sin(a) * 12},
                 {16 + std::cos(a + 0.6) * 12, 16 + std::sin(a + 0.6) * 12}});
    SetColor(cr, BACK_HI);
    cairo_fill(cr);
  }
  Disc(cr, 16, 16, 3, Hex(0x4A515B));
}

void BackLadder(cairo_t* cr) {
  Band(cr, 8, 0, 2, T, BACK_HI);
  Band(cr, 22, 0, 2, T, BACK_HI);
  for (double y = 4; y < T; y += 8) Band(cr, 8, y, 16, 2, BACK_HI);
}

void BackDoor(cairo_t* cr) {
  Band(cr, 0, 0, T, T, BACK_LO);
  for (double y = 1; y < T; y += 4) Band(cr, 2, y, T - 4, 2, BACK);
  HazardStripes(cr, 0, 0, 3, T, 4, Darken(pal::HAZARD, 0.4), BACK_LO);
  HazardStripes(cr, T - 3, 0, 3, T, 4, Darken(pal::HAZARD, 0.4), BACK_LO);
}

void BackCrates(cairo_t* cr) {
  for (auto [x, y, s] : {std::tuple{1.0, 13.0, 18.0}, std::tuple{18.0, 17.0, 14.0}, std::tuple{6.0, 1.0, 12.0}}) {
    cairo_rectangle(cr, x, y, s, s);
    SetColor(cr, Hex(0x3A3E2C));
    cairo_fill_preserve(cr);
    SetColor(cr, BACK_LO);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Line(cr, x + 1, y + 1, x + s - 1, y + s - 1, BACK_LO, 1);
  }
}

}  // namespace

void TerrainTile(cairo_t* cr, int index) {
  if (index < 11 || (index >= 18 && index < 32) || (index >= 50 && index < 64)) {
    GroundTile(cr, GROUND_STEEL, index < 48 ? index : index - 16);
    return;
  }
  if (index >= 33 && index < 48) {
    ShapeLine l = FloorLine(index);
    Girder(cr, l.left, l.right);
    return;
  }
  if (index >= GROUND_STYLE_FIRST && index < GROUND_STYLE_FIRST + 3 * GROUND_STYLE_TILES) {
    int i = index - GROUND_STYLE_FIRST;
    GroundTile(cr, GroundMaterial(GROUND_CONCRETE + i / GROUND_STYLE_TILES), i % GROUND_STYLE_TILES);
    return;
  }
  if (DressingTile(cr, index)) return;
  switch (index) {
    case 11: HazardBlock(cr); break;
    case 12: Crate(cr); break;
    case 13: VentBlock(cr); break;
    case 14: ArmorPlate(cr); break;
    case 15: WarningBlock(cr); break;
    case 64: PipeH(cr, 16); break;
    case 65:
      cairo_translate(cr, T, 0);
      cairo_rotate(cr, M_PI / 2);
      PipeH(cr, 16);
      break;
    case 66: PipeBend(cr, T, T, M_PI); break;          // down and right
    case 67: PipeBend(cr, 0, T, 1.5 * M_PI); break;    // down and left
    case 68: PipeBend(cr, T, 0, M_PI / 2); break;      // up and right
    case 69: PipeBend(cr, 0, 0, 0); break;             // up and left
    case 70: Railing(cr); break;
    case 71: Lamp(cr); break;
    case 72: SignArrow(cr, true); break;
    case 73: SignArrow(cr, false); break;
    case 74: CableH(cr); break;
    case 75: Grate(cr); break;
    case 76: Truss(cr, false, TRUSS_FRONT, 1.3); break;
    case 77: Truss(cr, true, TRUSS_FRONT, 1.3); break;
    case 78: Chain(cr); break;
    case 79: HazardStripes(cr, 0, T - 6, T, 6, 5, pal::HAZARD, Hex(0x1E1E1E)); break;
    // Variants of the ground for variety (names in the layout file).
    case 80: SteelBlock(cr, false, false, false, false, 1); break;
    case 81:
      SteelBlock(cr, true, false, false, false, 0);
      HazardStripes(cr, 0, 3, T, 4, 4, pal::HAZARD, Hex(0x1E1E1E));
      break;
    case 82: PatchedFill(cr); break;
    case 384: BackPillar(cr, false); break;
    case 385: BackPillar(cr, true); break;
    case 386: Truss(cr, false, BACK_HI, 1.2); break;
    case 387: Truss(cr, true, BACK_HI, 1.2); break;
    case 388: BackWindow(cr); break;
    case 389: BackPanel(cr, false); break;
    case 390: BackPanel(cr, true); break;
    case 391: BackMachine(cr, 0); break;
    case 392: BackMachine(cr, 1); break;
    case 393: BackPipe(cr, false); break;
    case 394: BackPipe(cr, true); break;
    case 395: BackFan(cr); break;
    case 396:
      Truss(cr, false, BACK_HI, 1.5);
      Truss(cr, true, BACK_HI, 1.5);
      break;
    case 397: BackLadder(cr); break;
    case 398: BackDoor(cr); break;
    case 399: BackCrates(cr); break;
    case 511: Gate(cr); break;
    default: break;  // free index: empty
  }
}

namespace {

// The set= key picks the area: the base's own sheets, or a later area's look of them;
// ground=ships draws the terrain of the last ships' decks (stage 37).
const AreaLook* LookOf(const ManifestEntry& e) {
  if (assetgen::Arg(e, "ground") == "ships") return &NightShipsLook();
  return FindAreaLook(assetgen::ArgInt(e, "set", 1));
}

void DrawTerrain(cairo_t* cr, const ManifestEntry& e) {
  if (const AreaLook* look = LookOf(e)) {
    ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { AreaTerrainTile(c, i, *look); });
    return;
  }
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { TerrainTile(c, i); });
}

void DrawInteriorWalls(cairo_t* cr, const ManifestEntry& e) {
  if (const AreaLook* look = LookOf(e)) {
    ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { AreaWallTile(c, i, *look); });
    return;
  }
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { WallTile(c, i); });
}

const Recipe RECIPES[] = {
    {"terrain", DrawTerrain},
    {"interior_walls", DrawInteriorWalls},
};

}  // namespace

extern const RecipeFamily TERRAIN_FAMILY = {"terrain", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
