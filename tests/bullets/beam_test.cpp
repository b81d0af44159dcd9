/*
 * Tests the beam bullet (type 9) fired from a gun part, with everything advanced by
 * UpdateEnemyBullets over the whole pool. The beam's length grows by BEAM_GROWTH each frame until
 * a wall stops the tip. Its origin follows the gun's muzzle offset and aim, and it hurts the mech
 * only at full Scratch strength. It leaves together with its segment bullets (type 8) once the gun
 * stops or is destroyed. The fixture rebuilds a 30-by-12 open map and binds every fired beam to
 * the one gun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_state.h"
#include "bullets/beam.h"
#include "bullets/bullet_pool.h"
#include "bullets/bullet_update.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "enemy/enemy_fixture.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "stage/stage_assets.h"

namespace {

constexpr int BEAM = 9, SEGMENT = 8;
constexpr double ROOT_X = 100, ROOT_Y = 200;

// A gun part on a soldier in an open hall 30 cells wide, pointing right; the mech far above
// the beam's line unless a test puts it there.
class BeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The owner enemy at the beam's root must exist before the part can be spawned on it.
    Enemy* owner = test::FreshOwner(ROOT_X, ROOT_Y);
    ASSERT_NE(owner, nullptr);
    ResetBulletPool();
    stageAssets.LoadedEnemyArea = 0;
    UseHall(-1);
    game.hp = 200;
    // At y 40 the mech is far from the beam's line at y 200, so the beam hurts nothing until a
    // test moves it.
    PlaceMech(500, 40);
    const int slot = SpawnPart(0, 3, 0, 0, 0, owner, nullptr, 0);
    ASSERT_GE(slot, 0);
    gun = &PartPool[slot];
    gun->State = PART_ACTIVE;
    gun->X = ROOT_X;
    gun->Y = ROOT_Y;
    gun->TargetAngle = 0;
    // Scratch 1 keeps the gun firing at full strength; the tests set 0 to stop it.
    gun->Scratch = 1;
  }
  static void UseHall(int wallColumn) {
    // With 32-pixel cells, 30 by 12 cells span 960 by 384, matching the camera limits, and wall
    // column 10 starts at x 320.
    std::vector<std::string> rows(12, std::string(30, '.'));
    if (wallColumn >= 0) {
      for (auto& row : rows) row[wallColumn] = '#';
    }
    test::BuildTestMap(rows);
    SetCameraLimits(0, 960, 0, 384);
    camera.ScrollX = 0;
    camera.ScrollY = 0;
  }
  static void PlaceMech(double x, double y) {
    player.X = player.LagX8 = player.LagX32 = x;
    player.Y = y;
  }
  EnemyBullet* Fire() {
    BulletSpawn spawn;
    spawn.x = ROOT_X;
    spawn.y = ROOT_Y;
    spawn.type = BEAM;
    spawn.speedIsFinal = true;
    EnemyBullet* beam = SpawnBullet(spawn);
    // Zero offsets put the muzzle at the gun's own position.
    BindBulletToPart(beam, *gun, 0, 0, 0);
    return beam;
  }
  static void Run(int frames) {
    // Both pool halves run once per frame.
    for (int i = 0; i < frames; ++i) UpdateEnemyBullets(0, BULLET_POOL_SIZE);
  }
  static int Count(int type) {
    int n = 0;
    for (const EnemyBullet& b : EnemyBulletPool) n += b.State != BULLET_FREE && b.Type == type;
    return n;
  }
  EnemyPart* gun = nullptr;
};

TEST_F(BeamTest, GrowsFromTheGunUntilAWallCutsIt) {
  EnemyBullet* beam = Fire();
  ASSERT_NE(beam, nullptr);
  Run(1);
  EXPECT_DOUBLE_EQ(beam->BeamLength, BEAM_GROWTH);
  Run(2);
  EXPECT_DOUBLE_EQ(beam->BeamLength, 3 * BEAM_GROWTH);
  EXPECT_EQ(Count(SEGMENT), BEAM_SEGMENTS) << "its body is drawn by a row of segments";
  UseHall(10);  // a wall from x = 320
  Run(20);
  // From the root at x 100, the wall at x 320 limits the length to about 220.
  EXPECT_NEAR(beam->BeamLength, 320 - ROOT_X, 16);
  EXPECT_NEAR(beam->TrailX, 320, 16) << "the tip stops at the wall";
}

TEST_F(BeamTest, FollowsItsGunsAimAndMuzzle) {
  EnemyBullet* beam = Fire();
  ASSERT_NE(beam, nullptr);
  // Rebinding replaces the zero offset with a 20-pixel one, which the test expects below the root
  // when the gun aims down.
  BindBulletToPart(beam, *gun, 20, 0, 0);
  gun->TargetAngle = 256;  // straight down
  Run(2);
  EXPECT_NEAR(beam->OriginX, ROOT_X, 1e-9);
  EXPECT_NEAR(beam->OriginY, ROOT_Y + 20, 1e-9);
  EXPECT_GT(beam->TrailY, beam->OriginY);
}

TEST_F(BeamTest, BurnsTheMechOnlyOnceItHasSwelledAndOncePerImmunity) {
  struct Case {
    const char* what;
    double strength;
    int hpLost;
  };
  // Strength 0.3 fires a beam that has not swelled enough to burn, so the mech loses nothing in 12
  // frames.
  for (const Case c : {Case{"full", 1.0, BEAM_DAMAGE}, Case{"still swelling", 0.3, 0}}) {
    SCOPED_TRACE(c.what);
    ResetBulletPool();
    game.hp = 200;
    player.Invulnerable = 0;
    // The mech is placed on the beam's line, 200 pixels ahead of the root.
    PlaceMech(300, ROOT_Y);
    gun->Scratch = c.strength;
    ASSERT_NE(Fire(), nullptr);
    Run(12);
    EXPECT_EQ(200 - game.hp, c.hpLost);
  }
}

TEST_F(BeamTest, GoesWithItsSegmentsWhenTheGunStopsOrIsGone) {
  for (const bool destroyGun : {false, true}) {
    SCOPED_TRACE(destroyGun ? "gun destroyed" : "gun stopped firing");
    ResetBulletPool();
    gun->State = PART_ACTIVE;
    gun->Scratch = 1;
    ASSERT_NE(Fire(), nullptr);
    Run(3);
    ASSERT_EQ(Count(BEAM), 1);
    if (destroyGun) {
      // Both losses must remove the beam and its segments within two frames.
      gun->State = PART_DESTROYED;
    } else {
      gun->Scratch = 0;
    }
    Run(2);
    EXPECT_EQ(Count(BEAM), 0);
    EXPECT_EQ(Count(SEGMENT), 0);
  }
}

}  // namespace
