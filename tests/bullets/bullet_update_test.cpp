#include <gtest/gtest.h>

#include <functional>

#include "base/play_modes.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/shell_rules.h"
#include "bullets/shell_field.h"
#include "core/stage_start.h"
#include "core/world_state.h"
#include "parts/part_pool.h"
#include "player/damage.h"

namespace {

using test::ShellField;

class BulletFrameTest : public ShellField {};

// A straight bullet fired into the mech ends there and takes its damage, whenever the mech
// can be hit at all.
TEST_F(BulletFrameTest, ABulletThatReachesTheMechHurtsItAndEnds) {
  struct Case {
    const char* name;
    std::function<void(EnemyBullet&)> setUp;
    bool hits;
  };
  const Case cases[] = {
      {"in plain play", [](EnemyBullet&) {}, true},
      {"harmless to the mech", [](EnemyBullet& b) { b.HitsPlayer = 0; }, false},
      {"mech carried by a script", [](EnemyBullet&) { ControlMode = CONTROL_SCRIPTED; }, false},
      {"carried but still exposed",
       [](EnemyBullet&) {
         ControlMode = CONTROL_SCRIPTED;
         player.ScriptedVulnerable = true;
       },
       true},
      {"mech already dead", [](EnemyBullet&) { game.DeathCounter = 1; }, false},
      {"mech out of view", [](EnemyBullet&) { camera.ScrollX = -1000; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Fired from just left of the mech's middle circle, flying right into it.
    EnemyBullet* b = Fire(test::MECH_X - 20, HitCircleY(1), ANGLE_RIGHT, 4);
    ASSERT_NE(b, nullptr);
    c.setUp(*b);
    BulletFrames(4);
    EXPECT_EQ(game.hp, c.hits ? MAX_HP - 30 : MAX_HP);
    if (c.hits) {
      EXPECT_EQ(b->State, BULLET_ENDING);
      BulletFrames(20);
      EXPECT_EQ(b->State, BULLET_FREE) << "the impact frames play and the slot is given back";
    } else {
      EXPECT_EQ(b->State, BULLET_ACTIVE);
    }
    ControlMode = CONTROL_NORMAL;
  }
}

TEST_F(BulletFrameTest, ABulletSeenOnScreenIsDroppedOnceItLeavesByItsMargin) {
  EnemyBullet* b = Fire(600, 100, ANGLE_RIGHT, 4);
  ASSERT_NE(b, nullptr);
  for (int frame = 0; frame < 100 && b->State != BULLET_FREE; ++frame) BulletFrame();
  ASSERT_EQ(b->State, BULLET_FREE);
  EXPECT_GT(b->X, 640 + 64) << "kept while within 64 pixels of the view";
  EXPECT_LE(b->X, 640 + 64 + 5);
}

// A bullet fired from outside the view that has never been seen is kept by the 64-pixel
// rule: it may still fly in. Once it has been in view, or has flown 320 pixels from it,
// that rule applies.
TEST_F(BulletFrameTest, ANeverSeenBulletIsKeptUntilSeenOr320PixelsAway) {
  struct Case {
    const char* name;
    int angle;
    double freedBeyond;  // the view edge + this much is passed before it goes; 0: never
  };
  const Case cases[] = {{"flying away", ANGLE_RIGHT, 320}, {"flying in", ANGLE_LEFT, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EnemyBullet* b = Fire(640 + 100, 100, c.angle, 4, 1, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->SeenOnScreen, 0);
    double freedAt = 0;
    for (int frame = 0; frame < 150 && freedAt == 0; ++frame) {
      BulletFrame();
      if (b->State == BULLET_FREE) freedAt = b->X;
    }
    if (c.freedBeyond > 0) {
      EXPECT_GT(freedAt, 640 + c.freedBeyond);
      EXPECT_LE(freedAt, 640 + c.freedBeyond + 5);
    } else {
      EXPECT_EQ(freedAt, 0);
      EXPECT_EQ(b->SeenOnScreen, 1);
      EXPECT_LT(b->X, 640);
    }
  }
}

// A bullet whose margins switch the off-screen removal off would fly on for ever and keep
// its slot; far outside the map it is dropped all the same.
TEST_F(BulletFrameTest, ABulletWithoutMarginIsDroppedFarOutsideTheMap) {
  EnemyBullet* b = Fire(test::FIELD_WIDTH - 10, 100, ANGLE_RIGHT, 10);
  ASSERT_NE(b, nullptr);
  BulletFrame();
  b->OffscreenMargin = 0;
  for (int frame = 0; frame < 200 && b->State == BULLET_ACTIVE; ++frame) BulletFrame();
  ASSERT_EQ(b->State, BULLET_FREE);
  EXPECT_GT(b->X, test::FIELD_WIDTH + FAR_OUTSIDE_MAP);
  EXPECT_LE(b->X, test::FIELD_WIDTH + FAR_OUTSIDE_MAP + 10);
}

// A bouncing bullet between a floor (row 10) and a ceiling (row 8): it bounces off the floor
// and ends when it meets the ceiling within two frames of that bounce; later it would bounce
// again.
TEST_F(BulletFrameTest, ABounceRightAfterABounceEndsTheBullet) {
  struct Case {
    double speed;
    int framesToCeiling;
    bool bouncesAgain;
  };
  const Case cases[] = {{40, 1, false}, {20, 2, false}, {12, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    SetUp();
    std::vector<std::string> map(16, std::string(20, '.'));
    map[8] = map[10] = std::string(20, '#');
    UseMap(map);
    EnemyBullet* b = Fire(100, 300, ANGLE_DOWN, c.speed);
    ASSERT_NE(b, nullptr);
    b->TerrainMode = TERRAIN_BOUNCES;
    b->AuxCounter = 10;  // it has flown a while
    int frame = 0;
    while (b->BounceCount == 0 && frame++ < 10) BulletFrame();
    ASSERT_EQ(b->BounceCount, 1);
    EXPECT_EQ(b->Y, 320) << "put back on the floor";
    EXPECT_EQ(b->MoveAngle, ANGLE_UP);
    EXPECT_EQ(b->State, BULLET_ACTIVE);
    BulletFrames(c.framesToCeiling);
    if (c.bouncesAgain) {
      EXPECT_EQ(b->BounceCount, 2);
      EXPECT_EQ(b->State, BULLET_ACTIVE);
    } else {
      EXPECT_EQ(b->BounceCount, 1);
      EXPECT_EQ(b->State, BULLET_ENDING);
    }
  }
}

TEST_F(BulletFrameTest, ABulletEndsOnTerrainWithoutPassingThroughAThinWall) {
  std::vector<std::string> map(16, std::string(20, '.'));
  map[5][10] = '#';  // one block at x 320..352
  UseMap(map);
  // Faster than the block is wide: from x 310 its next move ends at 358, past the block.
  EnemyBullet* b = Fire(262, 170, ANGLE_RIGHT, 48);
  ASSERT_NE(b, nullptr);
  BulletFrames(3);
  EXPECT_EQ(b->State, BULLET_ENDING);
}

// A bullet fired by a part goes without an impact when its part is destroyed or gone, also
// when another part has since taken the part's slot; beams carried by the part likewise.
TEST_F(BulletFrameTest, ABulletFiredByAPartGoesSilentlyWithIt) {
  struct Case {
    const char* name;
    std::function<void(EnemyPart&)> loseIt;
    bool gone;
  };
  const Case cases[] = {
      {"part still firing", [](EnemyPart&) {}, false},
      {"part destroyed", [](EnemyPart& p) { p.State = PART_DESTROYED; }, true},
      {"part freed", [](EnemyPart& p) { ResetPart(p); }, true},
      {"slot taken by a new part",
       [](EnemyPart& p) {
         ResetPart(p);
         const int slot = SpawnPart(0, 1, 0, 0, 0, nullptr, nullptr, 0);
         PartPool[slot].State = PART_ACTIVE;
       },
       true},
  };
  for (const Case& c : cases) {
    for (uint8_t carried = 0; carried <= 1; ++carried) {
      SCOPED_TRACE(testing::Message() << c.name << (carried ? ", carried" : ""));
      SetUp();
      ResetPartPool();
      const int slot = SpawnPart(0, 1, 0, 0, 0, nullptr, nullptr, 0);
      ASSERT_GE(slot, 0);
      PartPool[slot].State = PART_ACTIVE;
      EnemyBullet* b = Fire(100, 100, ANGLE_RIGHT, 0);
      BindBulletToPart(b, PartPool[slot], 0, 0, 0);
      b->BoundToPart = carried;
      BulletFrame();
      ASSERT_EQ(b->State, BULLET_ACTIVE);
      c.loseIt(PartPool[slot]);
      BulletFrame();
      EXPECT_EQ(b->State, c.gone ? BULLET_FREE : BULLET_ACTIVE);
    }
  }
}

TEST_F(BulletFrameTest, TheBulletClearTimerEndsEveryFlyingBulletWithItsImpact) {
  EnemyBullet* a = Fire(100, 100, ANGLE_RIGHT, 1);
  EnemyBullet* b = Fire(200, 100, ANGLE_LEFT, 1, 0);
  BulletFrame();
  world.BulletClearTimer = 16;
  BulletFrame();
  EXPECT_EQ(a->State, BULLET_ENDING);
  EXPECT_EQ(b->State, BULLET_ENDING);
  world.BulletClearTimer = 0;
  BulletFrames(20);
  EXPECT_EQ(a->State, BULLET_FREE);
  EXPECT_EQ(b->State, BULLET_FREE);
}

// The world runs the lower half and then the upper half; each call touches its own slots,
// the lower one starts the live count over, and the shells are counted once both have run.
TEST_F(BulletFrameTest, EachHalfRunsItsOwnSlotsAndTheCountsFollowTheOrder) {
  EnemyBullet* low = Fire(100, 100, ANGLE_RIGHT, 2);
  BulletSpawn spawn;
  spawn.x = 100;
  spawn.y = 200;
  spawn.angle = ANGLE_RIGHT;
  spawn.speed = 2;
  spawn.type = 1;
  spawn.speedIsFinal = true;
  spawn.shooterSlot = 300;  // a big shooter fires into the upper half
  EnemyBullet* high = SpawnBullet(spawn);
  ASSERT_EQ(high - EnemyBulletPool, BULLET_HALF);
  bulletWorld.LiveBulletCount = 7;
  world.CountedShells = 9;

  UpdateEnemyBullets(0, BULLET_HALF);
  EXPECT_EQ(low->State, BULLET_ACTIVE);
  EXPECT_EQ(high->State, BULLET_NEW) << "the upper half waits for its own call";
  EXPECT_EQ(bulletWorld.LiveBulletCount, 1);
  EXPECT_EQ(world.CountedShells, 9);

  UpdateEnemyBullets(BULLET_HALF, BULLET_POOL_SIZE);
  EXPECT_EQ(high->State, BULLET_ACTIVE);
  EXPECT_EQ(bulletWorld.LiveBulletCount, 2);
  EXPECT_EQ(world.CountedShells, 2);
}

// At a boss's exit the clear countdown waits for the shells still in the air: bullets that
// can still hurt, not the harmless emitters, and never longer than the hold limit.
TEST_F(BulletFrameTest, TheClearCountdownWaitsForLiveShellsButNotForEver) {
  game.stageCleared = true;
  world.ExitOpenedByBoss = true;
  BulletSpawn emitter;
  emitter.x = 100;
  emitter.y = 100;
  emitter.type = BULLET_TYPE_AFTER_CLEAR;
  ASSERT_NE(SpawnBullet(emitter), nullptr);
  BulletFrame();
  EXPECT_EQ(world.CountedShells, 0);
  EXPECT_FALSE(ClearCountdownHeld());

  BulletSpawn shell = emitter;
  shell.type = 1;
  shell.force = true;
  shell.speedIsFinal = true;  // at rest: it never lands by itself
  EnemyBullet* b = SpawnBullet(shell);
  ASSERT_NE(b, nullptr);
  BulletFrame();
  EXPECT_EQ(world.CountedShells, 1);
  EXPECT_TRUE(ClearCountdownHeld());
  BulletFrames(SHELL_HOLD_LIMIT - 3);
  EXPECT_TRUE(ClearCountdownHeld());
  BulletFrames(2);
  EXPECT_EQ(b->State, BULLET_ACTIVE);
  EXPECT_FALSE(ClearCountdownHeld()) << "the wait is over after " << SHELL_HOLD_LIMIT << " frames";
}

TEST_F(BulletFrameTest, TheAlarmFollowsTheMechUntilRaisedAndEndsWhenItGetsAway) {
  player.X = 500;
  BulletFrame();
  EXPECT_EQ(bulletWorld.AlarmAnchorX, 500);
  bulletWorld.TargetAlarm = 1;
  player.X = 1400;
  BulletFrame();
  EXPECT_EQ(bulletWorld.AlarmAnchorX, 500) << "the anchor stays where the alarm rose";
  EXPECT_EQ(bulletWorld.AlarmCounter, 1);
  EXPECT_EQ(bulletWorld.TargetAlarm, 1);
  player.X = 1461;
  BulletFrame();
  EXPECT_EQ(bulletWorld.TargetAlarm, 0);

  bulletWorld.TargetAlarm = 1;
  game.stageCleared = true;
  BulletFrame();
  EXPECT_EQ(bulletWorld.TargetAlarm, 0);
}

TEST_F(BulletFrameTest, TheAcceleratingBulletLagsTheStraightOneForAHundredFrames) {
  EnemyBullet* straight = Fire(100, 100, ANGLE_RIGHT, 3, 1);
  EnemyBullet* accelerating = Fire(100, 150, ANGLE_RIGHT, 3, 0);
  BulletFrames(101);
  EXPECT_LT(accelerating->X, straight->X - 100);
  EXPECT_NEAR(accelerating->Speed, 3, 1e-9);
  const double gap = straight->X - accelerating->X;
  BulletFrames(10);
  EXPECT_NEAR(straight->X - accelerating->X, gap, 1e-9) << "equal speeds from then on";
}

// The dispatch: the common bullets in every area, a stage's own bullets on that stage only,
// nothing for the others.
TEST(BulletDispatch, CommonBulletsRunInEveryAreaAndUnknownTypesRunNothing) {
  for (int area = 0; area < 4; ++area) {
    EXPECT_EQ(BulletBehaviourFor(0, area, 1), &BulletT0);
    EXPECT_EQ(BulletBehaviourFor(1, area, 1), &BulletT1);
    EXPECT_EQ(BulletBehaviourFor(2, area, 1), nullptr);
  }
  EXPECT_EQ(BulletBehaviourFor(1, 4, 1), nullptr);
  EXPECT_EQ(BulletBehaviourFor(-1, 0, 1), nullptr);
  EXPECT_EQ(BulletBehaviourFor(23, 0, 42), nullptr);
  EXPECT_EQ(BulletBehaviourFor(16, 0, 7), &BulletT16S7);
  EXPECT_EQ(BulletBehaviourFor(16, 0, 8), nullptr);
  EXPECT_EQ(BulletBehaviourFor(17, 0, 7), nullptr);
}

}  // namespace
