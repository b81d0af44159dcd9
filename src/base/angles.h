// The small set of free functions that steers every moving thing: angle arithmetic on a
// 1024-step circle (0 = right, 256 = down), table sine and cosine, rotation of local
// offsets, stepping toward a target, circle and segment tests, random spreads, the
// ballistic solver, difficulty scaling, stage numbering and the score.
#pragma once

#include <cstdint>

#include "base/angle_steps.h"

constexpr double RADIANS_PER_ANGLE = 0.006135;  // deliberately not 2*pi/1024: drawing uses this

extern double SineTable[ANGLE_STEPS];
extern double CosineTable[ANGLE_STEPS];

void BuildAngleTables();

// Angle arithmetic
int16_t AngleTo(double x0, double y0, double x1, double y1);
double TurnToward(double target, double current, double maxStep);
int16_t ReflectAngle(int angle, int axis);
double ClampAngleToArc(double angle, int lo, int hi, int shift);
double AngleToRadians(int a);
// Table lookups with any integer angle.
double SinA(int a);
double CosA(int a);

// Geometry
double DistanceSquared(double x0, double y0, double x1, double y1);
double Distance(double x0, double y0, double x1, double y1);
double RotateOffsetX(double baseX, double along, double side, double angle);
double RotateOffsetY(double baseY, double along, double side, double angle);
bool CirclesOverlap(double x0, double y0, int16_t r0, double x1, double y1, int16_t r1);
bool SegmentWithinRadius(double x0, double y0, double x1, double y1, double px, double py, double r);
bool ClipSegmentToCircle(double* x0, double* y0, double x1, double y1, double cx, double cy, double r);

// Randomness: the library generator (RandomSpread) and Random15 (game_state.h)
double RandomSpread(double x);

// Ballistics
// The pull on a lobbed shell for the difficulty: 0.12 a frame on EASY up to 0.24 on INSANE.
// BallisticAim assumes it, so every lobbed shell must fall by it.
double LobGravity();
int16_t BallisticAim(double tx, double ty, double sx, double sy, int16_t frames, double* speedOut);
double BallisticRange(double speed, int16_t angle, double drop);

// Difficulty scaling through the balance table
bool IsHardBalanceStage();
int BalanceRow();
int ScaleInterval(int frames, int16_t index, bool promoteZero);
double UnscaleInterval(double x, int16_t index);
double ScaleSpeed(double speed, int16_t index);
int EasyBoost(int value);

// Stage numbering and score
int16_t CurrentArea();  // (Stage - 1) / 12
int AreaNumber(int16_t stage);
int StageNumberInArea(int16_t stage);
bool IsSaveableStage(int16_t stage);
int16_t AreaStartStage(int16_t stage);
int32_t AddScore(int points);

double Abs(double v);
double PowInt(double base, int exponent);
