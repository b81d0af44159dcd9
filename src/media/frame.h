// The end of every frame: sounds, scaling of the picture, screenshots, frame counting, the
// window's messages, the present, and the wait that holds the game to 17 ms frames.
#pragma once

#include <cstdint>
#include <string>

constexpr int FRAME_PERIOD_MS = 17;
constexpr int CANVAS_WIDTH = 640;
constexpr int CANVAS_HEIGHT = 480;

struct FrameState {
  int canvas = 0;             // the 640x480 off-screen picture of this display build
  bool canvasActive = false;  // the game is drawing into the canvas this frame
  int16_t framePeriodMs = FRAME_PERIOD_MS;
  uint32_t lastFrameTime = 0;
  int32_t framesThisSecond = 0;
  uint32_t lastFpsTime = 0;
  int32_t fps = 0;
  int32_t screenshotCounter = 0;  // next screenshot number; negative disables screenshots
  bool bindingCapture = false;    // a binding page is open: SCREEN SHOT is a key being bound
};

extern FrameState frame;

bool EndFrame(bool withSounds);
void PrepareCanvas();
int AspectX(int x);
void TakeScreenshotIfRequested(bool pictureOnCanvas);
// "ScreenShots/SS%04d.bmp" of a counter value.
std::string ScreenshotName(int32_t counter);
// The first free screenshot number from `counter` on (an existing file is never overwritten).
int32_t NextFreeScreenshot(int32_t counter);
void CreateCanvas();
void ReleaseCanvas();

// The fields of the records above, in the order the replays' digests list them.
// The clock readings and the frame rate count (lastFrameTime, framesThisSecond,
// lastFpsTime, fps) are left out: they come from the clock, which gameplay never reads.
// The canvas handle is fixed for a display build.
template <typename V>
void VisitFields(V& v, const FrameState& f) {
  v("canvasActive", f.canvasActive);
  v("framePeriodMs", f.framePeriodMs);
  v("screenshotCounter", f.screenshotCounter);
  v("bindingCapture", f.bindingCapture);
}
