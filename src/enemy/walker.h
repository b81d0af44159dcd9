// The ground movement of every walking enemy: driving along the ground, keeping off ledges,
// obeying the walker markers the map places under their feet, jumping, falling, sliding out
// of the wall a map enemy starts in, and dying in the stage's hazard.
#pragma once

#include "enemy/enemy.h"

constexpr double WALKER_GRAVITY = 0.24;
constexpr double WALKER_FLOAT_GRAVITY = 0.08;  // ForceAirborne: the lighter pull
constexpr double FALL_GRAVITY = 0.12;          // FallStep's slower fall
constexpr double WALKER_DRIVE_RATE = 0.5;      // ground speed change per frame
constexpr int LEDGE_DROP = 32;                 // a drop this deep is a ledge
constexpr int MIN_LEDGE_PROBE = 16;
constexpr int REFUSAL_FRAMES = 63;             // a refused direction is refused this long
constexpr double EDGE_RESUME_SPEED = 1.6;

// How one walker walks. kind 1..4 picks its marker set (only kind 1 looks for ledges);
// direction is the side it wants (-1, 0, +1), usually the FacingX its behaviour just chose.
// jumpSpeed 0 or less: it never jumps; below 0 it also never hops over what it meets, and
// never stops to wait for the mech. turnRate levels Angle and Angle2 toward the slope (0: no
// turning). noChaseJump: no jumps after a mech above. probeMode: one-way platforms do not
// carry it. ceiling: it walks upside down on ceilings. cautious: it stops less and drops
// only to a mech above.
struct WalkerGait {
  int kind = 1;
  int direction = 0;
  double speed = 0;
  double jumpSpeed = 0;
  int turnRate = 0;
  bool noChaseJump = false;
  bool probeMode = false;
  bool ceiling = false;
  bool cautious = false;
};

// One step. Kind 1 returns the side (-1, +1) a ledge was found on this step, 0 for none;
// the other kinds return 1 while airborne. 1 also while it is still sliding out of its wall.
int WalkerStep(Enemy& enemy, const WalkerGait& gait);

// Falls under gravity onto the terrain (floorY < 0) or onto a flat floor at floorY; the body
// levels toward TargetAngle (levelToTarget) or upright. Returns 1 while airborne.
int FallStep(Enemy& enemy, bool probeMode, bool levelToTarget, double floorY);

// Slides a map enemy out of the terrain it was placed in, toward the side WallEmerge gives
// (up or down with EmergeVertical): twice as fast while fully inside. Returns 1 while it is
// still moving out.
int EmergeFromWall(Enemy& enemy, double speed, bool gravityAllowed);
