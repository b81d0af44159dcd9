/*
 * Reads data text lines into fixed zeroed buffers without splitting double-byte Shift-JIS
 * characters, and draws them converted to UTF-8. It also works out which lines of a typed scene
 * are on screen. The scene's reveal counter is measured in bytes: each TEXT_LINE_BYTES of it
 * completes one line and moves typing to the next.
 */
#include "presentation/scene_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr int SCENE_TOP_Y = 60;
constexpr int SCENE_LINE_STEP = 20;
constexpr int SCENE_SCROLL_AFTER = 13;  // lines shown before the text starts scrolling
constexpr int SCENE_TYPING_Y = 320;
// Whole lines are read this long at most; anything past it is cut anyway.
constexpr int RAW_LINE_LIMIT = 4096;

// These are the Shift-JIS lead-byte ranges. A byte in them starts a two-byte character.
bool IsLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}  // namespace

int ShiftJisPrefixLength(const char* text, int length, int maxBytes) {
  int end = 0;
  while (end < length) {
    // A lead byte that is the last byte counts as one byte wide, so the scan never reads past
    // length.
    int width = IsLeadByte(uint8_t(text[end])) && end + 1 < length ? 2 : 1;
    if (end + width > maxBytes) break;
    end += width;
  }
  return end;
}

int ReadTextLines(const char* path, char (*lines)[TEXT_LINE_BYTES], int maxLines) {
  for (int i = 0; i < maxLines; ++i) std::memset(lines[i], 0, TEXT_LINE_BYTES);
  std::vector<std::string> raw;
  if (!platform::ReadDataLines(path, RAW_LINE_LIMIT, maxLines, true, &raw)) return 0;
  int count = std::min(int(raw.size()), maxLines);
  for (int i = 0; i < count; ++i) {
    // At most TEXT_LINE_BYTES - 1 bytes are kept, so the zeroed last byte always ends the string.
    int keep = ShiftJisPrefixLength(raw[i].data(), int(raw[i].size()), TEXT_LINE_BYTES - 1);
    std::memcpy(lines[i], raw[i].data(), size_t(keep));
  }
  return count;
}

void DrawTextLine(int x, int y, const char* line, int bytes, uint32_t rgb) {
  // The strnlen bound keeps a buffer with no terminator inside its 64 bytes.
  int length = int(strnlen(line, TEXT_LINE_BYTES));
  if (bytes >= 0) length = ShiftJisPrefixLength(line, length, bytes);
  if (length == 0) return;
  platform::DrawString(x, y, platform::ShiftJisToUtf8(std::string(line, size_t(length))).c_str(), rgb);
}

int SceneVisibleLines(int32_t reveal, int lineCount, SceneLineView* views) {
  int typing = std::min(int(reveal / TEXT_LINE_BYTES), lineCount);
  int count = 0;
  for (int h = 0; h <= typing && h < lineCount; ++h) {
    int y = SCENE_TOP_Y + SCENE_LINE_STEP * h;
    if (typing > SCENE_SCROLL_AFTER) y = SCENE_TYPING_Y + SCENE_LINE_STEP * (h - typing);
    if (y < SCENE_TOP_Y) continue;
    int16_t bytes = h < typing ? int16_t(-1) : int16_t(reveal % TEXT_LINE_BYTES);
    views[count++] = SceneLineView{int16_t(h), int16_t(y), bytes};
  }
  return count;
}
