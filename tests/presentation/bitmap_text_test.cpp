/*
 * Checks glyph layout for text and numbers. LayoutText and LayoutNumber fill a caller's GlyphCell
 * array and return how many cells they wrote. Each case turns those cells into one string with
 * Describe and compares it with an expected string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/bitmap_text.h"

namespace {

// A layout as "x,y:c" items, so a failing case shows every glyph's place at once.
std::string Describe(const GlyphCell* cells, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (!out.empty()) out += ' ';
    // The code is cast to char so each glyph prints as its character; a code below 32 would print
    // as a raw control byte.
    out += std::to_string(cells[i].x) + "," + std::to_string(cells[i].y) + ":" + char(cells[i].code);
  }
  return out;
}

// Every byte advances the pen by the font's width, even one that draws nothing, so a skipped byte
// shows as a gap. For example, "a{b" at 10,20 in the large size puts A at 10; the brace takes 26,
// and B lands at 42.
TEST(BitmapTextTest, TextLayout) {
  struct Case {
    const char* name;
    std::string text;
    FontSize size;
    const char* expected;
  };
  const Case cases[] = {
      {"lower case folds to upper case", "Next weapon", FONT_LARGE,
       "10,20:N 26,20:E 42,20:X 58,20:T 74,20:  90,20:W 106,20:E 122,20:A 138,20:P 154,20:O 170,20:N"},
      {"a brace draws nothing but keeps its cell", "a{b", FONT_LARGE, "10,20:A 42,20:B"},
      {"a high-bit byte draws nothing but keeps its cell", "A\xC8" "B", FONT_LARGE, "10,20:A 42,20:B"},
      {"a double-byte pair takes two cells", "A\x82\xA0Z", FONT_SMALL, "10,20:A 43,20:Z"},
      {"punctuation 91..96 shares one glyph", "[\\]^_`", FONT_SMALL,
       "10,20:[ 21,20:[ 32,20:[ 43,20:[ 54,20:[ 65,20:["},
      {"control codes below 17 draw nothing", "\x10\x11" "1", FONT_SMALL, "21,20:\x11 32,20:1"},
      {"the small size advances 11", "HP 1/100", FONT_SMALL,
       "10,20:H 21,20:P 32,20:  43,20:1 54,20:/ 65,20:1 76,20:0 87,20:0"},
      {"an empty string draws nothing", "", FONT_LARGE, ""},
  };
  for (const Case& c : cases) {
    GlyphCell cells[MAX_GLYPH_CELLS];
    // The origin is 10,20, so each expected x starts at 10 and steps by 16 (large) or 11 (small).
    int count = LayoutText(10, 20, c.text.c_str(), c.size, cells);
    EXPECT_EQ(Describe(cells, count), c.expected) << c.name;
  }
}

// Numbers are laid out right to left. The units digit goes at x plus width times the advance, and
// each higher digit goes one cell to its left. A field therefore holds width+1 digits, and any
// higher digits are dropped: 1234 at width 3 in the small size fills 33, 22, 11 and 0.
TEST(BitmapTextTest, NumberLayout) {
  struct Case {
    const char* name;
    int32_t value;
    int width;
    FontSize size;
    const char* expected;
  };
  const Case cases[] = {
      {"7 in a 3-digit field sits in the fourth cell", 7, 3, FONT_LARGE, "48,0:7"},
      {"zero draws a single 0", 0, 5, FONT_SMALL, "55,0:0"},
      {"no leading zeros, units in the last cell", 1234, 5, FONT_SMALL, "55,0:4 44,0:3 33,0:2 22,0:1"},
      {"a value fills a field exactly", 1234, 3, FONT_SMALL, "33,0:4 22,0:3 11,0:2 0,0:1"},
      {"a value too long keeps its last digits", 12345, 2, FONT_LARGE, "32,0:5 16,0:4 0,0:3"},
      {"the mini size advances 8", 59, 1, FONT_MINI, "8,0:9 0,0:5"},
      {"width 0 keeps only the units", 42, 0, FONT_MINI, "0,0:2"},
      {"the score cap fits a 15-digit field", 99999999, 15, FONT_SMALL,
       "165,0:9 154,0:9 143,0:9 132,0:9 121,0:9 110,0:9 99,0:9 88,0:9"},
  };
  for (const Case& c : cases) {
    GlyphCell cells[MAX_GLYPH_CELLS];
    int count = LayoutNumber(0, 0, c.value, c.width, c.size, cells);
    EXPECT_EQ(Describe(cells, count), c.expected) << c.name;
  }
}

}  // namespace
