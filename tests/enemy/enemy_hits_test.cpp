#include <gtest/gtest.h>

#include "core/world_state.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/player_shot.h"

namespace {

// One soldier a few steps ahead of the mech on flat ground, and the mech's shots placed by
// hand on top of it.
class EnemyHitsTest : public test::PlayerField {
 protected:
  void SetUp() override {
    PlayerField::SetUp();
    ResetEnemyPool();
    ResetPartPool();
    ResetPlayerShots();
    EnemySpawn spawn;
    spawn.type = 70;
    spawn.x = player.X + 120;
    spawn.y = player.Y;
    soldier = SpawnEnemy(spawn);
    soldier->State = ENEMY_ACTIVE;
    soldier->HitRadius[0] = 12;
    soldier->Hp = 30;
    soldier->MaxHp = 30;
  }
  PlayerShot& ShotAt(double x, double y, int damage) {
    PlayerShot& shot = playerShots[5];
    shot = PlayerShot{};
    shot.State = SHOT_FLYING;
    shot.Type = SHOT_HANDGUN;
    shot.X = x;
    shot.Y = y;
    shot.Damage = damage;
    shot.Points[0] = ShotPoint{4, 0, 0, 1.0};
    shot.SingleHit = true;
    shot.HitsEnemies = true;
    return shot;
  }
  Enemy* soldier = nullptr;
};

// What a single shot does to an enemy, by the enemy's hit points: a shield stops it unharmed,
// a ghost lets it through, a piercing shot that kills flies on.
TEST_F(EnemyHitsTest, ASingleShotByTheEnemysHitPoints) {
  struct Case {
    const char* what;
    int hp;
    bool piercing;
    int damage;
    int hpAfter;
    int32_t shotState;
    int32_t hitMarker;
  };
  const Case cases[] = {
      {"hurt", 30, false, 10, 20, SHOT_ENDING, SHOT_HIT},
      {"shield", -1, false, 10, -1, SHOT_FLYING, SHOT_HIT},
      {"ghost", -99, false, 10, -99, SHOT_FLYING, 0},
      {"pierced and killed", 30, true, 40, -10, SHOT_FLYING, 0},
      {"pierced but tough", 30, true, 10, 20, SHOT_ENDING, SHOT_HIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    soldier->State = ENEMY_ACTIVE;
    soldier->Hp = c.hp;
    PlayerShot& shot = ShotAt(soldier->X, soldier->Y, c.damage);
    shot.Piercing = c.piercing;
    ShotsAgainstEnemy(*soldier);
    EXPECT_EQ(soldier->Hp, c.hpAfter);
    EXPECT_EQ(shot.State, c.shotState);
    EXPECT_EQ(shot.HitMarker, c.hitMarker);
  }
}

TEST_F(EnemyHitsTest, ABeamStopsAtWhatItCannotKillAndPassesWhatItKills) {
  struct Case {
    int hp;
    bool cut;
  };
  for (const Case& c : {Case{-1, true}, Case{50, true}, Case{5, false}}) {
    soldier->State = ENEMY_ACTIVE;
    soldier->Hp = c.hp;
    PlayerShot& beam = ShotAt(soldier->X - 200, soldier->Y, 10);
    beam.Beam = true;
    beam.BeamEndX = soldier->X + 300;
    beam.BeamEndY = soldier->Y;
    beam.BeamLength = 500;
    ShotsAgainstEnemy(*soldier);
    EXPECT_EQ(beam.BeamLength < 500, c.cut) << c.hp;
    if (c.cut) {
      EXPECT_LE(beam.BeamEndX, soldier->X) << "cut where it meets the enemy, not behind it";
    }
  }
}

TEST_F(EnemyHitsTest, AnEnemyStillInsideItsWallCannotBeHit) {
  soldier->WallEmerge = -2;
  EXPECT_EQ(EnemyHitTest(HIT_BY_SHOT, soldier->X, soldier->Y, 4, *soldier, ANSWER_HP), NO_HIT);
  soldier->WallEmerge = -1;
  EXPECT_EQ(EnemyHitTest(HIT_BY_SHOT, soldier->X, soldier->Y, 4, *soldier, ANSWER_HP), 30);
}

// A shot that touches a part whose hits go to its owner answers with the owner's hit
// points; a stale list entry naming another enemy's part is never tested.
TEST_F(EnemyHitsTest, PartsAnswerForTheirOwner) {
  soldier->HitRadius[0] = -1;
  EnemyPart* plate = AttachPartB(*soldier, 0, 1, 40, 0, 0, nullptr, 0);
  ASSERT_NE(plate, nullptr);
  plate->State = PART_ACTIVE;
  plate->Placed = 1;
  plate->HitRole = PART_HIT_TARGET;
  plate->HitClass = 0;
  SetPartHitCircle(*plate, 0, 10, 0, 0);
  FollowOwner(*plate);
  HitResult hit;
  EXPECT_EQ(EnemyHitTest(HIT_BY_SHOT, plate->X, plate->Y, 4, *soldier, ANSWER_HP, &hit), 30);
  EXPECT_EQ(hit.partIndex, plate - PartPool);

  plate->Owner.serial += 1;  // as if the list entry outlived its part's owner
  EXPECT_EQ(EnemyHitTest(HIT_BY_SHOT, plate->X, plate->Y, 4, *soldier, ANSWER_HP), NO_HIT);
}

TEST_F(EnemyHitsTest, TouchingTheMechHurtsItAndPushesBothApart) {
  soldier->X = player.X + 6;
  soldier->HitClass = 2;
  soldier->ContactDamage = 20;
  soldier->HitRadius[0] = 14;
  const int16_t damage = EnemyContactTest(player.X, player.Y, *soldier);
  EXPECT_EQ(damage, 20);
  EXPECT_GT(player.KnockSpeed, 0.8) << "a hurting touch pushes harder";
  EXPECT_EQ(soldier->PushSpeed, 0) << "a hurting enemy takes no push back";

  soldier->ContactDamage = 0;
  EXPECT_EQ(EnemyContactTest(player.X, player.Y, *soldier), 0);
  EXPECT_DOUBLE_EQ(soldier->PushSpeed, soldier->PushBack * player.KnockSpeed);
  EXPECT_EQ(player.KnockAngle, 512) << "the mech is pushed left, away from the enemy on its right";
  EXPECT_EQ(soldier->PushAngle, 0) << "and the enemy to the right";

  soldier->Category = 2;
  EXPECT_EQ(EnemyContactTest(player.X, player.Y, *soldier), -1) << "a platform is stood on, not touched";
}

// An enemy whose type has no behaviour on this stage is not kept, and a required one is
// counted off on the way out.
TEST_F(EnemyHitsTest, AnEnemyWithoutABehaviourLeavesAtOnceAndSettlesItsKill) {
  soldier->Required = 1;
  world.RequiredKills = 1;
  soldier->Type = 60;  // no family has a type 60
  UpdateEnemy(*soldier, soldier->Slot);
  EXPECT_EQ(soldier->State, ENEMY_FREE);
  EXPECT_EQ(world.RequiredKills, 0);
}

}  // namespace
