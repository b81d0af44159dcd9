#include <gtest/gtest.h>

#include <vector>

#include "core/warning_markers.h"
#include "core/world_state.h"
#include "media/hud_state.h"
#include "enemy/stage_field.h"

namespace {

constexpr int CLASS1 = 64;

// Stage 5 on the open test field: floor at row 15 (its top at y = 480), the view on the
// map's top-left corner.
class Stage05Test : public test::StageField {
 protected:
  Stage05Test() : StageField(5) {}
  void SetUp() override {
    StageField::SetUp();
    ResetWarningMarkers();
  }
  static int Signs() {
    int n = 0;
    for (const WarningMarker& m : WarningMarkers) n += m.State != 0 && m.Kind == WARNING_SIGN;
    return n;
  }
  // The released enemies of a type (they take the class-1 slots in turn and stay as spawned:
  // only the spawner runs).
  static std::vector<const Enemy*> OutOfClass1(int type) {
    std::vector<const Enemy*> found;
    for (int slot = CLASS1_FIRST_SLOT; slot < CLASS2_FIRST_SLOT; ++slot) {
      const Enemy& e = EnemyPool[slot];
      if (e.State != ENEMY_FREE && e.Type == type) found.push_back(&e);
    }
    return found;
  }
};

// ---- The ceiling press ----

constexpr double PRESS_X = 400;
constexpr double PRESS_CELL_Y = 144;  // the map mark sits a cell below the block's centre
constexpr double REST_Y = PRESS_CELL_Y - 16;
constexpr double FLOOR_Y = 480 - 32;  // its centre when it stands on the floor

struct PressCase {
  int difficulty;
  bool sign;
  int dropAfter;  // frames from the trigger to its first move
  bool crawler;
};

class PressTest : public Stage05Test, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, ItWarnsAndWaitsByDifficultyThenStampsToTheFloorAndWindsBackUp) {
  const PressCase c = GetParam();
  game.Difficulty = int16_t(c.difficulty);
  player.X = PRESS_X + 600;  // far off: it waits
  player.Y = 440;
  Enemy& press = Spawn(CLASS1 + 27, PRESS_X - 16, PRESS_CELL_Y);
  Run(press, 30);
  ASSERT_DOUBLE_EQ(press.Y, REST_Y);
  ASSERT_DOUBLE_EQ(press.X, PRESS_X);
  player.X = PRESS_X - 150;  // coming up the corridor toward it
  int moved = -1;
  bool signSeen = false;
  for (int frame = 0; frame <= 200 && moved < 0; ++frame) {
    Run(press);
    signSeen = signSeen || Signs() > 0;
    if (press.Y > REST_Y) moved = frame;
  }
  EXPECT_EQ(signSeen, c.sign);
  EXPECT_EQ(moved, c.dropAfter);
  EXPECT_EQ(press.ContactDamage, 64) << "its spikes hurt on the way down";

  player.X = PRESS_X + 600;  // out of its reach, so it does not go again
  int landed = -1;
  for (int frame = 0; frame < 100 && landed < 0; ++frame) {
    Run(press);
    if (press.Y == FLOOR_Y) landed = frame;
  }
  ASSERT_GE(landed, 0) << "it reaches the floor";
  EXPECT_EQ(OutOfClass1(5).size(), c.crawler ? 1u : 0u) << "a crawler rides down on top of it";
  EXPECT_EQ(press.ContactDamage, 0) << "at rest it only shoves";
  Run(press, 32 + 30);
  EXPECT_LT(press.Y, FLOOR_Y) << "it winds back up after a pause";
  Run(press, 400);
  EXPECT_DOUBLE_EQ(press.Y, REST_Y);
  EXPECT_EQ(press.Phase, 0) << "and re-arms";
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, PressTest,
                         ::testing::Values(PressCase{0, true, 97, false}, PressCase{1, true, 65, true},
                                           PressCase{2, false, 1, true}, PressCase{3, false, 1, true}));

