// Menu, HUD and result text from the bitmap font sheets: one sprite per character, upper
// case only, in three sizes. Large and small come in two variants: 1 marks the selected
// item, 0 the others. Free text from files goes through platform::DrawString instead.
#pragma once

#include <cstdint>

enum FontSize : int16_t { FONT_LARGE = 0, FONT_SMALL = 1, FONT_MINI = 2 };

// Where one glyph goes: the cell's top-left corner and the sheet index (= character code).
struct GlyphCell {
  int16_t x = 0;
  int16_t y = 0;
  uint8_t code = 0;
};

// The longest string or number field laid out in one call; longer ones are cut.
constexpr int MAX_GLYPH_CELLS = 256;

// The advance of one character cell of a size, in pixels (16, 11, 8).
int FontAdvance(FontSize size);
// The sheet index a string byte draws, or -1 for a byte that draws nothing (it still takes
// a cell): high-bit bytes, codes outside 17..96 after folding lower case to upper case.
int GlyphCode(uint8_t byte);
// The glyphs of a zero-terminated string starting at cell (x, y); returns how many.
int LayoutText(int x, int y, const char* text, FontSize size, GlyphCell* cells);
// The digits of a non-negative value right-aligned in a field of width + 1 cells starting at
// x: no leading zeros, a value too long for the field keeps its last width + 1 digits.
int LayoutNumber(int x, int y, int32_t value, int width, FontSize size, GlyphCell* cells);

void DrawText(int x, int y, const char* text, int variant);
void DrawSmallText(int x, int y, const char* text, int variant);
void DrawNumber(int x, int y, int32_t value, int width, int variant);
void DrawSmallNumber(int x, int y, int32_t value, int width, int variant);
void DrawMiniNumber(int x, int y, int32_t value, int width);
// The name of a bound key in the large font (variant 1 when highlighted); nothing for a key
// number without a name.
void DrawKeyName(int x, int y, int keyNumber, bool highlighted);
