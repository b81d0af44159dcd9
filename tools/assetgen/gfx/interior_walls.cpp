// The interior walls (haikei.bmp) of the halls, works and shafts, seen through the open
// space behind everything of the playing layer. Each ground material has its walls (steel
// panels, rock, cast iron, concrete) and every wall stays darker and flatter than the ground
// in front of it; signs are painted in a dull hazard colour, lights are small and dim.
#include <cmath>
#include <string>

#include "gfx/dressing.h"
#include "gfx/paint.h"

namespace gfx {

namespace {

constexpr double T = 32;

const Color WALL = Hex(0x262B33);
const Color WALL_HI = Hex(0x323843);
const Color WALL_LO = Hex(0x1A1E24);
const Color PAINT = Darken(pal::HAZARD, 0.5);
const Color ROCK_WALL = Hex(0x2D2823);
const Color IRON_WALL = Hex(0x1F1D1B);
const Color CONCRETE_WALL = Hex(0x34322E);
const Color EMBER = Hex(0xD8562A);

// Fills the cell, then adds one-pixel bevels: the top and left edges are lightened and the bottom
// and right edges darkened, so neighbouring panels meet at a visible seam. The right edge is drawn
// last, so the bottom-right pixel takes the 0.25 darkening.
void WallPanel(cairo_t* cr, Color c) {
  Band(cr, 0, 0, T, T, c);
  Band(cr, 0, 0, T, 1, Lighten(c, 0.07));
  Band(cr, 0, 0, 1, T, Lighten(c, 0.05));
  Band(cr, 0, T - 1, T, 1, Darken(c, 0.3));
  Band(cr, T - 1, 0, 1, T, Darken(c, 0.25));
}

// Measures the text so it is centred on x 16, and puts the baseline at 16 + size * 0.36 so the
// glyphs sit near the middle of the cell; at size 20 the baseline is at y 23.2. The centre is
// fixed at 16 rather than taken from T.
void Stencil(cairo_t* cr, const std::string& text, double size) {
  // Clears any leftover path so the fill covers only the glyphs.
  cairo_new_path(cr);
  double w = TextWidth(cr, Face::SANS_BOLD, size, text);
  TextPath(cr, Face::SANS_BOLD, size, 16 - w / 2, 16 + size * 0.36, text);
  SetColor(cr, PAINT);
  cairo_fill(cr);
}

// Rock strata run level at fixed heights, so the wall continues across its cells.
void RockWall(cairo_t* cr, bool strata) {
  Band(cr, 0, 0, T, T, ROCK_WALL);
  // Three strata at y 7, 19 and 27; the bold variant only widens the stroke.
  for (double y : {7.0, 19.0, 27.0}) {
    cairo_move_to(cr, 0, y);
    // The wave spans one full sine period across the cell (x / T * 2π), so it starts and ends at
    // the same height, and neighbouring cells meet without a step. With a step of 4 it has nine
    // points and an amplitude of 1.2 px.
    for (double x = 0; x <= T; x += 4) cairo_line_to(cr, x, y + std::sin(x / T * 2 * M_PI) * 1.2);
    SetColor(cr, Darken(ROCK_WALL, 0.3));
    cairo_set_line_width(cr, strata ? 3 : 1);
    cairo_stroke(cr);
  }
  // A fixed seed gives the same specks on every run, and the two variants get different seeds so
  // their specks differ.
  Rng rng(strata ? 11 : 5);
  for (int i = 0; i < 6; ++i) Band(cr, rng.Range(2, 29), rng.Range(2, 29), 2, 1, Lighten(ROCK_WALL, 0.06));
}

void IronWall(cairo_t* cr) {
  WallPanel(cr, IRON_WALL);
  // Only the two top corners get rivets, unlike the four of wall tile 1.
  for (double x : {4.0, 28.0}) Disc(cr, x, 4, 1.1, Lighten(IRON_WALL, 0.1));
}

void Chasm(cairo_t* cr) {
  // Near-black fill with faint vertical streaks. The streak at x 18 is darker than the others,
  // which breaks up the even spacing.
  Band(cr, 0, 0, T, T, Hex(0x0B0C0E));
  for (double x : {5.0, 13.0, 22.0, 28.0}) Band(cr, x, 0, 1, T, Hex(0x15171A));
  Band(cr, 18, 0, 1, T, Hex(0x101114));
}

}  // namespace

// Indices 18..33 are handled before the switch. Any index that is neither in those ranges nor a
// case of the switch falls to the default and leaves the cell undrawn.
void WallTile(cairo_t* cr, int index) {
  if (index >= 18 && index < 28) {  // painted numbers 0..9
    WallPanel(cr, WALL);
    // Maps the index to a digit, e.g. index 21 gives '0' + 3 = '3'.
    Stencil(cr, std::string(1, char('0' + index - 18)), 20);
    return;
  }
  if (index >= 28 && index < 34) {  // painted letters A..F of the area codes
    WallPanel(cr, WALL);
    // For example, index 30 gives 'A' + 2 = 'C'.
    Stencil(cr, std::string(1, char('A' + index - 28)), 20);
    return;
  }
  switch (index) {
    case 0: WallPanel(cr, WALL); break;
    case 1:
      WallPanel(cr, WALL);
      for (double x : {4.0, 28.0}) {
        for (double y : {4.0, 28.0}) Disc(cr, x, y, 1.1, WALL_HI);
      }
      break;
    case 2: WallPanel(cr, WALL_LO); break;
    case 3:
      WallPanel(cr, WALL);
      // Slots at y 8, 12, 16, 20 and 24, five in all, each 2 px tall.
      for (double y = 8; y < 25; y += 4) Band(cr, 6, y, 20, 2, WALL_LO);
      break;
    case 4:
      WallPanel(cr, WALL);
      Band(cr, 8, 8, 16, 12, Hex(0x11151A));
      Band(cr, 9, 9, 14, 10, Hex(0x8A6A3A));
      Band(cr, 9, 9, 14, 3, Hex(0xB08A4A));
      break;
    case 5:
      WallPanel(cr, WALL);
      HazardStripes(cr, 0, 12, T, 8, 6, Darken(pal::HAZARD, 0.45), WALL_LO);
      break;
    case 6:
      WallPanel(cr, WALL);
      // A horizontal girder 10 px tall (y 11..21) with a 2 px highlight on its top edge and a 2 px
      // shadow on its bottom edge. Case 7 draws the same girder upright.
      Band(cr, 0, 11, T, 10, WALL_HI);
      Band(cr, 0, 11, T, 2, Hex(0x424955));
      Band(cr, 0, 19, T, 2, WALL_LO);
      break;
    case 7:
      WallPanel(cr, WALL);
      Band(cr, 11, 0, 10, T, WALL_HI);
      Band(cr, 11, 0, 2, T, Hex(0x424955));
      Band(cr, 19, 0, 2, T, WALL_LO);
      break;
    case 8:
      WallPanel(cr, WALL);
      // Cases 8 to 11 put a ledge on one edge: a lighter band at the top or left with a shadow
      // line inside it, and a darker band at the bottom or right with a highlight line.
      Band(cr, 0, 0, T, 7, Hex(0x39404B));
      Band(cr, 0, 7, T, 2, WALL_LO);
      break;
    case 9:
      WallPanel(cr, WALL);
      Band(cr, 0, T - 8, T, 8, Hex(0x1E2228));
      Band(cr, 0, T - 8, T, 1, WALL_HI);
      break;
    case 10:
      WallPanel(cr, WALL);
      Band(cr, 0, 0, 7, T, Hex(0x39404B));
      Band(cr, 7, 0, 2, T, WALL_LO);
      break;
    case 11:
      WallPanel(cr, WALL);
      Band(cr, T - 7, 0, 7, T, Hex(0x1E2228));
      Band(cr, T - 9, 0, 2, T, WALL_HI);
      break;
    case 12:
      WallPanel(cr, WALL);
      // The glow goes down first so the lamp body is painted over its bright centre.
      Glow(cr, 16, 6, 14, WithAlpha(Hex(0xFFE0A0), 0.35));
      Band(cr, 9, 3, 14, 4, Hex(0xFFE8B8));
      break;
    case 13: {
      WallPanel(cr, WALL);
      cairo_new_path(cr);
      // Unlike Stencil, this text is placed at a fixed position without measuring its width.
      TextPath(cr, Face::SANS_BOLD, 16, 6, 23, "01");
      SetColor(cr, Darken(pal::HAZARD, 0.35));
      cairo_fill(cr);
      break;
    }
    case 14:
      WallPanel(cr, WALL);
      // Starting at d = -T lets lines that enter from the left edge also cover the lower-left
      // triangle. The steps from -32 to 28 give 13 diagonals.
      for (double d = -T; d < T; d += 5) Line(cr, d, 0, d + T, T, WALL_LO, 1);
      break;
    case 15:
      WallPanel(cr, WALL);
      for (double x : {9.0, 14.0, 19.0}) Band(cr, x, 0, 2, T, Hex(0x14171B));
      break;
    case 16: Chasm(cr); break;
    case 17:  // the rim: the lit ground fading into the dark of the drop
      Chasm(cr);
      {
        // A vertical gradient from an opaque lit brown at the top, through a darker shade at 15%,
        // to fully transparent at the bottom, so the Chasm painted beneath shows through lower
        // down.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, T);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.33, 0.30, 0.27, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.15, 0.22, 0.20, 0.18, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.05, 0.05, 0);
        cairo_rectangle(cr, 0, 0, T, T);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      }
      break;
    case 34:
    case 35: {
      WallPanel(cr, WALL);
      cairo_save(cr);
      // Moving the origin to the cell centre makes the mirror in case 35 flip around x 16. The
      // save and restore keep the transform from leaking to later drawing.
      cairo_translate(cr, 16, 16);
      if (index == 35) cairo_scale(cr, -1, 1);
      // The arrow tip is at (11, 0), so it points right; case 35 points left.
      Polygon(cr, {{-11, -3}, {2, -3}, {2, -8}, {11, 0}, {2, 8}, {2, 3}, {-11, 3}});
      SetColor(cr, PAINT);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case 36:
      WallPanel(cr, WALL);
      Polygon(cr, {{16, 5}, {28, 26}, {4, 26}});
      SetColor(cr, PAINT);
      cairo_fill(cr);
      // The exclamation mark is cut in WALL_LO over the painted triangle: a bar from y 12 to 20
      // and a dot from 22 to 24.
      Band(cr, 15, 12, 2, 8, WALL_LO);
      Band(cr, 15, 22, 2, 2, WALL_LO);
      break;
    case 37: RockWall(cr, false); break;
    case 38: RockWall(cr, true); break;
    case 39:  // a steel prop holding the rock
      RockWall(cr, false);
      Band(cr, 10, 0, 12, T, WALL_HI);
      Band(cr, 10, 0, 2, T, Hex(0x424955));
      Band(cr, 20, 0, 2, T, WALL_LO);
      break;
    case 40:  // a roof beam across the rock
      RockWall(cr, false);
      Band(cr, 0, 2, T, 9, WALL_HI);
      Band(cr, 0, 2, T, 2, Hex(0x424955));
      Band(cr, 0, 9, T, 2, WALL_LO);
      break;
    case 41: IronWall(cr); break;
    case 42:  // a seam of the casting, still warm
      IronWall(cr);
      // A wide faint stroke under a narrow brighter one gives the seam a soft glow.
      Line(cr, 0, 20, T, 20, WithAlpha(EMBER, 0.1), 3);
      Line(cr, 0, 20, T, 20, WithAlpha(EMBER, 0.3), 1);
      break;
    case 43:  // a furnace vent
      IronWall(cr);
      RoundedRect(cr, 5, 8, 22, 18, 2);
      SetColor(cr, Hex(0x120F0D));
      cairo_fill(cr);
      // Four ember-tinted slats, at y 11, 15, 19 and 23, inside the dark vent.
      for (double y = 11; y < 25; y += 4) Band(cr, 6, y, 20, 2, WithAlpha(EMBER, 0.2));
      break;
    case 44: WallPanel(cr, CONCRETE_WALL); break;
    case 45:
      WallPanel(cr, CONCRETE_WALL);
      Band(cr, 0, 15, T, 1, Darken(CONCRETE_WALL, 0.3));
      Disc(cr, 8, 8, 1.2, Darken(CONCRETE_WALL, 0.3));
      Disc(cr, 24, 24, 1.2, Darken(CONCRETE_WALL, 0.3));
      break;
    case 46:  // cross-braced panel
      WallPanel(cr, WALL);
      Line(cr, 2, 2, 30, 30, WALL_HI, 2);
      Line(cr, 30, 2, 2, 30, WALL_HI, 2);
      break;
    case 47:  // a square duct
      WallPanel(cr, WALL);
      Band(cr, 0, 6, T, 20, WALL_HI);
      Band(cr, 0, 6, T, 2, Hex(0x424955));
      Band(cr, 0, 24, T, 2, WALL_LO);
      Band(cr, 15, 6, 2, 20, WALL_LO);
      break;
    case 48:  // a control board with its gauges
      WallPanel(cr, WALL);
      Band(cr, 4, 5, 24, 12, Hex(0x10161A));
      Band(cr, 6, 9, 10, 1, Hex(0x2F7050));
      for (double x : {9.0, 23.0}) {
        Disc(cr, x, 23, 4, WALL_LO);
        Line(cr, x, 23, x + 2, 20, Hex(0x8A7A5A), 1);
      }
      Disc(cr, 25, 9, 1, Hex(0xA04030));
      break;
    case 49:  // a bundle of pipes
      WallPanel(cr, WALL);
      for (double y : {5.0, 13.0, 21.0}) {
        Band(cr, 0, y, T, 6, WALL_HI);
        Band(cr, 0, y, T, 1, Hex(0x424955));
        Band(cr, 0, y + 5, T, 1, WALL_LO);
      }
      break;
    case 50:  // a caged work lamp on the rock
      RockWall(cr, false);
      Glow(cr, 16, 14, 12, WithAlpha(Hex(0xFFD890), 0.25));
      RoundedRect(cr, 11, 9, 10, 9, 3);
      SetColor(cr, Hex(0xA89870));
      cairo_fill(cr);
      // Bars at x 13, 16 and 19 in the rock colour form the cage over the lamp.
      for (double x = 13; x < 20; x += 3) Line(cr, x, 9, x, 18, ROCK_WALL, 1);
      break;
    case 51:  // a lamp in the iron wall
      IronWall(cr);
      Glow(cr, 16, 14, 12, WithAlpha(Hex(0xFFC080), 0.25));
      Band(cr, 10, 10, 12, 6, Hex(0xB89060));
      break;
    default: break;
  }
}

}  // namespace gfx
