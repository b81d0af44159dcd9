// The camera, the screen shake and the visibility tests.
#include "core/camera.h"

#include <algorithm>

#include "base/angles.h"
#include "core/collision.h"
#include "core/stage_display.h"
#include "core/world_state.h"
#include "platform/platform.h"

Camera camera;
Shake shake;

namespace {

constexpr int CAMERA_STEP = 640;  // the camera reaches its target in one frame unless far off
constexpr int LIMIT_EASE = 16;
constexpr int16_t SHAKE_MAX = 8;

// Clamps to ±1e9 before converting, so huge values cannot overflow int; NaN fails the first test
// and gives -1e9. Inside the range it truncates toward zero, so -3.7 gives -3.
int Trunc(double v) {
  constexpr double LIMIT = 1.0e9;
  if (!(v > -LIMIT)) return -int(LIMIT);
  if (v > LIMIT) return int(LIMIT);
  return int(v);
}

// Only zero is replaced; a negative divisor is used as it stands.
int Divisor(int d) { return d == 0 ? 1 : d; }

}  // namespace

// With ScrollX -1000, divisor 2 and x 600, this gives -500 + 600 = 100, plus the shake.
int WorldToScreenX(double x, int divisor) {
  return Trunc(camera.ScrollX / Divisor(divisor) + x + shake.ShakeX);
}

int WorldToScreenY(double y, int divisor) {
  return Trunc(camera.ScrollY / Divisor(divisor) + y + shake.ShakeY);
}

// A negative margin returns false, so the object always counts as on screen. With margin 32, a
// screen x of -40 is off screen and -30 is not.
bool IsOffScreen(double x, double y, double margin, int divisor) {
  if (margin < 0) return false;
  int sx = WorldToScreenX(x, divisor);
  int sy = WorldToScreenY(y, divisor);
  return sx < -margin || sx > PLAY_WIDTH + margin || sy < -margin || sy > PLAY_HEIGHT + margin;
}

// A negative margin on either axis switches off the test on both axes.
bool IsOffScreenXY(double x, double y, double marginX, double marginY) {
  if (marginX < 0 || marginY < 0) return false;
  return ScreenXOutside(WorldToScreenX(x), marginX) || ScreenYOutside(WorldToScreenY(y), marginY);
}

// The top edge is not tested, so a point far above the view still counts as visible.
bool IsBelowOrBeside(double x, double y, double margin) {
  if (margin < 0) return false;
  int sx = WorldToScreenX(x);
  int sy = WorldToScreenY(y);
  return sx < -margin || sx > PLAY_WIDTH + margin || sy > PLAY_HEIGHT + margin;
}

bool IsOffScreenWrapped(double x, double y, double margin) {
  if (margin < 0) return false;
  return ScreenXOutside(WrappedScreenX(x, margin), margin) ||
         ScreenYOutside(WrappedScreenY(y, margin), margin);
}

// Tests world coordinates against the map's pixel size, not the view.
bool IsOutsideMap(double x, double y, double margin) {
  if (margin < 0) return false;
  return x < -margin || x > MapWidthPixels() + margin || y < -margin ||
         y > MapHeightPixels() + margin;
}

bool ScreenXOutside(double screenX, double margin) {
  return screenX < -margin || screenX > PLAY_WIDTH + margin;
}

bool ScreenYOutside(double screenY, double margin) {
  return screenY < -margin || screenY > PLAY_HEIGHT + margin;
}

// Uses TileX rather than ScrollX and shifts by at most one map width. With a map 2048 wide and
// margin 32, a raw -100 becomes 1948.
int WrappedScreenX(double x, double margin) {
  int s = Trunc(shake.ShakeX + x + camera.TileX);
  if (s < -margin) s += MapWidthPixels();
  else if (s > margin + PLAY_WIDTH) s -= MapWidthPixels();
  return s;
}

int WrappedScreenY(double y, double margin) {
  int s = Trunc(shake.ShakeY + y + camera.TileY);
  if (s < -margin) s += MapHeightPixels();
  else if (s > margin + PLAY_HEIGHT) s -= MapHeightPixels();
  return s;
}

// std::max is applied last, so when the limits are narrower than the view, the right limit wins.
// Limits 0 and 2000 allow ScrollX from -1360 to 0.
double ClampScrollX(double scrollX) {
  scrollX = std::min(scrollX, double(-camera.LimitLeft));
  return std::max(scrollX, double(PLAY_WIDTH - camera.LimitRight));
}

double ClampScrollY(double scrollY) {
  scrollY = std::min(scrollY, double(-camera.LimitTop));
  return std::max(scrollY, double(PLAY_HEIGHT - camera.LimitBottom));
}

// Pointer at x 640 with the mech at 1000: 320 - 1000 - 160 = -840, so the mech shows at screen x
// 160 and more of the view lies ahead. The halving is integer division.
double CameraTargetX(int pointerX, double playerX) {
  return ClampScrollX(PLAY_WIDTH / 2 - playerX - (pointerX - PLAY_WIDTH / 2) / 2);
}

