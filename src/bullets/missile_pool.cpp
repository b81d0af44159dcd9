/*
 * Owns the missile pool and the shared steps that missile behaviours use. A launch picks a free
 * slot, resets it, gives it the next serial and leaves it MISSILE_LAUNCHED for its behaviour to
 * wake. DamageMissile sets MISSILE_DESTROYED so the behaviour bursts it on its next update.
 */
#include "bullets/missile_pool.h"

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"

Missile MissilePool[MISSILE_POOL_SIZE];
MissileCounters missileCounters;

namespace {

constexpr int BIG_LAUNCHER_FIRST_SLOT = 288;
constexpr int16_t HIT_FLASH = 128;

int FreeSlotIn(int first, int end) {
  for (int slot = first; slot < end; ++slot) {
    if (MissilePool[slot].State == MISSILE_FREE) return slot;
  }
  return -1;
}

}  // namespace

Missile* LaunchMissile(int type, double x, double y, int angle, int launcherSlot) {
  if (game.stageCleared) return nullptr;
  // A launcher in slot 288 or above searches 32..63 before 0..31, and the others the reverse, so a
  // full preferred half spills into the other.
  const bool upperFirst = launcherSlot >= BIG_LAUNCHER_FIRST_SLOT;
  int slot = upperFirst ? FreeSlotIn(MISSILE_HALF, MISSILE_POOL_SIZE) : FreeSlotIn(0, MISSILE_HALF);
  if (slot < 0) slot = upperFirst ? FreeSlotIn(0, MISSILE_HALF) : FreeSlotIn(MISSILE_HALF, MISSILE_POOL_SIZE);
  if (slot < 0) return nullptr;
  Missile& m = MissilePool[slot];
  ResetMissile(m);
  m.State = MISSILE_LAUNCHED;
  m.Serial = ++missileCounters.lastSerial;
  m.Type = type;
  m.X = x;
  m.Y = y;
  // The aim uses the mech's first hit circle.
  if (angle < 0) angle = AngleTo(x, y, HitCircleX(0), HitCircleY(0));
  m.Angle = NormalizeAngle(angle);
  m.DrawAngle = int16_t(m.Angle);
  m.CullMargin = -1;
  m.VisibilityMargin = 32;
  return &m;
}

void DamageMissile(Missile& missile, int amount) {
  // Negative Hp takes no damage and plays no sound; Hp 10 hit for 4 keeps 6 and flashes, hit for
  // 10 reaches 0 and is destroyed.
  if (missile.Hp < 0) return;
  missile.Hp -= amount;
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  if (missile.Hp > 0) {
    missile.Flash = HIT_FLASH;
  } else {
    missile.State = MISSILE_DESTROYED;
  }
}

void SetMissileCircle(Missile& missile, int index, int radius, int along, int side) {
  if (index < 0 || index >= MISSILE_CIRCLES) return;
  missile.CircleRadius[index] = int16_t(radius);
  missile.CircleAlong[index] = int16_t(along);
  missile.CircleSide[index] = int16_t(side);
}

double HomingStep(Missile& missile, double maxTurn) {
  const double toMech = AngleTo(missile.X, missile.Y, HitCircleX(0), HitCircleY(0));
  // With the mech's hp at 0 the missile keeps its heading.
  if (game.hp > 0) missile.Angle = NormalizeAngleReal(TurnToward(toMech, missile.Angle, maxTurn));
  const int16_t heading = NormalizeAngle(int(missile.Angle));
  missile.VX = CosineTable[heading] * missile.Speed;
  missile.VY = SineTable[heading] * missile.Speed;
  missile.X += missile.VX;
  missile.Y += missile.VY;
  return toMech;
}

void ResetMissile(Missile& missile) { missile = Missile{}; }

void ResetMissilePool() {
  for (Missile& missile : MissilePool) ResetMissile(missile);
}
