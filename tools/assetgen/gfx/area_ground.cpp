// The ground of Lowmarch, the armada and the fortress. Each area's four materials are one
// row of a table: which body, walking surface and underside it has and in which colours.
// Every body is laid out so its joints fall on the cell edges or run level across them,
// so any arrangement of cells joins.
#include "gfx/area_ground.h"

#include <cmath>

#include "gfx/paint.h"

namespace gfx {

namespace {

constexpr double T = TILE;

// PLATE: plates streaked with rust; PANEL: the clean painted panels of a ship.
enum class Body { PLATE, PANEL, DECK, BRICK, RUBBLE, RIBBED, MASONRY, STRATA };
enum class Top { TREAD, ASPHALT, GRAVEL, RAILS, STRIPE, FLAGS };
enum class Under { LIP, REBAR, BEAM, KEEL, SEAM };

struct Spec {
  Body body;
  Top top;
  Under under;
  Color base, hi, lo;   // the body and its lit and shaded edges
  Color rim, surface;   // the bright rim and the band of the walking surface
  Color mark;           // rust, paint or glow: what sets the material apart
  Color outline;
};

const Color CITY_LINE = Hex(0x121626);
const Color SHIP_LINE = Hex(0x1A1E26);
const Color FORT_LINE = Hex(0x120C1C);
const Color CYAN = Hex(0x3FC8E8);
const Color SIGNAL = Hex(0xE8503D);
const Color ACID = Hex(0x9BE83D);

// [area][material]: steel, concrete, rock, iron.
const Spec SPECS[4][GROUND_MATERIALS] = {
    {
        // Lowmarch: the steel of collapsed overpasses streaked with rust, cracked asphalt
        // on brick, heaps of broken concrete, the rusted rails of the transit lines.
        {Body::PLATE, Top::TREAD, Under::LIP, Hex(0x46506A), Hex(0x6C7892), Hex(0x262C3E), Hex(0xBCC8DA),
         Hex(0x7A869E), Hex(0x8A4E34), CITY_LINE},
        {Body::BRICK, Top::ASPHALT, Under::REBAR, Hex(0x5E4444), Hex(0x80605A), Hex(0x34262A), Hex(0x8C929E),
         Hex(0x3C414C), Hex(0xD8D0A8), CITY_LINE},
        {Body::RUBBLE, Top::GRAVEL, Under::BEAM, Hex(0x4C5262), Hex(0x6E7688), Hex(0x2C3040), Hex(0xA4AABA),
         Hex(0x767E90), Hex(0x8A5636), CITY_LINE},
        {Body::RIBBED, Top::RAILS, Under::KEEL, Hex(0x523C36), Hex(0x745446), Hex(0x2C201E), Hex(0xC0B8B0),
         Hex(0x4A3A34), Hex(0x9A5A34), CITY_LINE},
    },
    {
        // The armada: riveted deck plate with its painted edge, the hangar deck with its
        // landing stripes, slabs of armour, the dark ribbed iron of the hulls.
        {Body::DECK, Top::TREAD, Under::LIP, Hex(0x5E6878), Hex(0x8690A0), Hex(0x3A4250), Hex(0xE6EAF0),
         Hex(0x98A2B0), SIGNAL, SHIP_LINE},
        {Body::PANEL, Top::STRIPE, Under::BEAM, Hex(0x6C7482), Hex(0x909AA8), Hex(0x444C58), Hex(0xEEF0F4),
         Hex(0x8E96A4), SIGNAL, SHIP_LINE},
        {Body::MASONRY, Top::TREAD, Under::KEEL, Hex(0x5C6474), Hex(0x808A9A), Hex(0x363C48), Hex(0xD0D6E0),
         Hex(0x8A94A4), SIGNAL, SHIP_LINE},
        {Body::RIBBED, Top::TREAD, Under::KEEL, Hex(0x3E4450), Hex(0x5C6472), Hex(0x22262E), Hex(0xB0B8C4),
         Hex(0x5A6270), SIGNAL, SHIP_LINE},
    },
    {
        // The fortress: black-violet armour plate, dressed stone of its walls, the dark
        // stone of the mountain, the iron of the machine halls with its green seams.
        {Body::DECK, Top::TREAD, Under::SEAM, Hex(0x3C3450), Hex(0x5C5074), Hex(0x201A2C), Hex(0xB0A4C8),
         Hex(0x6A5E84), ACID, FORT_LINE},
        {Body::MASONRY, Top::FLAGS, Under::LIP, Hex(0x4A4458), Hex(0x6C647C), Hex(0x2A2436), Hex(0xA8A0B8),
         Hex(0x6E6680), ACID, FORT_LINE},
        {Body::STRATA, Top::GRAVEL, Under::BEAM, Hex(0x3A3442), Hex(0x5A5264), Hex(0x201C28), Hex(0x9A90A8),
         Hex(0x665C72), Hex(0x6E7781), FORT_LINE},
        {Body::RIBBED, Top::TREAD, Under::SEAM, Hex(0x2E2A36), Hex(0x4A4454), Hex(0x18141E), Hex(0x9A92A8),
         Hex(0x4C4658), ACID, FORT_LINE},
    },
    {
        // The last ships by night: the armada's deck plate, hangar deck, armour and hull
        // iron under the violet sky, their running lights green with the assault's signal.
        {Body::DECK, Top::TREAD, Under::KEEL, Hex(0x4C4C64), Hex(0x70708C), Hex(0x2A2A3C), Hex(0xC8C8DC),
         Hex(0x7C7C96), ACID, FORT_LINE},
        {Body::PANEL, Top::STRIPE, Under::BEAM, Hex(0x5A5A72), Hex(0x7E7E98), Hex(0x34344A), Hex(0xD4D4E4),
         Hex(0x72728C), ACID, FORT_LINE},
        {Body::MASONRY, Top::TREAD, Under::KEEL, Hex(0x404056), Hex(0x62627A), Hex(0x242436), Hex(0xB0B0C8),
         Hex(0x66667E), ACID, FORT_LINE},
        {Body::RIBBED, Top::TREAD, Under::KEEL, Hex(0x2E2E40), Hex(0x4A4A5E), Hex(0x1A1A28), Hex(0xA0A0B8),
         Hex(0x4A4A60), ACID, FORT_LINE},
    },
};

const Spec& SpecOf(Area area, GroundMaterial m) { return SPECS[int(area)][m]; }

// --- bodies --------------------------------------------------------------------------

void Bevel(cairo_t* cr, const Spec& s) {
  Band(cr, 0, 0, T, 1, s.hi);
  Band(cr, 0, 0, 1, T, s.hi);
  Band(cr, 0, T - 1, T, 1, s.lo);
  Band(cr, T - 1, 0, 1, T, s.lo);
}

void Plate(const Spec& s, cairo_t* cr, int variant, bool deck, bool rust) {
  Band(cr, 0, 0, T, T, s.base);
  Bevel(cr, s);
  if (deck) {  // the raised diamonds of a deck plate
    for (double y = 4; y < T - 2; y += 6) {
      for (double x = (int(y) / 6) % 2 ? 4 : 7; x < T - 2; x += 6) {
        Line(cr, x - 1, y + 1, x + 1, y - 1, WithAlpha(s.hi, 0.6), 1);
      }
    }
  } else if (!rust) {
    Band(cr, 0, 15, T, 1, WithAlpha(s.lo, 0.6));  // the joint of two panels
    Band(cr, 0, 16, T, 1, WithAlpha(s.hi, 0.4));
  } else {
    Rng rng(uint64_t(variant) * 977 + 41);
    for (int i = 0; i < 4; ++i) {  // rust running down from the joints
      double x = rng.Range(4, 27);
      Band(cr, x, 1, 1.5, rng.Range(5, 14), WithAlpha(s.mark, 0.35));
    }
  }
  for (double x : {3.5, 28.5}) {
    for (double y : {3.5, 28.5}) {
      Disc(cr, x + 0.5, y + 0.5, 1.3, s.lo);
      Disc(cr, x, y, 1.0, s.hi);
    }
  }
  if (variant == 1) Band(cr, 1, 15, T - 2, 1, s.lo);
}

// Courses of brick in a running bond, two courses to a joint every 8 pixels.
void Brick(const Spec& s, cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, s.base);
  Rng rng(uint64_t(variant) * 131 + 17);
  for (int row = 0; row < 4; ++row) {
    double y = row * 8;
    Band(cr, 0, y + 7, T, 1, s.lo);
    Band(cr, 0, y, T, 1, WithAlpha(s.hi, 0.5));
    for (double x = row % 2 ? 0 : 8; x < T; x += 16) {
      Band(cr, x, y, 1, 7, s.lo);
      if (rng.Uniform() < 0.3) Band(cr, x + 2, y + 1, 12, 5, WithAlpha(Darken(s.base, 0.3), 0.5));  // a soot-stained brick
    }
  }
  if (variant == 1) {  // a crack through the courses
    cairo_move_to(cr, 6, 2);
    cairo_line_to(cr, 12, 11);
    cairo_line_to(cr, 10, 19);
    cairo_line_to(cr, 17, 28);
    SetColor(cr, Darken(s.lo, 0.3));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// Broken slabs heaped together: chunks in greys with the rebar showing.
void Rubble(const Spec& s, cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, s.lo);
  Rng rng(uint64_t(variant) * 57 + 9);
  const Point CHUNKS[] = {{0, 0}, {16, 2}, {6, 14}, {20, 17}, {-4, 22}, {10, 25}, {26, 28}};
  for (const Point& c : CHUNKS) {
    double w = rng.Range(12, 18), h = rng.Range(8, 12);
    Polygon(cr, {{c.x, c.y + 2}, {c.x + w * 0.3, c.y}, {c.x + w, c.y + 1}, {c.x + w, c.y + h - 2},
                 {c.x + w * 0.6, c.y + h}, {c.x, c.y + h}});
    SetColor(cr, Mix(s.base, s.hi, rng.Range(0, 0.4)));
    cairo_fill(cr);
    Band(cr, c.x + 1, c.y + 1, w * 0.6, 1, WithAlpha(s.hi, 0.8));
  }
  Band(cr, 14, 12, 5, 1, s.mark);
}

// Ribs of a hull or a rail bed: upright members every 8 pixels with bolts.
void Ribbed(const Spec& s, cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, s.base);
  for (double x = 0; x < T; x += 8) {
    Band(cr, x, 0, 2, T, s.hi);
    Band(cr, x + 6, 0, 2, T, s.lo);
    for (double y = 6; y < T; y += 12) Disc(cr, x + 4, y, 0.9, s.hi);
  }
  Band(cr, 0, 15, T, 2, s.lo);  // the stringer across the ribs
  Line(cr, 0, 15.5, T, 15.5, WithAlpha(s.mark, 0.5), 1);
  if (variant == 1) Band(cr, 0, 0, T, 1, WithAlpha(s.mark, 0.6));
}

// Dressed stone blocks, two courses to a cell, the joints staggered by half a block.
void Masonry(const Spec& s, cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, s.base);
  for (double y : {0.0, 16.0}) {
    double x = y == 0 ? 0 : 16;
    Band(cr, 0, y, T, 1, s.hi);
    Band(cr, 0, y + 14, T, 2, s.lo);
    Band(cr, x, y, 1, 14, s.hi);
    Band(cr, x == 0 ? T - 2 : x - 2, y, 2, 14, s.lo);
  }
  Rng rng(uint64_t(variant) * 71 + 5);
  for (int i = 0; i < 12; ++i) Band(cr, rng.Range(2, 29), rng.Range(2, 29), 1, 1, WithAlpha(s.lo, 0.7));
  if (variant == 1) {
    Line(cr, 4, 3, 11, 12, s.lo, 1);
    Line(cr, 11, 12, 9, 20, s.lo, 1);
  }
}

