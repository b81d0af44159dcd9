// The few pieces each later area draws its own way: what makes a street, a ship or a
// fortress at a glance. They keep the base's rules: pieces behind the actors stay dark and
// low in contrast with small lights only, pieces in front are outlined and lit.
#include <cmath>

#include "gfx/area_terrain.h"
#include "gfx/paint.h"

namespace gfx {

namespace {

constexpr double T = 32;

// --- Lowmarch -----------------------------------------------------------------------------

// A street lamp on its post, its cyan light the colour of the city's signs.
void StreetLamp(cairo_t* cr, Color light) {
  Glow(cr, 20, 11, 15, WithAlpha(light, 0.45));
  Band(cr, 6, 4, 3, T - 4, Hex(0x2A3042));
  Band(cr, 6, 4, 1, T - 4, Hex(0x4A5670));
  Band(cr, 6, 4, 20, 3, Hex(0x2A3042));
  ChamferRect(cr, 14, 6, 12, 5, 1.5);
  Plate(cr, Hex(0x3A4258), 1.0);
  Band(cr, 15, 10, 10, 2, Lighten(light, 0.5));
}

// A window of a ruined flat: the frame, a broken pane and the glow of a screen inside.
void RuinWindow(cairo_t* cr, Color light) {
  Band(cr, 0, 0, T, T, Hex(0x1C2233));
  Band(cr, 5, 4, 22, 24, Hex(0x0C0F18));
  Glow(cr, 12, 20, 10, WithAlpha(light, 0.3));
  Polygon(cr, {{5, 4}, {27, 4}, {27, 12}, {19, 9}, {14, 15}, {5, 10}});
  SetColor(cr, Hex(0x2E3850));
  cairo_fill(cr);
  Band(cr, 15, 4, 2, 24, Hex(0x161B28));
  Band(cr, 3, 27, 26, 2, Hex(0x2E3850));
}

// The dead neon sign of a shop, one tube still lit.
void NeonSign(cairo_t* cr, Color light) {
  Band(cr, 2, 6, 28, 20, Hex(0x161B28));
  cairo_rectangle(cr, 2.5, 6.5, 27, 19);
  SetColor(cr, Hex(0x2E3850));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Glow(cr, 16, 16, 14, WithAlpha(light, 0.25));
  Line(cr, 7, 12, 25, 12, Lighten(light, 0.2), 1.5);
  Line(cr, 7, 20, 14, 20, Hex(0x3A4258), 1.5);
  Line(cr, 18, 20, 25, 20, Hex(0x3A4258), 1.5);
}

// --- the armada -----------------------------------------------------------------------------

// A porthole with the dawn sky outside.
void Porthole(cairo_t* cr) {
  Band(cr, 0, 0, T, T, Hex(0x2A303C));
  Disc(cr, 16, 16, 12, Hex(0x444C5A));
  Disc(cr, 16, 16, 9, Hex(0x1A1E26));
  Disc(cr, 16, 16, 8, Hex(0x9A8A8C));
  Band(cr, 8, 18, 16, 6, Hex(0xC8A088));
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    Disc(cr, 16 + std::cos(a) * 10.5, 16 + std::sin(a) * 10.5, 0.9, Hex(0x6E7888));
  }
}

// A ducted propeller of the ship's lift engines, seen from behind the deck.
void Propeller(cairo_t* cr) {
  Band(cr, 0, 0, T, T, Hex(0x2A303C));
  Disc(cr, 16, 16, 14, Hex(0x444C5A));
  Disc(cr, 16, 16, 12, Hex(0x161A22));
  for (int i = 0; i < 3; ++i) {
    double a = i * 2 * M_PI / 3 + 0.3;
    Polygon(cr, {{16, 16}, {16 + std::cos(a) * 11, 16 + std::sin(a) * 11},
                 {16 + std::cos(a + 0.7) * 11, 16 + std::sin(a + 0.7) * 11}});
    SetColor(cr, Hex(0x3A424E));
    cairo_fill(cr);
  }
  Disc(cr, 16, 16, 3, Hex(0x6E7888));
}

// --- the fortress ---------------------------------------------------------------------------

// An arrow slit in the wall with the green light of the halls behind it.
void ArrowSlit(cairo_t* cr, Color light) {
  Band(cr, 0, 0, T, T, Hex(0x181424));
  Band(cr, 0, 15, T, 1, Hex(0x0A0810));
  Band(cr, 13, 4, 6, 24, Hex(0x0A0810));
  Glow(cr, 16, 16, 10, WithAlpha(light, 0.25));
  Band(cr, 15, 6, 2, 20, Darken(light, 0.3));
}

// A conduit carrying the core's power, glowing through its vents.
void Conduit(cairo_t* cr, Color light) {
  Band(cr, 0, 0, T, T, Hex(0x181424));
  Band(cr, 9, 0, 14, T, Hex(0x2A2238));
  Band(cr, 9, 0, 2, T, Hex(0x3A3050));
  Band(cr, 21, 0, 2, T, Hex(0x0E0A16));
  for (double y = 4; y < T; y += 8) {
    Band(cr, 12, y, 8, 3, Darken(light, 0.2));
    Glow(cr, 16, y + 1.5, 6, WithAlpha(light, 0.2));
  }
}

}  // namespace

bool AreaDressingTile(cairo_t* cr, int index, const AreaLook& look) {
  switch (look.area) {
    case Area::CITY:
      switch (index) {
        case 84: StreetLamp(cr, look.accent); return true;
        case 388: RuinWindow(cr, look.accent); return true;
        case 395: NeonSign(cr, look.accent); return true;
        default: return false;
      }
    case Area::ARMADA:
    case Area::NIGHT_SHIPS:
      switch (index) {
        case 388: Porthole(cr); return true;
        case 395: Propeller(cr); return true;
        default: return false;
      }
    case Area::FORTRESS:
      switch (index) {
        case 388: ArrowSlit(cr, look.accent); return true;
        case 391: Conduit(cr, look.accent); return true;
        default: return false;
      }
  }
  return false;
}

}  // namespace gfx
