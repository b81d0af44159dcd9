/*
 * Keeps the stage loop's rules as small functions over the game globals. Each frame feeds
 * AdvanceClearCountdown, and a true result leads to AdvanceToNextStage, whose previousStage
 * ShouldAutoSave reads on entry. After the frame loop, ApplyStageExit turns a retry or restart
 * into the KeepAssets and snapshot flags that ShouldPlayDemo checks.
 */
#include "shell/stage_flow.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "player/weapon_table.h"
#include "player/weapons.h"

namespace {

constexpr int32_t CLEAR_COUNTDOWN_END = 160;

}  // namespace

void BeginAreaIfFirstStage() {
  if (!IsAreaFirstStage(game.Stage)) return;
  // Only stage 1 restores hit points; later area starts keep what the player carries.
  if (game.Stage == 1) game.hp = 200;
  game.areaDestructionScore = 0;
  game.areaPlayFrames = 0;
  game.stageSnapshot.areaDestructionScore = 0;
  game.stageSnapshot.areaPlayFrames = 0;
}

bool ShouldAutoSave() {
  // In this file previousStage becomes positive only in AdvanceToNextStage, and ApplyStageExit
  // zeroes it, so a stage reached by retry or restart writes no autosave.
  return game.previousStage > 0 && IsSaveableStage(game.Stage) && game.Stage <= 42;
}

bool ShouldPlayDemo() {
  return !game.KeepAssets && !game.restoreStageSnapshot && !game.restoreAreaSnapshot &&
         !game.leaveStage && game.running;
}

bool AdvanceClearCountdown(bool heldByBossShells) {
  if (!game.stageCleared || game.DeathCounter != 0) {
    game.clearCounter = 0;
    return false;
  }
  if (heldByBossShells && ControlMode != CONTROL_FROZEN) {
    game.clearCounter = 0;
    return false;
  }
  game.clearCounter++;
  // The counter goes on past 160, so this is true once: frame 159 gives false, 160 true, 161 false
  // again.
  if (game.clearCounter != CLEAR_COUNTDOWN_END) return false;
  game.totalPlayFrames += game.stageFrames;
  game.areaPlayFrames += game.stageFrames;
  return true;
}

void AdvanceToNextStage() {
  game.leaveStage = 1;
  game.previousStage = game.Stage;
  game.Stage++;
  if (game.Stage > LAST_STAGE) {
    game.Stage = 0;
    game.exitReason = STAGE_EXIT_ALL_CLEAR;
  }
}

void ApplyStageExit(int16_t stageAtStart) {
  // Any other exit reason returns here with exitReason and stageFrames left as they were.
  if (game.exitReason != STAGE_EXIT_RESTART_AT && game.exitReason != STAGE_EXIT_RETRY) return;
  game.continueUsed = true;
  if (game.restartStage >= 1) {
    game.Stage = game.restartStage;
    game.restartStage = -1;
  }
  if (game.running && game.Stage > 0) {
    // Example: restarting at stage 5 from stage 5 keeps assets, at stage 4 from stage 5 does not;
    // a retry keeps them either way.
    game.KeepAssets = game.Stage == stageAtStart;
    game.restoreStageSnapshot = game.exitReason == STAGE_EXIT_RETRY;
    if (game.restoreStageSnapshot) game.KeepAssets = true;
    game.previousStage = 0;
    bool sameArea = AreaNumber(stageAtStart) == AreaNumber(game.Stage);
    if (sameArea && IsAreaFirstStage(game.Stage)) game.restoreAreaSnapshot = true;
    // Restarting an area from its first stage is a retry of that stage.
    if (game.KeepAssets && game.restoreAreaSnapshot) {
      game.restoreAreaSnapshot = false;
      game.restoreStageSnapshot = true;
    }
  }
  game.exitReason = STAGE_EXIT_NONE;
  game.stageFrames = 0;
}

// The snapshots are taken last, so a later restore brings back these new-game values.
void NewGameReset() {
  game.score = 0;
  game.totalPlayFrames = 0;
  game.areaPlayFrames = 0;
  game.areaDestructionScore = 0;
  game.hp = 200;
  game.weapons = NewGameWeapons();
  ResetWeaponTables();
  game.stageSnapshot = TakeStageSnapshot();
  game.areaSnapshot = AreaSnapshot{game.score, game.totalPlayFrames, game.hp, game.weapons};
}
