#include <gtest/gtest.h>

#include <vector>

#include "enemy/enemy_fixture.h"
#include "stage/stage_map.h"

namespace {

using test::EnemyFixture;

class EnemyAwarenessTest : public EnemyFixture {};

// The enemy looks right (cone of +-45 degrees) from (100, 100); the mech's first hit circle
// sits 16 pixels above its Y.
TEST_F(EnemyAwarenessTest, AnUnawareEnemyNoticesTheMechOnlyInItsConeWithAClearView) {
  struct Case {
    const char* what;
    double mechX, mechY;
    bool wall;
    int16_t awareness;
  };
  const Case cases[] = {
      {"in front, clear", 400, 116, false, AWARENESS_ENGAGED},
      {"in front, behind a wall", 400, 116, true, AWARENESS_UNAWARE},
      {"behind it", 20, 116, false, AWARENESS_UNAWARE},
      {"straight above", 100, 16, false, AWARENESS_UNAWARE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.wall) {
      for (int row = 0; row < 8; ++row) stageMap.CollisionCodes[row][8] = 1;
    }
    Enemy& e = ActiveEnemy(100, 100);
    player.X = c.mechX;
    player.Y = c.mechY;
    LookForPlayer(e, 128, 0);
    EXPECT_EQ(e.Awareness, c.awareness);
    if (c.awareness == AWARENESS_ENGAGED) {
      EXPECT_EQ(e.AwarenessTimer, 1600);
    }
    for (int row = 0; row < 8; ++row) stageMap.CollisionCodes[row][8] = 0;
  }
}

TEST_F(EnemyAwarenessTest, AnAwareEnemySearchesWhenItLosesSightAndLooksAllAround) {
  for (int row = 0; row < 8; ++row) stageMap.CollisionCodes[row][8] = 1;
  Enemy& e = ActiveEnemy(100, 100);
  Notice(e);
  player.X = 400;
  player.Y = 116;
  LookForPlayer(e, 128, 0);
  EXPECT_EQ(e.Awareness, AWARENESS_SEARCHING);
  // Behind it, outside any cone, but in clear view: an aware enemy sees it.
  player.X = 20;
  LookForPlayer(e, 128, 0);
  EXPECT_EQ(e.Awareness, AWARENESS_ENGAGED);
}

TEST_F(EnemyAwarenessTest, PhasesFollowTheTimeSinceTheLastSighting) {
  struct Case {
    int16_t timer;
    int phase;
  };
  const Case cases[] = {{1600, 0}, {1521, 0}, {1520, 1}, {1, 1}, {0, 2}, {-5, 2}};
  Enemy& e = ActiveEnemy(100, 100);
  for (const Case& c : cases) {
    e.AwarenessTimer = c.timer;
    EXPECT_EQ(AwarenessPhase(e), c.phase) << c.timer;
  }
}

// An aware enemy turns toward the mech one animation step every `every` frames.
TEST_F(EnemyAwarenessTest, AFourStepBodyTurnsToTheMechOneStepEveryFewFrames) {
  Enemy& e = ActiveEnemy(100, 100);
  Notice(e);
  player.X = 400;
  std::vector<int16_t> steps;
  for (int age = 0; age < 8; ++age) {
    e.Age = age;
    UpdateFacing4(e, true, false, 3);
    EXPECT_EQ(e.Frame, e.Facing4);
    steps.push_back(e.Facing4);
  }
  EXPECT_EQ(steps, (std::vector<int16_t>{1, 1, 1, 2, 2, 2, 3, 3}));
}

TEST_F(EnemyAwarenessTest, ASixStepBodyShowsItsTurnOnTheFourStepFacingToo) {
  Enemy& e = ActiveEnemy(100, 100);
  Notice(e);
  player.X = 400;
  std::vector<int16_t> six, four;
  for (int age = 0; age < 6; ++age) {
    e.Age = age;
    UpdateFacing6(e, true, false, 1);
    EXPECT_EQ(e.Frame, e.Facing6);
    six.push_back(e.Facing6);
    four.push_back(e.Facing4);
  }
  EXPECT_EQ(six, (std::vector<int16_t>{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(four, (std::vector<int16_t>{1, 1, 2, 2, 3, 3}));
}

// Without chase a turn already started is finished toward the nearer end.
TEST_F(EnemyAwarenessTest, ATurnInProgressIsFinishedTowardTheNearerEnd) {
  struct Case {
    int16_t from, to;
  };
  const Case cases[] = {{1, 0}, {2, 3}, {0, 0}, {3, 3}};
  for (const Case& c : cases) {
    Enemy& e = ActiveEnemy(100, 100);
    e.Facing4 = c.from;
    for (int age = 0; age < 4; ++age) {
      e.Age = age;
      UpdateFacing4(e, false, false, 0);  // every 0 acts as 1
    }
    EXPECT_EQ(e.Facing4, c.to) << c.from;
  }
}

// An idle enemy that has lost the mech lets it stand behind for 64 frames before turning.
TEST_F(EnemyAwarenessTest, AnIdleEnemyThatLostTheMechTurnsOnlyAfterItsPatience) {
  Enemy& e = ActiveEnemy(100, 100);
  e.Facing4 = 3;
  e.AwarenessTimer = 0;  // phase 2
  player.X = 20;
  int turnedAt = -1;
  for (int frame = 1; frame <= 80 && turnedAt < 0; ++frame) {
    e.Age = frame;
    UpdateFacing4(e, true, false, 1);
    if (e.Facing4 != 3) turnedAt = frame;
  }
  EXPECT_EQ(turnedAt, 65);
}

TEST_F(EnemyAwarenessTest, FacingTowardAPointForgetsARefusalItNoLongerFaces) {
  struct Case {
    double x;
    int16_t blocked;
    uint8_t airborne;
    int16_t facingX, blockedAfter;
  };
  const Case cases[] = {
      {300, -1, 0, 1, 0},  // faces right, the refused left is forgotten
      {300, 1, 0, 1, 1},   // still facing the refused side
      {20, -1, 0, -1, -1},
      {20, -1, 1, -1, 0},  // in the air every refusal is forgotten
  };
  for (const Case& c : cases) {
    Enemy& e = ActiveEnemy(100, 100);
    e.BlockedDirection = c.blocked;
    e.Airborne = c.airborne;
    FaceToward(e, c.x);
    EXPECT_EQ(e.FacingX, c.facingX);
    EXPECT_EQ(e.BlockedDirection, c.blockedAfter);
  }
}

}  // namespace
