/*
 * Ends each frame: it plays the frame's queued sounds, stretches the off-screen canvas onto the
 * window when high resolution or an aspect mode is on, saves a requested screenshot, counts frames
 * per second, pumps window messages, presents, and waits out the frame period. All steps share the
 * frame record. PrepareCanvas, run last in EndFrame, points drawing at the canvas again, so the
 * next frame draws into it and the following EndFrame scales it.
 */
#include "media/frame.h"

#include <cstdio>
#include <cstdlib>

#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "media/sound.h"
#include "platform/platform.h"

FrameState frame;

namespace {

constexpr int SCREENSHOT_SEARCH_LIMIT = 10000;

int DisplayWidth() { return settings.highResolution ? 1024 : 640; }
int DisplayHeight() { return settings.highResolution ? 768 : 480; }

}  // namespace

// Pulls x toward the horizontal centre. On a 640 display, mode 1 maps 0 to 53 and 640 to 587,
// because -320/6 truncates to -53. Mode 2 maps them to 80 and 560.
int AspectX(int x) {
  int half = settings.highResolution ? 512 : 320;
  switch (settings.aspectMode) {
    case 1: return x + (half - x) / 6;
    case 2: return x + (half - x) / 4;
    default: return x;
  }
}

void CreateCanvas() {
  ReleaseCanvas();
  frame.canvas = platform::CreateCanvas(CANVAS_WIDTH, CANVAS_HEIGHT);
}

void ReleaseCanvas() {
  platform::SetDrawTarget(0);
  platform::FreeImage(frame.canvas);
  frame.canvas = 0;
  frame.canvasActive = false;
}

void PrepareCanvas() {
  if (settings.highResolution || settings.aspectMode != 0) {
    platform::SetDrawTarget(frame.canvas);
    platform::FillTarget(platform::Rgb(0, 0, 0));
    // With no canvas (handle 0), drawing stays on the screen and EndFrame takes its unscaled
    // branch.
    frame.canvasActive = frame.canvas != 0;
  } else if (frame.canvasActive) {
    platform::SetDrawTarget(0);
    frame.canvasActive = false;
  }
}

std::string ScreenshotName(int32_t counter) {
  char name[48];
  std::snprintf(name, sizeof name, "ScreenShots/SS%04d.bmp", counter);
  return name;
}

int32_t NextFreeScreenshot(int32_t counter) {
  // Tries at most 10000 numbers and stops if the counter turns negative. When all are taken, it
  // returns one past the last number tried, e.g. 10005 from 5.
  for (int i = 0; i < SCREENSHOT_SEARCH_LIMIT && counter >= 0; ++i, ++counter) {
    if (!platform::FileExists(ScreenshotName(counter).c_str())) return counter;
  }
  return counter;
}

void TakeScreenshotIfRequested(bool pictureOnCanvas) {
  if (frame.bindingCapture) return;
  if (ActionHold(PAD_SCREENSHOT) != 1 || frame.screenshotCounter < 0) return;
  // Earlier shots are never overwritten, even when the counter file was lost.
  int32_t number = NextFreeScreenshot(frame.screenshotCounter);
  frame.screenshotCounter = number + 1;
  platform::MakeDirectory("ScreenShots");
  // The 640x480 picture itself, whatever size the window shows it at.
  platform::SaveTargetBmp(pictureOnCanvas ? frame.canvas : 0, ScreenshotName(number).c_str());
}

bool EndFrame(bool withSounds) {
  if (withSounds) DispatchSoundRequests();
  if (game.displayRestart == 1) return false;
  bool pictureOnCanvas = frame.canvasActive;
  if (frame.canvasActive) {
    platform::SetDrawTarget(0);
    frame.canvasActive = false;
    platform::ResetDrawArea();
    platform::SetBlend(platform::BLEND_NONE, 255);
    platform::SetSmoothScaling(true);
    platform::DrawImageStretched(AspectX(0), 0, AspectX(DisplayWidth()), DisplayHeight(), frame.canvas,
                                 true);
    platform::SetSmoothScaling(false);
    platform::SetPicturePlacement(AspectX(0), 0, AspectX(DisplayWidth()), DisplayHeight());
  } else {
    platform::SetPicturePlacement(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
  }
  TakeScreenshotIfRequested(pictureOnCanvas);

  frame.framesThisSecond++;
  uint32_t now = platform::NowMs();
  // Casting the unsigned difference to signed keeps it small across the clock's wraparound. More
  // than a second after the last reset, fps takes the frames counted since then.
  if (std::abs(int32_t(now - frame.lastFpsTime)) > 1000) {
    frame.lastFpsTime = now;
    frame.fps = frame.framesThisSecond;
    frame.framesThisSecond = 0;
  }

  bool result = platform::PumpMessages();
  platform::Present();
  frame.canvasActive = false;

  // Hold the frame: never earlier than one period after the previous frame's end.
  platform::WaitUntilMs(frame.lastFrameTime + uint32_t(frame.framePeriodMs));
  // Read after the wait, so a frame that ran late moves the next deadline on instead of being made
  // up by a shorter frame.
  frame.lastFrameTime = platform::NowMs();

  PrepareCanvas();
  return result;
}
