/*
 * Tests the global part pool: attaching parts into an owner's A and B index lists, the release of
 * an enemy whose part request finds the pool full, replacement at a reused index, the rules that
 * end a part with its owner or parent, hit points and score, damage, following the owner and the
 * firing gate. An owner's lists hold indices into PartPool, so the tests check both the pool slot
 * and the index the owner keeps.
 */
#include <gtest/gtest.h>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/state_record.h"
#include "core/world_state.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"

namespace {

class PartPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = test::FreshOwner(400, 300);
    ASSERT_NE(owner, nullptr);
  }
  Enemy* owner = nullptr;
};

TEST_F(PartPoolTest, AttachedPartsAreListedWhereTheBehaviourAsked) {
  // Index 3 of list B with angle 1030. PartCountB comes out 4 with only this part attached, so the
  // count is one past the highest index used. The angle wraps at 1024, giving 6.
  EnemyPart* gun = AttachPartB(*owner, 3, 5, 10, -4, 1030, nullptr, 2);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(owner->PartListB[3], gun - PartPool);
  EXPECT_EQ(owner->PartCountB, 4);
  EXPECT_EQ(gun->State, PART_SPAWNED);
  EXPECT_EQ(gun->Angle, 6) << "list B angles are normalised";
  EXPECT_EQ(gun->Brightness, 255);
  EXPECT_EQ(PartOwner(*gun), owner);
  EXPECT_EQ(gun->X, owner->X);

  EnemyPart* arm = AttachPartA(*owner, 0, 1, 0, 0, 0, gun, 0);
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->Brightness, 192) << "list A is drawn behind the body";
  EXPECT_EQ(PartParent(*arm), gun);
  EXPECT_EQ(owner->PartCountA, 1);

  // An index equal to the list size is past its end: the call returns null and the owner stays
  // active.
  EXPECT_EQ(AttachPartA(*owner, PART_LIST_A_SIZE, 1, 0, 0, 0, nullptr, 0), nullptr);
  EXPECT_EQ(AttachPartB(*owner, PART_LIST_B_SIZE, 1, 0, 0, 0, nullptr, 0), nullptr);
  EXPECT_EQ(owner->State, ENEMY_ACTIVE) << "an index past the list is ignored, not fatal";
}

// Marking every free slot active fills the pool, so the second attach fails. The owner is then
// released, the required-kill count it held drops from 1 to 0, and the part it already had is
// freed.
TEST_F(PartPoolTest, AFullPoolRemovesTheEnemyThatAskedAndItsRequiredKill) {
  owner->Required = 1;
  world.RequiredKills = 1;
  EnemyPart* first = AttachPartB(*owner, 0, 1, 0, 0, 0, nullptr, 0);
  ASSERT_NE(first, nullptr);
  for (EnemyPart& part : PartPool) {
    if (part.State == PART_FREE) part.State = PART_ACTIVE;
  }
  EXPECT_EQ(AttachPartB(*owner, 1, 1, 0, 0, 0, nullptr, 0), nullptr);
  EXPECT_EQ(owner->State, ENEMY_FREE);
  EXPECT_EQ(world.RequiredKills, 0);
  EXPECT_EQ(first->State, PART_FREE) << "the parts it had go with it";
}

// A released enemy takes its own parts along, and only those: a stale list entry that now
// names another enemy's part leaves that part alone.
TEST_F(PartPoolTest, ReleasingAnEnemyFreesItsOwnPartsOnly) {
  EnemyPart* mine = AttachPartA(*owner, 0, 1, 0, 0, 0, nullptr, 0);
  const int slot = int(mine - PartPool);
  ResetPart(*mine);  // the part died on its own; its slot goes to another enemy
  EnemySpawn spawn;
  spawn.type = 70;
  Enemy* other = SpawnEnemy(spawn);
  EnemyPart* theirs = AttachPartA(*other, 0, 1, 0, 0, 0, nullptr, 0);
  // The scenario needs the freed slot to go to the other enemy while the owner's list A still
  // holds that index.
  ASSERT_EQ(theirs - PartPool, slot);
  ReleaseEnemy(*owner);
  EXPECT_EQ(theirs->State, PART_SPAWNED);
  EXPECT_EQ(PartOwner(*theirs), other);
}

