// A real stage loaded and played for a while: the mech stands on its start point, the view
// keeps inside the stage's bounds as the mech walks, and the exit clears the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "base/settings.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/stage_events.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "core/world_state.h"
#include "core/world_update.h"
#include "player/player.h"
#include "shell/session.h"
#include "shell/stage_flow.h"
#include "stage/stage_assets.h"
#include "stage/stage_map.h"
#include "stage_compiler.h"
#include "support/harness.h"

namespace {

constexpr int STAGE = 1;
constexpr int KEY_D = 32;  // walks right with the default bindings

class StageLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartHeadlessPlatform();
    test::ClearInput();
    std::string error;
    ASSERT_TRUE(mapc::LoadTileLayouts(std::string(GT_SOURCE_DIR) + "/content/tiles", &layouts_, &error));
    WriteStageMaps(STAGE);
    ResetSession();
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
    game.Stage = STAGE;
    NewGameReset();
    ResetStageForPlay();
  }

  // Writes the stage's maps from its source into the scratch game folder.
  void WriteStageMaps(int stage) {
    char path[256];
    std::snprintf(path, sizeof path, "%s/content/stages/stage%02d.txt", GT_SOURCE_DIR, stage);
    mapc::StageSource source;
    mapc::CompiledStage compiled;
    std::vector<std::string> errors;
    std::string error;
    ASSERT_TRUE(mapc::ReadStageSource(path, &source, &errors) &&
                mapc::CompileStage(source, layouts_, &compiled, &errors))
        << "stage " << stage;
    ASSERT_TRUE(mapc::WriteCompiledStage(compiled, scratch_.path().string(), &error)) << error;
  }

  void PlayFrame() {
    UpdateInput(true);
    game.stageFrames = (game.stageFrames + 1) % STAGE_FRAMES_WRAP;
    UpdateShake();
    WorldUpdate();
  }

  test::ScratchDirectory scratch_;
  mapc::TileLayouts layouts_;
};

TEST_F(StageLoadTest, MissingMapsFailTheLoad) { EXPECT_FALSE(LoadStage(2)); }

TEST_F(StageLoadTest, ClearCountdownWaitsForTheBossShells) {
  ASSERT_TRUE(LoadStage(STAGE));
  EXPECT_FALSE(ClearCountdownHeld());
  world.CountedShells = 2;
  EXPECT_FALSE(ClearCountdownHeld()) << "only after a boss opened the exit";
  OpenStageExit(0);
  EXPECT_TRUE(ClearCountdownHeld());
  ControlMode = CONTROL_FROZEN;
  EXPECT_FALSE(ClearCountdownHeld());
  ControlMode = CONTROL_NORMAL;
  ASSERT_TRUE(LoadStage(STAGE));
  EXPECT_FALSE(ClearCountdownHeld()) << "a new load forgets the boss";
}

TEST_F(StageLoadTest, MechStartsOnTheGroundWithTheViewInsideTheBounds) {
  ASSERT_TRUE(LoadStage(STAGE));
  ClearPlayerMotion();
  PlaceStageStart();
  const StagePoint& start = stageMap.StagePoints[0];
  EXPECT_DOUBLE_EQ(player.X, start.x);
  int row = 0;
  EXPECT_DOUBLE_EQ(player.Y, GroundBelow(start.x, start.y + 16 - 32, 2, 32, &row, false));
  EXPECT_LE(player.Y, start.y + 16);
  EXPECT_EQ(world.WaveCounter, -1);
  EXPECT_EQ(world.ExitDirection, stageMap.DirectedZone.direction);
  EXPECT_EQ(camera.LimitLeft, stageMap.StageBounds.left);
  EXPECT_EQ(camera.LimitRight, stageMap.StageBounds.right);
  EXPECT_EQ(stageAssets.LoadedBackdropSet, 1);
  EXPECT_LE(camera.ScrollX, -camera.LimitLeft);
  EXPECT_GE(camera.ScrollX, PLAY_WIDTH - camera.LimitRight);

  // Standing still: the mech keeps its height, the view settles on it.
  for (int frame = 0; frame < 60; ++frame) PlayFrame();
  EXPECT_DOUBLE_EQ(player.Y, GroundBelow(start.x, start.y + 16 - 32, 2, 32, &row, false));
  EXPECT_GE(world.WaveCounter, 1) << "the start stands in the first trigger zone";
}