double CameraTargetY(int pointerY, double playerY) {
  return ClampScrollY(PLAY_HEIGHT / 2 - playerY - (pointerY - PLAY_HEIGHT / 2) / 2);
}

void UpdateCamera(int pointerX, int pointerY, double playerX, double playerY,
                  double playerStartX, double playerStartY) {
  double oldX = camera.ScrollX, oldY = camera.ScrollY;
  double tx = CameraTargetX(pointerX, playerX);
  double ty = CameraTargetY(pointerY, playerY);
  // Following the mech's own motion first keeps it at the same screen spot. Y follows only while
  // it is off its target.
  camera.ScrollX = ClampScrollX(camera.ScrollX - (playerX - playerStartX));
  if (camera.ScrollY != ty) camera.ScrollY = ClampScrollY(camera.ScrollY - (playerY - playerStartY));
  camera.ScrollX = ApproachValue(camera.ScrollX, CAMERA_STEP, tx);
  camera.ScrollY = ApproachValue(camera.ScrollY, CAMERA_STEP, ty);
  // The deltas are taken against the scroll at the start of the frame, so the parallax layers get
  // the frame's whole motion, divided per layer, and the tile layer gets it undivided.
  double dx = camera.ScrollX - oldX, dy = camera.ScrollY - oldY;
  camera.FarBackdropX += dx / Divisor(stageDisplay.MapbDivisor);
  camera.FarBackdropY += dy / Divisor(stageDisplay.MapbDivisor);
  camera.NearBackdropX += dx / Divisor(stageDisplay.Mapb2Divisor);
  camera.NearBackdropY += dy / Divisor(stageDisplay.Mapb2Divisor);
  camera.SmokeX += dx / Divisor(stageDisplay.SmokeDivisor);
  camera.SmokeY += dy / Divisor(stageDisplay.SmokeDivisor);
  camera.TileX += dx;
  camera.TileY += dy;
}

void PlaceCameraAtStart(int pointerX, int pointerY, double playerX, double playerY) {
  camera.ScrollX = CameraTargetX(pointerX, playerX);
  camera.ScrollY = CameraTargetY(pointerY, playerY);
  camera.FarBackdropX = camera.ScrollX / Divisor(stageDisplay.MapbDivisor);
  camera.FarBackdropY = camera.ScrollY / Divisor(stageDisplay.MapbDivisor);
  camera.NearBackdropX = camera.ScrollX / Divisor(stageDisplay.Mapb2Divisor);
  camera.NearBackdropY = camera.ScrollY / Divisor(stageDisplay.Mapb2Divisor);
  camera.SmokeX += camera.ScrollX / Divisor(stageDisplay.SmokeDivisor);
  camera.SmokeY += camera.ScrollY / Divisor(stageDisplay.SmokeDivisor);
  camera.TileX = camera.ScrollX;
  camera.TileY = camera.ScrollY;
}

// The top limit has no easing target or saved copy.
void SetCameraLimits(int left, int right, int top, int bottom) {
  camera.LimitLeft = camera.TargetLeft = camera.SavedLeft = left;
  camera.LimitRight = camera.TargetRight = camera.SavedRight = right;
  camera.LimitTop = top;
  camera.LimitBottom = camera.SavedBottom = bottom;
}

void EaseScrollLimits() {
  camera.LimitLeft = ApproachInt(camera.LimitLeft, LIMIT_EASE, camera.TargetLeft);
  camera.LimitRight = ApproachInt(camera.LimitRight, LIMIT_EASE, camera.TargetRight);
}

// The amplitude is not reset, so a new shake builds from what is left of the last one.
void StartShake(int16_t frames) {
  shake.ShakeActive = true;
  shake.ShakeFrames = 0;
  shake.ShakeDuration = frames;
}

// While a shake runs, the amplitude climbs by 2 per frame to 8. StartShake(3) gives offsets on
// three updates with amplitudes 2, 4 and 6; the fourth update ends the shake and zeroes the
// offsets. After that the amplitude decays by 1 a frame.
void UpdateShake() {
  if (!shake.ShakeActive) {
    if (shake.ShakeAmplitude > 0) --shake.ShakeAmplitude;
    return;
  }
  shake.ShakeAmplitude = int16_t(std::min<int>(shake.ShakeAmplitude + 2, SHAKE_MAX));
  shake.ShakeX = int(RandomSpread(shake.ShakeAmplitude)) / 2;
  shake.ShakeY = int(RandomSpread(shake.ShakeAmplitude)) / 2;
  ++shake.ShakeFrames;
  if (shake.ShakeFrames > shake.ShakeDuration) {
    shake.ShakeActive = false;
    shake.ShakeX = 0;
    shake.ShakeY = 0;
  }
}

void ResetShake() { shake = Shake{}; }

// Corners go through the playing layer's conversion, so the quad moves with the screen shake.
void DrawQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, int graphic, bool transparent) {
  platform::DrawImageQuad(WorldToScreenX(x1), WorldToScreenY(y1), WorldToScreenX(x2),
                          WorldToScreenY(y2), WorldToScreenX(x3), WorldToScreenY(y3),
                          WorldToScreenX(x4), WorldToScreenY(y4), graphic, transparent);
}
