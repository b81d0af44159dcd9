// The gun arm and the weapon inventory: aim, muzzle, selection, cadence and the creation
// of shots, and the state of the blade swing that shares the arm.
#pragma once

#include <cstdint>

#include "player/weapon_table.h"

enum SwitchStateValue : int16_t {
  SWITCH_READY = 0,
  SWITCH_RAISING = 1,   // the new weapon comes up
  SWITCH_LOWERING = 2,  // the old weapon goes down
};

constexpr int BLADE_CIRCLE_COUNT = 8;
constexpr int16_t BLADE_SLOT = 96;

struct BladeCircle {
  int16_t Radius;
  int16_t Along;
  int16_t Side;  // positive facing left, negative facing right
};

struct WeaponState {
  int16_t FireRequest = 0;  // 12 while the fire control is held, counted down
  int16_t ShotDelay = 0;    // next shot of a burst, a raised weapon's readiness, the switch timer
  int16_t SwitchState = SWITCH_READY;
  int16_t PreviousCode = -1;  // the weapon being lowered
  int16_t FireLockout = 0;    // 32 after a switch: the fire control is ignored
  double Recoil = 0;          // pulls the muzzle back after each shot
  int16_t LightningTimer = 0;
  int16_t MissilePattern = 0;  // fan pattern of the next missile, 0..6
  int16_t BladeTimer = 0;      // 24 when the blade is drawn
  int16_t BladeState = -1;     // -1 none, else the blade's extension
  int16_t AimLock = 0;         // -1 a left swing holds the aim, 1 a right one
  // Arm geometry.
  int16_t ShoulderAlong = 3;
  int16_t ShoulderSide = -12;
  int16_t BarrelLength = 32;
  int16_t BarrelSide = 6;
  double MuzzleBaseX = 0, MuzzleBaseY = 0;  // the arm's pivot
  double MuzzleX = 0, MuzzleY = 0;          // the pivot pulled back by the recoil
  int16_t Cooldown[WEAPON_CODE_COUNT] = {};
  int16_t BurstCount[WEAPON_CODE_COUNT] = {};
  // Blade.
  double BladeOriginX = 0, BladeOriginY = 0;
  int16_t BladeAngle = 128;
  BladeCircle BladeCircles[BLADE_CIRCLE_COUNT] = {};
  // The muzzle test and the sight it draws.
  double LaserEndX = 0, LaserEndY = 0;
  bool MuzzleClear = true;
};

extern WeaponState weaponState;

// New game: cooldowns, bursts and the blade's circles.
void ResetWeaponTables();
// Stage start: switching, cadence, recoil, muzzle, lightning, blade and aim lock.
void ResetWeaponsForStage();

int16_t CurrentWeaponCode();
// True while the aim points into the right half (Aim <= 256 or > 768).
bool AimPointsRight();

// The arm's pivot and muzzle from the body's pose and the recoil (each frame's start).
void MuzzleUpdate();
// Aiming with the mouse or the pad, then the aim restrictions (normal control).
void AimUpdate();
// The folding of the aim while a blade swing holds it.
void ApplyAimLock();
// The aim of a cleared stage: the gun swings toward the way out.
void AimAfterClear();
// Selection, cadence and firing after the player's collision.
void WeaponUpdate();
void StartWeaponSwitch(int16_t oldWeapon);
void ApplyBarrelLength();  // the current weapon's barrel, as when it is raised
// A shot in the given slot at the muzzle (side mirrored while aiming left).
void FireFromMuzzle(int slot, int shotType, int level, double along, double side, int angleOffset);
// The blade origin below the first hit circle, and the circles' sides by facing.
void UpdateBladeOrigin();
void SignBladeCircles();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const BladeCircle& c) {
  v("Radius", c.Radius);
  v("Along", c.Along);
  v("Side", c.Side);
}

template <typename V>
void VisitFields(V& v, const WeaponState& w) {
  v("FireRequest", w.FireRequest);
  v("ShotDelay", w.ShotDelay);
  v("SwitchState", w.SwitchState);
  v("PreviousCode", w.PreviousCode);
  v("FireLockout", w.FireLockout);
  v("Recoil", w.Recoil);
  v("LightningTimer", w.LightningTimer);
  v("MissilePattern", w.MissilePattern);
  v("BladeTimer", w.BladeTimer);
  v("BladeState", w.BladeState);
  v("AimLock", w.AimLock);
  v("ShoulderAlong", w.ShoulderAlong);
  v("ShoulderSide", w.ShoulderSide);
  v("BarrelLength", w.BarrelLength);
  v("BarrelSide", w.BarrelSide);
  v("MuzzleBaseX", w.MuzzleBaseX);
  v("MuzzleBaseY", w.MuzzleBaseY);
  v("MuzzleX", w.MuzzleX);
  v("MuzzleY", w.MuzzleY);
  v("Cooldown", w.Cooldown);
  v("BurstCount", w.BurstCount);
  v("BladeOriginX", w.BladeOriginX);
  v("BladeOriginY", w.BladeOriginY);
  v("BladeAngle", w.BladeAngle);
  v("BladeCircles", w.BladeCircles);
  v("LaserEndX", w.LaserEndX);
  v("LaserEndY", w.LaserEndY);
  v("MuzzleClear", w.MuzzleClear);
}
