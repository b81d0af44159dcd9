/*
 * Tests the stage-sequencing rules that work on the global game record. These cover which stages
 * may be saved, where each area starts, and when a cleared stage autosaves. They also cover how
 * ApplyStageExit turns a retry, area restart or load into flags for the next stage start, and how
 * ApplyStageStartSnapshots takes and restores the stage and area snapshots. The clear countdown
 * and the step to the next stage are tested too. The flags set by ApplyStageExit steer
 * ApplyStageStartSnapshots and ShouldPlayDemo, and ClearRestartFlags clears them. Every test
 * starts from a reset game with normal control.
 */
#include <gtest/gtest.h>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "base/state_record.h"
#include "shell/stage_flow.h"

namespace {

class StageFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    NewGameReset();
    ControlMode = CONTROL_NORMAL;
  }
};

TEST_F(StageFlowTest, SaveableStagesAndAreaStarts) {
  // Stages 0, 1, 12, 13, 24, 28, 36 and 43 are not saveable. Areas begin at 1, 13, 25 and 37, and
  // each stage maps to the start at or below it; for example, 24 maps to 13.
  for (int stage = 0; stage <= 43; ++stage) {
    bool expected = !(stage == 0 || stage == 1 || stage == 12 || stage == 13 || stage == 24 ||
                      stage == 28 || stage == 36 || stage == 43);
    EXPECT_EQ(IsSaveableStage(int16_t(stage)), expected) << stage;
  }
  struct Case { int stage, start; };
  for (Case c : {Case{1, 1}, {12, 1}, {13, 13}, {24, 13}, {25, 25}, {36, 25}, {37, 37}, {43, 37}}) {
    EXPECT_EQ(AreaStartStage(int16_t(c.stage)), c.start) << c.stage;
  }
  game.Stage = 28;
  EXPECT_FALSE(IsSaveableStage(-1));
}

TEST_F(StageFlowTest, AutosaveOnlyAfterANormalClearIntoASaveableStage) {
  struct Case { int previous, stage; bool save; };
  // A save needs a non-zero previous stage and a saveable target: 2→3 saves, 0→3 does not, and
  // 11→12 does not because 12 cannot be saved.
  for (Case c : {Case{2, 3, true}, {0, 3, false}, {11, 12, false}, {12, 13, false}, {41, 42, true},
                 {27, 28, false}, {42, 43, false}}) {
    game.previousStage = int16_t(c.previous);
    game.Stage = int16_t(c.stage);
    EXPECT_EQ(ShouldAutoSave(), c.save) << c.previous << "->" << c.stage;
  }
}

// Retry, area restart and load each become flags for the next stage start.
TEST_F(StageFlowTest, StageExitDecisions) {
  struct Case {
    const char* name;
    int stageAtStart;
    StageExit reason;
    int restartStage;
    int expectStage;
    bool keepAssets, restoreStage, restoreArea;
  };
  const Case cases[] = {
      {"retry", 20, STAGE_EXIT_RETRY, -1, 20, true, true, false},
      {"area restart from 20", 20, STAGE_EXIT_RESTART_AT, 13, 13, false, false, true},
      {"area restart from 12", 12, STAGE_EXIT_RESTART_AT, 1, 1, false, false, true},
      {"area restart in the area's first stage is a retry", 13, STAGE_EXIT_RESTART_AT, 13, 13, true, true,
       false},
      {"load of another area", 30, STAGE_EXIT_RESTART_AT, -1, 5, false, false, false},
      {"load of the same stage", 5, STAGE_EXIT_RESTART_AT, -1, 5, true, false, false},
  };
  for (const Case& c : cases) {
    // SetUp is rerun for each case because ApplyStageExit changes several game fields.
    SetUp();
    game.Stage = int16_t(c.stageAtStart);
    // For a load, the new stage is already in game.Stage when ApplyStageExit gets the stage the
    // play started from. Loading 5 from 30 drops the assets, while loading 5 from 5 keeps them.
    if (c.restartStage < 0 && c.expectStage != c.stageAtStart) game.Stage = int16_t(c.expectStage);
    game.exitReason = c.reason;
    game.restartStage = int16_t(c.restartStage);
    // previousStage starts non-zero to show that every exit sets it to 0, the value for which
    // ShouldAutoSave declined above.
    game.previousStage = 4;
    ApplyStageExit(int16_t(c.stageAtStart));
    EXPECT_EQ(game.Stage, c.expectStage) << c.name;
    EXPECT_EQ(game.KeepAssets, c.keepAssets) << c.name;
    EXPECT_EQ(game.restoreStageSnapshot, c.restoreStage) << c.name;
    EXPECT_EQ(game.restoreAreaSnapshot, c.restoreArea) << c.name;
    EXPECT_TRUE(game.continueUsed) << c.name;
    EXPECT_EQ(game.previousStage, 0) << c.name;
    EXPECT_EQ(game.exitReason, STAGE_EXIT_NONE) << c.name;
    EXPECT_EQ(game.restartStage, -1) << c.name;
    // A restart never shows the scene of the stage it starts.
    EXPECT_EQ(ShouldPlayDemo(), !c.keepAssets && !c.restoreStage && !c.restoreArea) << c.name;
  }
}

