// A required spawner hidden in a wall, floor or ceiling: on a fixed cycle it puts up a warning
// sign, then sends out one enemy through the wall, a fixed number of times, and holds the
// stage's gate until it is spent. Stages 3 and 5 build their locked halls on it.
#pragma once

#include <array>

#include "enemy/enemy.h"

constexpr int WALL_SPAWNER_MAX_RELEASES = 4;

struct WallSpawnerPlan {
  int cycle = 220;      // frames between releases
  int signAt = 100;     // the warning sign goes up at this point of the cycle
  int releaseAt = 160;  // and the enemy comes out here
  int releases = 4;
  std::array<int, WALL_SPAWNER_MAX_RELEASES> types{};  // the enemy type of each release
  bool required = true;  // it and its enemies hold the stage's gate
};

// The spawn parameter p: odd p leaves the wall vertically; p < 2 sends the enemies right (or
// down), otherwise left (or up). The sign stands 112 pixels from the spawner where its enemy
// comes out: beside a side wall, above a floor, below a ceiling.
void RunWallSpawner(Enemy& spawner, const WallSpawnerPlan& plan);
