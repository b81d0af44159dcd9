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
void BulletT3(EnemyBullet& bullet);  // the rotary gun's heavy round: flies straight on
void BulletT5(EnemyBullet& bullet);  // the straight bullet on its second picture row

// Shells (bullet_behaviours_shells.cpp): they do no harm themselves but end in a blast.
void BulletT4A0(EnemyBullet& bullet);  // the emplacement cannon's shell: straight, bursts on impact
void BulletT6(EnemyBullet& bullet);    // the lobbed grenade: falls by the difficulty's gravity

// The stages' own bullets.
void BulletT16S7(EnemyBullet& bullet);  // the bridge machine's rocket: climbs, tips over, dives

// The spider of stage 9.
void BulletT16S9(EnemyBullet& bullet);  // a cluster shell: bursts into a ring of rounds near the mech
void BulletT17S9(EnemyBullet& bullet);  // a puff of fire that swells and burns out
void BulletT19S9(EnemyBullet& bullet);  // a round of the cluster

// Beams (beam_behaviours.cpp, see beam.h).
void BulletT8(EnemyBullet& bullet);  // a segment that draws a piece of its beam's body
void BulletT9(EnemyBullet& bullet);  // a beam carried by the gun that fired it
