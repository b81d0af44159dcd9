// Legs drawn from separate pieces: each segment is a part whose behaviour calls one of these
// rigs every frame. They turn the owner's motion into a gait phase, swing the segments with
// it, bend knees and feet while a foot is lifted, set the feet on the ground, shake the
// screen at footfalls and pose the legs in the air.
//
// A segment's spawn frame is its place in the rig. A pair of legs: 0 and 1 the hips, 2 and 3
// the knees, 4 and 5 the feet. A part drawn dimmed is the far leg.
//
// The rigs reach the owner and the parent part only through PartOwner and PartParent, so a
// segment whose owner or parent is gone simply stops.
#pragma once

#include <cstdint>

#include "parts/enemy_part.h"

// Segment roles of a pair of legs.
enum LegRole : int {
  LEG_HIP_NEAR = 0,
  LEG_HIP_FAR = 1,
  LEG_KNEE_NEAR = 2,
  LEG_KNEE_FAR = 3,
  LEG_FOOT_NEAR = 4,
  LEG_FOOT_FAR = 5,
  LEG_ROLE_COUNT = 6,
};

// Segment roles of the single-leg rigs (three segments a leg): 0..2 one leg, 3..5 the other.
enum SegmentRole : int {
  SEGMENT_HIP = 0,
  SEGMENT_KNEE = 1,
  SEGMENT_FOOT = 2,
  SEGMENTS_PER_LEG = 3,
};

// The scratch fields the rigs keep in a segment.
constexpr int LEG_BEND = 0;        // WorkInt: the knee or foot bend now added to the angle (a simple
                                   // leg's foot: its lift)
constexpr int LEG_JOINT_COPY = 1;  // WorkInt: the mirrored parent angle, for the joint's drawing
constexpr int LEG_REACH = 3;       // WorkReal: the foot's length (toe and ground probe)
constexpr int LEG_HIP_Y = 3;       // WorkReal of a three-segment knee: its hip's Y, for the foot
constexpr int LEG_AIR_RAISE = 2;   // WorkReal of a simple leg's foot: how far the leg is drawn up
constexpr int LEG_FOOT_SPAN = 0;   // WorkReal of a three-segment foot: hip to ground, for the body
constexpr int LEG_LEDGE_FLAG = 0;  // Mark: the foot stands over the ledge its walker found
// Busy of a three-segment hip: frames it still holds after its gait met a half step.

// A knee bends only in the lifting half of its step, well inside it: the window opens at 64
// and closes at 448 (the far leg's half step later).
constexpr int KNEE_WINDOW_OPEN = 64;
constexpr int KNEE_WINDOW_CLOSE = 448;
constexpr int KNEE_GROW = 4;   // bend added per frame while lifting
constexpr int KNEE_RELAX = 8;  // bend taken back per frame otherwise
// A short leg's foot (and a light climber's) lifts in a narrower window, closing at 384.
constexpr int FOOT_LIFT_WINDOW_CLOSE = 384;
// Footfall sounds: a heavy step for a quiet rig, a quake for one that shakes the screen.
constexpr int FOOTFALL_SOUND_QUIET = 40;
constexpr int FOOTFALL_SOUND_SHAKING = 42;
constexpr int KNEE_SOUND = 38;
// A stepShake with its top bit set marks a silent walker: no shake, no sound.
constexpr int16_t STEP_SHAKE_SILENT_BIT = int16_t(0x8000);
// The owner staggers this many frames on landing.
constexpr int16_t LANDING_STAGGER = 20;
// The gait phase a leg takes on leaving the ground: the far leg half a step from the near one.
constexpr int16_t AIR_PHASE_FAR = 256;
constexpr int16_t AIR_PHASE_NEAR = 768;

// A leg drawn dimmed is the one on the far side of the body.
inline bool IsFarLeg(const EnemyPart& part) { return part.Brightness < 255; }

// Gait only, for single-sprite legs: set up on the first frame, follow the owner mirrored, and
// walk while the owner stands and is not knocked back.
void GaitFollow(int stride, EnemyPart& part);
// A one-sprite leg: follows the owner mirrored, circles `circle` pixels under it with the
// gait, lifts by up to 3 x `lift` while it steps, and picks its picture from the gait, the
// air and the knock-back. The running form switches to the running pictures at speed.
void AnimatedLeg(EnemyPart& part, int stride, int circle, int lift);
void AnimatedLegRunning(EnemyPart& part, int stride, int circle, int lift);
// Swing a segment from `from` to `to` with the gait of the owner's horizontal (vertical) speed.
// Only the top segment (without a parent) walks and swings; the others hang from it.
void LimbSwing(int stride, EnemyPart& part, double from, double to);
void LimbSwingVertical(int stride, EnemyPart& part, double from, double to);
// The same, anchored mirrored, and with the legs drawn up in the air.
void LimbSwingMirrored(int stride, EnemyPart& part, double from, double to);

