// The bullets every area shares. Each sets itself up on its first run (sound, hit circle,
// damage), then flies and animates; the impact frames play once it has ended.
#include "base/angle_steps.h"
#include "base/angles.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/bullet_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"

namespace {

constexpr int SMALL_BULLET_RADIUS = 3;
constexpr int16_t SMALL_BULLET_DAMAGE = 30;
// The heavy round of the rotary gun: bigger and harder-hitting than a rifle round.
constexpr int HEAVY_BULLET_RADIUS = 5;
constexpr int16_t HEAVY_BULLET_DAMAGE = 34;
// The accelerating bullet reaches its full speed in this many frames.
constexpr double ACCELERATION_FRAMES = 100.0;

void Launch(EnemyBullet& b, int radius = SMALL_BULLET_RADIUS, int16_t damage = SMALL_BULLET_DAMAGE) {
  b.State = BULLET_ACTIVE;
  PlaySoundEffect(SE_ENEMY_SHOT_HEAVY);
  SetBulletHitCircle(b, 0, radius, 0, 0);
  b.Damage = damage;
}

void Fly(EnemyBullet& b) {
  b.X += b.VX;
  b.Y += b.VY;
  AnimateBullet(b);
}

}  // namespace

void BulletT0(EnemyBullet& b) {
  double& accel = b.WorkReal[0];
  double& topSpeed = b.WorkReal[1];
  switch (b.State) {
    case BULLET_NEW:
      Launch(b);
      accel = b.Speed / ACCELERATION_FRAMES;
      topSpeed = b.Speed;
      b.Speed = 0;
      break;
    case BULLET_ACTIVE:
      b.Speed = ApproachValue(b.Speed, accel, topSpeed);
      b.VX = CosA(b.MoveAngle) * b.Speed;
      b.VY = SinA(b.MoveAngle) * b.Speed;
      Fly(b);
      break;
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}

void BulletT1(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW: Launch(b); break;
    case BULLET_ACTIVE: Fly(b); break;
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}

void BulletT3(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW: Launch(b, HEAVY_BULLET_RADIUS, HEAVY_BULLET_DAMAGE); break;
    case BULLET_ACTIVE: Fly(b); break;
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}

void BulletT5(EnemyBullet& b) { BulletT1(b); }
