// The behaviours of the enemy bullets: one plain function per bullet kind, chosen each frame
// by the bullet's Type and the loaded area (types 0..15) or the stage (types 16..22).
#pragma once

#include "bullets/enemy_bullet.h"

using BulletBehaviour = void (*)(EnemyBullet&);

// The behaviour of a bullet type in an area (0..3) or on a stage; null when the type has
// none there (the bullet then only goes through the common steps).
BulletBehaviour BulletBehaviourFor(int type, int area, int stage);
// The same for the area and stage being played.
BulletBehaviour CurrentBulletBehaviour(int type);

// The common family: the same in every area.
void BulletT0(EnemyBullet& bullet);  // starts at rest and speeds up to its full speed
void BulletT1(EnemyBullet& bullet);  // flies straight on

// Beams (beam_behaviours.cpp, see beam.h).
void BulletT8(EnemyBullet& bullet);  // a segment that draws a piece of its beam's body
void BulletT9(EnemyBullet& bullet);  // a beam carried by the gun that fired it
