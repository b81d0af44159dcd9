// The rules a stage's own machinery, bosses and scripts put on its map: which enemies the
// stage's catalogue lets it place, and what the scripts of stages 13..43 need of the ground
// (a hop's headroom, the block a script clears, a boss's arena, a looping layer's seam).
#pragma once

#include <string>
#include <vector>

namespace mapc {

struct PlacedEnemy {
  int column = 0, row = 0;
  char symbol = 0;
  int type = 0;  // class x 64 + type (class 3 from 192)
  bool required = false;
  int param = 0;
  bool gate = false;
};

// What the compiler knows of one map once its marks are placed.
struct StageFacts {
  int stage = 0;
  int width = 0, height = 0;
  std::vector<int> codes;  // collision code per cell, row 0 first
  std::vector<int> tiles;  // terrain tile per cell, -1 none
  int startColumn = 0, startRow = 0;
  int bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom cells
  bool hasExit = false;
  int exitBox[4] = {0, 0, 0, 0};  // left, top, right, bottom cells
  bool bossExit = false;
  bool zoneA[6] = {};
  std::vector<PlacedEnemy> enemies;

  int Code(int c, int r) const;
};

// column -1: the rule concerns the whole stage.
struct RuleFailure {
  int column, row;
  std::string rule;
};

// Each placed enemy against its stage's catalogue (stages 1..43): the type exists there,
// its class suits its kind, a thing that never dies is not required, and a spawn parameter
// of 16..19 asks for an alternate band the stage opens.
std::vector<RuleFailure> CheckCatalogue(const StageFacts& facts);

// The map rules of the scripts and machinery of stages 13..43.
std::vector<RuleFailure> CheckStageRules(const StageFacts& facts);

// Terrain that a stage's script clears during play counts as open for the route check.
void OpenScriptedPassages(int stage, int width, int height, std::vector<int>* codes);

// Flight stages are crossed in the air: no walking route is proved for them.
bool WalkingRouteChecked(int stage);

}  // namespace mapc
