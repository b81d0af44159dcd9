// The scenes between stages (a still picture, a translucent window and a script typed out
// line by line), the closing scene after the last stage, and the logo before the title.
#include <algorithm>
#include <cstdio>

#include "base/game_state.h"
#include "base/input.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "presentation/demo_scenes.h"
#include "presentation/scene_text.h"

namespace {

// Three stages share each backdrop picture. BackdropOf takes the first entry whose stages include
// the one asked for.
struct SceneBackdrop {
  int16_t stages[3];
  const char* picture;
};

// A stage missing from this table, other than the closing one, has no scene: PlayDemo returns at
// once.
constexpr SceneBackdrop SCENE_BACKDROPS[] = {
    {{1, 6, 11}, "data/demo/demoback1.bmp"},
    {{13, 18, 22}, "data/demo/demoback13.bmp"},
    {{25, 27, 35}, "data/demo/demoback25.bmp"},
    {{37, 40, 42}, "data/demo/demoback37.bmp"},
};

// The closing scene shows animated noise instead of a backdrop, and its script depends on
// difficulty.
constexpr int16_t CLOSING_STAGE = 43;
constexpr int NOISE_FRAMES = 4;
// Six rows of four 160×80 noise tiles fill 640×480 exactly.
constexpr int NOISE_W = 160;
constexpr int NOISE_H = 80;
constexpr int WINDOW_ALPHA = 192;
constexpr int SCRIPT_X = 45;
// SHOT only speeds the text once more than 8 frames have passed and it has been released.
constexpr int ARM_AFTER_FRAMES = 8;
// A skip jumps the logo to this frame. The fade-out starts on the next frame.
constexpr int LOGO_SKIPPED_TO = 128;
const uint32_t WHITE = platform::Rgb(255, 255, 255);

// The scene being played. The script lives in a fixed table like every other pool.
struct Scene {
  int background = 0;
  // Only the closing scene fills `noise`; the other scenes use only `background`.
  int noise[NOISE_FRAMES] = {};
  bool closing = false;
  int window = 0;
  int lineCount = 0;
  char lines[SCENE_LINES_MAX][TEXT_LINE_BYTES] = {};
};

// There is one global scene: LoadScene overwrites it and FreeScene releases its pictures.
Scene scene;

const char* BackdropOf(int16_t stage) {
  for (const SceneBackdrop& b : SCENE_BACKDROPS) {
    for (int16_t s : b.stages) {
      if (s == stage) return b.picture;
    }
  }
  return nullptr;
}

// Centres the picture on (cx, cy): a 400×300 picture at (320, 240) is drawn from (120, 90).
// Nothing is drawn when the size query fails.
void DrawCentred(int handle, int cx, int cy) {
  int w = 0, h = 0;
  if (platform::ImageSize(handle, &w, &h)) platform::DrawImage(cx - w / 2, cy - h / 2, handle, true);
}

// Always presents one black frame, even when PlayDemo then plays nothing. The frame's result is
// ignored.
void ShowNowLoading() {
  platform::FillTarget(platform::Rgb(0, 0, 0));
  DrawText(233, 231, "NOW LOADING", 1);
  EndFrame(false);
}

// Stage 6 reads "data/demo/demo6.txt". The closing scene reads demo43_2 when Difficulty is 2 or
// more, and demo43_1 otherwise. ReadTextLines caps the line count at SCENE_LINES_MAX.
void LoadScene(int16_t stage) {
  scene.closing = stage == CLOSING_STAGE;
  if (scene.closing) {
    platform::LoadImageFrames("data/noise.bmp", NOISE_FRAMES, 2, 2, NOISE_W, NOISE_H, scene.noise);
  } else {
    scene.background = platform::LoadImage(BackdropOf(stage));
  }
  StopMusic();
  scene.window = platform::LoadImage("data/demo/window.bmp");
  char path[48];
  if (scene.closing) {
    std::snprintf(path, sizeof path, "data/demo/demo43_%d.txt", game.Difficulty >= 2 ? 2 : 1);
  } else {
    std::snprintf(path, sizeof path, "data/demo/demo%d.txt", stage);
  }
  scene.lineCount = ReadTextLines(path, scene.lines, SCENE_LINES_MAX);
}

// Handles are reset to 0 so the next scene starts from empty handles.
void FreeScene() {
  platform::FreeImage(scene.background);
  for (int& handle : scene.noise) {
    platform::FreeImage(handle);
    handle = 0;
  }
  platform::FreeImage(scene.window);
  scene.background = 0;
  scene.window = 0;
}

// `reveal` counts bytes across the script laid out line after line at TEXT_LINE_BYTES each.
// SceneVisibleLines turns that count into the rows to draw and how much of each to show.
void DrawSceneFrame(int32_t reveal) {
  platform::SetBlend(platform::BLEND_NONE, 255);
  if (scene.closing) {
    // The noise picture changes every 2 frames and cycles through 4: frames 0–1 show picture 0 and
    // frame 8 shows picture 0 again.
    int handle = scene.noise[(game.stageFrames / 2) % NOISE_FRAMES];
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 4; ++col) platform::DrawImage(col * NOISE_W, row * NOISE_H, handle, true);
    }
  } else {
    DrawCentred(scene.background, 320, 240);
  }
  platform::SetBlend(platform::BLEND_ALPHA, WINDOW_ALPHA);
  DrawCentred(scene.window, 320, 240);
  platform::SetBlend(platform::BLEND_NONE, 255);
  SceneLineView views[SCENE_LINES_MAX];
  int count = SceneVisibleLines(reveal, scene.lineCount, views);
  for (int i = 0; i < count; ++i) DrawTextLine(SCRIPT_X, views[i].y, scene.lines[views[i].line], views[i].bytes, WHITE);
}

