// Turns a stage source into its FMF maps and refuses a stage that cannot be played.
#pragma once

#include <string>
#include <vector>

#include "fmf_writer.h"
#include "stage_source.h"
#include "tile_layout.h"

namespace mapc {

constexpr int MAX_MAP_COLUMNS = 400;
constexpr int MAX_MAP_ROWS = 100;
constexpr int MAX_BACKDROP_COLUMNS = 32;
constexpr int MAX_BACKDROP_ROWS = 28;
constexpr int MAX_WAVE_CELLS = 600;
constexpr int BACKDROP_SHEET_TILES = 256;

struct TileLayouts {
  TileLayout terrain;
  TileLayout backWalls;
};

// Reads chikei_layout.txt and haikei_layout.txt from a folder.
bool LoadTileLayouts(const std::string& folder, TileLayouts* layouts, std::string* error);

struct CompiledStage {
  int stage = 0;
  FmfImage map;      // map.fmf
  bool hasEasy = false;
  FmfImage easyMap;  // map_e.fmf
  FmfImage backdrop; // mapbg.fmf
};

// Compiles one source. Each refusal names the stage, the cell and the rule.
bool CompileStage(const StageSource& source, const TileLayouts& layouts, CompiledStage* out,
                  std::vector<std::string>* errors);

// Writes the stage's files under <gameDir>/data_noenc/map/stageNN/.
bool WriteCompiledStage(const CompiledStage& stage, const std::string& gameDir, std::string* error);

}  // namespace mapc
