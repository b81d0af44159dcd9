// The mech's walking, jumping, rising, falling and vernier thrust as plain rules over its
// record: no sounds, no flames, no input devices. The player's frame steps run these rules
// and add the sounds and effects around them; the map compiler's reach check runs the same
// rules (StepMechOnTerrain) to prove that a stage can be crossed, so whatever changes here
// changes what the compiler lets through.
#pragma once

#include <cstdint>

#include "player/player.h"

constexpr double MECH_JUMP_SPEED = double(6.8f);  // single precision: the arc must come out exact
constexpr double MECH_SCRIPTED_JUMP_SPEED = double(3.4f);
constexpr double MECH_WALK_SPEED = 3.0;
constexpr int16_t MECH_BOOST_LIMIT = 48;  // thrust frames per airtime

// Leaves the ground when the jump was pressed this very frame (jump is the hold count), the
// mech stands and its landing squat has nearly eased. True when the jump began.
bool StartJump(Player& mech, int jump, double speed);

// The horizontal target speed under normal control: direction -1, +1 or 0; pressedNow on the
// first frame the direction is held, which plants the feet before the walk starts. Without a
// direction the mech stops on the spot (in the air it only stops steering).
double WalkTarget(Player& mech, int direction, bool pressedNow);
// Steers VX toward the target: gently in the air, on the ground only while a direction is held.
void SteerToward(Player& mech, double target);
// This frame's step into frame.newX/newY: VX scaled by the slope the feet stood on last frame,
// plus the knockback; capped at walking speed when the player steers.
void StepFrom(const Player& mech, PlayerFrameWork& frame, bool capped);

// The scroll limits hold the mech's box; falling past the bottom one by its top extent is death.
void HoldInsideLimits(const Player& mech, PlayerFrameWork& frame, double limitLeft, double limitRight);
bool FallsOutBelow(const Player& mech, const PlayerFrameWork& frame, double limitBottom);

// The terrain box mover with the mech's box, from where it stood to (x, y); multiplies in the
// slopes' slowdown. Returns 1 standing, -1 head contact, 0 free (see MoveBoxAgainstTerrain).
int MoveMechAgainstTerrain(Player& mech, double* x, double* y, bool rising, bool dead,
                           int* surfaceAngle, int* side);
// A wall on the side it pushes toward (side -1 right, +1 left) takes the push away.
void StopAgainstWall(Player& mech, int side);
// The outcome of the collision: 1 stands it (true when it has just landed), -1 ends the rise,
// 0 lets it fall once it no longer rises.
bool LandOrFall(Player& mech, int contact);

enum class VerticalStep { NONE, RISING, FALLING, THRUSTING };
// Rising eases off (fast once the jump is let go); airborne, gravity pulls unless the held
// jump fires the vernier thrust, which lasts MECH_BOOST_LIMIT frames per airtime.
// A cleared stage lets go of the jump for the player.
VerticalStep RiseAndFall(Player& mech, int jump, bool stageCleared, bool dead);
// A mech that did not move this frame, on no solid and carried by nothing, loses its speed.
void StopWhenStuck(Player& mech, const PlayerFrameWork& frame);
// Standing: a landing starts the squat and refills the thrust; otherwise the squat eases.
void CountGroundedFrame(Player& mech, int16_t wasAirborne);

// The controls of one frame for StepMechOnTerrain: the jump's hold count (1 on the frame it is
// pressed, 0 when let go) and the walking direction.
struct MechControls {
  int jump = 0;
  int direction = 0;  // -1 left, +1 right, 0 none
  bool directionPressedNow = false;
};

struct MechLimits {
  double left, right, bottom;
  // The fraction of each frame's step the mech takes: 1 as it plays. Below 1 every step of
  // the walk and of the arc shrinks alike, so a jump keeps its timing and reaches that
  // fraction of its height and length: the map compiler proves routes with a weaker mech, so
  // that no jump a route needs sits at the very edge of what the player's mech can do.
  double stride = 1.0;
};

// One frame of a living mech under normal control on the terrain alone (no solids, knockback,
// crouch, stage scripts or flight), with the rules above in the order the player's frame runs
// them. False when the mech falls out below the limits.
bool StepMechOnTerrain(Player& mech, PlayerFrameWork& frame, const MechControls& controls,
                       const MechLimits& limits);
