// The 33 effect types: how each one is set up and which mover runs it.
#include "core/effect_types.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/world_state.h"

namespace {

constexpr double GRAVITY = 0.24;
constexpr double SPARK_GRAVITY = 0.12;
constexpr double FLOAT_SINK = 0.03;  // floating smoke and fire sink a little faster each frame
constexpr int DECEL_REST_FRAMES = 24;
constexpr int DEBRIS_FADE_AGE = 16;

enum Blend : int16_t { OPAQUE = 0, ADDITIVE = 1, ALPHA = 2 };

// How a type moves once it is set up.
enum Mover : uint8_t {
  FLOAT,     // drifting explosion or smoke that fades on its last frames
  LINEAR,    // straight, keeping up with the flight-stage scroll
  PLAIN,     // straight
  DEBRIS,    // falls, dies on touching anything
  BOUNCING,  // falls, bounces off the terrain, fades
  CUSTOM,    // a mover of its own
};

struct TypeRow {
  int16_t size;
  int16_t blend;
  int16_t alpha;
  Mover mover;
  int16_t steps;   // frames per animation frame
  int16_t frames;  // animation length
  bool slowDecel;  // debris and smoke lose speed three times slower
};

// Setups and movers by type; CUSTOM rows are handled by their own functions below.
constexpr TypeRow TYPES[EFFECT_TYPE_COUNT] = {
    {100, ALPHA, 255, FLOAT, 5, 12, false},     // 0 large explosion
    {64, ALPHA, 255, FLOAT, 5, 12, false},      // 1 medium explosion
    {40, ALPHA, 255, FLOAT, 4, 12, false},      // 2 small explosion
    {24, ALPHA, 255, FLOAT, 4, 12, false},      // 3 spark (additive on even slots)
    {640, ADDITIVE, 255, CUSTOM, 1, 1, false},  // 4 growing flash
    {19, ALPHA, 255, DEBRIS, 4, 6, true},       // 5 heavy smoke
    {12, ALPHA, 255, DEBRIS, 4, 6, true},       // 6 smoke puff
    {12, ALPHA, 255, DEBRIS, 4, 6, true},       // 7 smoke puff
    {4, OPAQUE, 255, CUSTOM, 1, 1, false},      // 8 spent cartridge
    {60, ADDITIVE, 255, CUSTOM, 4, 12, false},  // 9 falling spark
    {128, ALPHA, 192, FLOAT, 6, 12, false},     // 10 bright explosions
    {64, ALPHA, 192, FLOAT, 6, 12, false},      // 11
    {32, ALPHA, 192, FLOAT, 6, 12, false},      // 12
    {48, ALPHA, 255, DEBRIS, 4, 6, true},       // 13 burning debris
    {32, ALPHA, 255, DEBRIS, 4, 6, true},       // 14
    {24, ALPHA, 255, DEBRIS, 4, 6, true},       // 15
    {12, OPAQUE, 255, LINEAR, 4, 6, false},     // 16 the area's puff
    {12, OPAQUE, 255, LINEAR, 4, 6, false},     // 17 the area's burst
    {16, OPAQUE, 255, LINEAR, 5, 6, false},     // 18 shot impact
    {32, OPAQUE, 255, LINEAR, 5, 6, false},     // 19
    {24, OPAQUE, 255, LINEAR, 4, 6, false},     // 20
    {40, ALPHA, 255, CUSTOM, 4, 6, false},      // 21 jet wash
    {60, ALPHA, 255, BOUNCING, 16, 8, false},   // 22 metal fragments
    {60, ALPHA, 255, BOUNCING, 16, 8, false},   // 23
    {60, ALPHA, 255, BOUNCING, 16, 8, false},   // 24
    {32, ADDITIVE, 255, CUSTOM, 2, 6, false},   // 25 energy burst
    {16, OPAQUE, 255, CUSTOM, 4, 6, false},     // 26 trail smoke
    {100, ADDITIVE, 128, FLOAT, 6, 9, false},   // 27 blast flash
    {24, ADDITIVE, 128, CUSTOM, 3, 6, false},   // 28 hit on a shield
    {24, ADDITIVE, 128, CUSTOM, 3, 6, false},   // 29 hit on a target
    {60, OPAQUE, 255, CUSTOM, 1, 1, false},     // 30..32 the stage's machinery
    {60, OPAQUE, 255, CUSTOM, 1, 1, false},
    {60, OPAQUE, 255, CUSTOM, 1, 1, false},
};

double FlightScroll() { return FlightMode ? world.ScrollSpeed : 0.0; }

void Drift(Effect& e) {
  if (e.NoDrift) return;
  e.X += world.EffectDriftX;
  e.Y += world.EffectDriftY;
}

// A decelerating effect slows to a stop, rests, and then drifts back at half the rate.
void Decelerate(Effect& e) {
  if (e.Phase == 0) {
    e.Speed -= e.Decel;
    if (e.Speed <= 0) {
      e.Speed = 0;
      e.Phase = 1;
    }
  } else if (e.Phase <= DECEL_REST_FRAMES) {
    // The frame it stopped counts as the first of its rest.
    if (++e.Phase > DECEL_REST_FRAMES) {
      e.Decel /= 2;
      e.Speed -= e.Decel;
    }
  } else {
    e.Speed -= e.Decel;
  }
  e.VX = e.Speed * CosA(e.MoveAngle);
  e.VY = e.Speed * SinA(e.MoveAngle);
}

// Solids first, then terrain; true on any contact.
bool MoveTouches(double x0, double y0, double* x1, double* y1, int* side) {
  *side = 0;
  int solid = SegmentHitsSolids(*x1, *y1, x0, y0);
  if (solid >= 0) {
    *side = solid == HIT_WALL ? SIDE_FROM_LEFT : SIDE_FROM_ABOVE;
    return true;
  }
  return SegmentHitsTerrain(x1, y1, x0, y0, false, side) >= 0;
}

void AnimateFloat(Effect& e, int steps, int frames) {
  if (e.Age % steps == 0) ++e.Frame;
  if (e.Frame + 2 == frames) e.Alpha = int16_t(ApproachInt(e.Alpha, 16, 160));
  if (e.Frame + 1 == frames) e.Alpha = int16_t(ApproachInt(e.Alpha, 16, 64));
  if (e.Frame >= frames) {
    FreeEffect(e);
    return;
  }
  e.X += e.VX;
  e.Y += e.VY + e.Accel;
  if (e.Decelerating) Decelerate(e);
  e.Accel += FLOAT_SINK;
  Drift(e);
}

void AnimateLinear(Effect& e, int steps, int frames, bool followScroll) {
  if (e.Age % steps == 0) ++e.Frame;
  if (e.Frame >= frames) {
    FreeEffect(e);
    return;
  }
  e.X += e.VX;
  e.Y += e.VY;
  if (followScroll) e.X += FlightScroll();
}

void Debris(Effect& e, int steps, int frames) {
  e.Frame = int16_t((e.Age / steps) % frames);
  if (e.Age > DEBRIS_FADE_AGE) {
    e.Alpha = int16_t(e.Alpha - 3);
    if (e.Alpha < 1) {
      FreeEffect(e);
      return;
    }
  }
  if (e.Decelerating) {
    Decelerate(e);
    e.Accel += GRAVITY;
  } else {
    e.VY += GRAVITY;
  }
  double nx = e.X + e.VX, ny = e.Y + e.VY + e.Accel;
  int side = 0;
  if (MoveTouches(e.X, e.Y, &nx, &ny, &side)) {
    FreeEffect(e);
    return;
  }
  e.X = nx;
  e.Y = ny;
  Drift(e);
}

void BouncingDebris(Effect& e, int steps, int frames) {
  if (e.Age / steps >= frames - 1) {
    e.Alpha = int16_t(e.Alpha - 8);
    if (e.Alpha < 1) {
      FreeEffect(e);
      return;
    }
  }
  e.DrawAngle = NormalizeAngle(e.DrawAngle - 2);
  e.VY += GRAVITY;
  double x = e.X, y = e.Y;
  int side = 0;
  int hit = BoxCornerPaths(&x, &y, e.X + e.VX, e.Y + e.VY, false, 2, 2, 2, &side);
  if (hit < 0) {
    e.X += e.VX;
    e.Y += e.VY;
    return;
  }
  e.X = x;
  e.Y = y;
  // Walls (and being stuck inside one) reflect about the vertical.
  int surface = hit >= ANGLE_STEPS ? ANGLE_UP : hit;
  int heading = ReflectAngle(AngleTo(0, 0, e.VX, e.VY), surface);
  double speed = std::sqrt(e.VX * e.VX + e.VY * e.VY) / 2;
  e.VX = speed * CosA(heading);
  e.VY = speed * SinA(heading);
}

void GrowingFlash(Effect& e) {
  e.Decel += 0.005;  // the growth itself grows
  e.Scale += e.Decel;
  if (e.Scale > 1.2) {
    e.Alpha = int16_t(e.Alpha - 3);
    if (e.Alpha <= 0) FreeEffect(e);
  }
}

// A spent case: spins, falls, glances off walls, bounces once on the floor and is gone on
// the second touch or when it leaves the screen.
constexpr double CARTRIDGE_BOUNCE = -1.9;

void SetUpCartridge(Effect& e) {
  double scale = (10 + Random15() % 5) / 10.0;
  e.Speed *= scale;
  e.VX *= scale;
  e.VY *= scale;
  bool right = e.VX > 0;
  e.DrawAngle = int16_t(right ? 896 : 640);
  e.MoveAngle = int16_t(right ? -8 : 8);  // the spin step from here on
  static constexpr int16_t SIZES[4] = {4, 6, 8, 10};
  e.Size = SIZES[e.Frame >= 0 && e.Frame < 4 ? e.Frame : 0];
}

void Cartridge(Effect& e) {
  if (IsBelowOrBeside(e.X, e.Y, 8)) {
    FreeEffect(e);
    return;
  }
  e.DrawAngle = NormalizeAngle(e.DrawAngle + e.MoveAngle);
  e.VY += GRAVITY;
  double nx = e.X + e.VX + FlightScroll(), ny = e.Y + e.VY;
  int side = 0;
  if (!MoveTouches(e.X, e.Y, &nx, &ny, &side)) {
    e.X = nx;
    e.Y = ny;
    return;
  }
  if (side == SIDE_FROM_LEFT || side == SIDE_FROM_RIGHT) {
    e.VX = -e.VX / 4;
    e.Y = ny;
    return;
  }
  if (e.VY < 0) {
    e.VY = 0;  // a touch from below only ends the rise
    return;
  }
  if (e.Phase > 0) {
    FreeEffect(e);
    return;
  }
  e.Phase = 1;
  e.Y = ny;
  e.DrawAngle = int16_t(e.VX > 0 ? 64 : 960);
  e.MoveAngle = int16_t(-e.MoveAngle);
  e.VX = 0;
  e.VY = CARTRIDGE_BOUNCE;
}

void FallingSpark(Effect& e) {
  if (e.Age % 4 == 0) e.Frame = int16_t(e.Frame + 2);
  e.Alpha = int16_t(std::min(255, 288 - 48 * (e.Frame / 2)));
  if (e.Alpha <= 0 || e.Frame > 11) {
    FreeEffect(e);
    return;
  }
  e.VY += SPARK_GRAVITY;
  e.X += e.VX;
  e.Y += e.VY;
  e.DrawAngle = AngleTo(0, 0, e.VX, e.VY);
}

// The jet wash: unseen while it flies from the nozzle, it spreads along the ground where it
// lands.
constexpr int JET_FLIGHT_FRAMES = 10;
constexpr double JET_SLIDE_SPEED = 6.4;
constexpr double JET_DROP = 4.0;
constexpr int16_t JET_FLYING = 0, JET_SPENT = 1, JET_SLIDING = 2;

void TerrainSlider(Effect& e, int steps, int frames) {
  if (e.Age % steps == 0) ++e.Frame;
  if (e.Frame >= frames) {
    FreeEffect(e);
    return;
  }
  double prevX = e.X, prevY = e.Y;
  double x = e.X + e.VX, y = e.Y + e.Accel;
  int side = 0;
  bool crushed = false, carried = false;
  int16_t standingOn = -1;
  int onSolid = MoveBoxAgainstSolids(&x, &y, true, 0, 2, 2, prevX, prevY, &side, &crushed,
                                     &standingOn, &carried);
  double factor = 1.0;
  int angle = 0, wall = 0;
  int onGround = MoveBoxAgainstTerrain(&x, &y, false, false, 0, 2, 2, prevX, prevY, &factor, &angle,
                                       &wall, false);
  if (side != 0 || wall != 0) e.VX = 0;
  if (onSolid == 1 || onGround == 1) {
    double along = std::fabs(CosA(angle)) * e.Speed;
    e.VX = e.VX < 0 ? -along : (e.VX > 0 ? along : 0);
  }
  e.X = x;
  e.Y = y;
}

void Jet(Effect& e) {
  if (e.Phase == JET_SPENT) {
    FreeEffect(e);
    return;
  }
  if (e.Phase == JET_SLIDING) {
    TerrainSlider(e, 4, 6);
    return;
  }
  if (e.Age > JET_FLIGHT_FRAMES) {
    FreeEffect(e);
    return;
  }
  // Tested from 8 pixels below the flame: the wash hits the ground under the nozzle.
  double nx = e.X + e.VX, ny = e.Y + e.VY + 8;
  int side = 0;
  int result = SegmentHitsSolids(nx, ny, e.X, e.Y + 8);
  if (result < 0) result = SegmentHitsTerrain(&nx, &ny, e.X, e.Y + 8, false, &side);
  if (result < 0) {
    e.X += e.VX;
    e.Y += e.VY;
    return;
  }
  if (result == HIT_WALL) {
    e.Phase = JET_SPENT;
    return;
  }
  e.Phase = JET_SLIDING;
  e.Frame = 0;
  e.Age = 0;
  e.Speed = JET_SLIDE_SPEED;
  e.VX = e.MoveAngle <= 255 ? JET_SLIDE_SPEED : -JET_SLIDE_SPEED;
  e.VY = 0;
  e.Accel = JET_DROP;
  e.X = nx;
  e.Y = ny - 8;
}

void EnergyBurst(Effect& e) {
  bool moving = e.Phase == 1;
  e.VY = 0;
  AnimateLinear(e, 2, moving ? 12 : 6, false);
}

void HitFlash(Effect& e, int steps, int lastFrame) {
  if (e.Age % steps == 0) ++e.Frame;
  if (e.Frame > lastFrame) FreeEffect(e);
}

}  // namespace

