// Free text read from the data files (scene scripts, the staff roll): Shift-JIS lines kept
// in fixed 64-byte buffers and drawn in the default font.
#pragma once

#include <cstdint>
#include <string>

#include "media/asset_catalog.h"

constexpr int SCENE_LINES_MAX = 120;
constexpr int STAFF_LINES_MAX = 115;

// The longest prefix of at most maxBytes bytes that ends on a character boundary: a
// double-byte character is never cut in two.
int ShiftJisPrefixLength(const char* text, int length, int maxBytes);

// Reads up to maxLines lines into zeroed buffers, each cut to 63 bytes on a character
// boundary. Reading stops at the end of the file or at the first empty line. Returns the
// number of lines (0 when the file is missing).
int ReadTextLines(const char* path, char (*lines)[TEXT_LINE_BYTES], int maxLines);

// Draws the first `bytes` bytes of a line (all of it when negative) at (x, y).
void DrawTextLine(int x, int y, const char* line, int bytes, uint32_t rgb);

// One line of a scene as it shows on a frame.
struct SceneLineView {
  int16_t line = 0;
  int16_t y = 0;
  int16_t bytes = -1;  // -1 = the whole line; else the revealed part of the line being typed
};

// Which lines of a scene show, where, and how much of the typed one: lines run from y 60
// down 20 apart; past the 14th line the text scrolls so the typed line stays at y 320, and
// lines pushed above y 60 are hidden. Returns the number of views.
int SceneVisibleLines(int32_t reveal, int lineCount, SceneLineView* views);