// Layers of stone running level through the cells, waving once per cell.
void Strata(const Spec& s, cairo_t* cr, int variant) {
  Band(cr, 0, 0, T, T, s.base);
  const double LAYERS[][2] = {{5, 4}, {14, 3}, {23, 5}};
  for (const auto& l : LAYERS) {
    cairo_move_to(cr, 0, l[0]);
    for (double x = 0; x <= T; x += 2) cairo_line_to(cr, x, l[0] + std::sin(x / T * 2 * M_PI) * 1.5);
    for (double x = T; x >= 0; x -= 2) cairo_line_to(cr, x, l[0] + l[1] + std::sin(x / T * 2 * M_PI + 1));
    cairo_close_path(cr);
    SetColor(cr, s.lo);
    cairo_fill(cr);
  }
  Rng rng(uint64_t(variant) * 23 + 1);
  for (int i = 0; i < 7; ++i) {  // quartz glints in the dark stone, lit on their upper left
    double x = rng.Range(3, 29), y = rng.Range(3, 29);
    Band(cr, x, y, 2, 1, s.hi);
    Band(cr, x, y + 1, 2, 1, s.lo);
  }
}

void DrawBody(const Spec& s, cairo_t* cr, int variant) {
  switch (s.body) {
    case Body::PLATE: Plate(s, cr, variant, false, true); break;
    case Body::PANEL: Plate(s, cr, variant, false, false); break;
    case Body::DECK: Plate(s, cr, variant, true, false); break;
    case Body::BRICK: Brick(s, cr, variant); break;
    case Body::RUBBLE: Rubble(s, cr, variant); break;
    case Body::RIBBED: Ribbed(s, cr, variant); break;
    case Body::MASONRY: Masonry(s, cr, variant); break;
    case Body::STRATA: Strata(s, cr, variant); break;
  }
}

