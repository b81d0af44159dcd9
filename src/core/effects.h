// Explosions, sparks, smoke, jet wash, debris, shell casings and hit flashes: short-lived
// decorations in one pool of 640 records, updated and drawn in three bands at three depths
// of the frame. Explosion composers build a whole blast out of several effects. A second
// small pool holds the arrows and signs that point the player at threats.
#pragma once

#include <cstdint>

constexpr int EFFECT_POOL_SIZE = 640;
constexpr int EFFECT_TYPE_COUNT = 33;
constexpr int DECELERATING_TYPE = 100;  // type + 100 spawns a decelerating effect

// Bands: behind the actors, among them, and in front of the terrain.
enum EffectBand : int {
  EFFECT_BAND_BACK = 0,    // slots 0..255
  EFFECT_BAND_MIDDLE = 1,  // slots 256..599
  EFFECT_BAND_FRONT = 2,   // slots 600..639
};
constexpr int EFFECT_BAND_COUNT = 3;
constexpr int EFFECT_BAND_FIRST[EFFECT_BAND_COUNT] = {0, 256, 600};
constexpr int EFFECT_BAND_END[EFFECT_BAND_COUNT] = {256, 600, 640};

// Effect types the rest of the game asks for by name.
enum EffectType : int {
  EFFECT_LARGE_EXPLOSION = 0,
  EFFECT_MEDIUM_EXPLOSION = 1,
  EFFECT_SMALL_EXPLOSION = 2,
  EFFECT_SPARK = 3,
  EFFECT_GROWING_FLASH = 4,
  EFFECT_SMOKE_HEAVY = 5,
  EFFECT_SMOKE_PUFF = 6,
  EFFECT_SMOKE_PUFF_2 = 7,
  EFFECT_CARTRIDGE = 8,
  EFFECT_FALLING_SPARK = 9,
  EFFECT_BRIGHT_LARGE = 10,
  EFFECT_BRIGHT_MEDIUM = 11,
  EFFECT_BRIGHT_SMALL = 12,
  EFFECT_BURNING_DEBRIS_LARGE = 13,
  EFFECT_BURNING_DEBRIS_MEDIUM = 14,
  EFFECT_BURNING_DEBRIS_SMALL = 15,
  EFFECT_AREA_PUFF = 16,
  EFFECT_AREA_BURST = 17,
  EFFECT_SHOT_IMPACT = 18,
  EFFECT_IMPACT_LARGE = 19,
  EFFECT_IMPACT_MEDIUM = 20,
  EFFECT_JET = 21,
  EFFECT_FRAGMENT_LARGE = 22,
  EFFECT_FRAGMENT_MEDIUM = 23,
  EFFECT_FRAGMENT_SMALL = 24,
  EFFECT_ENERGY_BURST = 25,
  EFFECT_TRAIL_SMOKE = 26,
  EFFECT_BLAST_FLASH = 27,
  EFFECT_HIT_SHIELDED = 28,
  EFFECT_HIT_VULNERABLE = 29,
  EFFECT_STAGE_0 = 30,  // 30..32 belong to the current stage's machinery
  EFFECT_STAGE_1 = 31,
  EFFECT_STAGE_2 = 32,
};

struct Effect {
  int State = 0;  // 0 free, 1 spawned (set up on its next update), 2 active
  int Age = 0;
  int Type = 0;
  int16_t Frame = 0;
  int16_t Phase = 0;
  int16_t NoDrift = 0;  // non-zero: does not follow the effect drift
  int16_t DrawAngle = 0;
  int16_t MoveAngle = 0;  // direction of motion, or a spin step
  double X = 0, Y = 0;
  double Speed = 0;
  double VX = 0, VY = 0;
  double Accel = 0;  // extra downward speed some types add each frame
  int16_t BlendMode = 0;  // 0 opaque, 1 additive, 2 alpha
  int16_t Alpha = 255;
  double Scale = 1.0;
  double Decel = 0;  // speed lost per frame by decelerating effects
  bool Decelerating = false;
  int16_t Size = 60;  // drawing margin for the visibility test
};

extern Effect Effects[EFFECT_POOL_SIZE];

void ResetEffects();

// The first free slot of the band, or -1 when the band is full (nothing is spawned).
int SpawnEffect(int type, double x, double y, int drawAngle, int moveAngle, double speed, int band,
                double scale);
int SpawnDeceleratingEffect(int type, double x, double y, int drawAngle, int moveAngle,
                            double speed, int band);
int SpawnEffectNoDrift(int type, double x, double y, int drawAngle, int moveAngle, double speed,
                       int band, int noDrift);
// Band 1, starting at the given animation frame.
int SpawnEffectAtFrame(int type, double x, double y, int drawAngle, int moveAngle, double speed,
                       int frame);
// The angle serves for drawing and for motion; a positive frame is the start frame.
int SpawnEffectAligned(int type, double x, double y, int angle, double speed, int frame, int band);

// Draws and then moves every live effect of the band.
void UpdateEffects(int band);
void DrawEffect(int slot);
// Live effects of a band (tests and benchmarks).
int CountLiveEffects(int band);

// Explosion composers: flames, a centre burst, smoke when asked, flying debris and a sound.
void ExplodeLarge(double x, double y, bool withSmoke, int band, double debrisSpeed);
void ExplodeMediumA(double x, double y, bool withSmoke);
void ExplodeMediumB(double x, double y, bool withSmoke);
void ExplodePlayerWreck(double x, double y, bool withSmoke);
void ExplodeHit(double x, double y, bool withSmoke);
void ExplodeSmall(double x, double y);
void ExplodeBright(double x, double y, bool withSmoke);
void ExplodeBrightMedium(double x, double y, bool withSmoke);
void ExplodeBrightSmall(double x, double y, bool withSmoke);

// The picture of an effect type's animation frame; 0 (draws nothing) past its frames.
int EffectFrameHandle(int type, int frame);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const Effect& e) {
  v("State", e.State);
  v("Age", e.Age);
  v("Type", e.Type);
  v("Frame", e.Frame);
  v("Phase", e.Phase);
  v("NoDrift", e.NoDrift);
  v("DrawAngle", e.DrawAngle);
  v("MoveAngle", e.MoveAngle);
  v("X", e.X);
  v("Y", e.Y);
  v("Speed", e.Speed);
  v("VX", e.VX);
  v("VY", e.VY);
  v("Accel", e.Accel);
  v("BlendMode", e.BlendMode);
  v("Alpha", e.Alpha);
  v("Scale", e.Scale);
  v("Decel", e.Decel);
  v("Decelerating", e.Decelerating);
  v("Size", e.Size);
}
