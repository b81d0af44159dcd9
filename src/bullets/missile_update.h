// The enemy missiles' frame. The world runs slots 0..31 before the mech is drawn and 32..63
// after the class-2 enemies. Each missile may touch the mech, is drawn, runs the behaviour of
// its type in the loaded area, can be shot down by the mech, strikes class-3 enemies and the
// terrain, and is destroyed by a stage clear or a beaten boss's bullet clear.
#pragma once

#include "bullets/missile.h"

// Updates and draws slots first..end - 1.
void UpdateMissiles(int first, int end);

// Draws a missile that is flying or ending (its hit flash fades as it is drawn).
void DrawMissile(Missile& missile);

// True when the move from (prevX, prevY) to the missile's position runs into a solid enemy or
// the terrain; only a launched or flying missile can touch anything.
bool MissileTerrainContact(const Missile& missile, double prevX, double prevY);

// The mech's flying shots against one flying missile: beams cut at it, bullets spent on it,
// the blade's sparks, and the missile offered to seeking shots as a target.
void ShotsStrikeMissile(Missile& missile);

// Centre of a missile's collision circle i.
double MissileCircleX(const Missile& missile, int i);
double MissileCircleY(const Missile& missile, int i);

using MissileBehaviour = void (*)(Missile&);

// The behaviour of a missile type in an area (0..3); null when the type has none there (such
// a missile never wakes and gives its slot back at once).
MissileBehaviour MissileBehaviourFor(int type, int area);

// The first behaviours.
void MissileHoming(Missile& missile);    // type 0, area 0: homes in, tiring after a while
void MissileTwoStage(Missile& missile);  // type 5 (and 3 in area 0): two turns, then homes in
void MissileRisingMine(Missile& missile);  // type 2, area 0: rises to the mech's feet, then rushes at it
void MissileFallingBomb(Missile& missile);  // type 1, area 0: the bomber's bomb
