/*
 * Turns strings and numbers into cells that hold a position and a glyph code, then draws each cell
 * as a sprite from the font sheets in commonGraphics. Layout only computes cells and never draws,
 * so it can also be used to measure text. The drawing helpers lay out into a stack buffer of
 * MAX_GLYPH_CELLS cells. They then pick a sheet by size and variant and centre each sprite on its
 * cell with the per-size metrics.
 */
#include "media/bitmap_text.h"

#include "base/key_names.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"

namespace {

struct SizeMetrics {
  int16_t advance;
  int16_t centreX;  // each glyph is centred on the cell origin plus this offset
  int16_t centreY;
};

// Indexed by FontSize value, so these rows must stay in the enum's order: large, small, mini.
constexpr SizeMetrics METRICS[3] = {
    {16, 8, 10},  // large
    {11, 5, 8},   // small
    {8, 4, 4},    // mini
};

constexpr int FIRST_DRAWN_CODE = 17;
constexpr int LAST_DRAWN_CODE = 96;
// Codes 92..96 fold onto 91. Lower case is folded to upper case first, so codes 97..122 never
// reach this step.
constexpr int FOLDED_PUNCTUATION = 91;  // [ \ ] ^ _ ` share one glyph

// The sheet of a size and variant (mini has one variant).
const int* Glyphs(FontSize size, int variant) {
  const CommonGraphics& g = commonGraphics;
  switch (size) {
    // Variant 1 picks font or fontSmall, and any other value picks font2 or fontSmall2; mini
    // ignores the variant.
    case FONT_LARGE: return variant == 1 ? g.font : g.font2;
    case FONT_SMALL: return variant == 1 ? g.fontSmall : g.fontSmall2;
    default: return g.fontMini;
  }
}

void DrawCells(const GlyphCell* cells, int count, FontSize size, int variant) {
  const int* glyphs = Glyphs(size, variant);
  const SizeMetrics& m = METRICS[size];
  for (int i = 0; i < count; ++i) {
    int handle = glyphs[cells[i].code];
    int w = 0, h = 0;
    // A handle whose size cannot be read, such as 0 from a missing file, is skipped, so a missing
    // sheet draws nothing.
    if (!platform::ImageSize(handle, &w, &h)) continue;
    // Centres the sprite on the cell's anchor. For example, a 20-pixel-wide large glyph at cell x
    // draws at x + 8 - 10 = x - 2.
    platform::DrawImage(cells[i].x + m.centreX - w / 2, cells[i].y + m.centreY - h / 2, handle, true);
  }
}

void DrawTextSized(int x, int y, const char* text, FontSize size, int variant) {
  GlyphCell cells[MAX_GLYPH_CELLS];
  DrawCells(cells, LayoutText(x, y, text, size, cells), size, variant);
}

void DrawNumberSized(int x, int y, int32_t value, int width, FontSize size, int variant) {
  GlyphCell cells[MAX_GLYPH_CELLS];
  DrawCells(cells, LayoutNumber(x, y, value, width, size, cells), size, variant);
}

}  // namespace

int FontAdvance(FontSize size) { return METRICS[size].advance; }

int GlyphCode(uint8_t byte) {
  // Bytes of 128 and above become 0, which is below 17 and so draws nothing. Then 'a' (97) becomes
  // 'A' (65).
  int code = byte >= 128 ? 0 : byte;
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  if (code > FOLDED_PUNCTUATION && code <= 96) code = FOLDED_PUNCTUATION;
  return code >= FIRST_DRAWN_CODE && code <= LAST_DRAWN_CODE ? code : -1;
}

int LayoutText(int x, int y, const char* text, FontSize size, GlyphCell* cells) {
  if (text == nullptr) return 0;
  int count = 0;
  int advance = METRICS[size].advance;
  // i counts bytes, not drawn glyphs, so a skipped byte still leaves its cell empty: in a large
  // "A", byte 200, "B", the B lands at x + 32. At most 256 bytes are read.
  for (int i = 0; text[i] != '\0' && i < MAX_GLYPH_CELLS; ++i) {
    int code = GlyphCode(uint8_t(text[i]));
    if (code < 0) continue;
    cells[count++] = GlyphCell{int16_t(x + i * advance), int16_t(y), uint8_t(code)};
  }
  return count;
}

int LayoutNumber(int x, int y, int32_t value, int width, FontSize size, GlyphCell* cells) {
  if (width < 0) return 0;
  // Clamped to 255 so the width + 1 cells fit in the caller's buffer.
  if (width >= MAX_GLYPH_CELLS) width = MAX_GLYPH_CELLS - 1;
  int lastDigit = 0;
  // lastDigit is the index of the highest digit: 0 for 0..9, 2 for 100..999.
  for (int32_t rest = value; rest >= 10; rest /= 10) ++lastDigit;
  int advance = METRICS[size].advance;
  int count = 0;
  // Digit j, counted from the right, goes in cell width - j. For value 42 with width 3, '2' lands
  // at x + 3 * advance and '4' at x + 2 * advance. For value 12345 with width 2, only "345" is
  // drawn.
  for (int j = 0; j <= width && j <= lastDigit; ++j) {
    cells[count++] = GlyphCell{int16_t(x + (width - j) * advance), int16_t(y), uint8_t('0' + value % 10)};
    value /= 10;
  }
  return count;
}

void DrawText(int x, int y, const char* text, int variant) { DrawTextSized(x, y, text, FONT_LARGE, variant); }

void DrawSmallText(int x, int y, const char* text, int variant) {
  DrawTextSized(x, y, text, FONT_SMALL, variant);
}

void DrawNumber(int x, int y, int32_t value, int width, int variant) {
  DrawNumberSized(x, y, value, width, FONT_LARGE, variant);
}

void DrawSmallNumber(int x, int y, int32_t value, int width, int variant) {
  DrawNumberSized(x, y, value, width, FONT_SMALL, variant);
}

void DrawMiniNumber(int x, int y, int32_t value, int width) { DrawNumberSized(x, y, value, width, FONT_MINI, 1); }

void DrawKeyName(int x, int y, int keyNumber, bool highlighted) {
  const char* name = KeyName(keyNumber);
  // Draws nothing when KeyName has no name for the number; variant 0 is used when not highlighted.
  if (name != nullptr) DrawText(x, y, name, highlighted ? 1 : 0);
}
