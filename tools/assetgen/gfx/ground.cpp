#include "gfx/ground.h"

#include <cmath>

#include "gfx/paint.h"

namespace gfx {

namespace {

constexpr double T = TILE;
const Color EDGE_DARK = Hex(0x1A1E24);

// --- steel: the base halls ---------------------------------------------------------

const Color PLATE = Hex(0x4A515B);
const Color PLATE_HI = Hex(0x646C77);
const Color PLATE_LO = Hex(0x2C3138);

// The cap on a pillar's top: a lit plate with a bright rim, outlined like every block.
void PillarCap(cairo_t* cr, Color plate, Color rim) {
  Band(cr, 4, 0, 24, 8, plate);
  Band(cr, 4, 0, 24, 2, rim);
  cairo_rectangle(cr, 4, 0, 24, 8);
  SetColor(cr, EDGE_DARK);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void SteelBody(cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, PLATE);
  // Bevel of the plate: lit upper and left edges, shaded lower and right.
  Band(cr, 0, 0, T, 1, PLATE_HI);
  Band(cr, 0, 0, 1, T, PLATE_HI);
  Band(cr, 0, T - 1, T, 1, PLATE_LO);
  Band(cr, T - 1, 0, 1, T, PLATE_LO);
  Rng rng(uint64_t(variant) * 977 + 13);
  for (int i = 0; i < 14; ++i) {  // wear marks
    double x = rng.Range(3, 28), y = rng.Range(3, 28);
    Band(cr, x, y, rng.Range(1, 4), 1, WithAlpha(i % 3 ? PLATE_LO : PLATE_HI, 0.5));
  }
  for (double x : {4.0, 28.0}) {
    for (double y : {4.0, 28.0}) {
      Disc(cr, x + 0.5, y + 0.5, 1.4, PLATE_LO);
      Disc(cr, x, y, 1.1, Hex(0x7A838E));
    }
  }
  if (variant == 1) Band(cr, 1, 15, T - 2, 1, PLATE_LO);
}

// A band of the walking surface along the floor line from (0, y0) to (T, y1).
void AlongLine(cairo_t* cr, double y0, double y1, double off, double thick, Color c) {
  Polygon(cr, {{0, y0 + off}, {T, y1 + off}, {T, y1 + off + thick}, {0, y0 + off + thick}});
  SetColor(cr, c);
  cairo_fill(cr);
}

double LineY(double y0, double y1, double x) { return y0 + (y1 - y0) * (x / T); }

void SteelTop(cairo_t* cr, double y0, double y1) {
  AlongLine(cr, y0, y1, 0, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 1, 2, Hex(0xC4CBD3));
  AlongLine(cr, y0, y1, 3, 4, Hex(0x8A939E));
  for (double x = 2; x < T; x += 4) Band(cr, x, LineY(y0, y1, x) + 4, 2, 2, Hex(0x3A4048));  // grating slots
  AlongLine(cr, y0, y1, 7, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 8, 1, WithAlpha(pal::BLACK, 0.3));
}

void SteelLeft(cairo_t* cr, double top) {
  Band(cr, 0, top, 1, T - top, EDGE_DARK);
  Band(cr, 1, top, 2, T - top, Hex(0x7A838E));
}

void SteelRight(cairo_t* cr, double top) {
  Band(cr, T - 1, top, 1, T - top, EDGE_DARK);
  Band(cr, T - 4, top, 3, T - top, Hex(0x30353C));
}

void SteelUnder(cairo_t* cr) {
  Band(cr, 0, T - 4, T, 3, Hex(0x25292F));
  Band(cr, 0, T - 1, T, 1, EDGE_DARK);
  for (double x = 3; x < T; x += 8) Band(cr, x, T - 4, 3, 2, WithAlpha(pal::HAZARD, 0.7));
}

void SteelPillar(cairo_t* cr, bool top) {
  Band(cr, 7, 0, 18, T, PLATE);
  Band(cr, 7, 0, 3, T, Hex(0x7A838E));
  Band(cr, 22, 0, 3, T, Hex(0x30353C));
  Band(cr, 6, 0, 1, T, EDGE_DARK);
  Band(cr, 25, 0, 1, T, EDGE_DARK);
  Rivet(cr, 16, 16, 1.3);
  if (top) PillarCap(cr, Hex(0x8A939E), Hex(0xC4CBD3));
}

// --- concrete: the landing zone and the outskirts -------------------------------------

const Color CON = Hex(0x6C6861);
const Color CON_HI = Hex(0x8E897F);
const Color CON_LO = Hex(0x45423D);
const Color REBAR = Hex(0x8A5636);

void ConcreteBody(cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, CON);
  Rng rng(uint64_t(variant) * 131 + 7);
  for (int i = 0; i < 40; ++i) {  // aggregate in the cast
    double x = rng.Range(1, 31), y = rng.Range(1, 31);
    Band(cr, x, y, 1, 1, WithAlpha(i % 2 ? CON_LO : CON_HI, 0.55));
  }
  // Slabs of half a cell's height laid in a running bond: the joints meet their neighbours'
  // in any arrangement, and a wide wall of them never reads as a bare grid.
  const Color JOINT = WithAlpha(CON_LO, 0.8);
  const Color LIT = WithAlpha(CON_HI, 0.6);
  for (double y : {0.0, 16.0}) {
    Band(cr, 0, y + 15, T, 1, JOINT);
    Band(cr, 0, y, T, 1, LIT);
    double x = y == 0 ? 0 : 16;
    Band(cr, x, y, 1, 16, LIT);
    Band(cr, x == 0 ? T - 1 : x - 1, y, 1, 16, JOINT);
  }
  Disc(cr, 8, 8, 1.1, CON_LO);  // the lifting sockets of the precast slabs
  Disc(cr, 24, 24, 1.1, CON_LO);
  if (variant == 1) {  // a crack with its rebar showing
    cairo_move_to(cr, 3, 9);
    cairo_line_to(cr, 11, 13);
    cairo_line_to(cr, 15, 11);
    cairo_line_to(cr, 22, 16);
    SetColor(cr, CON_LO);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Band(cr, 12, 12, 4, 1, REBAR);
  }
}

// Poured top: a worn kerb and tyre tracks pressed into the surface.
void ConcreteTop(cairo_t* cr, double y0, double y1) {
  AlongLine(cr, y0, y1, 0, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 1, 2, Hex(0xB8B2A6));
  AlongLine(cr, y0, y1, 3, 4, CON_HI);
  for (double x = 1; x < T; x += 5) {  // tread of a tyre track
    double y = LineY(y0, y1, x) + 4;
    Line(cr, x, y + 1.5, x + 2, y, WithAlpha(CON_LO, 0.8), 1.2);
  }
  AlongLine(cr, y0, y1, 7, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 8, 1, WithAlpha(pal::BLACK, 0.3));
}

void ConcreteLeft(cairo_t* cr, double top) {
  Band(cr, 0, top, 1, T - top, EDGE_DARK);
  Band(cr, 1, top, 2, T - top, CON_HI);
  Band(cr, 0, top + 14, 4, 1, REBAR);  // a bar sticking out of the broken face
}

void ConcreteRight(cairo_t* cr, double top) {
  Band(cr, T - 1, top, 1, T - top, EDGE_DARK);
  Band(cr, T - 4, top, 3, T - top, CON_LO);
  Band(cr, T - 4, top + 18, 4, 1, REBAR);
}

void ConcreteUnder(cairo_t* cr) {
  Band(cr, 0, T - 4, T, 3, Hex(0x34322E));
  Band(cr, 0, T - 1, T, 1, EDGE_DARK);
  for (double x = 5; x < T; x += 11) Band(cr, x, T - 4, 1, 4, REBAR);  // rebar of the broken edge
}

void ConcretePillar(cairo_t* cr, bool top) {
  Band(cr, 7, 0, 18, T, CON);
  Band(cr, 7, 0, 3, T, CON_HI);
  Band(cr, 22, 0, 3, T, CON_LO);
  Band(cr, 6, 0, 1, T, EDGE_DARK);
  Band(cr, 25, 0, 1, T, EDGE_DARK);
  Band(cr, 10, 15, 12, 1, CON_LO);  // formwork joint
  if (top) PillarCap(cr, CON_HI, Hex(0xB8B2A6));
}

// --- rock: tunnels, shafts and cliffs ------------------------------------------------

const Color ROCK = Hex(0x554B42);
const Color ROCK_HI = Hex(0x75685A);
const Color ROCK_LO = Hex(0x362F29);
const Color PROP = Hex(0x6E7781);

// Strata run level across the cell at fixed heights, waving with a period of one cell, so
// neighbouring cells continue each other's layers.
void RockBody(cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, ROCK);
  const double LAYERS[][3] = {{6, 3, 0}, {15, 4, 1}, {25, 3, 0}};
  for (const auto& l : LAYERS) {
    cairo_move_to(cr, 0, l[0]);
    for (double x = 0; x <= T; x += 2) cairo_line_to(cr, x, l[0] + std::sin(x / T * 2 * M_PI) * 1.5);
    for (double x = T; x >= 0; x -= 2) cairo_line_to(cr, x, l[0] + l[1] + std::sin(x / T * 2 * M_PI + 1) * 1.0);
    cairo_close_path(cr);
    SetColor(cr, l[2] ? ROCK_LO : Hex(0x4A4139));
    cairo_fill(cr);
  }
  Rng rng(uint64_t(variant) * 57 + 3);
  for (int i = 0; i < 9; ++i) {  // pebbles, lit on their upper left
    double x = rng.Range(3, 29), y = rng.Range(3, 29);
    Disc(cr, x, y, 1.3, ROCK_LO);
    Band(cr, x - 1, y - 1, 1, 1, ROCK_HI);
  }
}

