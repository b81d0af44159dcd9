// The tracked carrier of stages 1 and 2: a flat-topped armoured hull on a tread with three
// road wheels. Stage 1's brings troops to the pad; stage 2's is a platform the mech rides.
#pragma once

#include "enemy/enemy.h"

constexpr int TRACK_HALF_WIDTH = 96;  // the hull, 192 across
constexpr int TRACK_DECK = 32;        // the deck is this far above its centre
constexpr int TRACK_TREAD = 44;       // the tread's foot this far below it

// The hull faces left, and its three wheels (part type 24 on pictures from wheelFirstFrame)
// are put on. False when the wheels could not be attached (the carrier is then gone).
bool SetUpTrackedCarrier(Enemy& carrier, int wheelFirstFrame);
// One frame on its treads at `speed` (negative: left). It keeps level while the ground
// carries either end of its tread, so it bridges a gap no wider than itself, and falls
// otherwise; a wall ahead stops it, and so does a roof lower than `headroom` pixels over its
// deck (what a rider needs). The tread runs with the ground covered. Returns false when it
// was stopped.
bool DriveTracks(Enemy& carrier, double speed, double headroom = 0);
// Faces the way it drives: left (-1) or right (+1).
void FaceDrive(Enemy& carrier, int side);
