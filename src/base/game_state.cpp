/*
 * Holds the single GameState, the gameplay random generator and the snapshot rules of a stage
 * start. ApplyStageStartSnapshots first restores the area or stage snapshot when its flag is set,
 * then takes a fresh stage snapshot and, on an area's first stage, a fresh area snapshot.
 * ClearRestartFlags clears those flags at the end of a load, so the next start does not restore
 * again.
 */
#include "base/game_state.h"

GameState game;

namespace {
// Stays 1 until SeedRandom15 sets it.
uint32_t random15State = 1;
}

void SeedRandom15(uint32_t seed) { random15State = seed; }

int Random15() {
  // A linear congruential step that wraps modulo 2^32. Bits 16..30 are returned, giving 0..32767.
  random15State = random15State * 214013u + 2531011u;
  return int((random15State >> 16) & 32767u);
}

uint32_t Random15State() { return random15State; }

bool IsAreaFirstStage(int16_t stage) { return stage % 12 == 1; }

void ApplyStageStartSnapshots() {
  // The area restore wins when both flags are set, and it zeroes the area counters that the stage
  // restore keeps.
  if (game.restoreAreaSnapshot) {
    const AreaSnapshot& area = game.areaSnapshot;
    game.score = area.score;
    game.totalPlayFrames = area.totalPlayFrames;
    game.hp = area.hp;
    game.weapons = area.weapons;
    game.areaDestructionScore = 0;
    game.areaPlayFrames = 0;
  } else if (game.restoreStageSnapshot) {
    const StageSnapshot& snap = game.stageSnapshot;
    game.score = snap.score;
    game.totalPlayFrames = snap.totalPlayFrames;
    game.hp = snap.hp;
    game.weapons = snap.weapons;
    game.areaDestructionScore = snap.areaDestructionScore;
    game.areaPlayFrames = snap.areaPlayFrames;
  }
  // Taken after any restore, so a retry comes back to the values just restored.
  game.stageSnapshot = TakeStageSnapshot();
  // Only stages 1, 13, 25 and 37 refresh the area snapshot.
  if (IsAreaFirstStage(game.Stage)) {
    game.areaSnapshot.score = game.score;
    game.areaSnapshot.totalPlayFrames = game.totalPlayFrames;
    game.areaSnapshot.hp = game.hp;
    game.areaSnapshot.weapons = game.weapons;
  }
  // The no-continue bonus counts again from an area's start (and from stages 2 and 14,
  // after the scripted openings of areas 1 and 2).
  if (IsAreaFirstStage(game.Stage) || game.Stage == 2 || game.Stage == 14) game.continueUsed = false;
}

void ClearRestartFlags() {
  game.KeepAssets = false;
  game.restoreStageSnapshot = false;
  game.restoreAreaSnapshot = false;
}
