// Map files: damaged or hostile FMF files are refused or read without a read past their
// data, and the stage map built from them stays inside its grids.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "stage/fmf_map.h"
#include "stage/stage_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FmfMap map;
  if (!map.LoadFromBytes(data, size)) {
    if (map.LayerData(0) != nullptr || map.Cell(0, 0, 0) != -1) __builtin_trap();
    return 0;
  }
  uint32_t w = std::min<uint32_t>(map.Width(), 600), h = std::min<uint32_t>(map.Height(), 150);
  for (int layer = 0; layer <= map.LayerCount(); ++layer) {
    for (uint32_t y = 0; y < h; y += 3) {
      for (uint32_t x = 0; x < w; x += 3) {
        int32_t cell = map.Cell(uint8_t(layer), x, y);
        if (cell < -1 || cell > 65535) __builtin_trap();
      }
    }
  }
  if (BuildStageGrids(map, int(size % 4))) {
    if (stageMap.Width > MAP_MAX_COLUMNS || stageMap.Height > MAP_MAX_ROWS) __builtin_trap();
    for (const auto& group : stageMap.WaveCells) {
      for (const WaveCell& cell : group) {
        if (cell.column >= stageMap.Width || cell.row >= stageMap.Height) __builtin_trap();
      }
    }
  }
  if (BuildBackdropGrids(map) && (stageMap.BackdropWidth > BACKDROP_COLUMNS || stageMap.BackdropHeight > BACKDROP_ROWS)) {
    __builtin_trap();
  }
  return 0;
}