TEST_F(Stage05Test, APressDoesNotGoWhileTheMechStandsUnderIt) {
  game.Difficulty = 2;
  player.X = PRESS_X + 20;
  player.Y = 440;
  Enemy& press = Spawn(CLASS1 + 27, PRESS_X - 16, PRESS_CELL_Y);
  Run(press, 60);
  EXPECT_DOUBLE_EQ(press.Y, REST_Y) << "it stamps ahead of the mech, never straight onto it";
}

// ---- The last hall's spawners ----

struct HallCase {
  int difficulty;
  int first;  // type of the first release; then a crawler, then a heavy gunner
};

class HallSpawnerTest : public Stage05Test, public ::testing::WithParamInterface<HallCase> {};

TEST_P(HallSpawnerTest, ThreeReleases274FramesApartHoldTheGateTillTheSpawnerIsSpent) {
  game.Difficulty = int16_t(GetParam().difficulty);
  Enemy& spawner = Spawn(29, 600, 400, 3);  // class 0, in the floor, sending its enemies up
  Run(spawner);
  EXPECT_EQ(world.RequiredKills, 1);
  std::vector<int> frames;
  std::vector<int> types;
  for (int frame = 1; frame < 1200 && spawner.State != ENEMY_FREE; ++frame) {
    Run(spawner);
    const Enemy& next = EnemyPool[CLASS1_FIRST_SLOT + int(types.size())];
    if (next.State == ENEMY_FREE) continue;
    types.push_back(next.Type);
    frames.push_back(frame);
  }
  ASSERT_EQ(types, (std::vector<int>{GetParam().first, 5, 3}));
  EXPECT_EQ(frames[1] - frames[0], 274);
  EXPECT_EQ(frames[2] - frames[1], 274);
  EXPECT_EQ(spawner.State, ENEMY_FREE);
  EXPECT_EQ(world.RequiredKills, 3) << "now only its three enemies hold the gate";
  const Enemy& first = EnemyPool[CLASS1_FIRST_SLOT];
  EXPECT_TRUE(first.EmergeVertical);
  EXPECT_EQ(first.WallEmerge, -2) << "they come up out of the floor";
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, HallSpawnerTest,
                         ::testing::Values(HallCase{0, 1}, HallCase{1, 1}, HallCase{2, 3}, HallCase{3, 3}));

TEST_F(Stage05Test, AFloorSpawnersSignStandsAboveItWhereItsEnemyComesOut) {
  Enemy& spawner = Spawn(29, 600, 400, 3);
  Run(spawner, 101);
  ASSERT_GT(Signs(), 0);
  const WarningMarker& sign = WarningMarkers[0];
  EXPECT_DOUBLE_EQ(sign.X, 600);
  EXPECT_DOUBLE_EQ(sign.Y, 400 - 112);
}

// ---- The gallery's ducts ----

// A duct in the ceiling (parameter 1: its enemies drop out downward). It holds no gate, it
// waits while the mech is far or the trapped message shows, and it sends crawlers and
// gunners in turn, four in all, 240 frames apart.
TEST_F(Stage05Test, ADuctWaitsForTheMechThenSendsCrawlersAndGunnersInTurnAndHoldsNoGate) {
  const double ductX = 600, ductY = 144;
  player.X = ductX + 900;  // far down the gallery
  Enemy& duct = Spawn(28, ductX, ductY, 1);
  Run(duct, 400);
  EXPECT_EQ(world.RequiredKills, 0);
  EXPECT_EQ(Signs(), 0) << "nothing while the mech is far";
  player.X = ductX + 200;
  hud.trappedReveal = 10;  // the trapped message: its clock stands still
  Run(duct, 400);
  EXPECT_EQ(Signs(), 0);
  hud.trappedReveal = TRAPPED_INACTIVE;
  std::vector<int> frames, types;
  for (int frame = 1; frame < 1200 && duct.State != ENEMY_FREE; ++frame) {
    Run(duct);
    const Enemy& next = EnemyPool[CLASS1_FIRST_SLOT + int(types.size())];
    if (next.State == ENEMY_FREE) continue;
    types.push_back(next.Type);
    frames.push_back(frame);
    EXPECT_FALSE(next.Required);
    EXPECT_EQ(next.WallEmerge, 2) << "down out of the ceiling";
  }
  EXPECT_EQ(types, (std::vector<int>{5, 1, 5, 1}));
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_LE(frames[0], 400) << "it picks up its cycle where it stopped";
  EXPECT_EQ(frames[1] - frames[0], 240);
  EXPECT_EQ(duct.State, ENEMY_FREE);
  EXPECT_EQ(world.RequiredKills, 0);
}

