// What the craft of the landing pads share (the carriers and dropships of stages 1 and 12):
// landing legs that fold out and in, the hover, the climb away, and finding the floor a
// lowered load comes to rest on.
#pragma once

#include "enemy/enemy.h"

constexpr int LANDING_LEG = 24;  // the part type of a landing leg
constexpr int LEG_FRAMES = 4;    // its pictures, folded up .. fully down

// A craft's first frame: active, untouchable scenery of the given size that never retires
// off screen.
void StartCraft(Enemy& craft, int16_t radius);
// Work[3] of a craft: how far its landing legs are out, 0..3, a step every 6 frames.
void ExtendLegs(Enemy& craft, bool out);
// Two legs under the craft at offsets (a and b); false when the parts could not be attached.
bool AttachLandingLegs(Enemy& craft, double ax, double ay, double bx, double by);
// Eases toward (x, y) at most `cruise` pixels a frame; true once it is there.
bool EaseToward(Enemy& craft, double x, double y, double ease, double cruise);
// Legs up and away: it climbs and drifts off faster each frame, trailing smoke, and is freed
// once well off screen. drift < 0 leaves to the left.
void ClimbAway(Enemy& craft, double climb, double drift, double topSpeed);
// The mech's box comes within `clearance` of the box around (x, y): a load lowered or let
// out there now would crush it, so the craft holds it.
bool MechNearBox(double x, double y, double halfWidth, double halfHeight, double clearance);
// The top of the floor under x, looking down from y at most maxDrop pixels; y + maxDrop when
// there is none.
double FloorUnder(double x, double y, double maxDrop);
