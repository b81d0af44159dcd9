// The sound effects of enemies, their parts, bullets and machinery (the common set's ids
// 21..48, loaded with every stage).
#pragma once

#include <cstdint>

enum EnemySoundId : int16_t {
  SE_PART_HIT = 21,  // a shot that hurts
  SE_BLADE_HIT = 22,
  SE_ENEMY_DEATH_SMALL = 23,
  SE_ENEMY_DEATH_MEDIUM = 24,
  SE_ENEMY_DEATH_LARGE = 25,
  SE_BOSS_DEATH = 26,
  SE_ENEMY_SHOT_LIGHT = 27,
  SE_ENEMY_SHOT_MEDIUM = 28,
  SE_ENEMY_SHOT_HEAVY = 29,
  SE_ENEMY_MISSILE = 30,
  SE_GRENADE_LAUNCH = 31,
  SE_GRENADE_BURST = 32,
  SE_ENEMY_CHARGE = 33,
  SE_ENEMY_BEAM_SHORT = 34,
  SE_ENEMY_BEAM_MEDIUM = 35,
  SE_ENEMY_BEAM_LONG = 36,
  SE_ENEMY_STEP_LIGHT = 37,
  SE_ENEMY_STEP_MEDIUM = 38,
  SE_ENEMY_STEP_HEAVY = 39,
  SE_ENEMY_STEP_HUGE = 40,
  SE_QUAKE_SHORT = 41,
  SE_QUAKE_LONG = 42,
  SE_ROBOT_DOWN = 43,
  SE_WALL_BREAK_SMALL = 44,
  SE_WALL_BREAK_MEDIUM = 45,
  SE_WALL_BREAK_LARGE = 46,
  SE_GATE_OPEN = 47,
  SE_GATE_CLOSE = 48,
};