// --- the walking surface ---------------------------------------------------------------

void AlongLine(cairo_t* cr, double y0, double y1, double off, double thick, Color c) {
  Polygon(cr, {{0, y0 + off}, {T, y1 + off}, {T, y1 + off + thick}, {0, y0 + off + thick}});
  SetColor(cr, c);
  cairo_fill(cr);
}

double LineY(double y0, double y1, double x) { return y0 + (y1 - y0) * (x / T); }

void DrawTop(const Spec& s, cairo_t* cr, double y0, double y1) {
  AlongLine(cr, y0, y1, 0, 1, s.outline);
  AlongLine(cr, y0, y1, 1, 2, s.rim);
  AlongLine(cr, y0, y1, 3, 4, s.surface);
  switch (s.top) {
    case Top::TREAD:
      for (double x = 2; x < T; x += 4) Band(cr, x, LineY(y0, y1, x) + 4, 2, 2, Darken(s.surface, 0.4));
      break;
    case Top::ASPHALT:  // worn lane paint on cracked asphalt
      for (double x = 2; x < T; x += 16) Band(cr, x, LineY(y0, y1, x) + 4.5, 8, 1.5, WithAlpha(s.mark, 0.8));
      Line(cr, 21, LineY(y0, y1, 21) + 3, 25, LineY(y0, y1, 25) + 7, Darken(s.surface, 0.5), 1);
      break;
    case Top::GRAVEL: {
      Rng rng(uint64_t(y0 * 40 + y1) + 11);
      for (double x = 1; x < T; x += 3) {
        Band(cr, x + rng.Range(0, 1), LineY(y0, y1, x) + 3 + rng.Range(0, 3), 1, 1, s.lo);
      }
      break;
    }
    case Top::RAILS:  // sleepers under a rail head that catches the light
      for (double x = 1; x < T; x += 8) Band(cr, x, LineY(y0, y1, x) + 3, 5, 4, Darken(s.mark, 0.35));
      AlongLine(cr, y0, y1, 1, 1, Lighten(s.rim, 0.3));
      break;
    case Top::STRIPE:  // the landing stripe painted along the deck's edge
      AlongLine(cr, y0, y1, 4, 2, s.mark);
      break;
    case Top::FLAGS:
      for (double x = 0; x < T; x += 16) Band(cr, x + 15, LineY(y0, y1, x + 15) + 3, 1, 4, s.lo);
      break;
  }
  AlongLine(cr, y0, y1, 7, 1, s.outline);
  AlongLine(cr, y0, y1, 8, 1, WithAlpha(pal::BLACK, 0.3));
}