TEST_F(StageLoadTest, WalkingKeepsTheViewInsideTheBoundsAndTheExitClears) {
  ASSERT_TRUE(LoadStage(STAGE));
  ClearPlayerMotion();
  PlaceStageStart();
  test::NextInput().keys[KEY_D] = 1;
  test::NextInput().mouseX = 320;
  test::NextInput().mouseY = 200;
  double lastX = player.X;
  for (int frame = 0; frame < 200; ++frame) {
    PlayFrame();
    ASSERT_LE(camera.ScrollX, -camera.LimitLeft) << frame;
    ASSERT_GE(camera.ScrollX, PLAY_WIDTH - camera.LimitRight) << frame;
    ASSERT_LE(camera.ScrollY, -camera.LimitTop) << frame;
    ASSERT_GE(camera.ScrollY, PLAY_HEIGHT - camera.LimitBottom) << frame;
  }
  EXPECT_GT(player.X, lastX + 300) << "the mech walked";
  int screenX = WorldToScreenX(player.X);
  EXPECT_GT(screenX, 0);
  EXPECT_LT(screenX, PLAY_WIDTH);
  // Set down in front of the exit, the next steps clear the stage.
  const DirectedRect& exit = stageMap.DirectedZone;
  ASSERT_GT(exit.right, exit.left);
  int row = 0;
  player.X = exit.left - 8;
  player.Y = GroundBelow(player.X, exit.top, 2, 32, &row, false);
  for (int frame = 0; frame < 60 && !game.stageCleared; ++frame) PlayFrame();
  EXPECT_TRUE(game.stageCleared);
}

// Every stage that ends through an exit zone, on its normal and its easy map: set down on
// the ground inside the exit, the mech clears the stage. (Whether the exit can be walked to
// is the stage compiler's reach check.)
TEST_F(StageLoadTest, EveryExitZoneClearsItsStage) {
  for (int stage : {1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 16, 17, 18}) {
    WriteStageMaps(stage);
    for (int difficulty : {0, 3}) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " difficulty " + std::to_string(difficulty));
      game.Stage = stage;
      game.Difficulty = difficulty;
      ResetStageForPlay();
      ASSERT_TRUE(LoadStage(stage));
      ClearPlayerMotion();
      PlaceStageStart();
      for (int frame = 0; frame < 10; ++frame) PlayFrame();
      EXPECT_FALSE(game.stageCleared) << "not at the start";
      const DirectedRect& exit = stageMap.DirectedZone;
      ASSERT_GT(exit.right, exit.left);
      int row = 0;
      player.X = (exit.left + exit.right) / 2.0;
      player.Y = GroundBelow(player.X, exit.top, 2, 32, &row, false);
      for (int frame = 0; frame < 60 && !game.stageCleared; ++frame) PlayFrame();
      EXPECT_TRUE(game.stageCleared);
    }
  }
}

// Playing on from the base into the city: stage 13 loads after stage 12 with the city's
// army and backdrop set, in silence, though none of their pictures exist in this folder
// (each loads as handle 0), and the mech stands on its street waiting for the opening hop.
TEST_F(StageLoadTest, TheCityLoadsAfterTheBase) {
  WriteStageMaps(12);
  WriteStageMaps(13);
  game.Stage = 12;
  ResetStageForPlay();
  ASSERT_TRUE(LoadStage(12));
  EXPECT_EQ(stageAssets.LoadedEnemyArea, 0);
  game.Stage = 13;
  ResetStageForPlay();
  ASSERT_TRUE(LoadStage(13));
  EXPECT_EQ(stageAssets.LoadedEnemyArea, 1);
  EXPECT_EQ(stageAssets.LoadedBackdropSet, 13);
  EXPECT_EQ(stageAssets.StageMusicTrack, -1);
  EXPECT_EQ(world.StageCounter, 0) << "the hop has not begun";
  ClearPlayerMotion();
  PlaceStageStart();
  const double startY = player.Y;
  for (int frame = 0; frame < 60; ++frame) PlayFrame();
  EXPECT_EQ(player.Y, startY) << "the mech stands on the street";
  EXPECT_FALSE(game.stageCleared);
}

}  // namespace
