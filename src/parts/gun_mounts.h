// The steps every enemy gun shares: its mount on the body and the glint that warns of a shot.
#pragma once

#include "enemy/enemy.h"
#include "parts/enemy_part.h"

// How far a walker's gait bobs the gun on its body.
constexpr double WALKER_GUN_PULL = 2;

// A gun points left while its owner faces left (or turns from the left).
inline bool FacesLeft(const EnemyPart& part) { return part.Facing < 2; }

// One round of a bullet type from (x, y) along angle, its speed scaled for the difficulty,
// fired only while the muzzle is within margin of the view (by the part's owner).
void FireRound(const EnemyPart& part, int type, double x, double y, double angle, double speed, double margin);

// A glint at the muzzle the moment a gun decides to fire: the round follows some frames
// later, so a watchful player can step out of its line.
void Glint(double muzzleX, double muzzleY);

// The common steps of a gun on a body: set up with its first picture, gone at once when
// destroyed (the body's explosion covers it), else placed on the body with the gait's bob
// (pull; 0 for a body that never walks) and its recoil. The owner, or null when the gun has
// nothing more to do this frame.
const Enemy* MountGun(EnemyPart& part, int firstFrame, double pull);
