// The project's stage sources compiled into a scratch folder as the build does, loaded map by
// map the way the game reads them, and the questions the tests of single stages ask of the
// loaded map.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stage/stage_map.h"
#include "stage/stage_tables.h"
#include "stage_compiler.h"

namespace test {

class CompiledStageSources {
 public:
  // Compiles stages first..last; a source that does not compile fails the calling test.
  // Each test process compiles into its own folder, as test runs happen side by side.
  void Compile(const std::string& name, int first, int last) {
    dir_ = testing::TempDir() + name + "_" + std::to_string(getpid());
    std::filesystem::remove_all(dir_);
    mapc::TileLayouts layouts;
    std::string error;
    ASSERT_TRUE(mapc::LoadTileLayouts(std::string(GT_SOURCE_DIR) + "/content/tiles", &layouts, &error)) << error;
    for (int stage = first; stage <= last; ++stage) {
      char path[256];
      std::snprintf(path, sizeof path, "%s/content/stages/stage%02d.txt", GT_SOURCE_DIR, stage);
      mapc::StageSource source;
      mapc::CompiledStage compiled;
      std::vector<std::string> errors;
      bool ok = mapc::ReadStageSource(path, &source, &errors) && mapc::CompileStage(source, layouts, &compiled, &errors);
      compiled_[stage] = ok && mapc::WriteCompiledStage(compiled, dir_, &error);
      for (const std::string& e : errors) ADD_FAILURE() << e;
      EXPECT_EQ(source.stage, stage) << path;
      EXPECT_EQ(compiled.hasEasy, UsesEasyMap(stage, 0)) << "stage " << stage << ": a map_e.fmf exactly where the game reads one";
    }
  }
  void Remove() { std::filesystem::remove_all(dir_); }

  bool Compiled(int stage) const { return stage >= 0 && stage <= STAGE_COUNT && compiled_[stage]; }

  // Loads the maps the game reads for this stage on this difficulty into stageMap.
  bool Load(int stage, int difficulty) const {
    char folder[32];
    std::snprintf(folder, sizeof folder, "/data_noenc/map/stage%02d/", stage);
    std::string base = dir_ + folder;
    std::string backdrop = base + "mapbg.fmf";
    std::string map = base + (UsesEasyMap(stage, difficulty) ? "map_e.fmf" : "map.fmf");
    return LoadStageMapFiles(backdrop.c_str(), map.c_str(), StageArea(stage));
  }

 private:
  std::string dir_;
  bool compiled_[STAGE_COUNT + 1] = {};
};

// What one stage's machinery or boss needs of its map, checked on the easiest and the
// hardest map the game reads for it.
struct StageNeed {
  int stage;
  const char* what;
  std::function<void()> check;
};

inline void CheckStageNeeds(const CompiledStageSources& sources, const std::vector<StageNeed>& needs) {
  for (const StageNeed& need : needs) {
    for (int difficulty : {0, 3}) {
      SCOPED_TRACE("stage " + std::to_string(need.stage) + " difficulty " + std::to_string(difficulty) + ": " + need.what);
      ASSERT_TRUE(sources.Load(need.stage, difficulty));
      need.check();
    }
  }
}

// Questions about the loaded stage map.
inline bool IsFloor(int code) { return (code >= 1 && code <= 15) || (code >= 33 && code <= 47); }
inline bool Open(int column, int row) { return stageMap.CollisionCodes[row][column] == 0; }
inline bool HasExitZone() { return stageMap.DirectedZone.right > stageMap.DirectedZone.left; }

// Every cell of a wave group whose enemy type is `type` (class x 64 + type).
inline std::vector<WaveCell> CellsOfType(int type) {
  std::vector<WaveCell> cells;
  for (const auto& group : stageMap.WaveCells) {
    for (const WaveCell& cell : group) {
      if (cell.column < 0) break;
      if (stageMap.SpawnTypes[cell.row][cell.column] == type) cells.push_back(cell);
    }
  }
  return cells;
}

// How many placed enemies are marked required.
inline int RequiredCount() {
  int n = 0;
  for (const auto& group : stageMap.WaveCells) {
    for (const WaveCell& cell : group) {
      if (cell.column < 0) break;
      n += stageMap.CellAttributes[cell.row][cell.column] % 1000 >= 100;
    }
  }
  return n;
}

// The first floor row at or below `row` in the column, or -1.
inline int FloorRow(int column, int row) {
  for (int r = row; r < stageMap.Height; ++r) {
    if (IsFloor(stageMap.CollisionCodes[r][column])) return r;
  }
  return -1;
}

}  // namespace test