// The six-segment pair of legs of heavy walkers and walking bosses.
struct TwoLegSetup {
  int stride = 10;
  double swingFrom = 0, swingTo = 0;  // the near hip's range; the far hip swings mirrored
  int kneeBend = 0;
  int footBend = 0;
  int footBase = 256;
  int16_t stepShake = 0;  // shake frames at a footfall; top bit: silent
  int probeMode = 0;      // non-zero: the feet ignore one-way platforms
  double reach = 0;       // how far a foot may be corrected; 0 or less: the foot's own reach
  bool upsideDown = false;  // hung from a ceiling
};
void TwoLegRig(EnemyPart& part, const TwoLegSetup& setup);

// Shared by the rigs.
// Strictly inside the window (open, close) of the gait phase.
inline bool InStepWindow(int phase, int open, int close) { return phase > open && phase < close; }
// The bend of a lifting knee or foot: grows toward `goal` while lifting, relaxes otherwise.
// True when it came back to straight this frame (the footfall).
bool StepBend(int32_t& bend, bool lifting, int goal, int grow, int relax);
// A foot that touches down: a screen shake of `shake` frames and the footfall sound.
void Footfall(int16_t shake, int sound);
// The footfall of most rigs: silent for a stepShake with its top bit set, else a heavy step
// (0) or a quake of stepShake frames.
void StepFootfall(int16_t stepShake);
// A correction d of a foot's level spread over the leg: all of it on the foot, two thirds on
// the knee and a third on the hip (both truncated toward zero).
void SpreadFootCorrection(EnemyPart& foot, EnemyPart* knee, EnemyPart* hip, int d);
// The correction d that brings a foot (its Y and hit offset) to `surface`: 0 unless |d| < limit.
int LimitedCorrection(const EnemyPart& foot, double surface, double limit);
// The correction that puts the toe at (toeX, from fromY over range) on the ground below (or the
// ceiling above): 0 when nothing is found or it is not below the limit.
int FootCorrection(const EnemyPart& foot, double toeX, double fromY, double range, double limit, bool oneWay,
                   bool upsideDown);

// Legs of one to two three-segment legs (spawn frames 0..5 as SegmentRole, leg by leg).
//
// A long-legged walker's leg: the hip swings mirrored with the facing, the knee bends out to
// hipSide and further while its foot is lifted, the foot stands on the slope under it (probed
// footShift pixels ahead, or under itself on a slope) and keeps the body above the leg. A hip
// snaps its gait to the half step it passes and holds holdFrames there. stepShake: negative a
// quiet thud, 0 a heavy step, positive a quake of that many frames. Idle while turning.
void ThreeSegmentLeg(EnemyPart& part, int stride, double swingFrom, double swingTo, int16_t hipSide, int kneeBend,
                     int16_t stepShake, int holdFrames, double footShift);
// A short walker's leg: hip and knee swing like the pair of legs, the foot points down and is
// lifted by up to kneeLift while it steps, stands on the ground and draws the leg up in the
// air. reach > 0 limits the ground correction (else twice the foot's own reach); probeMode
// non-zero ignores one-way platforms; a negative stepShake steps silently.
void SimpleLeg(EnemyPart& part, int stride, double swingFrom, double swingTo, int kneeLift, int16_t stepShake,
               double reach, int probeMode);
// The pair of legs of a wall or ceiling climber (roles as LegRole), stepping with its vertical
// speed: the knees fold back across the wall and bend while lifted, the feet bend from
// footBase.
void ClimberLegs(EnemyPart& part, int stride, double swingFrom, double swingTo, int kneeBend, int footBend,
                 int footBase, int16_t stepShake);
// The light climber's pair of legs: knees mirror their hips, the feet point to the wall (mode
// 1: left, else right) and slide along it by up to `limit` while lifted.
void ClimberLegsSimple(EnemyPart& part, int stride, double swingFrom, double swingTo, int limit, int16_t stepShake,
                       int mode);
// The phase a hip's gait is snapped to when it went from `before` to `after` across a half
// step (512, or 0 at the full step); -1 when it crossed none.
int HalfStepSnap(int before, int after);

// An arm (or a dying knee) pivoting toward `target`: one unit every 4 frames at first, faster
// by a step every `accelEvery` frames, until it turns several units a frame. It remembers its
// pivot on its first two frames (keepY: its pivot height is set by the caller).
void SwingToAngle(EnemyPart& part, double length, int accelEvery, double target, bool keepY);