// Attaching at an index that already holds a live part replaces it; otherwise the old part would
// outlive its owner, listed nowhere.
TEST_F(PartPoolTest, AttachingAtAnOccupiedIndexReplacesThePartThere) {
  EnemyPart* first = AttachPartB(*owner, 2, 1, 0, 0, 0, nullptr, 0);
  ASSERT_NE(first, nullptr);
  // The reference is taken before the replacement so that it can show afterward that the first
  // part was released.
  const SlotRef firstRef = RefTo(*first);
  EnemyPart* second = AttachPartB(*owner, 2, 4, 0, 0, 0, nullptr, 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(owner->PartListB[2], second - PartPool);
  EXPECT_FALSE(RefersTo(firstRef, PartPool)) << "the replaced part is gone";
  ReleaseEnemy(*owner);
  for (const EnemyPart& part : PartPool) EXPECT_EQ(part.State, PART_FREE);
}

TEST_F(PartPoolTest, APartDiesWithItsOwnerOrParent) {
  struct Case {
    const char* what;
    int16_t partState;
    int16_t ownerState;  // -1: the owner is released
    int16_t parentState;
    int16_t expected;
  };
  // A released owner frees the part outright, while a dying or destroyed owner sends it to
  // PART_DESTROYED; a part already in state 5 is left as it is. A parent's removal or destruction
  // passes the same way to its child.
  const Case cases[] = {
      {"owner removed", PART_ACTIVE, -1, PART_ACTIVE, PART_FREE},
      {"owner dying", PART_ACTIVE, ENEMY_DESTROYED, PART_ACTIVE, PART_DESTROYED},
      {"owner dying, part just spawned", PART_SPAWNED, ENEMY_DYING, PART_ACTIVE, PART_DESTROYED},
      {"owner dying, part already in its death", 5, ENEMY_DESTROYED, PART_ACTIVE, 5},
      {"parent destroyed", PART_ACTIVE, ENEMY_ACTIVE, PART_DESTROYED, PART_DESTROYED},
      {"parent removed", PART_ACTIVE, ENEMY_ACTIVE, PART_FREE, PART_FREE},
      {"all well", PART_ACTIVE, ENEMY_ACTIVE, PART_ACTIVE, PART_ACTIVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again so each case gets a fresh owner instead of the one the last case changed.
    SetUp();
    EnemyPart* parent = AttachPartB(*owner, 0, 1, 0, 0, 0, nullptr, 0);
    EnemyPart* part = AttachPartB(*owner, 1, 1, 0, 0, 0, parent, 0);
    part->State = c.partState;
    if (c.parentState == PART_FREE) {
      ResetPart(*parent);
    } else {
      parent->State = c.parentState;
    }
    if (c.ownerState < 0) {
      owner->State = ENEMY_FREE;
      owner->Serial = 0;  // as a release leaves it
    } else {
      owner->State = c.ownerState;
    }
    ApplyPartDeathRules(*part);
    EXPECT_EQ(part->State, c.expected);
  }
}

TEST_F(PartPoolTest, HitPointsScoreByTheirSquareRoot) {
  struct Case {
    int hp;
    bool scored;
    int score;
  };
  // Score is 100 times the whole square root: 99 has root 9.95 and scores 900. An hp of 0 still
  // scores 100, a negative hp scores nothing, and an unscored part scores 0.
  const Case cases[] = {{1, true, 100}, {4, true, 200}, {100, true, 1000}, {99, true, 900}, {0, true, 100},
                        {100, false, 0}, {-1, true, 0}};
  for (const Case& c : cases) {
    EnemyPart part;
    SetPartHp(part, c.hp, c.scored);
    EXPECT_EQ(part.ScoreValue, c.score) << c.hp;
    EXPECT_EQ(part.Hp, c.hp);
    EXPECT_EQ(part.MaxHp, c.hp);
  }
}

TEST_F(PartPoolTest, DamageFlashesASurvivorDestroysTheRestAndSparesTheInvulnerable) {
  EnemyPart part;
  part.State = PART_ACTIVE;
  SetPartHp(part, 10, true);
  // 4 of 10 leaves 6 and sets Flash to 128; the remaining 6 brings Hp to zero, which destroys the
  // part and raises the game score.
  DamagePart(part, 4);
  EXPECT_EQ(part.Hp, 6);
  EXPECT_EQ(part.Flash, 128);
  EXPECT_EQ(part.State, PART_ACTIVE);
  const int32_t scoreBefore = game.score;
  DamagePart(part, 6);
  EXPECT_EQ(part.State, PART_DESTROYED);
  EXPECT_GT(game.score, scoreBefore);

  EnemyPart shield;
  shield.State = PART_ACTIVE;
  // An Hp of -1 marks a part that damage neither hurts nor flashes.
  shield.Hp = -1;
  DamagePart(shield, 50);
  EXPECT_EQ(shield.Hp, -1);
  EXPECT_EQ(shield.Flash, 0);
}

// Facing 3 mirrors the part's offset about the owner's X. FollowOwner, called while the owner
// still faces 3, gives half of the unmirrored offset at ScalePercent 50, so it scales the offset
// but does not mirror it.
TEST_F(PartPoolTest, APartFollowsItsOwnerMirroredWhenItFacesRight) {
  EnemyPart* gun = AttachPartB(*owner, 0, 1, 20, 5, 0, nullptr, 0);
  owner->Angle = 0;
  FollowOwnerMirrored(*gun);
  EXPECT_EQ(gun->Placed, 1);
  const double leftX = gun->X;
  owner->Facing4 = 3;
  FollowOwnerMirrored(*gun);
  EXPECT_NEAR(leftX - owner->X, -(gun->X - owner->X), 1e-9);
  owner->ScalePercent = 50;
  FollowOwner(*gun);
  EXPECT_NEAR(gun->X - owner->X, (leftX - owner->X) / 2, 1e-9);
}

TEST_F(PartPoolTest, TheFiringGateWaitsForTheIntervalTheCooldownAndAStillOwner) {
  EnemyPart* gun = AttachPartB(*owner, 0, 1, 0, 0, 0, nullptr, 0);
  gun->FireTimer = 0;
  // At a FireTimer of 0 the gate stays shut, and at the interval it opens. Even then an owner with
  // Facing4 1 holds fire, while Facing4 3 lets the shot through, which sets FireCooldown to the
  // same interval.
  const int interval = ScaleInterval(30, 0, false);
  EXPECT_FALSE(PartFireReady(*gun, 30, 0));
  gun->FireTimer = interval;
  owner->Facing4 = 1;
  EXPECT_FALSE(PartFireReady(*gun, 30, 0)) << "a turning owner holds fire";
  owner->Facing4 = 3;
  EXPECT_TRUE(PartFireReady(*gun, 30, 0));
  EXPECT_EQ(gun->FireCooldown, interval);
  EXPECT_FALSE(PartFireReady(*gun, 30, 0)) << "the cooldown holds the next shot";
}

}  // namespace
