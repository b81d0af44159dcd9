// The spider's shots in the deep shaft: a cluster shell that bursts into a ring of rounds
// near the mech, the rounds themselves, and the fire its mandibles spit.
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/bullet_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"

namespace {

constexpr int CLUSTER_RADIUS = 4;
constexpr double CLUSTER_BURST_NEAR = 120;  // it bursts this close to the mech ...
constexpr int CLUSTER_BURST_AFTER = 70;     // ... or after this many frames
constexpr int CLUSTER_ROUNDS = 6;
constexpr double ROUND_SPEED = 2.0;
constexpr int SPLINTER = 19;  // the bullet type of its rounds
constexpr int ROUND_RADIUS = 3;
constexpr int16_t ROUND_DAMAGE = 30;
constexpr int FLAME_RADIUS = 7;
constexpr int FLAME_LIFE = 40;
constexpr double FLAME_DRAG = 0.96;

void Fly(EnemyBullet& b) {
  b.X += b.VX;
  b.Y += b.VY;
  AnimateBullet(b);
}

void Burst(EnemyBullet& b) {
  // A ring of rounds, turned so that one of them always flies at the mech.
  const int toMech = AngleTo(b.X, b.Y, HitCircleX(0), HitCircleY(0));
  for (int i = 0; i < CLUSTER_ROUNDS; ++i) {
    BulletSpawn round;
    round.x = b.X;
    round.y = b.Y;
    round.speed = ROUND_SPEED;
    round.angle = NormalizeAngle(toMech + i * ANGLE_STEPS / CLUSTER_ROUNDS);
    round.type = SPLINTER;
    round.shooterSlot = b.ShooterSlot;
    round.margin = 32;
    SpawnBullet(round);
  }
  b.State = BULLET_ENDING;
  b.AnimFrame = 8;
}

}  // namespace

void BulletT16S9(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW:
      b.State = BULLET_ACTIVE;
      PlaySoundEffect(SE_ENEMY_SHOT_MEDIUM);
      SetBulletHitCircle(b, 0, CLUSTER_RADIUS, 0, 0);
      b.Damage = 32;
      break;
    case BULLET_ACTIVE: {
      Fly(b);
      b.DrawAngle = int16_t(AngleTo(0, 0, b.VX, b.VY));
      const double dx = HitCircleX(0) - b.X, dy = HitCircleY(0) - b.Y;
      if (b.FrameCounter >= CLUSTER_BURST_AFTER || dx * dx + dy * dy < CLUSTER_BURST_NEAR * CLUSTER_BURST_NEAR) {
        PlaySoundEffect(SE_GRENADE_BURST);
        Burst(b);
      }
      break;
    }
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}

void BulletT17S9(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW:
      b.State = BULLET_ACTIVE;
      SetBulletHitCircle(b, 0, FLAME_RADIUS, 0, 0);
      b.Damage = 32;
      b.TerrainMode = TERRAIN_PASSES;
      b.BlendMode = 1;
      b.BlendAlpha = 255;
      break;
    case BULLET_ACTIVE:
      // A puff of fire: it slows, swells and burns out.
      b.VX *= FLAME_DRAG;
      b.VY *= FLAME_DRAG;
      b.X += b.VX;
      b.Y += b.VY;
      b.ScalePercent = 60 + 100.0 * b.FrameCounter / FLAME_LIFE;
      b.BlendAlpha = int16_t(std::max(0, 255 - 255 * b.FrameCounter / FLAME_LIFE));
      b.AnimFrame = 4 + (b.FrameCounter / 3) % 4;
      if (b.FrameCounter >= FLAME_LIFE) b.State = BULLET_FREE;
      break;
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}

void BulletT19S9(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW:
      b.State = BULLET_ACTIVE;
      PlaySoundEffect(SE_ENEMY_SHOT_MEDIUM);
      SetBulletHitCircle(b, 0, ROUND_RADIUS, 0, 0);
      b.Damage = ROUND_DAMAGE;
      break;
    case BULLET_ACTIVE: Fly(b); break;
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}
