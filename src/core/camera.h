// The camera: scroll offsets, scroll limits and their easing, the look-ahead toward the
// aiming pointer, the screen shake, the world-to-screen conversion and the visibility tests
// every object uses to decide whether to draw, act or die.
#pragma once

#include <cstdint>

constexpr int PLAY_WIDTH = 640;
constexpr int PLAY_HEIGHT = 400;

struct Camera {
  // Screen position = world position + scroll: the view's top-left world corner is
  // (-ScrollX, -ScrollY).
  double ScrollX = 0, ScrollY = 0;
  int LimitLeft = 0, LimitRight = PLAY_WIDTH, LimitTop = 0, LimitBottom = PLAY_HEIGHT;
  int TargetLeft = 0, TargetRight = PLAY_WIDTH;
  // The stage's own limits, kept for scripts that narrow the view and restore it.
  int SavedLeft = 0, SavedRight = PLAY_WIDTH, SavedBottom = PLAY_HEIGHT;
  // Parallax accumulators: the camera's motion divided by each layer's divisor. Used on the
  // special stages whose layers wrap around the map.
  double FarBackdropX = 0, FarBackdropY = 0;
  double NearBackdropX = 0, NearBackdropY = 0;
  double SmokeX = 0, SmokeY = 0;
  double TileX = 0, TileY = 0;
};

struct Shake {
  bool ShakeActive = false;
  int16_t ShakeFrames = 0;
  int16_t ShakeDuration = 0;
  int16_t ShakeAmplitude = 0;
  int ShakeX = 0, ShakeY = 0;
};

extern Camera camera;
extern Shake shake;

// Screen coordinates; divisor 1 is the playing layer, larger ones the parallax layers.
int WorldToScreenX(double x, int divisor = 1);
int WorldToScreenY(double y, int divisor = 1);

// Visibility: a negative margin never culls.
bool IsOffScreen(double x, double y, double margin, int divisor = 1);
bool IsOffScreenXY(double x, double y, double marginX, double marginY);
bool IsBelowOrBeside(double x, double y, double margin);
bool IsOffScreenWrapped(double x, double y, double margin);
bool IsOutsideMap(double x, double y, double margin);
bool ScreenXOutside(double screenX, double margin);
bool ScreenYOutside(double screenY, double margin);
// Screen coordinates on stages whose map wraps around: a point past one edge of the view is
// brought back by the map's size.
int WrappedScreenX(double x, double margin);
int WrappedScreenY(double y, double margin);

// Where the camera wants to be: the mech shifted halfway toward the pointer, within limits.
double CameraTargetX(int pointerX, double playerX);
double CameraTargetY(int pointerY, double playerY);
// One camera step: follows the mech's motion this frame, eases to the target and feeds the
// parallax accumulators.
void UpdateCamera(int pointerX, int pointerY, double playerX, double playerY,
                  double playerStartX, double playerStartY);
// The view of a stage's first frame: where it settles for the pointer, with the parallax
// layers placed to match.
void PlaceCameraAtStart(int pointerX, int pointerY, double playerX, double playerY);
// Limits from the stage's bounds (and their easing targets and saved copies).
void SetCameraLimits(int left, int right, int top, int bottom);
// The scroll position clamped to the limits.
double ClampScrollX(double scrollX);
double ClampScrollY(double scrollY);
// The horizontal limits ease toward their targets by at most 16 pixels a frame.
void EaseScrollLimits();

void StartShake(int16_t frames);
void UpdateShake();
void ResetShake();

// Draws a picture stretched over four world corners (top-left, top-right, bottom-right,
// bottom-left) with the blend mode already set.
void DrawQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, int graphic, bool transparent);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const Camera& c) {
  v("ScrollX", c.ScrollX);
  v("ScrollY", c.ScrollY);
  v("LimitLeft", c.LimitLeft);
  v("LimitRight", c.LimitRight);
  v("LimitTop", c.LimitTop);
  v("LimitBottom", c.LimitBottom);
  v("TargetLeft", c.TargetLeft);
  v("TargetRight", c.TargetRight);
  v("SavedLeft", c.SavedLeft);
  v("SavedRight", c.SavedRight);
  v("SavedBottom", c.SavedBottom);
  v("FarBackdropX", c.FarBackdropX);
  v("FarBackdropY", c.FarBackdropY);
  v("NearBackdropX", c.NearBackdropX);
  v("NearBackdropY", c.NearBackdropY);
  v("SmokeX", c.SmokeX);
  v("SmokeY", c.SmokeY);
  v("TileX", c.TileX);
  v("TileY", c.TileY);
}

template <typename V>
void VisitFields(V& v, const Shake& s) {
  v("ShakeActive", s.ShakeActive);
  v("ShakeFrames", s.ShakeFrames);
  v("ShakeDuration", s.ShakeDuration);
  v("ShakeAmplitude", s.ShakeAmplitude);
  v("ShakeX", s.ShakeX);
  v("ShakeY", s.ShakeY);
}