bool LeaveForTitleHeld() { return BoundKeyCount(KEY_RESET) != 0 || KeyCount(KEY_ESCAPE) != 0; }

}  // namespace

bool PlayDemo(int16_t stage, bool beforeStage) {
  ShowNowLoading();
  // Only a before-stage scene for stages up to 42, or the after-stage scene for stage 43, is
  // played.
  if ((stage <= 42 && !beforeStage) || (stage == CLOSING_STAGE && beforeStage)) return true;
  if (stage != CLOSING_STAGE && BackdropOf(stage) == nullptr) return true;
  LoadScene(stage);

  // The loop runs until `reveal` passes the end of the text by one more line. That extra line is
  // the closing pause.
  const int32_t totalBytes = scene.lineCount * TEXT_LINE_BYTES;
  game.stageFrames = 0;
  hud.fadeLevel = 0;
  int32_t reveal = 0;
  // A SHOT already held when the scene opens does nothing until it has been let go.
  bool armed = false;
  bool frameOk = true;
  for (;;) {
    UpdateInput(true);
    DrawSceneFrame(reveal);
    frameOk = EndFrame(true);
    // This test comes after the frame is presented, so the full text is shown before the scene
    // ends.
    if (reveal > totalBytes + TEXT_LINE_BYTES) break;
    bool shotHeld = ActionHold(PAD_SHOT) >= 1;
    if (shotHeld && armed) {
      // Holding SHOT completes one line a frame, then runs out the closing pause.
      reveal = reveal < totalBytes ? reveal - reveal % TEXT_LINE_BYTES + TEXT_LINE_BYTES : reveal + 2;
    } else {
      if (game.stageFrames > ARM_AFTER_FRAMES && !shotHeld) armed = true;
      // One double-byte character every 2 frames.
      if (game.stageFrames % 2 == 0) reveal += 2;
    }
    // A fresh BLADE or JUMP press ends the scene and the game carries on.
    if (ActionHold(PAD_BLADE) == 1 || ActionHold(PAD_JUMP) == 1) break;
    if (LeaveForTitleHeld() || !frameOk) {
      game.leaveStage = 1;
      game.Stage = 0;
      break;
    }
    game.stageFrames = (game.stageFrames + 1) % STAGE_FRAMES_WRAP;
  }
  FreeScene();
  // The screen that follows starts fully black.
  hud.fadeLevel = 255;
  return frameOk;
}

// Fade-in covers frames 0–31: the cover is 255 at frame 0, 128 at frame 16 and 8 at frame 31. The
// logo then stays clear until frame 128 and fades out after that.
bool ShowLogo() {
  game.stageFrames = 0;
  hud.fadeLevel = 0;
  int logo = platform::LoadImage("data/demo/logo.bmp");
  bool frameOk = true;
  for (;;) {
    // The pointer is pinned to the screen centre every frame.
    platform::SetMousePosition(320, 240);
    UpdateInput(true);
    bool skip = KeyCount(KEY_ESCAPE) == 1 || KeyCount(KEY_RETURN) == 1 || ActionHold(PAD_SHOT) == 1 ||
                ActionHold(PAD_BLADE) == 1;
    if (game.stageFrames < LOGO_SKIPPED_TO && skip) game.stageFrames = LOGO_SKIPPED_TO;
    int cover = 0;
    if (game.stageFrames < 32) cover = std::min((32 - game.stageFrames) * 8, 255);
    if (game.stageFrames > LOGO_SKIPPED_TO) {
      // The cover is 8 at frame 129 and reaches 256 at frame 160. That frame is not drawn, because
      // the loop ends first.
      cover = game.stageFrames * 8 - 1024;
      // Faded out completely: the title follows.
      if (cover >= 255) break;
    }
    platform::SetBlend(platform::BLEND_NONE, 255);
    DrawCentred(logo, 320, 240);
    platform::SetBlend(platform::BLEND_ALPHA, cover);
    platform::DrawBox(0, 0, 640, 480, platform::Rgb(0, 0, 0), true);
    platform::SetBlend(platform::BLEND_NONE, 255);
    frameOk = EndFrame(true);
    if (!frameOk) break;
    ++game.stageFrames;
  }
  platform::FreeImage(logo);
  hud.fadeLevel = 255;
  return frameOk;
}
