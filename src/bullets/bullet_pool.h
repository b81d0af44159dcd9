// The pool of 256 enemy bullets in two halves: enemies in the lower slots fire into slots
// 0..127 first, the big ones from slot 288 on into 128..255 first, so a boss's barrage does
// not starve the soldiers of bullets. The world runs each half at its own point of the frame.
#pragma once

#include <cstdint>

#include "bullets/enemy_bullet.h"
#include "parts/enemy_part.h"

constexpr int BULLET_POOL_SIZE = 256;
constexpr int BULLET_HALF = 128;
constexpr int BULLET_TYPE_COUNT = 23;
// The one bullet type that is still fired after the mech reached the exit.
constexpr int BULLET_TYPE_AFTER_CLEAR = 15;

extern EnemyBullet EnemyBulletPool[BULLET_POOL_SIZE];

// The lock-on alarm and the bullets alive this frame.
struct BulletWorld {
  int16_t TargetAlarm = 0;  // raised by lock-on weapons and a destroyed sensor
  int16_t AlarmCounter = 0;
  double AlarmAnchorX = 0, AlarmAnchorY = 0;  // where the mech was when the alarm rose
  int16_t LiveBulletCount = 0;                // bullets new or flying, counted this frame
  int16_t ShellHoldFrames = 0;                // frames the mech has waited at a boss's exit
  uint32_t lastSerial = 0;                    // the serial of the latest spawn
};
extern BulletWorld bulletWorld;

template <typename V>
void VisitFields(V& v, const BulletWorld& w) {
  v("TargetAlarm", w.TargetAlarm);
  v("AlarmCounter", w.AlarmCounter);
  v("AlarmAnchorX", w.AlarmAnchorX);
  v("AlarmAnchorY", w.AlarmAnchorY);
  v("LiveBulletCount", w.LiveBulletCount);
  v("ShellHoldFrames", w.ShellHoldFrames);
  v("lastSerial", w.lastSerial);
}

struct BulletSpawn {
  double x = 0, y = 0;
  double speed = 0;
  double angle = 0;
  int type = 0;
  int shooterSlot = 0;
  double margin = 0;          // with onScreenOnly: how far off screen it may still appear
  bool speedIsFinal = false;  // otherwise the difficulty scales it (and doubles it)
  bool force = false;         // fired even after the mech reached the exit
  bool onScreenOnly = false;
  int16_t balanceIndex = 0;
};

// A new bullet in state BULLET_NEW, or null (the stage is cleared, it would appear too far
// off screen, or both halves are full).
EnemyBullet* SpawnBullet(const BulletSpawn& spawn);
void BindBulletToPart(EnemyBullet* bullet, const EnemyPart& part, double along, double side, int value);

void ResetEnemyBullet(EnemyBullet& bullet);
// A new stage: every bullet free, the alarm down.
void ResetBulletPool();

void SetBulletHitCircle(EnemyBullet& bullet, int index, int radius, int offsetX, int offsetY);
// The four-frame flight loop (4..7), a step every second frame.
void AnimateBullet(EnemyBullet& bullet);
// The impact frames 8..11, a step every third frame; the bullet is free after the last.
void AnimateBulletDeath(EnemyBullet& bullet);

// The part that fired or carries the bullet as it is now, or null when gone.
EnemyPart* BoundPartOf(const EnemyBullet& bullet);