void RockTop(cairo_t* cr, double y0, double y1) {
  AlongLine(cr, y0, y1, 0, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 1, 2, Hex(0xA8987F));
  AlongLine(cr, y0, y1, 3, 4, Hex(0x84745F));
  Rng rng(uint64_t(y0 * 40 + y1) + 5);
  for (double x = 1; x < T; x += 3) {  // gravel of the trodden path
    Band(cr, x + rng.Range(0, 1), LineY(y0, y1, x) + 3 + rng.Range(0, 3), 1, 1, ROCK_LO);
  }
  AlongLine(cr, y0, y1, 7, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 8, 1, WithAlpha(pal::BLACK, 0.3));
}

void RockLeft(cairo_t* cr, double top) {
  Band(cr, 0, top, 1, T - top, EDGE_DARK);
  for (double y = top; y < T; y += 4) Band(cr, 1, y, y == top || int(y) % 8 ? 2 : 3, 3, ROCK_HI);
}

void RockRight(cairo_t* cr, double top) {
  Band(cr, T - 1, top, 1, T - top, EDGE_DARK);
  for (double y = top; y < T; y += 4) Band(cr, int(y) % 8 ? T - 4 : T - 5, y, 3, 3, ROCK_LO);
}

// A steel cross-beam holds up the rock of a tunnel roof.
void RockUnder(cairo_t* cr) {
  Band(cr, 0, T - 7, T, 6, PROP);
  Band(cr, 0, T - 7, T, 1, Hex(0x9AA3AD));
  Band(cr, 0, T - 2, T, 1, Hex(0x3A4048));
  Band(cr, 0, T - 1, T, 1, EDGE_DARK);
  Rivet(cr, 8, T - 4, 1);
  Rivet(cr, 24, T - 4, 1);
}