TEST_F(StageFlowTest, ANormalExitChangesNothing) {
  game.Stage = 5;
  game.exitReason = STAGE_EXIT_NONE;
  ApplyStageExit(4);
  EXPECT_FALSE(game.continueUsed);
  EXPECT_FALSE(game.KeepAssets);
}

TEST_F(StageFlowTest, SnapshotsRestoreAndRetake) {
  game.Stage = 14;
  game.score = 500;
  game.hp = 120;
  // Stage 14 is not an area start, so only the stage snapshot is taken here. The restore flag then
  // puts score and hit points back.
  ApplyStageStartSnapshots();
  EXPECT_EQ(game.stageSnapshot.score, 500);
  game.score = 900;
  game.hp = 10;
  game.restoreStageSnapshot = true;
  ApplyStageStartSnapshots();
  EXPECT_EQ(game.score, 500);
  EXPECT_EQ(game.hp, 120);
  ClearRestartFlags();
  EXPECT_FALSE(game.restoreStageSnapshot);

  game.Stage = 13;  // an area's first stage takes the area snapshot too
  game.score = 42;
  ApplyStageStartSnapshots();
  EXPECT_EQ(game.areaSnapshot.score, 42);
  game.score = 4200;
  game.restoreAreaSnapshot = true;
  game.restoreStageSnapshot = true;  // the area snapshot wins
  // With both flags set, the area snapshot taken at 13 is the one applied, so the score returns to
  // 42.
  ApplyStageStartSnapshots();
  EXPECT_EQ(game.score, 42);
}

TEST_F(StageFlowTest, ClearCountdown) {
  game.stageCleared = true;
  game.stageFrames = 600;
  bool reached = false;
  // The countdown reaches its end within 160 calls, and the 600 stage frames are added once to
  // both totals.
  for (int i = 0; i < 160; ++i) reached = AdvanceClearCountdown(false);
  EXPECT_TRUE(reached);
  EXPECT_EQ(game.totalPlayFrames, 600);
  EXPECT_EQ(game.areaPlayFrames, 600);
  EXPECT_FALSE(AdvanceClearCountdown(false)) << "the time is added once";
  EXPECT_EQ(game.totalPlayFrames, 600);

  game.clearCounter = 50;
  // Passing true holds the counter at 0 and reports false. A frozen mech lets it count again, and
  // a non-zero DeathCounter sets it back to 0.
  EXPECT_FALSE(AdvanceClearCountdown(true));
  EXPECT_EQ(game.clearCounter, 0) << "held while a beaten boss's shells fly";
  ControlMode = CONTROL_FROZEN;
  AdvanceClearCountdown(true);
  EXPECT_EQ(game.clearCounter, 1) << "not held while the mech is frozen";
  game.DeathCounter = 3;
  AdvanceClearCountdown(false);
  EXPECT_EQ(game.clearCounter, 0) << "a dead player never clears";
}

TEST_F(StageFlowTest, NextStageAndAllClear) {
  game.Stage = 12;
  AdvanceToNextStage();
  EXPECT_EQ(game.Stage, 13);
  EXPECT_EQ(game.previousStage, 12);
  EXPECT_TRUE(game.leaveStage);
  game.Stage = 43;
  // After the last stage, 43, the stage wraps to 0 and the exit reason becomes all-clear.
  AdvanceToNextStage();
  EXPECT_EQ(game.Stage, 0);
  EXPECT_EQ(game.exitReason, STAGE_EXIT_ALL_CLEAR);
}

TEST_F(StageFlowTest, AreaStartZeroesAreaCounters) {
  game.Stage = 13;
  game.hp = 50;
  game.areaDestructionScore = 900;
  game.stageSnapshot.areaPlayFrames = 77;
  // Stage 13 starts an area, so the area's destruction score and the snapshot's frame counter are
  // zeroed; hit points go to 200 only at stage 1.
  BeginAreaIfFirstStage();
  EXPECT_EQ(game.hp, 50) << "only stage 1 restores hit points";
  EXPECT_EQ(game.areaDestructionScore, 0);
  EXPECT_EQ(game.stageSnapshot.areaPlayFrames, 0);
  game.Stage = 1;
  BeginAreaIfFirstStage();
  EXPECT_EQ(game.hp, 200);
}

}  // namespace
