/*
 * Exercises stage-8 pieces on a StageField: the scaffold that wears under the mech, the bomber
 * spawner, the cliff and its director, and a gunship whose core shares part types with the strike.
 * Count tallies live enemies of one type in a slot range. Bombers looks in the class-2 band, and
 * SceneryFrames updates only the scenery band. SetUp picks the stage's backdrop set and clears any
 * shake, so the scaffold's give-way jolt is what sets ShakeActive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/solids.h"
#include "core/stage_display.h"
#include "stage/stage_tables.h"
#include "enemy/stage_field.h"

namespace {

// Type codes put the class in multiples of 64: 3*64+27 is type 27 of class 3, and 2*64+25 is type
// 25 of class 2.
constexpr int SCAFFOLD = 3 * 64 + 27;
constexpr int BOMBER_SPAWNER = 26, DIRECTOR = 28, CLIFF = 29;
constexpr int BOMBER_TYPE = 11;
constexpr int GUNSHIP = 2 * 64 + 25;

class Stage08Test : public test::StageField {
 protected:
  Stage08Test() : StageField(8) {}
  void SetUp() override {
    StageField::SetUp();
    stageDisplay = StageBackdropSet(8);  // the stage's bands: the strike flies in the alternate one
    ResetShake();
  }
  // This is the number of frames of standing that make one crack stage. Every scaffold timing
  // below is derived from it rather than assumed.
  static int WearPerCrack() { return ScaleInterval(50, 0, false); }
  static int Count(int first, int end, int type) {
    int n = 0;
    for (int slot = first; slot < end; ++slot) n += EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == type;
    return n;
  }
  static int Bombers() { return Count(CLASS2_FIRST_SLOT, CLASS3_FIRST_SLOT, BOMBER_TYPE); }
  // A frame of everything the scenery band holds, as the world runs it.
  static void SceneryFrames(int n) {
    for (int i = 0; i < n; ++i) UpdateSceneryRange(0, CLASS1_FIRST_SLOT);
  }
};

// ---- The scaffold ----

TEST_F(Stage08Test, TheScaffoldCracksUnderTheMechAndGivesWayOnlyAfterTwoWarnings) {
  Enemy& scaffold = Spawn(SCAFFOLD, 400, 300);
  Run(scaffold);
  ASSERT_EQ(scaffold.Category, 2) << "the mech stands on it";
  EXPECT_EQ(scaffold.HitClass, 0) << "it never hurts the mech";
  Run(scaffold, 600);
  EXPECT_EQ(scaffold.Frame, 0) << "with nobody on it, it holds for ever";
  EXPECT_EQ(scaffold.State, ENEMY_ACTIVE);

  // Standing on its platform entry is what wears it. The 600 frames above ran with nobody on it.
  player.StandingOn = scaffold.PlatformEntry;
  const int perCrack = WearPerCrack();
  int crackedAt = -1, brokenAt = -1, gaveWayAt = -1;
  // The loop allows 4*perCrack frames for three stages and stops on the frame it starts dying.
  for (int frame = 1; frame <= 4 * perCrack && gaveWayAt < 0; ++frame) {
    Run(scaffold);
    if (crackedAt < 0 && scaffold.Frame == 1) crackedAt = frame;
    if (brokenAt < 0 && scaffold.Frame == 2) brokenAt = frame;
    if (scaffold.State == ENEMY_DYING) gaveWayAt = frame;
  }
  // With a perCrack of 50, it would crack at frame 50, break at frame 100 and give way at frame
  // 150.
  EXPECT_EQ(crackedAt, perCrack);
  EXPECT_EQ(brokenAt, 2 * perCrack);
  EXPECT_EQ(gaveWayAt, 3 * perCrack);
  EXPECT_TRUE(shake.ShakeActive) << "it gives way with a jolt";
  EXPECT_FALSE(PlatformTable.bodies[scaffold.PlatformEntry].active) << "nothing to stand on once it goes";

  Run(scaffold, 200);
  EXPECT_EQ(scaffold.State, ENEMY_FREE) << "it falls to the floor and breaks up";
}

TEST_F(Stage08Test, TheScaffoldKeepsItsCracksWhenTheMechStepsOffAndGoesOnWearingWhenItComesBack) {
  Enemy& scaffold = Spawn(SCAFFOLD, 400, 300);
  Run(scaffold);
  const int perCrack = WearPerCrack();
  player.StandingOn = scaffold.PlatformEntry;
  // This runs one frame past the first crack.
  Run(scaffold, perCrack + 1);
  ASSERT_EQ(scaffold.Frame, 1);
  player.StandingOn = -1;
  // This is a long stretch with no weight on it, ten crack periods.
  Run(scaffold, 10 * perCrack);
  EXPECT_EQ(scaffold.Frame, 1) << "cracked, but it holds without weight";
  EXPECT_EQ(scaffold.State, ENEMY_ACTIVE);
  player.StandingOn = scaffold.PlatformEntry;
  // Wear so far is perCrack+1 plus 2*perCrack, which reaches 3*perCrack only if the earlier wear
  // was kept.
  Run(scaffold, 2 * perCrack);
  EXPECT_EQ(scaffold.State, ENEMY_DYING) << "the earlier wear counts";
}

TEST_F(Stage08Test, AGivenWayScaffoldComesDownOnItsEndsPastARockUnderItsMiddle) {
  std::vector<std::string> rows = test::OpenField();
  // Cell (row 10, column 12) spans x 384..415 and y 320..351 in 32-pixel cells.
  rows[10][12] = '#';  // a rock right under its middle (x 384..415, from y 320)
  UseMap(rows);
  // x 400 sits over the rock's column.
  Enemy& scaffold = Spawn(SCAFFOLD, 400, 304);
  Run(scaffold);
  player.StandingOn = scaffold.PlatformEntry;
  Run(scaffold, 3 * WearPerCrack());
  ASSERT_EQ(scaffold.State, ENEMY_DYING);
  double lowest = scaffold.Y;
  for (int i = 0; i < 300 && scaffold.State != ENEMY_FREE; ++i) {
    Run(scaffold);
    if (scaffold.State != ENEMY_FREE) lowest = std::max(lowest, scaffold.Y);
  }
  EXPECT_EQ(scaffold.State, ENEMY_FREE);
  // The check needs the scaffold to have sunk below y 448, far under the rock's top at 320.
  EXPECT_GT(lowest + 16, 15 * 32 - 16) << "it fell to the floor, not onto the rock it straddled";
}

// ---- The bomber spawner ----

TEST_F(Stage08Test, TheBomberSpawnerCallsBombersOnlyWhileTheMechIsNearAndNeverMoreThanTwoAtOnce) {
  Enemy& spawner = Spawn(BOMBER_SPAWNER, 400, 40);
  // The mech is far from the spawner at x 400.
  player.X = 2000;
  Run(spawner, 2000);
  EXPECT_EQ(Bombers(), 0) << "far off, the sky stays empty";

  player.X = 420;
  int most = 0, released = 0, firstAt = -1;
  for (int frame = 1; frame <= 5000 && spawner.State != ENEMY_FREE; ++frame) {
    const int before = Bombers();
    Run(spawner);
    // At most one release is counted per frame.
    released += Bombers() > before;
    if (firstAt < 0 && released > 0) firstAt = frame;
    most = std::max(most, Bombers());
    // The bombers are left alive: only the spawner runs, so they pile up to the cap.
  }
  // This bound holds however the spawner's cadence is scaled.
  EXPECT_LE(firstAt, 60) << "the first bomber comes soon after the mech arrives, whatever the cadence";
  EXPECT_EQ(most, 2);
  EXPECT_EQ(released, 2);
  EXPECT_NE(spawner.State, ENEMY_FREE) << "a full sky still counts its turns, the spawner waits on";

  // Shot down, the bombers make room for the rest of its five, and then it is gone.
  int releasedInAll = released;
  for (int frame = 0; frame < 10000 && spawner.State != ENEMY_FREE; ++frame) {
    // Freeing every bomber each frame keeps the sky under its cap of two, so the spawner can use
    // its remaining turns.
    for (int slot = CLASS2_FIRST_SLOT; slot < CLASS3_FIRST_SLOT; ++slot) {
      if (EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == BOMBER_TYPE) ReleaseEnemy(EnemyPool[slot]);
    }
    const int before = Bombers();
    Run(spawner);
    releasedInAll += Bombers() > before;
  }
  EXPECT_EQ(spawner.State, ENEMY_FREE);
  // The two from the first phase plus three more make five.
  EXPECT_EQ(releasedInAll, 5);
}

// ---- The air strike ----

TEST_F(Stage08Test, TheAlliesStrikeEveryPostOfTheCliffAndThenBlastItsCaveOpen) {
  // No view scroll: the strike's layer coordinates are screen coordinates.
  Enemy& cliff = Spawn(CLIFF, 400, 250);
  // One frame lets the cliff set up its four B-list post parts.
  SceneryFrames(1);
  ASSERT_EQ(cliff.PartCountB, 4);
  // A negative Frame on a post marks it unhurt.
  for (int i = 0; i < 4; ++i) EXPECT_LT(ListedPartB(cliff, i)->Frame, 0) << "an unhurt post shows no scar";

  SceneryFrames(1200);
  ASSERT_EQ(cliff.State, ENEMY_ACTIVE);
  for (int i = 0; i < 4; ++i) {
    const EnemyPart* scar = ListedPartB(cliff, i);
    ASSERT_NE(scar, nullptr);
    // Frames 8..15 are the burning scar pictures.
    EXPECT_GE(scar->Frame, 8) << "post " << i << " burns";
    EXPECT_LE(scar->Frame, 15);
  }
  EXPECT_EQ(cliff.Frame, 1) << "the last stick opened the cave at its foot";
  for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
    if (EnemyPool[slot].State != ENEMY_FREE) {
      EXPECT_EQ(EnemyPool[slot].HitClass, 0) << "scenery never touches the mech";
    }
  }
}

TEST_F(Stage08Test, TheDirectorBringsOneCliffAtATimeAndOnlyOverItsStretchOfTheStage) {
  Spawn(DIRECTOR, 400, 100, 1);  // one view's width from its place
  player.X = 2000;
  SceneryFrames(600);
  // With the mech at x 2000, the director spawns no cliff.
  EXPECT_EQ(Count(0, CLASS1_FIRST_SLOT, CLIFF), 0) << "beyond its stretch";
  player.X = 600;
  SceneryFrames(600);
  EXPECT_EQ(Count(0, CLASS1_FIRST_SLOT, CLIFF), 1);
}

// ---- The gunship's twin shares its part types with the strike ----

TEST_F(Stage08Test, TheGunshipsCoreStillRunsAsTheGunshipsCore) {
  Enemy& gunship = Spawn(GUNSHIP, 800, 300);
  Run(gunship, 30);
  const EnemyPart* core = ListedPartA(gunship, 2);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->State, PART_ACTIVE);
  // The gunship's core must keep a non-negative Frame even though the cliff's posts use negative
  // frames for unhurt.
  EXPECT_GE(core->Frame, 0) << "the core glows: it is not taken for an unhurt cliff post";
}

}  // namespace
