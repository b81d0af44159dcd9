// The special bullets of stage 7.
#include "base/angle_steps.h"
#include "base/angles.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/bullet_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"

namespace {

constexpr int ROCKET_RADIUS = 3;
constexpr int16_t ROCKET_DAMAGE = 52;
// It climbs out of the rack, slowing, tips over and dives at where the mech was then: the
// three rockets of a salvo a little apart, so a mech that keeps walking is missed.
constexpr int CLIMB_FRAMES = 20;
constexpr double CLIMB_DRAG = 0.9;
constexpr double DIVE_PUSH = 0.3;
constexpr double SALVO_SPREAD = 36;

}  // namespace

void BulletT16S7(EnemyBullet& b) {
  int32_t& age = b.WorkInt[0];
  switch (b.State) {
    case BULLET_NEW:
      b.State = BULLET_ACTIVE;
      PlaySoundEffect(SE_ENEMY_SHOT_HEAVY);
      SetBulletHitCircle(b, 0, ROCKET_RADIUS, 0, 0);
      b.Damage = ROCKET_DAMAGE;
      age = 0;
      break;
    case BULLET_ACTIVE:
      ++age;
      if (age < CLIMB_FRAMES) {
        b.VX *= CLIMB_DRAG;
        b.VY *= CLIMB_DRAG;
      } else {
        if (age == CLIMB_FRAMES) {
          const double spread = (b.Slot % 3 - 1) * SALVO_SPREAD;
          b.MoveAngle = AngleTo(b.X, b.Y, HitCircleX(0) + spread, HitCircleY(0));
          b.DrawAngle = b.MoveAngle;
          b.Speed = 0;
        }
        b.Speed = ApproachValue(b.Speed, DIVE_PUSH, b.BaseSpeed);
        b.VX = CosA(b.MoveAngle) * b.Speed;
        b.VY = SinA(b.MoveAngle) * b.Speed;
      }
      b.X += b.VX;
      b.Y += b.VY;
      AnimateBullet(b);
      break;
    case BULLET_ENDING: AnimateBulletDeath(b); break;
    default: break;
  }
}
