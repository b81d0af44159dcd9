/*
 * Fills the sine and cosine tables and answers the angle, rotation, collision, ballistic,
 * balance-scaling and stage-numbering queries declared in angles.h. SinA, CosA, RotateOffsetX/Y
 * and BallisticRange read the tables, so BuildAngleTables must run before any of them. Gravity,
 * the balance row and the scaling factors all depend on game.Difficulty and game.Stage. The
 * factors also come from balanceTable. AddScore is the only function here that writes to game.
 */
#include "base/angles.h"

#include <algorithm>
#include <cmath>

#include "base/game_state.h"
#include "base/play_modes.h"
#include "base/settings.h"
#include "platform/platform.h"

// Indexed by angle step 0..1023. Because y grows downward, entry 256 (down) holds 1.
double SineTable[ANGLE_STEPS];
double CosineTable[ANGLE_STEPS];

namespace {

// Adding this 1024 times walks the whole circle, one table entry per step.
constexpr double ANGLE_STEP_RADIANS = 0.0061359231515425786;  // 2*pi/1024
// Multiplying an atan result in radians by this gives steps: pi/4 becomes 128.
constexpr double ANGLES_PER_RADIAN = 162.97466172610046;       // 512/pi
// The gravity constants of lobbed shots are single-precision values widened to double.
constexpr double LOB_GRAVITY = double(0.24f);
// Half of LOB_GRAVITY, used in the height formula h = vy*f - g/2*f*f.
constexpr double LOB_HALF_GRAVITY = double(0.12f);

// NaN and infinities give 0. Other values are clamped to the int range and then truncated toward
// zero, so the cast never overflows: 3e10 gives 2147483647 and -2.7 gives -2.
int TruncToInt(double v) {
  if (!std::isfinite(v)) return 0;
  return int(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Accepts any int. -1 becomes 1023 and 1030 becomes 6.
int Normalized(int a) { return NormalizeAngle(a); }

}  // namespace

void BuildAngleTables() {
  // The angle is an accumulated sum, not i * step: the tables must match to the last bit.
  double theta = 0.0;
  for (int i = 0; i < ANGLE_STEPS; ++i) {
    SineTable[i] = std::sin(theta);
    CosineTable[i] = std::cos(theta);
    theta += ANGLE_STEP_RADIANS;
  }
  // The accumulated sums leave tiny residues at the axes. Zeroing them gives straight horizontal
  // and vertical headings no sideways component.
  SineTable[0] = 0.0;
  SineTable[ANGLE_HALF] = 0.0;
  CosineTable[ANGLE_QUARTER] = 0.0;
  CosineTable[ANGLE_THREE_QUARTERS] = 0.0;
}

// atan of the slope gives a value in -256..256, and the quadrant is then fixed. A dx of 0 becomes
// 0.0001, so a vertical line gets a huge slope instead of a division by zero. Example: (0,0) to
// (-3,0) gives atan 0, and dx<0 adds 512, so the result is left. A right-pointing vector with dy<0
// and t=-100 gets a full turn added, giving 924.
int16_t AngleTo(double x0, double y0, double x1, double y1) {
  double dx = x1 - x0;
  if (dx == 0) dx = 0.0001;
  double dy = y1 - y0;
  int16_t t = int16_t(TruncToInt(std::atan(dy / dx) * ANGLES_PER_RADIAN));
  int v = t;
  if (dx < 0) {
    v += ANGLE_HALF;
  } else if (dy < 0) {
    v += ANGLE_STEPS;
  }
  v %= ANGLE_STEPS;
  if (v < 0) v += ANGLE_STEPS;
  return int16_t(v);
}

// Takes the shortest signed turn and limits it to maxStep. Example: target 10, current 1000, step
// 8 gives a delta of -990, which becomes 34; that is clamped to 8, giving 1008.
double TurnToward(double target, double current, double maxStep) {
  double d = AngleDelta(target, current);
  if (std::fabs(d) > maxStep) d = d < 0 ? -maxStep : maxStep;
  return NormalizeAngleReal(NormalizeAngleReal(current) + d);
}

// Mirrors the angle across whichever end of the axis line lies nearer to it. Example: angle 100 on
// axis 0 is 100 from 0 and 412 from 512, so the line is 0 and the result is -100, which is 924.
// The vertical component flips.
int16_t ReflectAngle(int angle, int axis) {
  int a = NormalizeAngle(angle);
  auto distance = [a](int line) {
    int e = NormalizeAngle(line - a);
    return e > ANGLE_HALF ? ANGLE_STEPS - e : e;
  };
  int line = axis;
  int e = distance(axis);
  int g = distance(axis + ANGLE_HALF);
  if (g < e) {
    line = axis + ANGLE_HALF;
    e = g;
  }
  if (a == NormalizeAngle(line + e)) return NormalizeAngle(line - e);
  return NormalizeAngle(line + e);
}

// The arc runs upward from lo+shift to hi+shift and may wrap past 0. An angle on the arc comes
// back unnormalized; any other angle snaps to the nearer end. Example: arc 900..100 and angle 300:
// 424 from the start, 200 from the end, so the result is 100.
double ClampAngleToArc(double angle, int lo, int hi, int shift) {
  int start = NormalizeAngle(lo + shift);
  int end = NormalizeAngle(hi + shift);
  double a = NormalizeAngleReal(angle);
  bool onArc = start <= end ? (a >= start && a <= end) : (a >= start || a <= end);
  if (onArc) return angle;
  double toStart = std::fabs(AngleDelta(a, start));
  double toEnd = std::fabs(AngleDelta(a, end));
  return toStart < toEnd ? start : end;
}

// Uses the header's RADIANS_PER_ANGLE, not ANGLE_STEP_RADIANS, so the result differs slightly from
// the table's angle for the same step.
double AngleToRadians(int a) { return NormalizeAngle(a) * RADIANS_PER_ANGLE; }

double SinA(int a) { return SineTable[Normalized(a)]; }
double CosA(int a) { return CosineTable[Normalized(a)]; }

double DistanceSquared(double x0, double y0, double x1, double y1) {
  return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}

double Distance(double x0, double y0, double x1, double y1) {
  return std::sqrt(DistanceSquared(x0, y0, x1, y1));
}

// The angle is truncated to a step. `along` runs with the heading. A positive `side` goes toward
// a+256 and a negative one toward a-256, by its magnitude. Example: angle 0, along 10, side 5
// moves x by 10 and, in RotateOffsetY, y by +5, which is below.
double RotateOffsetX(double baseX, double along, double side, double angle) {
  int a = Normalized(TruncToInt(angle));
  double s = 0;
  if (side > 0) s = side * CosineTable[Normalized(a + ANGLE_QUARTER)];
  if (side < 0) s = -side * CosineTable[Normalized(a - ANGLE_QUARTER)];
  return baseX + along * CosineTable[a] + s;
}

double RotateOffsetY(double baseY, double along, double side, double angle) {
  int a = Normalized(TruncToInt(angle));
  double s = 0;
  if (side > 0) s = side * SineTable[Normalized(a + ANGLE_QUARTER)];
  if (side < 0) s = -side * SineTable[Normalized(a - ANGLE_QUARTER)];
  return baseY + along * SineTable[a] + s;
}

// The radii are widened before summing so int16 values cannot overflow. The strict comparison
// means circles that only touch do not overlap.
bool CirclesOverlap(double x0, double y0, int16_t r0, double x1, double y1, int16_t r1) {
  double r = double(r0) + double(r1);
  return r * r > (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1);
}

namespace {

// The point of the segment nearest to (px, py); false for a segment of no length, which
// has no direction and never touches anything.
bool NearestOnSegment(double x0, double y0, double x1, double y1, double px, double py, double* nx,
                      double* ny) {
  // Written as !(x > 0), so NaN also counts as no length.
  double lengthSquared = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
  if (!(lengthSquared > 0)) return false;
  // Projection parameter of the point onto the line. Clamping it to 0..1 keeps the nearest point
  // on the segment: past an end, the end itself.
  double t = -((x1 - x0) * (x0 - px) + (y1 - y0) * (y0 - py)) / lengthSquared;
  t = std::clamp(t, 0.0, 1.0);
  *nx = x0 + (x1 - x0) * t;
  *ny = y0 + (y1 - y0) * t;
  return true;
}

}  // namespace

// The comparison is inclusive, unlike CirclesOverlap: a distance exactly r counts.
bool SegmentWithinRadius(double x0, double y0, double x1, double y1, double px, double py, double r) {
  double nx = 0, ny = 0;
  if (!NearestOnSegment(x0, y0, x1, y1, px, py, &nx, &ny)) return false;
  return r >= Distance(nx, ny, px, py);
}

// Only when the segment reaches the circle is the start moved to the point nearest the centre.
// Otherwise *x0 and *y0 stay as they were.
bool ClipSegmentToCircle(double* x0, double* y0, double x1, double y1, double cx, double cy, double r) {
  double nx = 0, ny = 0;
  if (!NearestOnSegment(*x0, *y0, x1, y1, cx, cy, &nx, &ny)) return false;
  if (!(r >= Distance(nx, ny, cx, cy))) return false;
  *x0 = nx;
  *y0 = ny;
  return true;
}

// Maps r, out of 10000, linearly onto -x..x. r 0 gives -x and r 5000 gives 0.
double RandomSpread(double x) {
  int r = platform::RandomInt(10000);
  return r * (2 * x) / 10000 - x;
}

double LobGravity() { return (game.Difficulty + 3) * LOB_GRAVITY / 6; }

// The flight time is stretched by difficulty, and vy is solved so that sy + vy*n + g*n*n/2 reaches
// ty. Example: Difficulty 1, frames 30 gives n=40 and g about 0.16. A target 120 right on the same
// height gives vx 3 and vy about -3.2, which is upward.
int16_t BallisticAim(double tx, double ty, double sx, double sy, int16_t frames, double* speedOut) {
  // A flight of no frames would divide by zero: the shortest flight is one frame.
  int n = std::max(1, frames * (9 - game.Difficulty) / 6);
  double g = LobGravity();
  double vx = (tx - sx) / n;
  double vy = ((ty - sy) - 0.5 * g * n * n) / n;
  double speed = std::sqrt(vx * vx + vy * vy);
  if (speedOut != nullptr) *speedOut = std::isfinite(speed) ? speed : 0.0;
  return AngleTo(0, 0, vx, vy);
}

// f starts as the frames to the apex and h as the height term there. Each extra frame adds a
// growing k to h, which counts the fall, until h reaches drop. The range is the horizontal speed
// times all counted frames. Non-finite inputs return 0 before the loop.
double BallisticRange(double speed, int16_t angle, double drop) {
  int a = Normalized(angle);
  double ax = std::fabs(CosineTable[a] * speed);
  double vy = SineTable[a] * speed;
  double f = std::fabs(vy / LOB_GRAVITY);
  double h = vy * f - LOB_HALF_GRAVITY * f * f;
  if (!std::isfinite(h) || !std::isfinite(drop) || !std::isfinite(ax)) return 0.0;
  double k = 0;
  while (h < drop) {
    k += LOB_GRAVITY;
    h += k;
    f += 1;
  }
  return ax * f;
}

// Stages 1..12 give 0, 13..24 give 1, and 37..43 give 3. Stage 0 clamps to 0.
int16_t CurrentArea() { return int16_t(std::max(0, game.Stage - 1) / 12); }

// These stages read the blend table instead of the plain balance table.
bool IsHardBalanceStage() {
  return CurrentArea() == 3 || game.Stage == 11 || game.Stage == 15 || game.Stage == 21;
}

namespace {

// The difficulty row with the last stage's raise, without the control-mode rule.
int RaisedRow() {
  int row = std::clamp<int>(game.Difficulty, 0, 3);
  // Stage 42 raises EASY and NORMAL by one row.
  if (game.Stage == 42 && row <= 1) ++row;
  return row;
}

// The column is clamped to the table. The table depends on the stage and the row on BalanceRow.
int32_t Factor(int16_t index) {
  int column = std::clamp<int>(index, 0, BALANCE_COLUMNS - 1);
  const auto& table = IsHardBalanceStage() ? balanceTable.balanceBlend : balanceTable.balance;
  return table[BalanceRow()][column];
}

}  // namespace

int BalanceRow() {
  // Any control mode other than normal uses row 3, whatever the difficulty.
  if (ControlMode != CONTROL_NORMAL) return 3;
  return RaisedRow();
}

// Factors are per mille, from columns 0..2, and the result is at least 4. Example: 60 frames at
// factor 1250 gives 75; 2 frames at 1000 gives 2, which rises to 4, as does any negative result.
// Only 0 frames stays 0.
int ScaleInterval(int frames, int16_t index, bool promoteZero) {
  if (frames == 0) return 0;
  if (promoteZero && index == 0) index = 1;
  index = int16_t(std::clamp<int>(index, 0, 2));
  int64_t scaled = int64_t(frames) * Factor(index) / 1000;
  return int(std::max<int64_t>(scaled, 4));
}

// The inverse of ScaleInterval, without its floor of 4 or its promotion of index 0.
double UnscaleInterval(double x, int16_t index) {
  if (x == 0) return 0;
  // A factor of 0 or below (no balance table read yet) acts as 1 rather than dividing by 0.
  return x * 1000 / std::max<int32_t>(Factor(int16_t(std::clamp<int>(index, 0, 2))), 1);
}

// Columns 3..5. Example: speed 4 at factor 850 gives 4*850/850*1.25 = 5. The result is capped at
// 16.
double ScaleSpeed(double speed, int16_t index) {
  double scaled = speed * Factor(int16_t(std::clamp<int>(index, 0, 2) + 3)) / 850 * 1.25;
  return std::min(scaled, 16.0);
}

// Integer arithmetic, so 14 becomes 19 and 10 becomes 13. The control-mode row is ignored here.
int EasyBoost(int value) { return RaisedRow() <= 1 ? value * 19 / 14 : value; }

// A negative stage means the current one. Stages from 44 up give -1.
int AreaNumber(int16_t stage) {
  if (stage < 0) stage = game.Stage;
  return stage < 44 ? (stage - 1) / 12 + 1 : -1;
}

// Stages sharing a number hold it twice, for example stages 1 and 2 are both 1 and stages 11 and
// 12 are both 10. Entry 0 is unused.
int StageNumberInArea(int16_t stage) {
  static const int8_t NUMBER[44] = {
      -1,
      1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10,   // stages 1..12
      1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10,   // 13..24
      1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 10,   // 25..36
      1, 2, 3, 4, 5, 6, 6,                    // 37..43
  };
  if (stage < 1 || stage > 43) return -1;
  return NUMBER[stage];
}

// A negative stage means the current one. The listed stages are never saveable.
bool IsSaveableStage(int16_t stage) {
  if (stage < 0) stage = game.Stage;
  switch (stage) {
    case 0: case 1: case 12: case 13: case 24: case 28: case 36: case 43:
      return false;
    default:
      return true;
  }
}

// Stage 0 and negative stages also give 1.
int16_t AreaStartStage(int16_t stage) {
  if (stage >= 37) return 37;
  if (stage >= 25) return 25;
  if (stage >= 13) return 13;
  return 1;
}

// The sum is taken in 64 bits and capped at SCORE_CAP, so it cannot wrap. Negative points are not
// floored.
int32_t AddScore(int points) {
  game.score = int32_t(std::min<int64_t>(int64_t(game.score) + points, SCORE_CAP));
  game.areaDestructionScore =
      int32_t(std::min<int64_t>(int64_t(game.areaDestructionScore) + points, SCORE_CAP));
  return game.score;
}

double Abs(double v) { return std::fabs(v); }

// Repeated multiplication: exponent 0 gives 1 and a negative exponent gives the reciprocal, so
// base 0 with a negative exponent gives infinity.
double PowInt(double base, int exponent) {
  double result = 1.0;
  bool invert = exponent < 0;
  for (int i = 0; i < std::abs(exponent); ++i) result *= base;
  return invert ? 1.0 / result : result;
}
