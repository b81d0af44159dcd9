// The player's mech: one record that the world frame moves once per frame, its hit
// circles and its reset at each stage start.
#pragma once

#include <cstdint>

#include "base/angles.h"

enum AirStateValue : int16_t {
  AIR_GROUNDED = 0,
  AIR_JUMP_HELD = 1,      // rising, jump still held
  AIR_JUMP_RELEASED = 2,  // rising after the jump was let go
  AIR_AIRBORNE = 3,       // falling, or carried upward by the vernier thrust
};

enum FacingValue : int16_t {
  FACING_LEFT = 0,
  FACING_RIGHT = 3,
  FACING_GONE = 100,  // dead and gone: nothing left to draw
};

constexpr int PLAYER_HIT_CIRCLES = 3;

// All coordinates are world pixels, y grows downward; angles are 0..1023 per turn.
struct Player {
  double X = 0, Y = 0;  // horizontal centre; Y is the point the extents are measured from
  double VX = 0, VY = 0;
  double LagX8 = 0, LagX32 = 0;  // follow X only once it is 8 (32) pixels away; enemies read them
  int16_t AirState = AIR_GROUNDED;
  int16_t ScriptedJump = 0;         // jump input while a stage script steers the mech
  bool ScriptedVulnerable = false;  // enemy bullets still hit while a stage machine carries the mech
  int16_t BoostFrames = 0;          // vernier thrust frames used in this airtime
  int16_t Flame = 0;                // jet flame step: up while thrusting (cycling 4..7), else down
  int16_t JumpAnim = 0;             // 1..12 after a jump start
  int16_t StandingOn = -1;          // platform table entry stood on, -1 none
  int16_t Crouch = 0;               // 0..21
  int16_t HalfWidth = 2, TopExtent = 24, BottomExtent = 32;
  int16_t Invulnerable = 0;
  int16_t Aim = 0;         // the gun's angle
  int16_t HeldAim = 0;     // kept while the pad's fire control is held
  int16_t MouseAngle = 0;  // from the mech to the mouse pointer
  int16_t Tilt = 0;        // head and torso lean
  double KnockSpeed = 0;
  double PushX = 0;  // extra horizontal push for this frame only
  int16_t KnockAngle = 0;
  int32_t WreckCounter = 0;  // frames the wreck has lain on the ground
  double DeathX = 0, DeathY = 0;
  double SlopeFactor = 1.0;  // horizontal speed factor from the slopes under the feet
  int16_t Bob = 3, BobStep = 0;
  int16_t LegAngleA = ANGLE_DOWN, LegAngleB = ANGLE_UP;
  int16_t LegLift = 0;
  int16_t LegFrameA = 6, LegFrameB = 7;
  double BodyBob = 0;
  int16_t ArmSwing = 48;  // -48..48 toward the side faced
  int16_t Facing = FACING_RIGHT;  // 0 left, 3 right, 1 and 2 while turning, 100 gone
  int16_t TurnCounter = 16;       // 0..16, drives Facing
  int16_t FlightPose = 0;
  int16_t LandingSquat = 0;  // 20 on landing, counting down
  int16_t WeaponFlash = 0;   // 255 when a weapon is raised or an item is taken
  int16_t HitRadius[PLAYER_HIT_CIRCLES] = {10, 12, 10};
  int16_t HitOffsetX[PLAYER_HIT_CIRCLES] = {0, 0, 0};
  int16_t HitOffsetY[PLAYER_HIT_CIRCLES] = {-16, 2, 21};
  int16_t HitSink[PLAYER_HIT_CIRCLES] = {2, 1, 0};
  int16_t VisibilityMargin = 32;
};

extern Player player;

