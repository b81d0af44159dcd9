/*
 * Keeps the enemy bullet pool and its world state and hands out slots. SpawnBullet finds a free
 * slot in the shooter's preferred half, then the other, wipes it and fills in position, heading,
 * velocity and serial. Behaviours then set hit circles and step the flight or impact frames each
 * frame. BoundPartOf resolves a bullet's part reference against the part pool.
 */
#include "bullets/bullet_pool.h"

#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "parts/part_pool.h"

EnemyBullet EnemyBulletPool[BULLET_POOL_SIZE];
BulletWorld bulletWorld;

namespace {

constexpr int BIG_SHOOTER_FIRST_SLOT = 288;
constexpr int FIRST_IMPACT_FRAME = 8;
constexpr int LAST_FRAME_END = 12;
constexpr int FIRST_FLIGHT_FRAME = 4;

// A linear scan of [first, end); -1 when every slot there is taken.
int FreeSlotIn(int first, int end) {
  for (int slot = first; slot < end; ++slot) {
    if (EnemyBulletPool[slot].State == BULLET_FREE) return slot;
  }
  return -1;
}

}  // namespace

EnemyBullet* SpawnBullet(const BulletSpawn& spawn) {
  // Once the stage is cleared only type 15 or a forced spawn gets through.
  if (game.stageCleared && spawn.type != BULLET_TYPE_AFTER_CLEAR && !spawn.force) return nullptr;
  const int16_t angle = NormalizeAngle(int(spawn.angle));
  // Unless final, the speed is ScaleSpeed's result doubled; BaseSpeed below keeps the unscaled
  // value.
  const double speed = spawn.speedIsFinal ? spawn.speed : ScaleSpeed(spawn.speed, spawn.balanceIndex) * 2;
  if (spawn.margin > 0 && spawn.onScreenOnly && IsOffScreen(spawn.x, spawn.y, spawn.margin)) return nullptr;
  // Shooters from slot 288 on try 128..255 first, the others 0..127, each falling back to the
  // other half.
  const bool upperFirst = spawn.shooterSlot >= BIG_SHOOTER_FIRST_SLOT;
  int slot = upperFirst ? FreeSlotIn(BULLET_HALF, BULLET_POOL_SIZE) : FreeSlotIn(0, BULLET_HALF);
  if (slot < 0) slot = upperFirst ? FreeSlotIn(0, BULLET_HALF) : FreeSlotIn(BULLET_HALF, BULLET_POOL_SIZE);
  if (slot < 0) return nullptr;

  EnemyBullet& b = EnemyBulletPool[slot];
  // The wipe comes first so nothing of the slot's previous bullet carries over.
  ResetEnemyBullet(b);
  b.Slot = int16_t(slot);
  b.ShooterSlot = int16_t(spawn.shooterSlot);
  b.Serial = ++bulletWorld.lastSerial;
  b.State = BULLET_NEW;
  b.MoveAngle = b.DrawAngle = b.OriginAngle = angle;
  b.X = b.OriginX = spawn.x;
  b.Y = b.OriginY = spawn.y;
  b.VX = CosineTable[angle] * speed;
  b.VY = SineTable[angle] * speed;
  // A default circle of radius 2 until the behaviour's first run sets its own.
  b.HitRadius[0] = 2;
  b.Type = spawn.type;
  b.AnimFrame = FIRST_FLIGHT_FRAME;
  b.Speed = speed;
  b.BaseSpeed = spawn.speed;
  b.SeenOnScreen = spawn.onScreenOnly;
  b.OffscreenMargin = 64.0;
  b.DrawMargin = 16.0;
  return &b;
}

void BindBulletToPart(EnemyBullet* bullet, const EnemyPart& part, double along, double side, int value) {
  if (bullet == nullptr) return;
  bullet->BindAlong = along;
  bullet->BindSide = side;
  bullet->BoundPart = RefTo(part);
  bullet->AuxCounter = value;
}

void ResetEnemyBullet(EnemyBullet& bullet) { bullet = EnemyBullet{}; }

void ResetBulletPool() {
  for (EnemyBullet& bullet : EnemyBulletPool) ResetEnemyBullet(bullet);
  // The serial survives the reset, so serials keep rising across stages.
  const uint32_t lastSerial = bulletWorld.lastSerial;
  bulletWorld = BulletWorld{};
  bulletWorld.lastSerial = lastSerial;
}

void SetBulletHitCircle(EnemyBullet& bullet, int index, int radius, int offsetX, int offsetY) {
  if (index < 0 || index >= BULLET_HIT_CIRCLES) return;
  bullet.HitRadius[index] = int16_t(radius);
  bullet.HitOffsetX[index] = int16_t(offsetX);
  bullet.HitOffsetY[index] = int16_t(offsetY);
}

void AnimateBullet(EnemyBullet& bullet) {
  // Steps only on even frame counts, looping 4, 5, 6, 7, 4.
  if (bullet.FrameCounter % 2 != 0) return;
  if (++bullet.AnimFrame >= FIRST_IMPACT_FRAME) bullet.AnimFrame = FIRST_FLIGHT_FRAME;
}

void AnimateBulletDeath(EnemyBullet& bullet) {
  // Jumps to frame 8 at once, then steps every third frame; reaching 12 frees the slot, so 8..11
  // show.
  if (bullet.AnimFrame < FIRST_IMPACT_FRAME) bullet.AnimFrame = FIRST_IMPACT_FRAME;
  if (bullet.FrameCounter % 3 != 0) return;
  if (++bullet.AnimFrame >= LAST_FRAME_END) bullet.State = BULLET_FREE;
}

EnemyPart* BoundPartOf(const EnemyBullet& bullet) {
  return RefersTo(bullet.BoundPart, PartPool) ? &PartPool[bullet.BoundPart.slot] : nullptr;
}
