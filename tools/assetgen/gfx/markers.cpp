// Pointers and markers: the mouse cursor, the arrows toward off-screen threats, the GO and
// DANGER signs, the target lock and the warning sign. Markers use the hazard orange and
// alarm red so they read against every backdrop; each has a dark rim.
#include <cmath>
#include <iterator>
#include <string>

#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

const Color ALARM = Hex(0xFF4030);
const Color RIM = Hex(0x120A08);

// The mouse cursor, centred on the pointer: corner brackets turning a quarter turn over
// the four frames around a bright dot.
void DrawMouseCursor(cairo_t* cr, const ManifestEntry& e) {
  double c = e.cut.width / 2.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    cairo_translate(g, c, c);
    for (int pass = 0; pass < 2; ++pass) {
      cairo_save(g);
      cairo_rotate(g, i * M_PI / 8);
      for (int k = 0; k < 4; ++k) {
        cairo_rotate(g, M_PI / 2);
        cairo_move_to(g, -14, -7);
        cairo_line_to(g, -14, -14);
        cairo_line_to(g, -7, -14);
      }
      cairo_restore(g);
      SetColor(g, pass == 0 ? WithAlpha(pal::OUTLINE, 0.85) : Hex(0x9FF0FF));
      cairo_set_line_width(g, pass == 0 ? 4.2 : 2);
      cairo_set_line_cap(g, CAIRO_LINE_CAP_SQUARE);
      cairo_stroke(g);
    }
    Disc(g, 0, 0, 3.6, WithAlpha(pal::OUTLINE, 0.85));
    Disc(g, 0, 0, 2.2, i % 2 ? Hex(0xFFFFFF) : Hex(0xBFF6FF));
  });
}

// Chevrons pointing right; a bright band runs along them from frame to frame.
void DrawMarkerArrow(cairo_t* cr, const ManifestEntry& e) {
  double h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    for (int k = 0; k < 3; ++k) {
      double x = 8 + k * 11, y = h / 2;
      // A light runs out along the chevrons in frames 0..2; frame 3 flashes them all.
      bool lit = i == 3 || k == i;
      Color fill = i == 3 ? Hex(0xFFB050) : lit ? Hex(0xFFE070) : Mix(pal::HAZARD, ALARM, 0.5);
      Polygon(g, {{x, y - 14}, {x + 8, y - 14}, {x + 20, y}, {x + 8, y + 14}, {x, y + 14},
                  {x + 12, y}});
      SetColor(g, RIM);
      cairo_set_line_width(g, 3);
      cairo_set_line_join(g, CAIRO_LINE_JOIN_MITER);
      cairo_stroke_preserve(g);
      SetColor(g, fill);
      cairo_fill(g);
    }
  });
}

void SignText(cairo_t* g, const std::string& text, double w, double h, double size, Color fill,
              Color rim, double rimWidth) {
  double tw = TextWidth(g, Face::SANS_BOLD, size, text);
  cairo_new_path(g);
  TextPath(g, Face::SANS_BOLD, size, (w - tw) / 2, h / 2 + size * 0.36, text);
  SetColor(g, rim);
  cairo_set_line_width(g, rimWidth);
  cairo_set_line_join(g, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(g);
  SetColor(g, fill);
  cairo_fill(g);
}

void DrawMarkerGo(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  static const double GLOW[4] = {1.0, 0.75, 0.5, 0.75};
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    Color fill = Mix(Hex(0x2FA860), Hex(0xB8FFD0), GLOW[i]);
    SignText(g, "GO", w, h, 17, fill, Hex(0x06200F), 3.2);
  });
}

void DrawMarkerDanger(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    bool on = i % 2 == 0;
    RoundedRect(g, 1, 1, w - 2, h - 2, 2);
    SetColor(g, on ? ALARM : Hex(0x7A1810));
    cairo_fill_preserve(g);
    SetColor(g, RIM);
    cairo_set_line_width(g, 1.5);
    cairo_stroke(g);
    SignText(g, "DANGER", w, h, 11, on ? Hex(0xFFFFFF) : Hex(0xFFC0B0), RIM, 1.6);
  });
}

// Lock-on brackets round the target with a TARGET tag on a leader line: to the right in
// frames 0..3, to the left in 4..7 (for targets in the right half of the view).
void DrawMarkerTarget(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, cx = w / 2, cy = h / 2;
  ForEachFrame(cr, e.cut, [&](cairo_t* g, int i) {
    int step = i % 4;
    bool left = i >= 4;
    double r = 24 - step * 2, dir = left ? -1 : 1;
    double lineEnd = cx + dir * (r + 74);
    for (int pass = 0; pass < 2; ++pass) {
      for (int k = 0; k < 4; ++k) {
        double sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
        cairo_move_to(g, cx + sx * r, cy + sy * (r - 8));
        cairo_line_to(g, cx + sx * r, cy + sy * r);
        cairo_line_to(g, cx + sx * (r - 8), cy + sy * r);
      }
      cairo_move_to(g, cx + dir * r, cy);
      cairo_line_to(g, cx + dir * (r + 10), cy);
      cairo_line_to(g, cx + dir * (r + 16), cy + 6);
      cairo_line_to(g, lineEnd, cy + 6);
      SetColor(g, pass == 0 ? RIM : (step % 2 ? Hex(0xFFB040) : Hex(0xFFE090)));
      cairo_set_line_width(g, pass == 0 ? 4 : 2);
      cairo_set_line_cap(g, CAIRO_LINE_CAP_SQUARE);
      cairo_stroke(g);
    }
    double tw = TextWidth(g, Face::SANS_BOLD, 12, "TARGET");
    double tx = left ? lineEnd + 2 : lineEnd - tw - 2;
    cairo_new_path(g);
    TextPath(g, Face::SANS_BOLD, 12, tx, cy + 2, "TARGET");
    SetColor(g, RIM);
    cairo_set_line_width(g, 3);
    cairo_stroke_preserve(g);
    SetColor(g, Hex(0xFFE090));
    cairo_fill(g);
    Disc(g, cx, cy, 2.5, step % 2 ? ALARM : Hex(0xFFE090));
  });
}

void DrawWarningSign(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  HazardStripes(cr, 0, 0, w, 10, 8, pal::HAZARD, Hex(0x1A1A1A));
  HazardStripes(cr, 0, h - 10, w, 10, 8, pal::HAZARD, Hex(0x1A1A1A));
  cairo_rectangle(cr, 0, 10, w, h - 20);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, h - 10);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.05, 0.03);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.75, 0.1, 0.06);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.04, 0.03);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SignText(cr, "WARNING", w, h, 32, Hex(0xFFF0E0), RIM, 3.5);
}

const Recipe RECIPES[] = {
    {"mouse_cursor", DrawMouseCursor},
    {"marker_arrow", DrawMarkerArrow},
    {"marker_go", DrawMarkerGo},
    {"marker_danger", DrawMarkerDanger},
    {"marker_target", DrawMarkerTarget},
    {"warning_sign", DrawWarningSign},
};

}  // namespace

extern const RecipeFamily MARKER_FAMILY = {"markers", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