// --- sides, underside, pillar ---------------------------------------------------------------

void DrawLeft(const Spec& s, cairo_t* cr, double top) {
  Band(cr, 0, top, 1, T - top, s.outline);
  Band(cr, 1, top, 2, T - top, s.hi);
}

void DrawRight(const Spec& s, cairo_t* cr, double top) {
  Band(cr, T - 1, top, 1, T - top, s.outline);
  Band(cr, T - 4, top, 3, T - top, s.lo);
}

void DrawUnder(const Spec& s, cairo_t* cr) {
  switch (s.under) {
    case Under::LIP:
      Band(cr, 0, T - 4, T, 3, Darken(s.lo, 0.2));
      for (double x = 3; x < T; x += 8) Band(cr, x, T - 4, 3, 2, WithAlpha(s.mark, 0.7));
      break;
    case Under::REBAR:
      Band(cr, 0, T - 4, T, 3, Darken(s.lo, 0.2));
      for (double x = 5; x < T; x += 11) Band(cr, x, T - 4, 1, 4, Hex(0x8A5636));
      break;
    case Under::BEAM:  // a beam holding the mass above
      Band(cr, 0, T - 7, T, 6, Mix(s.lo, s.hi, 0.5));
      Band(cr, 0, T - 7, T, 1, s.hi);
      Band(cr, 0, T - 2, T, 1, s.lo);
      Rivet(cr, 8, T - 4, 1);
      Rivet(cr, 24, T - 4, 1);
      break;
    case Under::KEEL:  // the keel plate with a running light
      Band(cr, 0, T - 5, T, 4, Darken(s.lo, 0.3));
      Band(cr, 0, T - 5, T, 1, s.lo);
      Disc(cr, 16, T - 3, 1.2, s.mark);
      break;
    case Under::SEAM:  // a glowing seam where the plates meet
      Band(cr, 0, T - 4, T, 3, Darken(s.lo, 0.2));
      Line(cr, 2, T - 5, T - 2, T - 5, WithAlpha(s.mark, 0.35), 3);
      Line(cr, 2, T - 5, T - 2, T - 5, s.mark, 1);
      break;
  }
  Band(cr, 0, T - 1, T, 1, s.outline);
}

