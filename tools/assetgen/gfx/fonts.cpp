// Bitmap font sheets: 96 glyphs, glyph index = character code, drawn from DejaVu Sans Mono
// Bold centred in their cells. Variant 1 (selected items) is bright white over cyan with a
// glow; variant 0 is a quieter steel blue. Lower case never reaches the sheet (the game
// upper-cases text), and codes 91..96 all draw glyph 91, shown as an underscore.
#include <cmath>
#include <iterator>
#include <string>

#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

struct FontStyle {
  const char* size;
  double points;     // font size
  double stretch;    // horizontal scale of the glyphs
  double outline;    // dark rim width, 0 for none
};

const FontStyle STYLES[] = {
    {"large", 18.0, 1.15, 2.4},
    {"small", 12.5, 1.10, 2.0},
    {"mini", 8.0, 1.0, 0.0},
};

std::string GlyphText(int code) {
  if (code == 91) return "_";
  if (code < 33 || code > 95) return "";
  return std::string(1, char(code));
}

void DrawGlyph(cairo_t* cr, const FontStyle& s, int variant, int code, int w, int h) {
  std::string text = GlyphText(code);
  if (text.empty()) return;
  // Every glyph shares one baseline: caps are centred in the cell.
  cairo_font_face_t* face = DejaVu(Face::MONO_BOLD);
  if (face) cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, s.points);
  cairo_text_extents_t capExt;
  cairo_text_extents(cr, "H", &capExt);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  double baseline = std::round(h / 2.0 + capExt.height / 2.0);
  double x = w / 2.0 - (ext.x_advance * s.stretch) / 2.0;

  if (std::string(s.size) == "mini") {
    // Eight pixels are too few for outlines: the hinted, unsmoothed glyph stays crisp.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_move_to(cr, std::round(x), baseline);
    cairo_text_path(cr, text.c_str());
  } else {
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    cairo_scale(cr, s.stretch, 1.0);
    TextPath(cr, Face::MONO_BOLD, s.points, 0, 0, text);
    cairo_restore(cr);
  }

  bool bright = variant == 1;
  if (std::string(s.size) == "mini") {
    SetColor(cr, Hex(0xF2F6FA));
    cairo_fill(cr);
    return;
  }
  cairo_path_t* path = cairo_copy_path(cr);
  if (bright) {
    // A soft cyan halo behind the selected variant.
    cairo_set_line_width(cr, s.outline + 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, WithAlpha(Hex(0x3FC0FF), 0.35));
    cairo_stroke_preserve(cr);
  }
  cairo_set_line_width(cr, s.outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, bright ? Hex(0x0B2340) : Hex(0x10161F));
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  double top = baseline - capExt.height, bottom = baseline;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  if (bright) {
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.92, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.85, 1);
  } else {
    cairo_pattern_add_color_stop_rgb(p, 0, 0.70, 0.75, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.51, 0.60);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_path_destroy(path);
}

void DrawFont(cairo_t* cr, const assetgen::ManifestEntry& e) {
  std::string size = assetgen::Arg(e, "size", "large");
  const FontStyle* style = &STYLES[0];
  for (const FontStyle& s : STYLES) {
    if (size == s.size) style = &s;
  }
  int variant = assetgen::ArgInt(e, "variant", 0);
  if (size == "mini") cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    DrawGlyph(c, *style, variant, i, e.cut.width, e.cut.height);
  });
}

const Recipe RECIPES[] = {
    {"bitmap_font", DrawFont},
};

}  // namespace

extern const RecipeFamily FONT_FAMILY = {"fonts", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
