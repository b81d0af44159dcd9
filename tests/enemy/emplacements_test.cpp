// The bunker and the pod: how they sit, turn and fire, the wreck they leave, and the pod's
// aim that follows faster on the higher difficulties.
#include <gtest/gtest.h>

#include <cmath>

#include "core/world_state.h"
#include "enemy/infantry_fixture.h"

namespace {

constexpr int BUNKER = 6, POD = 16;

class EmplacementTest : public test::InfantryField {
 protected:
  static EnemyPart* Gun(const Enemy& e) { return ListedPartA(e, 0); }
};

TEST_F(EmplacementTest, SetUpSitsOnTheCellFloorFacingTheMechWithItsGun) {
  struct Case {
    int type, hp, gun;
  };
  for (const Case c : {Case{BUNKER, 204, 10}, Case{POD, 320, 20}}) {
    SCOPED_TRACE(c.type);
    ResetField();
    Enemy& e = Spawn(c.type, 300);
    Run(e, 1);
    ASSERT_EQ(e.State, ENEMY_ACTIVE);
    EXPECT_DOUBLE_EQ(e.Y + e.TerrainDown, test::CELL_FLOOR_Y) << "the base rests on the bottom of the cell";
    EXPECT_EQ(e.Hp, c.hp);
    EXPECT_EQ(e.Facing4, 3) << "the mech stands on its right";
    EXPECT_EQ(e.Frame, 3);
    EXPECT_TRUE(BodyHittable(e)) << "the mech's shots can hit it from the start";
    ASSERT_NE(Gun(e), nullptr);
    EXPECT_EQ(Gun(e)->Type, c.gun);
    Run(e, 30);
    EXPECT_DOUBLE_EQ(e.X, 300) << "it never moves";
  }
}

// Destroyed, it stays as a wreck on its base: its gun is gone for good (the part slots are
// given back) and a gate waiting for it opens at once.
TEST_F(EmplacementTest, DestroyedItStaysAsAWreckAndFreesItsGun) {
  for (const int type : {BUNKER, POD}) {
    SCOPED_TRACE(type);
    ResetField();
    Enemy& e = Spawn(type, 300);
    e.Required = 1;
    world.RequiredKills = 1;
    Run(e, 2);
    const int scoreBefore = game.score;
    DamageEnemy(e, e.Hp);
    Run(e, 1);
    EXPECT_EQ(e.State, ENEMY_WRECK);
    EXPECT_EQ(e.Frame, 4);
    EXPECT_EQ(e.PartCountA + e.PartCountB, 0);
    EXPECT_GT(game.score, scoreBefore);
    EXPECT_EQ(world.RequiredKills, 0);
    for (const EnemyPart& part : PartPool) EXPECT_EQ(part.State, PART_FREE);
    Run(e, 100);
    EXPECT_EQ(e.State, ENEMY_WRECK) << "the wreck stays while in view";
    EXPECT_EQ(BulletsOut(), 0);
  }
}

// With the mech behind it the housing turns round, except the bunker on stage 6, which keeps
// the side it was placed facing.
TEST_F(EmplacementTest, TheHousingTurnsToTheMechExceptTheBunkerOnStageSix) {
  struct Case {
    int type, stage;
    bool turns;
  };
  for (const Case c : {Case{BUNKER, 2, true}, Case{BUNKER, 6, false}, Case{POD, 6, true}}) {
    SCOPED_TRACE(testing::Message() << c.type << " on stage " << c.stage);
    ResetField();
    game.Stage = int16_t(c.stage);
    Enemy& e = Spawn(c.type, 300);
    Run(e, 1);
    ASSERT_EQ(e.Facing4, 3);
    PlaceMech(80, 200);
    Run(e, 120);
    EXPECT_EQ(e.Facing4, c.turns ? 0 : 3);
  }
}

// The sight sweeps over the gun before the first shot; then the bunker sends one explosive
// shell and the pod a pair of rounds.
TEST_F(EmplacementTest, GunsLayTheirSightBeforeTheyFire) {
  struct Case {
    int type;
    int bulletType;
    size_t shots;
  };
  for (const Case c : {Case{BUNKER, 4, 1}, Case{POD, 5, 2}}) {
    SCOPED_TRACE(c.type);
    ResetField();
    Enemy& e = Spawn(c.type, 300);
    Run(e, 1);
    const EnemyPart* gun = Gun(e);
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(RunUntilBusy(e, gun, 400));
    int sight = 0;
    for (; BulletsOut() == 0 && sight < 100; ++sight) {
      EXPECT_GE(gun->Frame, 4) << "the sight pictures";
      Frame(e);
    }
    EXPECT_GE(sight, 30);
    BulletLog log;
    for (int i = 0; gun->Busy != 0 && i < 100; ++i) {
      log.Look();
      Frame(e);
    }
    log.Look();
    EXPECT_EQ(log.serials.size(), c.shots);
    EXPECT_EQ(log.types, (std::set<int>{c.bulletType}));
  }
}

TEST_F(EmplacementTest, GunsHoldFireBehindAWall) {
  for (const int type : {BUNKER, POD}) {
    SCOPED_TRACE(type);
    ResetField();
    test::BuildTestMap(test::FlatHall(12));
    Enemy& e = Spawn(type, 300);
    Run(e, 400);
    EXPECT_EQ(BulletsOut(), 0);
  }
}

// The pod's gun follows the mech faster on the higher difficulties, never faster than on the
// hardest, and still follows on EASY; an unread balance table does not make it snap.
TEST_F(EmplacementTest, ThePodTracksFasterOnHigherDifficulties) {
  const auto turnInOneFrame = [this](int difficulty) {
    ResetField();
    game.Difficulty = int16_t(difficulty);
    PlaceMech(560, 200);
    Enemy& e = Spawn(POD, 300);
    Run(e, 2);
    EnemyPart* gun = Gun(e);
    Notice(e);
    gun->TargetAngle = 864;  // raised 45 degrees, while the mech stands level on its right
    Frame(e);
    double turned = 864 - gun->TargetAngle;
    if (turned > 512) turned -= 1024;
    if (turned < -512) turned += 1024;
    return std::fabs(turned);
  };
  const double hardest = turnInOneFrame(3);
  EXPECT_NEAR(hardest, 3.2, 0.01);
  ResetBalanceDefaults();
  const double easy = turnInOneFrame(0), normal = turnInOneFrame(1), insane = turnInOneFrame(3);
  EXPECT_GT(easy, 0.4);
  EXPECT_LT(easy, normal);
  EXPECT_LT(normal, insane);
  EXPECT_LE(insane, hardest + 1e-9);
  for (auto& row : balanceTable.balance) {
    for (auto& factor : row) factor = 0;
  }
  EXPECT_LE(turnInOneFrame(1), hardest + 1e-9) << "no balance table read yet";
}

}  // namespace
