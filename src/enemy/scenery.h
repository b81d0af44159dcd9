// Battle scenery on the parallax layers behind the playing field: far-off craft, bombs and
// bursts that set the scene but never touch the mech. Shared by the sky battles of the stages.
#pragma once

#include "enemy/enemy.h"

// Where a point of the screen lies on a layer (its coordinates move with the view / layer).
double LayerX(double screenX, int layer);
double LayerY(double screenY, int layer);
// Where a piece of scenery shows on the screen, projected with its own layer.
double SceneryScreenX(const Enemy& e);
double SceneryScreenY(const Enemy& e);

// Scenery never interacts: no collisions, never retired by the waves.
void MakeScenery(Enemy& e, int layer, double radius);
// A piece of scenery (class 0); it goes on after the stage is won. Null when the band is full.
Enemy* SpawnScenery(int type, double x, double y, int angle, int param, bool alternateBand = false);
// Out of sight beyond the left or right edge by more than margin.
bool OffToTheSide(const Enemy& e, double margin);
// Shows frames 0..frames-1, each for step frames, then frees the record; true while it plays.
bool PlayOnce(Enemy& e, int frames, int step);
