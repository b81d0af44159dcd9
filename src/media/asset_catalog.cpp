// Loading and freeing the common graphics and the text tables that come with them.
#include "media/asset_catalog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

char pauseHelp[PAUSE_HELP_FILES][PAUSE_HELP_LINES][TEXT_LINE_BYTES];
char trappedLines[TRAPPED_LINES][TEXT_LINE_BYTES];
int32_t trappedLength = 0;

namespace {

// Lines of a text table: at most 63 bytes each, up to maxLines, ending at the first empty
// line; the rest of the table is emptied. Returns the number of lines read (0 when the file
// is missing).
int ReadTextTable(const char* path, char (*lines)[TEXT_LINE_BYTES], int maxLines) {
  for (int i = 0; i < maxLines; ++i) lines[i][0] = '\0';
  std::vector<std::string> read;
  if (!platform::ReadDataLines(path, TEXT_LINE_BYTES - 1, maxLines, true, &read)) return 0;
  int count = 0;
  for (const std::string& line : read) {
    if (count == maxLines) break;
    std::snprintf(lines[count], TEXT_LINE_BYTES, "%s", line.c_str());
    ++count;
  }
  return count;
}

void LoadTextTables() {
  for (int i = 0; i < PAUSE_HELP_FILES; ++i) {
    char path[48];
    std::snprintf(path, sizeof path, "data/demo/PauseMenu%d.txt", i + 1);
    ReadTextTable(path, pauseHelp[i], PAUSE_HELP_LINES);
  }
  trappedLength = ReadTextTable("data/demo/trapped.txt", trappedLines, TRAPPED_LINES) * 64;
}

}  // namespace

void LoadCommonGraphics() {
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    if (load.count == 1 && load.cols == 1 && load.rows == 1) {
      load.handles[0] = platform::LoadImage(load.path);
    } else {
      platform::LoadImageFrames(load.path, load.count, load.cols, load.rows, load.width,
                                load.height, load.handles);
    }
  }
  ComposeSpriteRows();
  LoadTextTables();
}

void FreeCommonGraphics() {
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    for (int f = 0; f < load.count; ++f) {
      platform::FreeImage(load.handles[f]);
      load.handles[f] = 0;
    }
  }
  ComposeSpriteRows();
}
