/*
 * Tests the class 2 heavies (big walker and crab) and a class 3 breakable block on the flier hall.
 * It covers set-up, standing on legs, turning, keeping range, the beam cannon cycle, the twin
 * guns' turn rate, crab bursts, the two-stage death and trampling blocks. HeavyTest sets every
 * balance factor to 1000 in SetUp and restores the saved table in TearDown, so the frame counts
 * and distances in the tests hold as written. Tests that change single factors rely on that
 * restore. Heavies are spawned centred in a cell one row above the floor, with the type encoded as
 * 64 * class + type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/settings.h"
#include "bullets/bullet_update.h"
#include "enemy/flier_field.h"
#include "parts/crab_walker_parts.h"
#include "parts/heavy_walker_parts.h"
#include "parts/limb_rigs.h"

namespace {

// Type numbers within their class; SpawnOfClass adds 64 per class.
constexpr int BIG_WALKER = 2, CRAB = 4, WALL = 13;
// The row just above the hall floor, so a spawned heavy starts standing on the floor.
constexpr int FLOOR_SPAWN_ROW = test::HALL_FLOOR_ROW - 1;

using test::FlierField;

int CountBullets(int type) {
  int n = 0;
  // The bool adds 1 for each live bullet of the given type. The tests use type 9 for the beam and
  // 1 for the crab's rounds.
  for (const EnemyBullet& b : EnemyBulletPool) n += b.State != BULLET_FREE && b.Type == type;
  return n;
}

// The hall with the balance table at its middle factors, so intervals and speeds are as
// written.
class HeavyTest : public FlierField {
 protected:
  void SetUp() override {
    FlierField::SetUp();
    // The table is copied before it is overwritten, so TearDown can put back the real factors for
    // later tests.
    savedBalance = balanceTable;
    for (auto& row : balanceTable.balance) {
      for (auto& factor : row) factor = 1000;
    }
  }
  void TearDown() override {
    balanceTable = savedBalance;
    FlierField::TearDown();
  }
  // A heavy as the maps place it (class 2), or a block (class 3), in a cell on the floor.
  static Enemy& SpawnOfClass(int enemyClass, int type, int column, int param) {
    EnemySpawn spawn;
    // For example, a crab is 64 * 2 + 4 = 132; at column 20 its x is 20 * 32 + 16 = 656, the
    // cell's centre.
    spawn.type = 64 * enemyClass + type;
    spawn.x = column * 32 + 16;
    spawn.y = FLOOR_SPAWN_ROW * 32 + 16;
    spawn.column = column;
    spawn.row = FLOOR_SPAWN_ROW;
    spawn.param = int16_t(param);
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  static Enemy& SpawnOnFloor(int type, int column, int param = 0) { return SpawnOfClass(2, type, column, param); }
  BalanceTable savedBalance;
};

TEST_F(HeavyTest, SetUpGivesEachHeavyItsHullAndParts) {
  struct Case {
    const char* what;
    int type, param;
    int hp, score;
    // Part types expected at indices 0 to 5 of each list, with -1 where the list holds no part at
    // that index.
    int kindsA[6], kindsB[6];
    int firstFrame;
  };
  const Case cases[] = {
      {"big walker", BIG_WALKER, 0, 2400, 4800, {2, 2, 2, -1, -1, -1}, {2, 2, 2, 3, -1, -1}, 0},
      {"big walker, alternate paint", BIG_WALKER, 1, 2400, 4800, {17, 17, 17, -1, -1, -1}, {17, 17, 17, 20, -1, -1}, 6},
      {"crab", CRAB, 0, 1280, 3500, {6, 6, 6, 8, 7, 7}, {6, 6, 6, 8, 7, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetEnemyPool();
    ResetPartPool();
    PlaceMech(100, test::MECH_STANDING_Y);  // on its left: it faces left
    Enemy& e = SpawnOnFloor(c.type, 20, c.param);
    Run(e, 1);
    ASSERT_EQ(e.State, ENEMY_ACTIVE);
    EXPECT_EQ(e.Hp, c.hp);
    EXPECT_EQ(e.Score, c.score);
    EXPECT_EQ(e.PushBack, 0) << "a heavy is not pushed back";
    // The alternate paint (param 1) starts at frame 6 and uses part types 17 and 20 instead of 2
    // and 3.
    EXPECT_EQ(e.Frame, c.firstFrame);
    for (int i = 0; i < 6; ++i) {
      const EnemyPart* a = ListedPartA(e, i);
      const EnemyPart* b = ListedPartB(e, i);
      EXPECT_EQ(a != nullptr ? int(a->Type) : -1, c.kindsA[i]) << "list A index " << i;
      EXPECT_EQ(b != nullptr ? int(b->Type) : -1, c.kindsB[i]) << "list B index " << i;
    }
  }
}

// The legs carry the walker: after some walking both feet stand on the floor and the hull
// rides above them, never sunk into the ground.
TEST_F(HeavyTest, TheBigWalkerStandsOnItsFeet) {
  Enemy& e = SpawnOnFloor(BIG_WALKER, 8);
  Run(e, 240);
  ASSERT_EQ(e.State, ENEMY_ACTIVE);
  for (const EnemyPart* foot : {ListedPartA(e, 2), ListedPartB(e, 2)}) {
    ASSERT_NE(foot, nullptr);
    if (foot->Facing % 3 != 0) continue;  // hidden mid-turn
    // The sole is the foot's hit centre plus its LEG_REACH; after 240 frames it must be within 12
    // pixels of the floor.
    const double sole = foot->Y + foot->HitYOffset + foot->WorkReal[LEG_REACH];
    EXPECT_NEAR(sole, test::HALL_FLOOR_Y, 12);
  }
  EXPECT_LT(e.Y + e.BodyOffsetY, test::HALL_FLOOR_Y - 80) << "the hull rides high on its legs";
}

// Through a turn the big walker's legs stay under its hull, drawn in their last pose, but
// shots find only the hull.
TEST_F(HeavyTest, TheBigWalkersLegsRestOutOfReachWhileItTurns) {
  PlaceMech(100, test::MECH_STANDING_Y);
  Enemy& e = SpawnOnFloor(BIG_WALKER, 12);
  Run(e, 20);
  // The mech was on its left for 20 frames, so moving it to 900 forces a turn.
  PlaceMech(900, test::MECH_STANDING_Y);  // now behind it
  int turningFrames = 0;
  for (int frame = 0; frame < 300; ++frame) {
    UpdateEnemy(e, e.Slot);
    // Only frames with Facing4 1 or 2 are checked as turning; the walker must end at 3.
    if (e.Facing4 != 1 && e.Facing4 != 2) continue;
    ++turningFrames;
    for (const EnemyPart* leg : {ListedPartA(e, 0), ListedPartA(e, 2), ListedPartB(e, 1)}) {
      ASSERT_NE(leg, nullptr);
      EXPECT_EQ(leg->Facing, 0) << "still drawn";
      EXPECT_EQ(leg->HitRole, PART_HIT_NONE) << "but out of reach";
    }
    const EnemyPart* hip = ListedPartB(e, 0);
    // While turning, the near hip is held 16 pixels left of the hull's X.
    EXPECT_NEAR(hip->X, e.X - 16, 1) << "the near hip stays in its socket";
  }
  EXPECT_GT(turningFrames, 0);
  EXPECT_EQ(e.Facing4, 3);
  EXPECT_EQ(ListedPartB(e, 1)->HitRole, PART_HIT_TARGET) << "in reach again once it has turned";
}

TEST_F(HeavyTest, HeaviesKeepTheirRangeFromTheMech) {
  struct Case {
    const char* what;
    int type;
    double nearest, farthest;
  };
  // Distance is measured as player.X - e.X with the mech on the right: 250 to 420 for the big
  // walker, 200 to 340 for the crab.
  for (const Case c : {Case{"big walker", BIG_WALKER, 250, 420}, Case{"crab", CRAB, 200, 340}}) {
    SCOPED_TRACE(c.what);
    ResetEnemyPool();
    ResetPartPool();
    ResetBulletPool();
    game.hp = 200;
    Enemy& e = SpawnOnFloor(c.type, 2);
    Run(e, 1);
    // Forced engaged with a long timer, so it heads for its range at once instead of first having
    // to notice the mech.
    e.Awareness = AWARENESS_ENGAGED;
    e.AwarenessTimer = 1000;
    PlaceMech(880, test::MECH_STANDING_Y);
    for (int frame = 0; frame < 1200 && e.State == ENEMY_ACTIVE; ++frame) {
      // hp is refilled every frame so the heavy always faces a living mech, however much it hits
      // it.
      game.hp = 200;
      UpdateEnemy(e, e.Slot);
    }
    ASSERT_EQ(e.State, ENEMY_ACTIVE);
    const double distance = player.X - e.X;
    EXPECT_GE(distance, c.nearest);
    EXPECT_LE(distance, c.farthest);
  }
}

// The walker stands while its cannon charges and fires, and the beam it fires burns the mech.
TEST_F(HeavyTest, TheBigWalkerStandsStillToFireItsBeam) {
  Enemy& e = SpawnOnFloor(BIG_WALKER, 6);
  PlaceMech(560, test::MECH_STANDING_Y);
  const EnemyPart* cannon = nullptr;
  int frames = 0;
  for (; frames < 900; ++frames) {
    UpdateEnemy(e, e.Slot);
    cannon = ListedPartB(e, 3);
    if (cannon != nullptr && cannon->Busy > 0) break;
  }
  ASSERT_NE(cannon, nullptr);
  ASSERT_GT(cannon->Busy, 0) << "it fires at a mech in the open";
  // The cycle is read from the current difficulty; the loop runs for at most one cycle while the
  // cannon stays busy.
  const BeamCycle cycle = BeamCannonCycle();
  bool beamSeen = false;
  for (int i = 0; i < cycle.length && cannon->Busy > 0; ++i) {
    const double x = e.X;
    UpdateEnemy(e, e.Slot);
    // Only while Busy is above 12 must the hull stand still; the last 12 busy frames are not
    // checked.
    if (cannon->Busy > 12) {
      EXPECT_DOUBLE_EQ(e.X, x) << "busy " << cannon->Busy;
    }
    beamSeen = beamSeen || CountBullets(9) == 1;
    // The beam is an enemy bullet, so it is stepped here to reach and burn the mech and to end
    // with the cycle.
    UpdateEnemyBullets(0, BULLET_POOL_SIZE);
  }
  EXPECT_TRUE(beamSeen);
  EXPECT_LT(game.hp, 200);
  EXPECT_EQ(CountBullets(9), 0) << "the beam is gone once the cycle ends";
}

TEST_F(HeavyTest, TheBeamCycleIsLongerOnTheEasierRowsAndLocksBeforeItFires) {
  struct Case {
    int difficulty, length;
  };
  // Difficulties 0 and 1 give a 190-frame cycle, 2 and 3 give 140.
  for (const Case c : {Case{0, 190}, Case{1, 190}, Case{2, 140}, Case{3, 140}}) {
    SCOPED_TRACE(c.difficulty);
    game.Difficulty = int16_t(c.difficulty);
    const BeamCycle cycle = BeamCannonCycle();
    EXPECT_EQ(cycle.length, c.length);
    EXPECT_LT(cycle.lockAt, cycle.fireAt);
    EXPECT_GT(cycle.lockAt, 1) << "it tracks for a while first";
    EXPECT_LT(cycle.stopAt, cycle.length) << "it cools before the next cycle";
    // Strength is 0 before fireAt, above 0 from fireAt, exactly 1 twenty frames in, still above 0
    // at stopAt - 1, and 0 from stopAt.
    EXPECT_EQ(BeamStrengthAt(cycle, cycle.fireAt - 1), 0);
    EXPECT_GT(BeamStrengthAt(cycle, cycle.fireAt), 0);
    EXPECT_EQ(BeamStrengthAt(cycle, cycle.fireAt + 20), 1);
    EXPECT_GT(BeamStrengthAt(cycle, cycle.stopAt - 1), 0);
    EXPECT_EQ(BeamStrengthAt(cycle, cycle.stopAt), 0);
  }
}

TEST_F(HeavyTest, TheTwinGunsTrackFasterOnHarderDifficulties) {
  balanceTable.balance[0][0] = 1400;
  // The easy row's factor is set higher than the insane row's, yet the insane rate must still come
  // out faster.
  balanceTable.balance[3][0] = 700;
  game.Difficulty = 0;
  const double easy = TwinGunTurnRate();
  game.Difficulty = 3;
  const double insane = TwinGunTurnRate();
  EXPECT_GT(insane, easy);
  // A zero factor must still keep the rate at or below 6.0.
  balanceTable.balance[3][0] = 0;  // an unread table must not make the guns snap onto the mech
  EXPECT_LE(TwinGunTurnRate(), 6.0);
}

TEST_F(HeavyTest, TheCrabFiresBurstsOnlyAtAMechInRange) {
  struct Case {
    const char* what;
    double mechX;
    bool fires;
  };
  for (const Case c : {Case{"in range", 560, true}, Case{"far off", 900, false}}) {
    SCOPED_TRACE(c.what);
    ResetEnemyPool();
    ResetPartPool();
    ResetBulletPool();
    Enemy& e = SpawnOnFloor(CRAB, 8);
    Run(e, 1);
    const double x = e.X;
    PlaceMech(c.mechX, test::MECH_STANDING_Y);
    int most = 0;
    for (int frame = 0; frame < 400; ++frame) {
      game.hp = 200;
      // Position and speed are reset every frame so the crab cannot walk into or out of range;
      // only the mech's distance decides whether it fires.
      e.X = x;  // held in place, so only the range decides
      e.VelX = 0;
      UpdateEnemy(e, e.Slot);
      most = std::max(most, CountBullets(1));
    }
    EXPECT_EQ(most > 0, c.fires);
    if (c.fires) {
      // At least 4 of the crab's rounds must be out at once.
      EXPECT_GE(most, 4) << "a burst from each gun";
    }
  }
}

// Two-stage death: the hull drops from its legs, burning, and bursts where it lands.
TEST_F(HeavyTest, ADestroyedHeavyFallsAndBurstsWhereItLands) {
  for (const int type : {BIG_WALKER, CRAB}) {
    SCOPED_TRACE(type);
    ResetEnemyPool();
    ResetPartPool();
    Enemy& e = SpawnOnFloor(type, 8);
    Run(e, 30);
    // The hull's drawn height is taken before the kill, because the dying heavy's Y must start
    // exactly there.
    const double hullY = e.Y + e.BodyOffsetY;
    const int scoreBefore = game.score;
    DamageEnemy(e, e.Hp);
    Run(e, 1);
    ASSERT_EQ(e.State, ENEMY_DYING);
    EXPECT_DOUBLE_EQ(e.Y, hullY) << "it falls from where its hull was";
    EXPECT_GT(game.score, scoreBefore);
    int frames = 0;
    for (; frames < 300 && e.State == ENEMY_DYING; ++frames) Run(e, 1);
    EXPECT_EQ(e.State, ENEMY_FREE);
    EXPECT_GT(frames, 5) << "a visible fall";
    // Death must also release every part in the pool.
    for (const EnemyPart& part : PartPool) EXPECT_EQ(part.State, PART_FREE);
  }
}

TEST_F(HeavyTest, HeaviesTrampleBreakableBlocksAndCarryTheMech) {
  for (const int type : {BIG_WALKER, CRAB}) {
    SCOPED_TRACE(type);
    ResetEnemyPool();
    ResetPartPool();
    // The block sits at column 12, three cells ahead of the heavy at column 9, on the way to the
    // mech at 880.
    Enemy& wall = SpawnOfClass(3, WALL, 12, 0);
    Run(wall, 1);
    Enemy& e = SpawnOnFloor(type, 9);
    e.Awareness = AWARENESS_ENGAGED;
    e.AwarenessTimer = 1000;
    PlaceMech(880, test::MECH_STANDING_Y);
    bool carried = true;
    for (int frame = 0; frame < 600 && wall.State == ENEMY_ACTIVE; ++frame) {
      UpdateEnemy(e, e.Slot);
      UpdateEnemy(wall, wall.Slot);
      // On every frame CarrySpeed must equal the hull's movement that frame, the speed a mech
      // standing on it is carried by.
      carried = carried && e.CarrySpeed == e.X - e.PrevX;
    }
    // The loop ends once the block is no longer active; it must break within 600 frames.
    EXPECT_NE(wall.State, ENEMY_ACTIVE);
    EXPECT_TRUE(carried);
  }
}

}  // namespace
