#include "gfx/area_look.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// Lowmarch at dusk: slate blue concrete and steel, cyan street light.
const AreaLook CITY = {
    Area::CITY, 13,
    {{0.0, Hex(0x0E1220)}, {0.25, Hex(0x252C40)}, {0.5, Hex(0x47536E)}, {0.75, Hex(0x7D8CA6)}, {1.0, Hex(0xDCE6F0)}},
    {{0.0, Hex(0x0C0F18)}, {0.3, Hex(0x1C2233)}, {0.6, Hex(0x2E3850)}, {1.0, Hex(0x6A7894)}},
    Hex(0x3FC8E8), Hex(0x121626),
};

// The sky armada at dawn: pale painted iron of the decks, red signal lamps.
const AreaLook ARMADA = {
    Area::ARMADA, 25,
    {{0.0, Hex(0x1A1E26)}, {0.25, Hex(0x3E4654)}, {0.5, Hex(0x6E7888)}, {0.75, Hex(0xA6B0BE)}, {1.0, Hex(0xF2F4F6)}},
    {{0.0, Hex(0x161A22)}, {0.3, Hex(0x2A303C)}, {0.6, Hex(0x444C5A)}, {1.0, Hex(0x8A94A2)}},
    Hex(0xE8503D), Hex(0x1A1E26),
};

// The fortress of the Gravel Range at night: deep violet stone and armour, acid green light.
const AreaLook FORTRESS = {
    Area::FORTRESS, 37,
    {{0.0, Hex(0x0E0A16)}, {0.25, Hex(0x241C34)}, {0.5, Hex(0x43385A)}, {0.75, Hex(0x77698E)}, {1.0, Hex(0xD6CCE4)}},
    {{0.0, Hex(0x0A0810)}, {0.3, Hex(0x181424)}, {0.6, Hex(0x2A2238)}, {1.0, Hex(0x5E5274)}},
    Hex(0x9BE83D), Hex(0x120C1C),
};

const AreaLook NIGHT_SHIPS = {
    Area::NIGHT_SHIPS, 37,
    {{0.0, Hex(0x100C1A)}, {0.25, Hex(0x2A2640)}, {0.5, Hex(0x4C4A66)}, {0.75, Hex(0x848AA4)}, {1.0, Hex(0xDCDEEC)}},
    {{0.0, Hex(0x0C0A14)}, {0.3, Hex(0x1C1A2A)}, {0.6, Hex(0x302E44)}, {1.0, Hex(0x66687E)}},
    Hex(0x9BE83D), Hex(0x120C1C),
};

const AreaLook* const LOOKS[] = {&CITY, &ARMADA, &FORTRESS};

}  // namespace

const AreaLook* FindAreaLook(int set) {
  for (const AreaLook* look : LOOKS) {
    if (look->set == set) return look;
  }
  return nullptr;
}

const AreaLook& NightShipsLook() { return NIGHT_SHIPS; }

void Recolor(cairo_surface_t* s, int x0, int y0, int w, int h, const Ramp& greys, Color accent) {
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto q = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (int y = y0; y < y0 + h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t px = row[x];
      const double a = (px >> 24) / 255.0;
      if (a <= 0) continue;
      double r = ((px >> 16) & 255) / 255.0 / a, g = ((px >> 8) & 255) / 255.0 / a, b = (px & 255) / 255.0 / a;
      const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
      const double sat = hi > 0 ? (hi - lo) / hi : 0;
      if (sat > 0.6) continue;  // signal colours stay exactly the game's
      const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
      Color out{r, g, b, 1};
      // Neutral greys and the base's faintly blue steel: the area's own greys.
      const double neutral = SmoothStep(0.42, 0.28, sat);
      if (neutral > 0) out = Mix(out, RampAt(greys, lum), neutral);
      // Warm lamp light (never the saturated hazard yellow): the area's accent, as bright.
      const bool warm = r >= g && g >= b && sat > 0.18 && sat < 0.66 && lum > 0.42;
      if (warm) {
        const double k = SmoothStep(0.42, 0.7, lum);
        out = Mix(out, Lighten(accent, std::max(0.0, lum - 0.75)), k);
      }
      row[x] = q(a) << 24 | q(out.r * a) << 16 | q(out.g * a) << 8 | q(out.b * a);
    }
  }
  cairo_surface_mark_dirty(s);
}

void DrawRecolored(cairo_t* cr, int w, int h, const Ramp& greys, Color accent,
                   const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* tile = NewSurface(w, h);
  cairo_t* t = cairo_create(tile);
  draw(t);
  cairo_destroy(t);
  Recolor(tile, 0, 0, w, h, greys, accent);
  cairo_set_source_surface(cr, tile, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(tile);
}

}  // namespace gfx
