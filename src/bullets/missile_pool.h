// The pool of 64 enemy missiles. Launchers in the big enemy slots (288 on) use slots 32..63
// first, the others 0..31 first; the world runs the halves at different points of the frame.
#pragma once

#include <cstdint>

#include "bullets/missile.h"

constexpr int MISSILE_POOL_SIZE = 64;
constexpr int MISSILE_HALF = 32;
constexpr int MISSILE_TYPE_COUNT = 6;

extern Missile MissilePool[MISSILE_POOL_SIZE];

struct MissileCounters {
  uint32_t lastSerial = 0;  // the serial of the latest launch
};
extern MissileCounters missileCounters;

template <typename V>
void VisitFields(V& v, const MissileCounters& c) {
  v("lastSerial", c.lastSerial);
}

// A new missile waiting to wake (state MISSILE_LAUNCHED), or null while the stage is cleared
// or when every slot is busy. A negative angle aims at the mech.
Missile* LaunchMissile(int type, double x, double y, int angle, int launcherSlot);
// Damage from the mech's shots or a blast: a survivor flashes, the rest is destroyed.
void DamageMissile(Missile& missile, int amount);
void SetMissileCircle(Missile& missile, int index, int radius, int along, int side);
// Turns toward the mech by at most maxTurn while it lives, then flies on at Speed. Returns
// the angle toward the mech.
double HomingStep(Missile& missile, double maxTurn);

void ResetMissile(Missile& missile);
// A new stage: every missile free.
void ResetMissilePool();
