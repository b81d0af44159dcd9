// What behaviours ask before and while fighting: the fire-rate gate, whether the mech is in
// front, bumps, riders, breaking breakable blocks, the boss gauge, keeping distance, small
// per-slot differences, and the alarm sensors.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int16_t FACING4_LEFT = 0, FACING4_RIGHT = 3;
constexpr int CATEGORY_BREAKABLE = 1;
constexpr int CATEGORY_PLATFORM = 2;
constexpr int GAUGE_FULL = 150;
constexpr int GAUGE_UNKNOWN_MAX = 10;  // full hit points of a boss that never set them
constexpr int32_t CLEAR_HOLD = 157;    // the clear countdown waits here for a dying boss
constexpr double ALARM_STEP = 1.0;     // pixels per frame on each axis
constexpr double ALARM_DROP = 32.0;
constexpr double REST_BACK = -8.0, ALARM_BACK = -40.0;
constexpr int16_t HIT_SHOT_ONLY = 3, HIT_NONE = 0;

// Circles are listed until the first radius below 1 or the end of the list.
template <int N>
int CircleCount(const int16_t (&radius)[N]) {
  int n = 0;
  while (n < N && radius[n] >= 1) ++n;
  return n;
}

// The body of `enemy` (as shots see it) touching a circle.
bool BodyTouches(const Enemy& enemy, double x, double y, int16_t radius) {
  if (!BodyHittable(enemy)) return false;
  const int n = BodyCircleCount(enemy);
  for (int i = 0; i < n; ++i) {
    if (CirclesOverlap(EnemyCircleX(enemy, i), EnemyCircleY(enemy, i), enemy.HitRadius[i], x, y, radius)) return true;
  }
  return false;
}

// The shape a part's blast covers. For now the blast is the part's own hit circles; when
// parts get a blast shape of their own, this is the one place to change.
bool BlastTouches(const EnemyPart& part, double x, double y, int16_t radius) {
  const int n = CircleCount(part.HitRadius);
  for (int i = 0; i < n; ++i) {
    if (CirclesOverlap(PartCircleX(part, i), PartCircleY(part, i), part.HitRadius[i], x, y, radius)) return true;
  }
  return false;
}

// Every breakable-block slot: the class-3 main band up to its mark and the alternate band
// up to its own (the gap between them holds nobody).
template <typename F>
void ForEachClass3(F&& visit) {
  const SlotRange main = EnemyBand(3, false);
  const SlotRange alternate = EnemyBand(3, true);
  for (int s = main.first; s < enemyBands.mainEnd[3] && s < main.end; ++s) visit(EnemyPool[s]);
  for (int s = alternate.first; s < enemyBands.alternateEnd[3] && s < alternate.end; ++s) visit(EnemyPool[s]);
}

BossGaugeReading GaugeOf(bool showing, int32_t hp, int32_t maxHp) {
  BossGaugeReading reading;
  if (!showing) return reading;
  reading.on = true;
  const int64_t full = maxHp <= 0 ? GAUGE_UNKNOWN_MAX : maxHp;
  int64_t value = int64_t(hp) * GAUGE_FULL / full;
  // A boss still standing always shows a sliver.
  if (value <= 0 && hp > 0) value = 1;
  reading.value = int16_t(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
  return reading;
}

}  // namespace

bool FireGate(Enemy& enemy, int interval, int16_t intervalIndex) {
  // An interval of 0 or less would mean "every frame" to the scaler; it acts as 1.
  const int n = ScaleInterval(std::max(1, interval), intervalIndex, false);
  if (enemy.ActiveTime < n || enemy.Cooldown > 0) return false;
  enemy.Cooldown = int16_t(std::min(n, int(INT16_MAX)));
  return true;
}

bool PlayerInFront(const Enemy& enemy, bool strict) {
  const bool mechRight = player.X > enemy.X && enemy.Facing4 == FACING4_RIGHT;
  const bool mechLeft = player.X < enemy.X && enemy.Facing4 == FACING4_LEFT;
  if (!strict) return mechRight || mechLeft;
  // Strict: the mech must also have turned all the way to face the enemy.
  return (mechRight && player.Facing == FACING_LEFT) || (mechLeft && player.Facing == FACING_RIGHT);
}

bool AngleInFront(const Enemy& enemy, int angle, int tolerance) {
  if (enemy.Facing4 == FACING4_LEFT) return std::abs(AngleDeltaInt(angle, ANGLE_LEFT)) < tolerance;
  if (enemy.Facing4 == FACING4_RIGHT) return std::abs(AngleDeltaInt(angle, ANGLE_RIGHT)) < tolerance;
  return false;
}

bool BumpedAhead(const Enemy& enemy) {
  if ((enemy.PrevBlockedLeft && enemy.FacingX < 0) || (enemy.PrevBlockedRight && enemy.FacingX > 0)) return true;
  return enemy.WasAirborne != 0;
}

bool SomeoneStandsOnMe(const Enemy& enemy) {
  for (int s = CLASS1_FIRST_SLOT; s < CLASS3_FIRST_SLOT; ++s) {
    const Enemy& other = EnemyPool[s];
    if (other.State != ENEMY_FREE && &other != &enemy && EnemyOf(other.StandingOn) == &enemy) return true;
  }
  return false;
}

int BodyCircleCount(const Enemy& enemy) { return CircleCount(enemy.HitRadius); }

bool BodyHittable(const Enemy& enemy) {
  return enemy.State == ENEMY_ACTIVE && enemy.Category != CATEGORY_PLATFORM && enemy.HitClass > 1 &&
         std::abs(enemy.WallEmerge) != 2;
}

