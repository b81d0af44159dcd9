// The running stage's world values: stage-event counters, auto-scroll, drifts, the pursuing
// hazard, the exit, and the stage-wide enemy bookkeeping that the wave rules read. Every
// field starts from its stage-start value on each stage load.
#pragma once

#include <cstdint>

struct WorldState {
  // Triggers and waves.
  int16_t WaveCounter = -1;
  int16_t PreviousWaveCounter = -1;  // to notice the counter changing within a frame
  bool WakeSignal = false;
  int16_t RetireLevel = 0;
  int16_t CombatRetireLevel = 0;
  // Required enemies and the exit.
  int16_t RequiredKills = 0;
  bool KillRegistered = false;
  // Counts every required kill of the stage: a gate waits for kills after its own set-up.
  uint32_t KillSerial = 0;
  int16_t ExitDirection = -1;  // Angle the cleared stage is left by; -1 none
  bool ExitPending = false;
  bool ExitSweep = false;
  bool ExitOpenedByBoss = false;  // the clear countdown then waits for falling shells
  int16_t BulletClearTimer = 0;
  // Falling shells of a beaten boss still in the air (the enemy bullets count them each
  // frame); the clear countdown waits for them.
  int16_t CountedShells = 0;
  // Script variables: stage machinery writes them too.
  int16_t StageCounter = -1;
  int16_t StageFlag = -1;
  int16_t StageValue3 = -1;
  int16_t StageValue4 = -1;
  double StageProgress = -1.0;  // stage 14: how far the scrolling machinery has come
  double StageProgressMark = -1.0;
  // Stage machinery: the top edge of the moving platform its riders land on (-999 or less
  // sends the stage-4 elevator down), and the point a boss's bits gather around.
  double ElevatorTop = 0.0;
  double BossPointX = 0.0, BossPointY = 0.0;
  // Flight sections: the window the view is held in, and its speed.
  double FlightWindow = 0.0;
  double FlightWindowSpeed = 0.0;
  int16_t LandingLeft = 0, LandingRight = 0, LandingTop = 0, LandingBottom = 0;
  // Auto-scroll.
  double ScrollSpeed = 0.0;
  int16_t ScrollAngle = 0;
  double ScrollVX = 0.0, ScrollVY = 0.0;
  // Drift of the smoke picture (velocity from DriftSpeed along DriftAngle) and of floating
  // effects.
  double DriftVX = 0.0, DriftVY = 0.0;
  double EffectDriftSpeed = 0.0;
  int16_t EffectDriftAngle = 0;
  double EffectDriftX = 0.0, EffectDriftY = 0.0;
  // A wall of death that pursues the player (drawn by the HUD's hazard overlay).
  double hazardY = -1.0;
  double hazardX = -1.0;
  int16_t hazardType = -1;
  int16_t hazardHalfSize = 0;
  int16_t scrollAxis = 0;
};

extern WorldState world;

// Everything above to its stage-start value.
void ResetWorldState();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const WorldState& w) {
  v("WaveCounter", w.WaveCounter);
  v("PreviousWaveCounter", w.PreviousWaveCounter);
  v("WakeSignal", w.WakeSignal);
  v("RetireLevel", w.RetireLevel);
  v("CombatRetireLevel", w.CombatRetireLevel);
  v("RequiredKills", w.RequiredKills);
  v("KillRegistered", w.KillRegistered);
  v("KillSerial", w.KillSerial);
  v("ExitDirection", w.ExitDirection);
  v("ExitPending", w.ExitPending);
  v("ExitSweep", w.ExitSweep);
  v("ExitOpenedByBoss", w.ExitOpenedByBoss);
  v("BulletClearTimer", w.BulletClearTimer);
  v("CountedShells", w.CountedShells);
  v("StageCounter", w.StageCounter);
  v("StageFlag", w.StageFlag);
  v("StageValue3", w.StageValue3);
  v("StageValue4", w.StageValue4);
  v("StageProgress", w.StageProgress);
  v("StageProgressMark", w.StageProgressMark);
  v("ElevatorTop", w.ElevatorTop);
  v("BossPointX", w.BossPointX);
  v("BossPointY", w.BossPointY);
  v("FlightWindow", w.FlightWindow);
  v("FlightWindowSpeed", w.FlightWindowSpeed);
  v("LandingLeft", w.LandingLeft);
  v("LandingRight", w.LandingRight);
  v("LandingTop", w.LandingTop);
  v("LandingBottom", w.LandingBottom);
  v("ScrollSpeed", w.ScrollSpeed);
  v("ScrollAngle", w.ScrollAngle);
  v("ScrollVX", w.ScrollVX);
  v("ScrollVY", w.ScrollVY);
  v("DriftVX", w.DriftVX);
  v("DriftVY", w.DriftVY);
  v("EffectDriftSpeed", w.EffectDriftSpeed);
  v("EffectDriftAngle", w.EffectDriftAngle);
  v("EffectDriftX", w.EffectDriftX);
  v("EffectDriftY", w.EffectDriftY);
  v("hazardY", w.hazardY);
  v("hazardX", w.hazardX);
  v("hazardType", w.hazardType);
  v("hazardHalfSize", w.hazardHalfSize);
  v("scrollAxis", w.scrollAxis);
}
