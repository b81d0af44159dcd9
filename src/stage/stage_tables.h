// Per-stage choices of the stage loader: which map a difficulty reads, which music track
// plays, and the backdrop set with its display parameters.
#pragma once

#include <cstdint>

constexpr int STAGE_COUNT = 43;

// The first slots of the class-0 and class-3 alternate bands when a stage leaves them empty.
constexpr int16_t CLASS0_ALT_START = 188;
constexpr int16_t CLASS3_ALT_START = 600;

// True when the stage has an easier map and the difficulty is EASY (0) or NORMAL (1).
bool UsesEasyMap(int stage, int difficulty);

struct StageMusicChoice {
  int16_t track;         // 1..13, -1 = silence
  int16_t musicRestart;  // 0: the track plays from the stage start; -1: stopped at load,
                         // started later by a boss (boss tracks and silent stages)
};
StageMusicChoice StageMusic(int stage);

// Display parameters of a stage's backdrop and draw order.
struct StageDisplay {
  int16_t BackdropSet;         // 1, 13, 25, 37, or -1 for a special backdrop
  int16_t MapbDivisor;         // parallax divisors of the backdrop layers and the smoke
  int16_t Mapb2Divisor;
  int16_t SmokeDivisor;
  int16_t MapbShiftX;          // horizontal draw offset; non-zero also wraps the layer
  int16_t Mapb2ShiftX;
  int16_t FrontTileThreshold;  // terrain tiles from here up to 510 go behind the actors
  double DriftSpeed;           // smoke drift
  int16_t DriftAngle;
  uint8_t MapbLayerOn;
  uint8_t Mapb2LayerOn;
  uint8_t SmokeLayerOn;
  int16_t BackdropMode;        // draw order of the backdrop layers against the actors
  int16_t StageEffectMode;     // draw order of class-0 enemies against the backdrops
  uint8_t StageEffectFlag;     // set and cleared by stage enemies; 0 after a load
  int16_t Class0AltStart;      // first slot of the class-0 alternate band (188 = empty)
  int16_t Class3AltStart;      // first slot of the class-3 alternate band (600 = empty)
};

// The stage's backdrop set and every display parameter, starting from the defaults.
StageDisplay StageBackdropSet(int stage);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const StageDisplay& s) {
  v("BackdropSet", s.BackdropSet);
  v("MapbDivisor", s.MapbDivisor);
  v("Mapb2Divisor", s.Mapb2Divisor);
  v("SmokeDivisor", s.SmokeDivisor);
  v("MapbShiftX", s.MapbShiftX);
  v("Mapb2ShiftX", s.Mapb2ShiftX);
  v("FrontTileThreshold", s.FrontTileThreshold);
  v("DriftSpeed", s.DriftSpeed);
  v("DriftAngle", s.DriftAngle);
  v("MapbLayerOn", s.MapbLayerOn);
  v("Mapb2LayerOn", s.Mapb2LayerOn);
  v("SmokeLayerOn", s.SmokeLayerOn);
  v("BackdropMode", s.BackdropMode);
  v("StageEffectMode", s.StageEffectMode);
  v("StageEffectFlag", s.StageEffectFlag);
  v("Class0AltStart", s.Class0AltStart);
  v("Class3AltStart", s.Class3AltStart);
}
