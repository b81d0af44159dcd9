// The rising mine of the press works: it floats up out of its hatch until it is level with
// the mech's feet, stops for a breath, then rushes sideways at the mech. Shot down or
// touched, it bursts in a blast that hurts whatever stands near it.
#include <algorithm>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/missile_pool.h"
#include "bullets/missile_update.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"
#include "player/player_shot.h"

namespace {

constexpr double WAKE_MARGIN = 256;
constexpr double CULL_MARGIN = 256;
constexpr int HP = 10;
constexpr int16_t DAMAGE = 1;  // the blast does the harm
constexpr double RISE_SPEED = 1.6;
constexpr double SAFE_RISE = 48;  // it cannot touch enemies until it is clear of the floor
constexpr double BRAKE = 0.2;
constexpr double RUSH_ACCEL = 0.1, RUSH_TOP_SPEED = 5.6;
constexpr int SPIN_RISING = 6, SPIN_RUSHING = 24;
constexpr int BLAST_TYPE = 3;
constexpr double BLAST_SCALE = 0.8;
constexpr int UP = 768, RIGHT = 0, LEFT = 512;

enum MinePhase : int16_t { RISING = 0, BRAKING = 1, RUSHING = 2 };

double LowestMechCircleY() {
  double lowest = HitCircleY(0);
  for (int i = 1; i < PLAYER_HIT_CIRCLES; ++i) lowest = std::max(lowest, HitCircleY(i));
  return lowest;
}

void Move(Missile& m) {
  const int16_t heading = NormalizeAngle(int(m.Angle));
  m.VX = CosineTable[heading] * m.Speed;
  m.VY = SineTable[heading] * m.Speed;
  m.X += m.VX;
  m.Y += m.VY;
}

}  // namespace

void MissileRisingMine(Missile& m) {
  double& startY = m.Work[0];
  switch (m.State) {
    case MISSILE_LAUNCHED:
      if (IsOffScreen(m.X, m.Y, WAKE_MARGIN)) return;
      m.State = MISSILE_FLYING;
      m.Hp = HP;
      m.Damage = DAMAGE;
      m.CullMargin = CULL_MARGIN;
      SetMissileCircle(m, 0, 11, 0, -5);
      SetMissileCircle(m, 1, 9, 0, 11);
      m.Angle = UP;
      m.Speed = RISE_SPEED;
      m.HitsEnemies = 0;
      m.Frame = 0;
      m.Phase = RISING;
      startY = m.Y;
      PlaySoundEffect(SE_ENEMY_MISSILE);
      break;
    case MISSILE_FLYING:
      if (m.Phase == RISING) {
        const double risen = startY - m.Y;
        if (risen >= SAFE_RISE) m.HitsEnemies = 1;
        if (risen >= SAFE_RISE && m.Y <= LowestMechCircleY()) m.Phase = BRAKING;
      } else if (m.Phase == BRAKING) {
        m.Speed = ApproachValue(m.Speed, BRAKE, 0);
        if (m.Speed <= 0) {
          m.Angle = player.X < m.X ? LEFT : RIGHT;
          m.Phase = RUSHING;
        }
      } else {
        m.Speed = ApproachValue(m.Speed, RUSH_ACCEL, RUSH_TOP_SPEED);
      }
      Move(m);
      // It spins as it goes, faster once it rushes, the way it will roll.
      m.DrawAngle = NormalizeAngle(m.DrawAngle + (m.Phase == RUSHING ? (m.Angle == LEFT ? -SPIN_RUSHING : SPIN_RUSHING)
                                                                      : SPIN_RISING));
      break;
    case MISSILE_DESTROYED:
      PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
      SpawnBlast(BLAST_TYPE, m.X, m.Y, 0, BLAST_SCALE);
      if (!IsOffScreen(m.X, m.Y, m.VisibilityMargin)) ExplodeSmall(m.X, m.Y);
      m.State = MISSILE_REMOVED;
      break;
    default: break;
  }
}