// The working values of one world frame, shared by the player's steps, the camera (which
// follows the move since the frame began) and the stage scripts.
struct PlayerFrameWork {
  double newX = 0, newY = 0;    // where the mech is moving this frame
  double prevX = 0, prevY = 0;  // where it stood when the frame began
  int16_t wasAirborne = 0;      // AirState when the frame began
  double knockX = 0, knockY = 0;    // knockback displacement of this frame
  double previousSlopeFactor = 1.0;  // left by the previous frame's collision
  int jump = 0;                 // the jump input's hold count this frame
  int16_t surfaceAngle = 0;     // slope under the feet
  bool carried = false;         // a moving solid carried the mech this frame
};

extern PlayerFrameWork playerFrame;

// A new game's mech (collision box, hit circles, margins); the stage reset does the rest.
void ResetPlayerRecord();

// How far the body sinks: crouch or walking bob, plus half the landing squat.
int PlayerSink();
// Centres of the three hit circles (the death position once the mech is dead).
double HitCircleX(int i);
double HitCircleY(int i);

bool PlayerAlive();  // hit points left and no death counter running
bool PlayerFacesLeft();  // Facing 0 or 1

// Puts the mech on its start point with its feet at groundY, facing the way it aims, and
// raises the current weapon. The stage start calls it after the reset.
void PlacePlayerAtStart(double x, double groundY);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const Player& p) {
  v("X", p.X);
  v("Y", p.Y);
  v("VX", p.VX);
  v("VY", p.VY);
  v("LagX8", p.LagX8);
  v("LagX32", p.LagX32);
  v("AirState", p.AirState);
  v("ScriptedJump", p.ScriptedJump);
  v("ScriptedVulnerable", p.ScriptedVulnerable);
  v("BoostFrames", p.BoostFrames);
  v("Flame", p.Flame);
  v("JumpAnim", p.JumpAnim);
  v("StandingOn", p.StandingOn);
  v("Crouch", p.Crouch);
  v("HalfWidth", p.HalfWidth);
  v("TopExtent", p.TopExtent);
  v("BottomExtent", p.BottomExtent);
  v("Invulnerable", p.Invulnerable);
  v("Aim", p.Aim);
  v("HeldAim", p.HeldAim);
  v("MouseAngle", p.MouseAngle);
  v("Tilt", p.Tilt);
  v("KnockSpeed", p.KnockSpeed);
  v("PushX", p.PushX);
  v("KnockAngle", p.KnockAngle);
  v("WreckCounter", p.WreckCounter);
  v("DeathX", p.DeathX);
  v("DeathY", p.DeathY);
  v("SlopeFactor", p.SlopeFactor);
  v("Bob", p.Bob);
  v("BobStep", p.BobStep);
  v("LegAngleA", p.LegAngleA);
  v("LegAngleB", p.LegAngleB);
  v("LegLift", p.LegLift);
  v("LegFrameA", p.LegFrameA);
  v("LegFrameB", p.LegFrameB);
  v("BodyBob", p.BodyBob);
  v("ArmSwing", p.ArmSwing);
  v("Facing", p.Facing);
  v("TurnCounter", p.TurnCounter);
  v("FlightPose", p.FlightPose);
  v("LandingSquat", p.LandingSquat);
  v("WeaponFlash", p.WeaponFlash);
  v("HitRadius", p.HitRadius);
  v("HitOffsetX", p.HitOffsetX);
  v("HitOffsetY", p.HitOffsetY);
  v("HitSink", p.HitSink);
  v("VisibilityMargin", p.VisibilityMargin);
}

template <typename V>
void VisitFields(V& v, const PlayerFrameWork& f) {
  v("newX", f.newX);
  v("newY", f.newY);
  v("prevX", f.prevX);
  v("prevY", f.prevY);
  v("wasAirborne", f.wasAirborne);
  v("knockX", f.knockX);
  v("knockY", f.knockY);
  v("previousSlopeFactor", f.previousSlopeFactor);
  v("jump", f.jump);
  v("surfaceAngle", f.surfaceAngle);
  v("carried", f.carried);
}