void DrawPillar(const Spec& s, cairo_t* cr, bool top) {
  Band(cr, 7, 0, 18, T, s.base);
  Band(cr, 7, 0, 3, T, s.hi);
  Band(cr, 22, 0, 3, T, s.lo);
  Band(cr, 6, 0, 1, T, s.outline);
  Band(cr, 25, 0, 1, T, s.outline);
  Band(cr, 10, 15, 12, 1, s.lo);
  if (top) {
    Band(cr, 4, 0, 24, 8, s.surface);
    Band(cr, 4, 0, 24, 2, s.rim);
    cairo_rectangle(cr, 4, 0, 24, 8);
    SetColor(cr, s.outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

class AreaFaces : public GroundFaces {
 public:
  explicit AreaFaces(const Spec& s) : s_(s) {}
  void Body(cairo_t* cr, int variant) const override { DrawBody(s_, cr, variant); }
  void Top(cairo_t* cr, double y0, double y1) const override { DrawTop(s_, cr, y0, y1); }
  void Left(cairo_t* cr, double top) const override { DrawLeft(s_, cr, top); }
  void Right(cairo_t* cr, double top) const override { DrawRight(s_, cr, top); }
  void Under(cairo_t* cr) const override { DrawUnder(s_, cr); }
  void Pillar(cairo_t* cr, bool top) const override { DrawPillar(s_, cr, top); }
  Color CeilingLip() const override { return Darken(s_.lo, 0.2); }
  Color Outline() const override { return s_.outline; }

 private:
  const Spec& s_;
};

}  // namespace

void AreaGroundTile(cairo_t* cr, Area area, GroundMaterial material, int offset) {
  GroundShapeTile(cr, AreaFaces(SpecOf(area, material)), offset);
}

void AreaGroundBody(cairo_t* cr, Area area, GroundMaterial material, int variant) {
  DrawBody(SpecOf(area, material), cr, variant);
}

void AreaGroundTop(cairo_t* cr, Area area, GroundMaterial material) {
  DrawTop(SpecOf(area, material), cr, 0, 0);
}

}  // namespace gfx
