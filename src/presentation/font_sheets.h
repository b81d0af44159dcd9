// The glyph handles of the bitmap font sheets, 96 per sheet (glyph index = character code).
#pragma once

#include "presentation/bitmap_text.h"

constexpr int FONT_GLYPHS = 96;

// The sheet of a size and variant (mini has one variant), or nullptr when none is loaded.
const int* FontSheetGlyphs(FontSize size, int variant);
void LoadFontSheets();
void FreeFontSheets();