// A lone column of rock is a steel prop: an H-beam wedged between floor and roof.
void RockPillar(cairo_t* cr, bool top) {
  Band(cr, 9, 0, 14, T, Hex(0x4A515B));
  Band(cr, 6, 0, 4, T, PROP);
  Band(cr, 22, 0, 4, T, Hex(0x4A515B));
  Band(cr, 6, 0, 1, T, Hex(0x9AA3AD));
  Band(cr, 5, 0, 1, T, EDGE_DARK);
  Band(cr, 26, 0, 1, T, EDGE_DARK);
  for (double y = 6; y < T; y += 12) Rivet(cr, 16, y, 1.2);
  if (top) {
    Band(cr, 3, 0, 26, 7, Hex(0x84745F));
    Band(cr, 3, 0, 26, 2, Hex(0xA8987F));
    cairo_rectangle(cr, 3, 0, 26, 7);
    SetColor(cr, EDGE_DARK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// --- cast iron: the press works ------------------------------------------------------

const Color IRON = Hex(0x4C4540);
const Color IRON_HI = Hex(0x645C55);
const Color IRON_LO = Hex(0x2A2522);
const Color EMBER = Hex(0xD8562A);

// A seam of the casting still glowing from the furnace: dim, thin and straight, so it never
// reads as a shot.
void Seam(cairo_t* cr, double x0, double y0, double x1, double y1) {
  Line(cr, x0, y0, x1, y1, WithAlpha(EMBER, 0.35), 3);
  Line(cr, x0, y0, x1, y1, EMBER, 1);
}

void IronBody(cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, IRON);
  Band(cr, 0, 0, T, 1, IRON_HI);
  Band(cr, 0, 0, 1, T, IRON_HI);
  Band(cr, 0, T - 1, T, 1, IRON_LO);
  Band(cr, T - 1, 0, 1, T, IRON_LO);
  Rng rng(uint64_t(variant) * 311 + 29);
  for (int i = 0; i < 10; ++i) {  // soot
    Disc(cr, rng.Range(3, 29), rng.Range(3, 29), rng.Range(1, 2.5), WithAlpha(IRON_LO, 0.7));
  }
  for (double x : {5.0, 27.0}) Disc(cr, x, 12, 1.6, IRON_HI);  // casting bolts
  // The courses of the casting meet along the cells' lower edges: a dim warm line that runs
  // level through the whole mass.
  Line(cr, 0, T - 1.5, T, T - 1.5, WithAlpha(EMBER, 0.12), 3);
  Line(cr, 0, T - 1.5, T, T - 1.5, WithAlpha(EMBER, 0.4), 1);
}

void IronTop(cairo_t* cr, double y0, double y1) {
  AlongLine(cr, y0, y1, 0, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 1, 2, Hex(0x9A8A7A));
  AlongLine(cr, y0, y1, 3, 4, Hex(0x5A524B));
  for (double x = 2; x < T; x += 6) {  // raised tread of the floor plate
    Band(cr, x, LineY(y0, y1, x) + 4, 3, 1, Hex(0x7A6E63));
  }
  AlongLine(cr, y0, y1, 7, 1, EDGE_DARK);
  AlongLine(cr, y0, y1, 8, 1, WithAlpha(EMBER, 0.4));  // the heat of the hall under the plate
}

void IronLeft(cairo_t* cr, double top) {
  Band(cr, 0, top, 1, T - top, EDGE_DARK);
  Band(cr, 1, top, 2, T - top, Hex(0x5A524B));
}

void IronRight(cairo_t* cr, double top) {
  Band(cr, T - 1, top, 1, T - top, EDGE_DARK);
  Band(cr, T - 4, top, 3, T - top, IRON_LO);
}

void IronUnder(cairo_t* cr) {
  Band(cr, 0, T - 4, T, 3, IRON_LO);
  Band(cr, 0, T - 1, T, 1, EDGE_DARK);
  Seam(cr, 2, T - 5, T - 2, T - 5);
}

void IronPillar(cairo_t* cr, bool top) {
  Band(cr, 7, 0, 18, T, IRON);
  Band(cr, 7, 0, 3, T, IRON_HI);
  Band(cr, 22, 0, 3, T, IRON_LO);
  Band(cr, 6, 0, 1, T, EDGE_DARK);
  Band(cr, 25, 0, 1, T, EDGE_DARK);
  Seam(cr, 16, 4, 16, T - 4);
  if (top) PillarCap(cr, Hex(0x5A524B), Hex(0x9A8A7A));
}

// --- one table for all materials -----------------------------------------------------

struct Material {
  void (*body)(cairo_t*, int variant);
  void (*top)(cairo_t*, double y0, double y1);
  void (*left)(cairo_t*, double top);
  void (*right)(cairo_t*, double top);
  void (*under)(cairo_t*);
  void (*pillar)(cairo_t*, bool top);
  Color ceilingLip;  // the shaded underside along a ceiling slope
};

const Material MATERIALS[GROUND_MATERIALS] = {
    {SteelBody, SteelTop, SteelLeft, SteelRight, SteelUnder, SteelPillar, Hex(0x25292F)},
    {ConcreteBody, ConcreteTop, ConcreteLeft, ConcreteRight, ConcreteUnder, ConcretePillar, Hex(0x34322E)},
    {RockBody, RockTop, RockLeft, RockRight, RockUnder, RockPillar, ROCK_LO},
    {IronBody, IronTop, IronLeft, IronRight, IronUnder, IronPillar, IRON_LO},
};

// The base's materials as faces.
class BaseFaces : public GroundFaces {
 public:
  explicit BaseFaces(const Material& m) : m_(m) {}
  void Body(cairo_t* cr, int variant) const override { m_.body(cr, variant); }
  void Top(cairo_t* cr, double y0, double y1) const override { m_.top(cr, y0, y1); }
  void Left(cairo_t* cr, double top) const override { m_.left(cr, top); }
  void Right(cairo_t* cr, double top) const override { m_.right(cr, top); }
  void Under(cairo_t* cr) const override { m_.under(cr); }
  void Pillar(cairo_t* cr, bool top) const override { m_.pillar(cr, top); }
  Color CeilingLip() const override { return m_.ceilingLip; }
  Color Outline() const override { return EDGE_DARK; }

 private:
  const Material& m_;
};

void Block(const GroundFaces& m, cairo_t* cr, bool top, bool left, bool right, bool bottom, int variant) {
  m.Body(cr, variant);
  double faceTop = top ? 8 : 0;
  if (left) m.Left(cr, faceTop);
  if (right) m.Right(cr, faceTop);
  if (bottom) m.Under(cr);
  if (top) m.Top(cr, 0, 0);
  if (top && left) Band(cr, 0, 0, 1, 9, m.Outline());
  if (top && right) Band(cr, T - 1, 0, 1, 9, m.Outline());
}

void FloorSlope(const GroundFaces& m, cairo_t* cr, ShapeLine l) {
  cairo_save(cr);
  Polygon(cr, {{0, l.left}, {T, l.right}, {T, T}, {0, T}});
  cairo_clip(cr);
  m.Body(cr, 0);
  cairo_restore(cr);
  m.Top(cr, l.left, l.right);
}

void CeilingSlope(const GroundFaces& m, cairo_t* cr, ShapeLine l) {
  cairo_save(cr);
  Polygon(cr, {{0, 0}, {T, 0}, {T, l.right}, {0, l.left}});
  cairo_clip(cr);
  m.Body(cr, 0);
  cairo_restore(cr);
  Polygon(cr, {{0, l.left - 4}, {T, l.right - 4}, {T, l.right}, {0, l.left}});
  SetColor(cr, m.CeilingLip());
  cairo_fill(cr);
  Line(cr, 0, l.left - 0.5, T, l.right - 0.5, m.Outline(), 1.2);
}

const ShapeLine FLOOR_LINES[16] = {
    {0, 0}, {0, 0}, {32, 0}, {0, 32}, {32, 16}, {16, 0}, {0, 16}, {16, 32},
    {32, 24}, {24, 16}, {16, 8}, {8, 0}, {0, 8}, {8, 16}, {16, 24}, {24, 32},
};
const ShapeLine CEILING_LINES[14] = {  // codes 18..31
    {0, 32}, {32, 0}, {0, 16}, {16, 32}, {32, 16}, {16, 0}, {0, 8},
    {8, 16}, {16, 24}, {24, 32}, {32, 24}, {24, 16}, {16, 8}, {8, 0},
};

// Open sides (top, left, right, bottom) of the solid tiles 0..8 in the layout's order.
const bool SOLID_OPEN[9][4] = {
    {true, false, false, false}, {false, false, false, false}, {true, true, false, false},
    {true, false, true, false},  {false, true, false, false},  {false, false, true, false},
    {false, false, false, true}, {false, true, false, true},   {false, false, true, true},
};

}  // namespace

ShapeLine FloorLine(int code) { return FLOOR_LINES[code >= 32 ? code - 32 : code]; }
ShapeLine CeilingLine(int code) { return CEILING_LINES[code - 18]; }

void GroundShapeTile(cairo_t* cr, const GroundFaces& m, int offset) {
  if (offset < 9) {
    const bool* o = SOLID_OPEN[offset];
    Block(m, cr, o[0], o[1], o[2], o[3], 0);
  } else if (offset < 11) {
    m.Pillar(cr, offset == 9);
  } else if (offset >= 18 && offset < 32) {
    FloorSlope(m, cr, FloorLine(offset - 16));
  } else if (offset >= 34 && offset < 48) {
    CeilingSlope(m, cr, CeilingLine(offset - 16));
  }
}

void GroundTile(cairo_t* cr, GroundMaterial material, int offset) {
  GroundShapeTile(cr, BaseFaces(MATERIALS[material]), offset);
}

void SteelFill(cairo_t* cr, int variant) { SteelBody(cr, variant); }

void SteelBlock(cairo_t* cr, bool top, bool left, bool right, bool bottom, int variant) {
  Block(BaseFaces(MATERIALS[GROUND_STEEL]), cr, top, left, right, bottom, variant);
}

}  // namespace gfx
