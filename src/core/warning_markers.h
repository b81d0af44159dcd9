// Arrows and signs that point the player at threats: arrows at the screen edge toward an
// origin off screen, signs beside a wall where something is about to come out, and the
// marker that follows a boss.
#pragma once

#include <cstdint>

constexpr int WARNING_MARKER_COUNT = 24;

enum WarningKind : int16_t {
  WARNING_ARROW_NEAR = 0,    // arrow 32 pixels in from the screen edge
  WARNING_ARROW_FAR = 1,     // arrow 64 pixels in
  WARNING_SIGN = 2,          // a sign that brings a second one beside it
  WARNING_BOSS = 3,          // follows its owner while the owner is on screen
  WARNING_SIGN_PLAIN = 4,    // a sign on its own
};

struct WarningMarker {
  int16_t Owner = -1;      // the enemy slot it follows, -1 none
  int16_t OwnerPart = -1;  // the enemy part it follows, -1 none
  int16_t State = 0;       // 0 free, 1 spawned, 2 active
  int32_t Age = 0;
  int16_t Kind = 0;
  double X = 0, Y = 0;
  double OffsetX = 0, OffsetY = 0;  // where it was spawned, kept as an offset
  int16_t Direction = 0;
  bool FollowX = false, FollowY = false;
  int16_t Timer = 0;
  int16_t Frame = 0;
  int16_t DrawAngle = 0;
};

extern WarningMarker WarningMarkers[WARNING_MARKER_COUNT];

// What a marker needs to know of the thing it follows.
struct MarkerOwnerView {
  double x = 0, y = 0;
  bool dying = false;
  int32_t activeFrames = 0;
};

void ResetWarningMarkers();
// The first free slot, or -1 (a negative kind spawns nothing).
int SpawnWarningMarker(int kind, double x, double y, int direction, int owner, int ownerPart,
                       bool followX, bool followY);
// Runs and draws every marker in slot order.
void UpdateWarningMarkers();
// Draws them as they stand (the paused view).
void DrawWarningMarkers();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const WarningMarker& m) {
  v("Owner", m.Owner);
  v("OwnerPart", m.OwnerPart);
  v("State", m.State);
  v("Age", m.Age);
  v("Kind", m.Kind);
  v("X", m.X);
  v("Y", m.Y);
  v("OffsetX", m.OffsetX);
  v("OffsetY", m.OffsetY);
  v("Direction", m.Direction);
  v("FollowX", m.FollowX);
  v("FollowY", m.FollowY);
  v("Timer", m.Timer);
  v("Frame", m.Frame);
  v("DrawAngle", m.DrawAngle);
}
