#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/play_modes.h"
#include "bullets/shell_field.h"
#include "bullets/shell_rules.h"
#include "core/world_state.h"
#include "player/damage.h"
#include "player/player_shot.h"
#include "stage/stage_assets.h"

namespace {

using test::ShellField;

class MissileFrameTest : public ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    ResetPlayerShots();
  }
  static Missile* Launch(int type, double x, double y, int angle) { return LaunchMissile(type, x, y, angle, 0); }
  // A homing missile woken on screen and held where it is.
  static Missile* StillMissile(double x, double y) {
    Missile* m = Launch(0, x, y, 0);
    MissileFrame();
    m->Speed = 0;
    m->Work[2] = 0;  // its start speed, which it eases toward half of
    return m;
  }
  static PlayerShot& ShotAt(double x, double y, int damage) {
    PlayerShot& shot = playerShots[0];
    shot.State = SHOT_FLYING;
    shot.Type = SHOT_RIFLE;
    shot.X = shot.PrevX = x;
    shot.Y = shot.PrevY = y;
    shot.Damage = damage;
    shot.HitsEnemies = true;
    shot.Points[0] = ShotPoint{4, 0, 0, 1.0};
    return shot;
  }
};

TEST_F(MissileFrameTest, AHomingMissileWakesNearTheViewAndSteersIntoTheMech) {
  Missile* m = Launch(0, 100, test::MECH_Y, -1);
  ASSERT_NE(m, nullptr);
  MissileFrame();
  EXPECT_EQ(m->State, MISSILE_FLYING);
  EXPECT_EQ(m->Hp, 10);
  EXPECT_DOUBLE_EQ(m->Speed, ScaleSpeed(4, 1));
  // The mech rises out of the line the missile was fired along: it has to turn to hit.
  player.Y = test::MECH_Y - 100;
  for (int frame = 0; frame < 300 && game.hp == MAX_HP; ++frame) MissileFrame();
  EXPECT_EQ(game.hp, MAX_HP - 32);
  MissileFrame();
  EXPECT_EQ(m->State, MISSILE_FREE) << "it bursts against the mech and gives its slot back";
}

TEST_F(MissileFrameTest, AMissileFarOffScreenWaitsUntilItComesNear) {
  Missile* m = Launch(0, 640 + 200, 100, 0);
  MissileFrame();
  EXPECT_EQ(m->State, MISSILE_LAUNCHED);
  camera.ScrollX = -100;
  MissileFrame();
  EXPECT_EQ(m->State, MISSILE_FLYING);
}