void FreeEffect(Effect& e) { e.State = 0; }

void SetUpEffect(int slot) {
  Effect& e = Effects[slot];
  const TypeRow& row = TYPES[e.Type];
  e.Size = row.size;
  e.BlendMode = row.blend;
  e.Alpha = row.alpha;
  if (row.slowDecel) {
    e.Frame = 0;
    e.Decel = e.Speed / 96;
  }
  switch (e.Type) {
    case EFFECT_SPARK:
      e.BlendMode = slot % 2 == 0 ? ADDITIVE : ALPHA;
      break;
    case EFFECT_GROWING_FLASH:
      e.Scale = 0.1;
      e.Decel = 0;
      break;
    case EFFECT_CARTRIDGE:
      SetUpCartridge(e);
      break;
    case EFFECT_FALLING_SPARK:
      if (e.VX < 0) e.Frame = 1;
      break;
    case EFFECT_AREA_PUFF:
    case EFFECT_AREA_BURST: {
      int area = CurrentArea();
      if (area == 0 || area == 3) e.Size = e.Type == EFFECT_AREA_BURST ? 32 : 20;
      break;
    }
    case EFFECT_JET:
      e.Frame = 11;
      e.Phase = JET_FLYING;
      break;
    case EFFECT_ENERGY_BURST:
      e.Phase = e.Speed > 0 ? 1 : 0;
      e.Frame = int16_t(e.Speed > 0 ? 6 : 0);
      e.VX = e.VY = 0;
      break;
    case EFFECT_TRAIL_SMOKE:
      e.Phase = e.MoveAngle;
      e.MoveAngle = 0;
      break;
    case EFFECT_BLAST_FLASH:
      e.NoDrift = 1;
      break;
    case EFFECT_HIT_SHIELDED:
      e.MoveAngle = e.DrawAngle;
      break;
    case EFFECT_HIT_VULNERABLE:
      if (e.MoveAngle != 0) {
        e.Phase = 1;
        e.Frame = 6;
      }
      break;
    case EFFECT_STAGE_0:
    case EFFECT_STAGE_1:
    case EFFECT_STAGE_2:
      // The stage machinery that animates these is not in the game yet.
      FreeEffect(e);
      break;
    default:
      break;
  }
}