void SmashBreakables(Enemy& enemy, int categoryA, int categoryB) {
  if (enemy.State != ENEMY_ACTIVE || enemy.Category != 0) return;
  auto wanted = [&](int category) {
    return (categoryA >= 0 && category == categoryA) || (categoryB >= 0 && category == categoryB);
  };
  ForEachClass3([&](Enemy& block) {
    if (&block == &enemy || block.State != ENEMY_ACTIVE || !wanted(block.Category)) return;
    const int n = BodyCircleCount(block);
    for (int i = 0; i < n; ++i) {
      if (BodyTouches(enemy, EnemyCircleX(block, i), EnemyCircleY(block, i), block.HitRadius[i])) {
        block.State = ENEMY_DESTROYED;
        return;
      }
    }
  });
}

void BlastBreakables(const EnemyPart& part, int damage) {
  const Enemy* owner = PartOwner(part);
  ForEachClass3([&](Enemy& block) {
    if (&block == owner || block.State != ENEMY_ACTIVE || block.Category != CATEGORY_BREAKABLE) return;
    const int n = BodyCircleCount(block);
    // Each touching circle takes the damage, but a block destroyed by one circle is not hit
    // (and scored) again by the next.
    for (int i = 0; i < n && block.State == ENEMY_ACTIVE; ++i) {
      if (BlastTouches(part, EnemyCircleX(block, i), EnemyCircleY(block, i), block.HitRadius[i])) {
        DamageEnemy(block, damage);
      }
    }
  });
}

BossGaugeReading BossGaugeOf(const Enemy& enemy) {
  return GaugeOf(enemy.State == ENEMY_ACTIVE && !enemy.Dormant, enemy.Hp, enemy.MaxHp);
}

BossGaugeReading PartGaugeOf(const EnemyPart& part) {
  const Enemy* owner = PartOwner(part);
  return GaugeOf(part.State == PART_ACTIVE && owner != nullptr && !owner->Dormant, part.Hp, part.MaxHp);
}

namespace {

void ShowGauge(const BossGaugeReading& reading) {
  hud.bossGaugeOn = reading.on;
  if (reading.on) hud.bossGauge = reading.value;
}

}  // namespace

void ShowBossGauge(const Enemy& enemy) { ShowGauge(BossGaugeOf(enemy)); }
void ShowPartGauge(const EnemyPart& part) { ShowGauge(PartGaugeOf(part)); }

void HoldStageClear() {
  if (game.clearCounter > CLEAR_HOLD) game.clearCounter = CLEAR_HOLD;
}

double KeepDistanceX(double enemyX, double distance, double margin, bool useLaggedX) {
  const double p = useLaggedX ? player.LagX8 : player.LagX32;
  const double viewLeft = -camera.ScrollX;
  const double viewRight = viewLeft + PLAY_WIDTH;
  const double roomLeft = std::fabs(p - viewLeft);
  const double roomRight = std::fabs(p - viewRight);
  const double d = std::fabs(distance);
  if (player.X < enemyX) return p + std::min(d, roomRight - margin);
  return p - std::min(d, roomLeft - margin);
}

double SlotJitter(const Enemy& enemy, double x) { return (enemy.Slot % 3 - 1) * x; }

int SlotSpread(const Enemy& enemy, int a) {
  // C++ division truncates toward zero, as the spread wants.
  return a * (enemy.Slot % 4 - 1) + ((enemy.Slot / 3 % 3 - 1) * a) / 2;
}

bool IsOddOneOut(const Enemy& enemy) { return enemy.Slot % 5 == 2; }

void SetAlarmPositions(Enemy& enemy, bool straightDown) {
  if (straightDown) {
    enemy.WorkReal[0] = enemy.X;
    enemy.WorkReal[1] = enemy.Y;
    enemy.WorkReal[2] = enemy.X;
    enemy.WorkReal[3] = enemy.Y + ALARM_DROP;
  } else {
    enemy.WorkReal[0] = RotateOffsetX(enemy.X, REST_BACK, 0, enemy.Angle);
    enemy.WorkReal[1] = RotateOffsetY(enemy.Y, REST_BACK, 0, enemy.Angle);
    enemy.WorkReal[2] = RotateOffsetX(enemy.X, ALARM_BACK, 0, enemy.Angle);
    enemy.WorkReal[3] = RotateOffsetY(enemy.Y, ALARM_BACK, 0, enemy.Angle);
  }
  enemy.HitClass = HIT_SHOT_ONLY;
}

void MoveByAlarm(Enemy& enemy, bool followX) {
  if (followX) enemy.WorkReal[0] = enemy.WorkReal[2] = enemy.X;
  const bool alarm = bulletWorld.TargetAlarm != 0;
  const double tx = alarm ? enemy.WorkReal[2] : enemy.WorkReal[0];
  const double ty = alarm ? enemy.WorkReal[3] : enemy.WorkReal[1];
  enemy.X = ApproachValue(enemy.X, ALARM_STEP, tx);
  enemy.Y = ApproachValue(enemy.Y, ALARM_STEP, ty);
  if (!alarm) enemy.HitClass = HIT_SHOT_ONLY;
  else if (enemy.X == tx && enemy.Y == ty) enemy.HitClass = HIT_NONE;  // tucked away, out of reach
}

void DestroySensor(Enemy& enemy) {
  if (!game.stageCleared) bulletWorld.TargetAlarm = 1;
  const double cy = enemy.Y + enemy.BodyOffsetY;
  if (!IsOffScreen(enemy.X, cy, enemy.Radius)) ExplodeHit(enemy.X, cy, true);
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  ReleaseEnemy(enemy);
}