// The mech's shots against a missile of 10 hit points held in place.
TEST_F(MissileFrameTest, TheMechsShotsBringMissilesDown) {
  struct Case {
    const char* name;
    int damage;
    double factor;
    bool singleHit, piercing, hitsEnemies;
    int missileHp;
    bool destroyed, shotSpent;
  };
  const Case cases[] = {
      {"bullet", 20, 1.0, true, false, true, 10, true, true},
      {"weak bullet", 4, 1.0, true, false, true, 10, false, true},
      {"half-strength point", 20, 0.5, true, false, true, 10, true, true},
      {"piercing shot that destroys it", 20, 1.0, true, true, true, 10, true, false},
      {"piercing shot too weak", 4, 1.0, true, true, true, 10, false, true},
      {"blast", 20, 1.0, false, false, true, 10, true, false},
      {"shot that hurts nothing this frame", 20, 1.0, true, false, false, 10, false, false},
      {"invulnerable missile", 20, 1.0, true, false, true, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Missile* m = StillMissile(200, 100);
    m->Hp = c.missileHp;
    PlayerShot& shot = ShotAt(m->X, m->Y, c.damage);
    shot.Points[0].Factor = c.factor;
    shot.SingleHit = c.singleHit;
    shot.Piercing = c.piercing;
    shot.HitsEnemies = c.hitsEnemies;
    MissileFrame();
    EXPECT_EQ(m->State, c.destroyed ? MISSILE_DESTROYED : MISSILE_FLYING);
    EXPECT_EQ(shot.State, c.shotSpent ? SHOT_ENDING : SHOT_FLYING);
    if (c.missileHp < 0) {
      EXPECT_EQ(shot.HitMarker, SHOT_HIT) << "stopped, though not spent";
    }
  }
}

TEST_F(MissileFrameTest, ABeamIsCutAtAMissileThatSurvivesIt) {
  for (int damage : {2, 20}) {
    SCOPED_TRACE(damage);
    SetUp();
    Missile* m = StillMissile(200, 100);
    PlayerShot& beam = ShotAt(100, 100, damage);
    beam.Beam = true;
    beam.SingleHit = false;
    beam.BeamEndX = 300;
    beam.BeamEndY = 100;
    beam.BeamLength = 200;
    MissileFrame();
    if (damage < 10) {
      EXPECT_EQ(m->State, MISSILE_FLYING);
      EXPECT_DOUBLE_EQ(beam.BeamEndX, m->X);
      EXPECT_DOUBLE_EQ(beam.BeamLength, 100);
    } else {
      EXPECT_EQ(m->State, MISSILE_DESTROYED);
      EXPECT_EQ(beam.BeamEndX, 300) << "the beam passes on through a missile it destroys";
    }
  }
}

// Only a seeking shot reads a target, so only a seeking shot is offered one.
TEST_F(MissileFrameTest, SeekingShotsAreOfferedAMissileInClearSight) {
  for (const int type : {SHOT_MISSILE, SHOT_RIFLE}) {
    SCOPED_TRACE(type);
    SetUp();
    Missile* m = StillMissile(200, 100);
    PlayerShot& shot = ShotAt(500, 100, 5);
    shot.Type = type;
    shot.HomingTarget = HomingOffer{};
    MissileFrame();
    EXPECT_EQ(shot.HomingTarget.Offered, type == SHOT_MISSILE);
    if (type == SHOT_MISSILE) {
      EXPECT_EQ(shot.HomingTarget.X, m->X);
    }
    EXPECT_EQ(m->Hp, 10);
  }
}

// Only a missile still in the air touches the mech: one already destroyed, removed or
// freed does not, whatever its record still holds.
TEST_F(MissileFrameTest, OnlyALiveMissileTouchesTheMech) {
  struct Case {
    int16_t state;
    bool hurts;
  };
  const Case cases[] = {{MISSILE_FLYING, true},
                        {MISSILE_DESTROYED, false},
                        {MISSILE_REMOVED, false},
                        {MISSILE_FREE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    SetUp();
    Missile* m = StillMissile(HitCircleX(1), HitCircleY(1));
    m->State = c.state;
    MissileFrame();
    EXPECT_EQ(game.hp, c.hurts ? MAX_HP - 32 : MAX_HP);
  }
}

// A missile's cull margin of -1 keeps it by the screen and map rules; far outside the map it
// goes all the same, so that lost missiles cannot fill the pool.
TEST_F(MissileFrameTest, AMissileFarOutsideTheMapIsFreed) {
  struct Case {
    double beyondMap;
    bool freed;
  };
  const Case cases[] = {{FAR_OUTSIDE_MAP - 40, false}, {FAR_OUTSIDE_MAP + 40, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beyondMap);
    SetUp();
    Missile* m = Launch(0, test::FIELD_WIDTH + c.beyondMap, 100, 0);
    ASSERT_EQ(m->CullMargin, -1);
    MissileFrame();
    EXPECT_EQ(m->State, c.freed ? MISSILE_FREE : MISSILE_LAUNCHED);
  }
}

// Type 3 has no missile in area 1.
TEST_F(MissileFrameTest, AMissileWithoutABehaviourInTheAreaGivesItsSlotBack) {
  const int16_t area = stageAssets.LoadedEnemyArea;
  stageAssets.LoadedEnemyArea = 1;
  Missile* m = Launch(3, 200, 100, 0);
  MissileFrame();
  EXPECT_EQ(m->State, MISSILE_FREE);
  stageAssets.LoadedEnemyArea = area;
}

// A stage clear or a beaten boss's bullet clear brings the flying missiles down; after the
// clear no new one is launched.
TEST_F(MissileFrameTest, ClearingTheStageOrTheBulletsBringsMissilesDown) {
  for (int clearTimer : {0, 16}) {
    SCOPED_TRACE(clearTimer);
    SetUp();
    Missile* m = Launch(0, 200, 100, 0);
    MissileFrame();
    ASSERT_EQ(m->State, MISSILE_FLYING);
    world.BulletClearTimer = int16_t(clearTimer);
    game.stageCleared = clearTimer == 0;
    EXPECT_EQ(Launch(0, 200, 100, 0) == nullptr, game.stageCleared);
    MissileFrame();
    EXPECT_EQ(m->State, MISSILE_DESTROYED);
    MissileFrame();
    EXPECT_EQ(m->State, MISSILE_FREE);
  }
}

// The two-stage missile swings to two headings picked by its launch angle, then homes in.
TEST_F(MissileFrameTest, TheTwoStageMissileSwingsTwiceBeforeItHomesIn) {
  struct Case {
    int launch;
    int first, second;
  };
  const Case cases[] = {{0, 128, 896}, {1, 961, 33}, {70, 86, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launch);
    SetUp();
    player.X = 620;
    player.Y = 20;
    Missile* m = Launch(5, 150, 200, c.launch);
    int reached[2] = {-1, -1};
    for (int frame = 0; frame < 100 && m->Phase < 2; ++frame) {
      const int16_t phase = m->Phase;
      MissileFrame();
      ASSERT_EQ(m->State, MISSILE_FLYING);
      if (m->Phase != phase) reached[phase] = int(std::lround(m->Angle));
    }
    EXPECT_EQ(reached[0], c.first);
    EXPECT_EQ(reached[1], c.second);
  }
}

}  // namespace
