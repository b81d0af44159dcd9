/*
 * Loads five bitmap font sheets into a table of glyph image handles and records which sheets
 * loaded. FontSheetGlyphs maps a size and variant to one sheet's handles, or nullptr if that sheet
 * did not load or has been freed. LoadFontSheets must run before lookups return glyphs.
 */
#include "presentation/font_sheets.h"

#include "platform/platform.h"

namespace {

struct FontSheet {
  const char* path;
  int16_t glyphSize;
};

// Large 1, large 0, small 1, small 0, mini.
constexpr FontSheet SHEETS[5] = {
    {"data/font.png", 20}, {"data/font2.png", 20}, {"data/font_small.png", 16},
    {"data/font_small2.png", 20}, {"data/font_mini.bmp", 8},
};

int glyphs[5][FONT_GLYPHS] = {};
bool loaded[5] = {};

// Variant 1 picks the even index; any other variant picks the odd one. A size of value 1 with
// variant 0 gives index 3. The mini size always gives 4.
int SheetIndex(FontSize size, int variant) {
  if (size == FONT_MINI) return 4;
  return size * 2 + (variant == 1 ? 0 : 1);
}

}  // namespace

const int* FontSheetGlyphs(FontSize size, int variant) {
  int sheet = SheetIndex(size, variant);
  return loaded[sheet] ? glyphs[sheet] : nullptr;
}

void LoadFontSheets() {
  for (int s = 0; s < 5; ++s) {
    int g = SHEETS[s].glyphSize;
    // Each sheet is cut into 96 glyphs, 16 across and 6 down, each g×g pixels.
    loaded[s] = platform::LoadImageFrames(SHEETS[s].path, FONT_GLYPHS, 16, 6, g, g, glyphs[s]);
  }
}

void FreeFontSheets() {
  for (int s = 0; s < 5; ++s) {
    for (int& handle : glyphs[s]) {
      platform::FreeImage(handle);
      handle = 0;
    }
    loaded[s] = false;
  }
}
