/*
 * Drives the per-frame stage script through StageEvents and its helper queries. The global
 * player's position is checked against trigger zones held in stageMap, and firing a zone raises
 * world counters and clears that zone. WaveGroupDue and WaveSpawns turn the wave counter and the
 * map's wave cells into spawn records. The exit zone, the boss exit from OpenStageExit and
 * CheckStageExit, auto-scroll, smoke drift and a few stage-specific scripts are checked through
 * the camera, world and game globals. SetUp rebuilds an empty 60-by-20 map and resets these
 * globals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/stage_display.h"
#include "core/stage_events.h"
#include "core/test_map.h"
#include "core/world_state.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

MapRect Zone(int left, int right, int top, int bottom) { return {left, right, top, bottom}; }

class StageEventsTest : public ::testing::Test {
 protected:
  // Each test starts on stage 2 with the player at (100, 100), normal control, flight off, and
  // camera limits equal to the 1920-by-640 map.
  void SetUp() override {
    BuildAngleTables();
    state::ResetGameState();
    game.Stage = 2;
    game.stageFrames = 100;
    ControlMode = CONTROL_NORMAL;
    FlightMode = false;
    std::vector<std::string> rows(20, std::string(60, '.'));
    test::BuildTestMap(rows);
    ResetWorldState();
    stageDisplay = StageBackdropSet(2);
    SetCameraLimits(0, 60 * 32, 0, 20 * 32);
    player.X = 100;
    player.Y = 100;
  }

  // Moves the player and runs one frame of stage events.
  void StandAt(double x, double y) {
    player.X = x;
    player.Y = y;
    StageEvents();
  }
};

TEST_F(StageEventsTest, ZoneEdges) {
  MapRect zone = Zone(100, 200, 50, 150);
  struct Case {
    double x, y;
    bool inside;
  };
  // A point is inside when x is at least 16 in from each side, 116 to 184 here, and y lies
  // strictly between top and bottom. So y 50 and 150 are outside, while 51 and 149.5 are inside.
  for (Case c : {Case{116, 100, true}, {115, 100, false}, {184, 100, true}, {185, 100, false},
                 {150, 50, false}, {150, 51, true}, {150, 150, false}, {150, 149.5, true}}) {
    EXPECT_EQ(InsideZone(zone, c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  EXPECT_FALSE(InsideZone(Zone(0, 0, 0, 0), 0, 0)) << "a map without an exit zone never clears";
}

TEST_F(StageEventsTest, TriggerZonesFireOnceAndOnlyRaise) {
  // Zones 0 to 2 of set 0 cover consecutive 320-pixel columns. Firing zone i raises WaveCounter to
  // i + 1 but never lowers it, and a fired zone is cleared by a negative left edge even when it
  // raises nothing.
  stageMap.TriggerZones[0][0] = Zone(0, 320, 0, 640);
  stageMap.TriggerZones[0][1] = Zone(320, 640, 0, 640);
  stageMap.TriggerZones[0][2] = Zone(640, 960, 0, 640);
  StandAt(700, 100);  // the third zone first
  EXPECT_EQ(world.WaveCounter, 3);
  EXPECT_LT(stageMap.TriggerZones[0][2].left, 0) << "cleared once fired";
  StandAt(100, 100);
  EXPECT_EQ(world.WaveCounter, 3) << "an earlier zone cannot lower the counter";
  EXPECT_LT(stageMap.TriggerZones[0][0].left, 0);
  StandAt(400, 100);
  EXPECT_EQ(world.WaveCounter, 3);
  world.WaveCounter = 1;
  StandAt(700, 100);
  EXPECT_EQ(world.WaveCounter, 1) << "a fired zone stays quiet";
}

TEST_F(StageEventsTest, OtherSetsWakeAndRetire) {
  // Set 1 raises WakeSignal. Sets 2 and 3 set CombatRetireLevel to the zone index plus one, and
  // set 3 sets RetireLevel as well, so index 2 gives 3 and index 4 gives 5.
  stageMap.TriggerZones[1][3] = Zone(0, 320, 0, 640);
  stageMap.TriggerZones[2][2] = Zone(0, 320, 0, 640);
  stageMap.TriggerZones[3][4] = Zone(320, 640, 0, 640);
  StandAt(100, 100);
  EXPECT_TRUE(world.WakeSignal);
  EXPECT_EQ(world.CombatRetireLevel, 3);
  EXPECT_EQ(world.RetireLevel, 0);
  StandAt(100, 100);
  EXPECT_FALSE(world.WakeSignal) << "the wake signal lasts one frame";
  StandAt(400, 100);
  EXPECT_EQ(world.CombatRetireLevel, 5);
  EXPECT_EQ(world.RetireLevel, 5);
}

TEST_F(StageEventsTest, NoTriggersWhileDeadOrFlying) {
  stageMap.TriggerZones[0][1] = Zone(0, 320, 0, 640);
  // With hp 0 nothing fires and WaveCounter keeps -1. In flight mode the counter goes straight to
  // 1 and the zone is left uncleared.
  game.hp = 0;
  StandAt(100, 100);
  EXPECT_EQ(world.WaveCounter, -1);
  game.hp = 200;
  FlightMode = true;
  StandAt(100, 100);
  EXPECT_EQ(world.WaveCounter, 1) << "flight starts the waves at once";
  EXPECT_GE(stageMap.TriggerZones[0][1].left, 0);
}

TEST_F(StageEventsTest, WaveGroupIsDueWhenTheCounterChanges) {
  struct Case {
    int previous, counter, hp, group;
  };
  // The group is the new counter minus one when the counter changed and hp is above 0. Among these
  // cases, counters 7 and 0, an unchanged counter and hp 0 all give -1.
  for (Case c : {Case{-1, 1, 200, 0}, {1, 1, 200, -1}, {1, 3, 200, 2}, {5, 6, 200, 5},
                 {6, 7, 200, -1}, {-1, 0, 200, -1}, {1, 2, 0, -1}}) {
    EXPECT_EQ(WaveGroupDue(c.previous, c.counter, c.hp), c.group)
        << c.previous << " -> " << c.counter << " hp " << c.hp;
  }
}

TEST_F(StageEventsTest, WaveCellsBecomeSpawnsInMapOrder) {
  struct Cell {
    int column, row, attribute, type;
  };
  // Each cell's attribute and type go into CellAttributes and SpawnTypes, and its column and row
  // go into consecutive entries of wave list 0.
  const Cell cells[] = {
      {3, 4, 1, 5},       // plain
      {7, 2, 9, 6},       // comes out vertically
      {8, 2, 25, 7},      // dormant
      {9, 2, 103, 8},     // required
      {10, 2, 0, 9},      // no attribute: nothing
      {11, 2, 13003, 10}, // spawn parameter 13
      {12, 2, 17001, 11}, // parameter 1 in the alternate band
      {13, 2, 1, -1},     // no enemy type: nothing
  };
  int entry = 0;
  for (const Cell& c : cells) {
    stageMap.WaveCells[0][entry++] = {int16_t(c.column), int16_t(c.row)};
    stageMap.CellAttributes[c.row][c.column] = int16_t(c.attribute);
    stageMap.SpawnTypes[c.row][c.column] = c.type;
  }
  stageMap.WaveCells[0][entry + 1] = {20, 2};  // past the first free entry: never read
  stageMap.CellAttributes[2][20] = 1;
  stageMap.SpawnTypes[2][20] = 1;

  WaveSpawn spawns[16];
  // Eight cells yield six spawns, because the cell with attribute 0 and the one with type -1 are
  // dropped; the rest keep list order.
  ASSERT_EQ(WaveSpawns(0, spawns, 16), 6);
  struct Expect {
    int type;
    bool vertical, dormant, required;
    int param;
    bool alternate;
  };
  const Expect expected[] = {
      {5, false, false, false, 0, false}, {6, true, false, false, 0, false},
      {7, false, true, false, 0, false},  {8, false, false, true, 0, false},
      {10, false, false, false, 13, false}, {11, false, false, false, 1, true},
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(spawns[i].type, expected[i].type) << i;
    EXPECT_EQ(spawns[i].emergeVertical, expected[i].vertical) << i;
    EXPECT_EQ(spawns[i].dormant, expected[i].dormant) << i;
    EXPECT_EQ(spawns[i].required, expected[i].required) << i;
    EXPECT_EQ(spawns[i].param, expected[i].param) << i;
    EXPECT_EQ(spawns[i].alternateBand, expected[i].alternate) << i;
  }
  // Spawn positions are cell centres, so column 3 gives 3 * 32 + 16.
  EXPECT_DOUBLE_EQ(spawns[0].x, 3 * 32 + 16);
  EXPECT_DOUBLE_EQ(spawns[0].y, 4 * 32 + 16);
  // Group 6 and a negative group both give no spawns.
  EXPECT_EQ(WaveSpawns(6, spawns, 16), 0);
  EXPECT_EQ(WaveSpawns(-1, spawns, 16), 0);
}

TEST_F(StageEventsTest, ExitZoneClearsTheStage) {
  // With the exit zone at x 640 to 960, x 600 is outside and x 700 clears the stage.
  stageMap.DirectedZone = {640, 960, 0, 640, 0};
  StandAt(600, 100);
  EXPECT_FALSE(game.stageCleared);
  StandAt(700, 100);
  EXPECT_TRUE(game.stageCleared);
}

TEST_F(StageEventsTest, BossExitOpensTowardItsDirection) {
  struct Case {
    int16_t direction;
    int left, right, top, bottom;
  };
  // With ScrollX -300 and ScrollY -100, opening the exit pins one camera limit to the current
  // view. Direction 0 sets the right limit to 940, 512 the left to 300, 768 the top to 100 and 256
  // the bottom to 500; the other limits stay at the map's. Until RequiredKills reaches 0,
  // CheckStageExit keeps ExitPending set.
  camera.ScrollX = -300;
  camera.ScrollY = -100;
  for (Case c : {Case{0, 0, 940, 0, 640}, {512, 300, 1920, 0, 640}, {768, 0, 1920, 100, 640},
                 {256, 0, 1920, 0, 500}}) {
    SetCameraLimits(0, 1920, 0, 640);
    stageMap.DirectedZone = {0, 0, 0, 0, -1};
    game.stageCleared = false;
    world.RequiredKills = 1;
    OpenStageExit(c.direction);
    CheckStageExit();
    EXPECT_TRUE(world.ExitPending) << "waits for the last required enemy";
    world.RequiredKills = 0;
    CheckStageExit();
    EXPECT_FALSE(world.ExitPending);
    EXPECT_EQ(camera.LimitLeft, c.left) << c.direction;
    EXPECT_EQ(camera.LimitRight, c.right) << c.direction;
    EXPECT_EQ(camera.LimitTop, c.top) << c.direction;
    EXPECT_EQ(camera.LimitBottom, c.bottom) << c.direction;
    EXPECT_FALSE(game.stageCleared);
    StandAt(500, 300);
    EXPECT_TRUE(game.stageCleared) << "the whole map is the exit now";
  }
  // Direction -1 clears the stage as soon as CheckStageExit runs.
  world.ExitPending = false;
  OpenStageExit(-1);
  CheckStageExit();
  EXPECT_TRUE(game.stageCleared);
}

TEST_F(StageEventsTest, AutoScrollStreamsTheWrappingLayers) {
  struct Case {
    int stage;
    int farDivisor, nearDivisor, smokeDivisor;
  };
  // Stages 19, 29 and 37 scroll at -12.8 per frame, and after one frame FarBackdropX is -12.8
  // divided by the far divisor. After 1000 more frames TileX stays within (-1920, 0], so it wraps
  // instead of running off the map.
  for (Case c : {Case{19, 8, 2, 2}, {29, 8, 2, 2}, {37, 4, 3, 2}}) {
    // SetUp runs again so each stage starts from a fresh map and fresh globals.
    SetUp();
    game.Stage = int16_t(c.stage);
    game.stageFrames = 1;
    stageDisplay = StageBackdropSet(c.stage);
    stageMap.BackdropWidth = 32;
    stageMap.BackdropHeight = 28;
    StageEvents();
    EXPECT_DOUBLE_EQ(world.ScrollVX, -12.8) << c.stage;
    EXPECT_NEAR(world.ScrollVY, 0, 1e-12) << c.stage;
    EXPECT_EQ(stageDisplay.MapbDivisor, c.farDivisor) << c.stage;
    EXPECT_EQ(stageDisplay.Mapb2Divisor, c.nearDivisor) << c.stage;
    EXPECT_EQ(stageDisplay.SmokeDivisor, c.smokeDivisor) << c.stage;
    EXPECT_DOUBLE_EQ(camera.TileX, -12.8) << c.stage;
    EXPECT_DOUBLE_EQ(camera.FarBackdropX, -12.8 / c.farDivisor) << c.stage;
    for (int i = 0; i < 1000; ++i) StageEvents();
    EXPECT_GT(camera.TileX, -60 * 32) << "wrapped around the map";
    EXPECT_LE(camera.TileX, 0);
  }
  // The last stage's drift speed is 1.6 times the scroll speed.
  EXPECT_DOUBLE_EQ(stageDisplay.DriftSpeed, 1.6 * 12.8);
}

TEST_F(StageEventsTest, SmokeDriftWraps) {
  // With drift speed 4.8 at angle 512, every frame after RecomputeSmokeDrift must leave SmokeX
  // within (-256, 0], so the offset wraps.
  stageDisplay.DriftSpeed = 4.8;
  stageDisplay.DriftAngle = 512;
  RecomputeSmokeDrift();
  for (int i = 0; i < 200; ++i) {
    StageEvents();
    ASSERT_LE(camera.SmokeX, 0);
    ASSERT_GT(camera.SmokeX, -256);
  }
}

TEST_F(StageEventsTest, FloorHazardKillsAndCarriesTheWreck) {
  // On stage 19 the floor hazard sits at y 608. The player survives at 500 but dies at 607, and
  // the wreck then moves with the scroll by -12.8 per frame.
  game.Stage = 19;
  game.stageFrames = 1;
  player.Y = 500;
  StageEvents();
  EXPECT_DOUBLE_EQ(world.hazardY, 608);
  EXPECT_EQ(game.DeathCounter, 0);
  player.Y = 607;
  StageEvents();
  EXPECT_NE(game.DeathCounter, 0);
  double wreckX = player.X;
  StageEvents();
  EXPECT_DOUBLE_EQ(player.X, wreckX - 12.8);
}

TEST_F(StageEventsTest, Stage29RaisesItsCounterEvery960Frames) {
  // Starting from step 3, the counter rises once per 960-frame mark until it reaches 8, then
  // stops. StageFlag is set on each rise and stays 0 on the sixth mark.
  game.Stage = 29;
  game.stageFrames = 1;
  StageEvents();
  EXPECT_EQ(world.StageCounter, 0);
  world.StageValue3 = 3;  // machinery already at step 3
  const int expected[] = {4, 5, 6, 7, 8, 8};
  for (int step = 0; step < 6; ++step) {
    world.StageFlag = 0;
    game.stageFrames = 960 * (step + 1);
    StageEvents();
    EXPECT_EQ(world.StageCounter, expected[step]) << step;
    EXPECT_EQ(world.StageFlag, step < 5 ? 1 : 0) << step;
  }
}

TEST_F(StageEventsTest, Stage14OpensThePassageOnce) {
  // On an all-solid 160-by-12 map, progress 163 against a mark of 100 leaves column 150 row 8
  // solid. At 164, columns 147 to 157 in rows 6 to 10 are cleared and WaveCounter goes from 2 to
  // 3, while the cells just outside that box stay solid.
  std::vector<std::string> rows(12, std::string(160, '#'));
  test::BuildTestMap(rows);
  game.Stage = 14;
  world.WaveCounter = 2;
  world.PreviousWaveCounter = 2;
  world.StageProgressMark = 100;
  world.StageProgress = 163;
  StageEvents();
  EXPECT_EQ(CollisionCodeAt(150, 8), 1);
  world.StageProgress = 164;
  StageEvents();
  EXPECT_EQ(world.WaveCounter, 3);
  for (int column = 147; column <= 157; ++column) {
    for (int row = 6; row <= 10; ++row) EXPECT_EQ(CollisionCodeAt(column, row), 0);
  }
  EXPECT_EQ(CollisionCodeAt(146, 8), 1);
  EXPECT_EQ(CollisionCodeAt(150, 11), 1);
  StageEvents();
  EXPECT_EQ(world.WaveCounter, 3) << "opens once";
}

TEST_F(StageEventsTest, OpeningHopEndsWhenTheMechFalls) {
  // Stage 13 starts its counter at 0, and the first frame starts a scripted hop at VY -3.4. Once
  // the player is airborne with a positive VY the counter moves to 1. Stage 12 has no start value
  // and gives -1.
  game.Stage = 13;
  world.StageCounter = StageCounterAtStart(13);
  ASSERT_EQ(world.StageCounter, 0);
  StageEvents();
  EXPECT_EQ(player.ScriptedJump, 1);
  EXPECT_DOUBLE_EQ(player.VY, -3.4);
  player.AirState = AIR_AIRBORNE;
  player.VY = 0.2;
  StageEvents();
  EXPECT_EQ(world.StageCounter, 1);
  EXPECT_EQ(StageCounterAtStart(12), -1);
}

}  // namespace
