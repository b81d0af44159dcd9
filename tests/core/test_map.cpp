/*
 * Builds small collision maps from text for the world tests: each character becomes one collision
 * code in the shared stage map after it is cleared. The height comes from the row count and the
 * width from the first row.
 */
#include "core/test_map.h"

#include <cstring>

#include "stage/stage_map.h"

namespace test {

namespace {

// Any character without a case, '.' among them, gives 0, the empty cell.
int CodeOf(char c) {
  switch (c) {
    case '#': return 1;
    case '/': return 2;
    case '\\': return 3;
    case 'a': return 4;
    case 'b': return 5;
    case '=': return 33;
    case '^': return 18;
    case 'm': return 1001;
    default: return 0;
  }
}

}  // namespace

void BuildTestMap(const std::vector<std::string>& rows) {
  ClearStageMap();
  stageMap.Height = int16_t(rows.size());
  stageMap.Width = int16_t(rows.empty() ? 0 : rows[0].size());
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) stageMap.CollisionCodes[r][c] = int16_t(CodeOf(rows[r][c]));
  }
  stageMap.StageBounds = {0, stageMap.Width * TILE_SIZE, 0, stageMap.Height * TILE_SIZE};
}

}  // namespace test
