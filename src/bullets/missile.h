// The missile record: homing missiles, falling bombs, rising mines and spiralling bombs that
// the mech can shoot down. Unlike bullets they have hit points and can also hit enemies.
#pragma once

#include <cstdint>

constexpr int MISSILE_CIRCLES = 4;

enum MissileState : int16_t {
  MISSILE_FREE = 0,
  MISSILE_LAUNCHED = 1,  // waits until it is near the view
  MISSILE_FLYING = 2,
  MISSILE_DESTROYED = 3,  // explodes on its next update
  MISSILE_REMOVED = 4,
};

struct Missile {
  double X = 0, Y = 0;
  double VX = 0, VY = 0;
  int16_t CircleRadius[MISSILE_CIRCLES] = {-1, -1, -1, -1};  // a radius of -1 ends the list
  int16_t CircleAlong[MISSILE_CIRCLES] = {};
  int16_t CircleSide[MISSILE_CIRCLES] = {};
  int16_t State = MISSILE_FREE;
  int32_t Age = 0;
  int32_t Hp = 0;  // negative: invulnerable
  int32_t Type = 0;  // 0..5
  double Angle = 0;  // flight direction
  int16_t DrawAngle = 0;  // also turns the circles
  int32_t Frame = 0;  // -1: not drawn
  int16_t Alpha = 255;
  double Speed = 0;
  int16_t Phase = 0;
  double Work[4] = {};
  int16_t HitsEnemies = 1;
  int16_t HitClass = 2;  // 1 or 2: shots hit it and it touches the mech
  int16_t Damage = 0;
  double CullMargin = 0;  // removed once off screen and outside the map by more than this
  double VisibilityMargin = 0;
  int16_t Flash = 0;
  uint32_t Serial = 0;  // the launch that made this record
};

template <typename V>
void VisitFields(V& v, const Missile& m) {
  v("X", m.X);
  v("Y", m.Y);
  v("VX", m.VX);
  v("VY", m.VY);
  v("CircleRadius", m.CircleRadius);
  v("CircleAlong", m.CircleAlong);
  v("CircleSide", m.CircleSide);
  v("State", m.State);
  v("Age", m.Age);
  v("Hp", m.Hp);
  v("Type", m.Type);
  v("Angle", m.Angle);
  v("DrawAngle", m.DrawAngle);
  v("Frame", m.Frame);
  v("Alpha", m.Alpha);
  v("Speed", m.Speed);
  v("Phase", m.Phase);
  v("Work", m.Work);
  v("HitsEnemies", m.HitsEnemies);
  v("HitClass", m.HitClass);
  v("Damage", m.Damage);
  v("CullMargin", m.CullMargin);
  v("VisibilityMargin", m.VisibilityMargin);
  v("Flash", m.Flash);
  v("Serial", m.Serial);
}