// ---- The mine launcher and its rising mines ----

TEST_F(Stage05Test, TheMineLauncherFiresOnlyAtAMechClimbingAboveIt) {
  game.Difficulty = 1;
  Enemy& launcher = Spawn(26, 300, 464);
  player.X = 360;
  player.Y = 120;  // far above it, out of its reach: nothing comes
  Run(launcher, 400);
  EXPECT_EQ(Signs(), 0);
  for (const Missile& m : MissilePool) EXPECT_EQ(m.State, MISSILE_FREE);

  player.Y = 300;  // up on a girder above it
  const int toLaunch = 192 - launcher.Age % 192 + 96;
  Run(launcher, toLaunch);
  EXPECT_GT(Signs(), 0) << "a sign over the hatch comes first";
  int launched = 0;
  for (const Missile& m : MissilePool) launched += m.State != MISSILE_FREE && m.Type == 2;
  EXPECT_EQ(launched, 1);
}

TEST_F(Stage05Test, ARisingMineClimbsToTheMechsFeetStopsThenRushesAtIt) {
  player.X = 150;
  player.Y = 300;
  Missile* mine = LaunchMissile(2, 300, 460, 768, 0);
  ASSERT_NE(mine, nullptr);
  MissileFrame();
  ASSERT_EQ(mine->State, MISSILE_FLYING);
  EXPECT_EQ(mine->HitsEnemies, 0) << "it cannot set off the enemies around its hatch";
  double lowestCircle = HitCircleY(0);
  for (int i = 1; i < PLAYER_HIT_CIRCLES; ++i) lowestCircle = std::max(lowestCircle, HitCircleY(i));
  for (int frame = 0; frame < 200 && mine->Phase == 0; ++frame) MissileFrame();
  EXPECT_EQ(mine->HitsEnemies, 1);
  EXPECT_NEAR(mine->Y, lowestCircle, 10.0) << "it brakes once level with the mech's feet";
  EXPECT_DOUBLE_EQ(mine->X, 300) << "straight up";
  for (int frame = 0; frame < 40; ++frame) MissileFrame();
  EXPECT_LT(mine->X, 300) << "then sideways toward the mech";
  EXPECT_NEAR(mine->Y, lowestCircle, 10.0);
}

// ---- The two-way turret ----

TEST_F(Stage05Test, OnlyTheBarrelOnTheMechsSideFires) {
  game.Difficulty = 1;
  player.X = 200;
  player.Y = 300;
  Enemy& turret = Spawn(CLASS1 + 25, 500, 320);  // in the air: the view ends above the floor
  std::vector<double> shotVX;
  for (int frame = 0; frame < 600; ++frame) {
    Run(turret);
    for (EnemyBullet& b : EnemyBulletPool) {
      if (b.State == 0) continue;
      shotVX.push_back(b.VX);
      ResetEnemyBullet(b);
    }
  }
  ASSERT_FALSE(shotVX.empty());
  for (double vx : shotVX) EXPECT_LT(vx, 0) << "every round goes left, toward the mech";
}

}  // namespace
