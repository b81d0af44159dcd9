// One frame of the enemies: each record draws itself, runs its behaviour and its parts, and
// goes through the rules every enemy shares (awareness, retirement, the mech's shots,
// crushing, required kills). The world runs the bands at their places in the frame.
#pragma once

#include "enemy/enemy.h"

void UpdateEnemy(Enemy& enemy, int slot);
// Slots first..end-1 of a band of classes 1..3, each after its touch test with the mech.
void UpdateEnemyRange(double playerX, double playerY, int first, int end);
// The class-0 bands: scenery and helpers, without any touch.
void UpdateSceneryRange(int first, int end);
void DrawEnemy(Enemy& enemy);
// Draws every live enemy of a band without moving it (the paused view).
void DrawEnemyRange(int first, int end);
