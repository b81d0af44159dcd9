// Scene scripts and the staff roll: any bytes read as lines that stay within their buffers
// and lay out inside the scene window.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "presentation/ending.h"
#include "presentation/scene_text.h"

namespace {

// Every line keeps its terminating zero.
void CheckLine(const char* line) {
  if (strnlen(line, TEXT_LINE_BYTES) >= size_t(TEXT_LINE_BYTES)) __builtin_trap();
}

char sceneLines[SCENE_LINES_MAX][TEXT_LINE_BYTES];
StaffRoll staff;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile("data/demo/demo1.txt", data, size);
  fuzz::WriteFile("data/end/staff.txt", data, size);

  int count = ReadTextLines("data/demo/demo1.txt", sceneLines, SCENE_LINES_MAX);
  if (count < 0 || count > SCENE_LINES_MAX) __builtin_trap();
  for (int i = 0; i < count; ++i) CheckLine(sceneLines[i]);
  for (int32_t reveal = 0; reveal <= (count + 2) * TEXT_LINE_BYTES; reveal += 62) {
    SceneLineView views[SCENE_LINES_MAX];
    int shown = SceneVisibleLines(reveal, count, views);
    for (int i = 0; i < shown; ++i) {
      if (views[i].line < 0 || views[i].line >= count) __builtin_trap();
      if (views[i].y < 60 || views[i].y > 320 || views[i].bytes < -1 || views[i].bytes > 63) __builtin_trap();
    }
  }

  ReadStaffRoll("data/end/staff.txt", &staff);
  if (staff.lineCount < 0 || staff.lineCount > STAFF_LINES_MAX) __builtin_trap();
  if (staff.firstSectionLines < 0 || staff.firstSectionLines > staff.lineCount) __builtin_trap();
  for (int i = 0; i < staff.lineCount; ++i) CheckLine(staff.lines[i]);
  if (staff.firstSectionLines < staff.lineCount &&
      strnlen(staff.lines[staff.firstSectionLines], TEXT_LINE_BYTES) > size_t(STAFF_MARKER_COLUMN)) {
    __builtin_trap();  // the marker line shows at most its first 36 bytes
  }
  return 0;
}
