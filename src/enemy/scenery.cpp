/*
 * Helpers for parallax scenery: they project between the screen and a layer, turn a record into
 * non-interacting scenery, spawn it, and retire it when it leaves the sides or its animation ends.
 */
#include "enemy/scenery.h"

#include "core/camera.h"
#include "enemy/enemy_pool.h"

// The view's scroll is divided by the layer, so with ScrollX 300 on layer 3 the point moves back
// by 100.
double LayerX(double screenX, int layer) { return screenX - camera.ScrollX / layer; }
double LayerY(double screenY, int layer) { return screenY - camera.ScrollY / layer; }
double SceneryScreenX(const Enemy& e) { return WorldToScreenX(e.X, e.Layer); }
double SceneryScreenY(const Enemy& e) { return WorldToScreenY(e.Y, e.Layer); }

void MakeScenery(Enemy& e, int layer, double radius) {
  e.State = ENEMY_ACTIVE;
  e.HitClass = 0;
  e.Layer = int16_t(layer);
  e.Radius = radius;
  e.ActiveMargin = -1;
}

Enemy* SpawnScenery(int type, double x, double y, int angle, int param, bool alternateBand) {
  EnemySpawn spawn;
  spawn.type = -type;  // scenery goes on after the stage is won
  spawn.x = x;
  spawn.y = y;
  spawn.angle = angle;
  spawn.param = int16_t(param);
  spawn.alternateBand = alternateBand;
  return SpawnEnemy(spawn);
}

bool OffToTheSide(const Enemy& e, double margin) {
  const double sx = SceneryScreenX(e);
  return sx < -margin || sx > PLAY_WIDTH + margin;
}

bool PlayOnce(Enemy& e, int frames, int step) {
  // A step of zero or less counts as 1, so at Age 10 with step 4 the frame is 2.
  e.Frame = int16_t(e.Age / (step > 0 ? step : 1));
  if (e.Frame < frames) return true;
  e.State = ENEMY_FREE;
  return false;
}
