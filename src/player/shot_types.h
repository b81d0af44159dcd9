// The behaviours of the sixteen shot types, and the helpers they share.
#pragma once

#include <initializer_list>

#include "player/player_shot.h"

// Sets the shot up on its first update, then runs one frame of its flight or its ending.
void RunShotBehaviour(int slot);

// One step of the impact; true once its last frame has passed.
bool ShotImpactStep(int slot, int effectType);
void FreePlayerShot(int slot);

// The set-up every gun-fired projectile shares (speed, points, damage, margins, size).
void SetupFlyingShot(PlayerShot& shot);
void MoveShot(PlayerShot& shot);

// Collision points (radius, along, side) with full damage, replacing the shot's list.
struct FullDamagePoint {
  int16_t radius;
  double along;
  int16_t side;
};
void SetShotPoints(PlayerShot& shot, std::initializer_list<FullDamagePoint> points);
// Appends points to the list (up to eight).
void AddShotPoints(PlayerShot& shot, std::initializer_list<FullDamagePoint> points);

// Per-family behaviours (shot_types.cpp, shot_beams.cpp, shot_missile.cpp, blade.cpp).
void UpdateLightning(int slot);
void UpdateBeamCarrier(int slot);
void UpdateRail(int slot);
void UpdateRailTrail(int slot);
void UpdateMissile(int slot);
void UpdateBladeSwing(int slot);
void UpdateBlast(int slot);