void RunEffect(int slot) {
  Effect& e = Effects[slot];
  const TypeRow& row = TYPES[e.Type];
  switch (row.mover) {
    case FLOAT:
      AnimateFloat(e, row.steps, row.frames);
      if (e.Type == EFFECT_BLAST_FLASH) e.Accel -= FLOAT_SINK;  // hangs in the air
      return;
    case LINEAR: AnimateLinear(e, row.steps, row.frames, true); return;
    case PLAIN: AnimateLinear(e, row.steps, row.frames, false); return;
    case DEBRIS: Debris(e, row.steps, row.frames); return;
    case BOUNCING: BouncingDebris(e, row.steps, row.frames); return;
    case CUSTOM: break;
  }
  switch (e.Type) {
    case EFFECT_GROWING_FLASH: GrowingFlash(e); break;
    case EFFECT_CARTRIDGE: Cartridge(e); break;
    case EFFECT_FALLING_SPARK: FallingSpark(e); break;
    case EFFECT_JET: Jet(e); break;
    case EFFECT_ENERGY_BURST: EnergyBurst(e); break;
    case EFFECT_TRAIL_SMOKE: AnimateLinear(e, 4, 6, e.Phase == 1); break;
    case EFFECT_HIT_SHIELDED: HitFlash(e, 3, 5); break;
    case EFFECT_HIT_VULNERABLE:
      if (e.Phase == 1) HitFlash(e, 4, 10);
      else HitFlash(e, 3, 5);
      break;
    default: FreeEffect(e); break;
  }
}
