// The enemy bullets' frame: the world runs the pool in two halves, slots 0..127 and then
// 128..255. Each live bullet is drawn, runs its behaviour, and then passes the common steps:
// hits on the mech, hits on class-3 enemies, terrain, leaving the screen, losing the part
// that fired it, and the bullet-clear timer of a beaten boss.
#pragma once

#include "bullets/enemy_bullet.h"

// Updates and draws slots first..end - 1. The half that starts at 0 also runs the lock-on
// alarm and starts the count of live bullets over; the half that ends at the pool's end
// counts the shells that hold the clear countdown.
void UpdateEnemyBullets(int first, int end);

// Draws one bullet with its trail and muzzle flash (the update calls it first for every
// live slot).
void DrawBullet(const EnemyBullet& bullet);

// The lock-on alarm: the anchor follows the mech until the alarm is raised, and the alarm
// ends once the mech is far from where it rose, or when the stage is cleared.
void RunTargetAlarm();

// The move of this frame from (x0, y0) to (*x, *y) against the solid enemies and the
// terrain. On contact (*x, *y) is the contact point and the result is true; *surface is the
// direction of the surface touched, or -1 when none is known (the move started inside).
bool MoveTouchesTerrain(double x0, double y0, double* x, double* y, int* surface);

// The mech can be struck by enemy fire now: alive, under the player's control (or scripted
// to be vulnerable) and in view.
bool MechCanBeHit();
