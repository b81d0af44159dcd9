/*
 * Draws a hazard band chosen by world.scrollAxis. When the axis is ANGLE_DOWN, a red box fills
 * from the hazard's screen row to the bottom, with animated edge sprites on the open side and one
 * large sprite on the line. Otherwise the same picture is turned a quarter turn and fills from the
 * left edge to the hazard's column. A negative hazard coordinate hides it. DrawShakeBars blacks
 * out the edge strips that the shake offset uncovers.
 */
#include "core/hazard_overlay.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "stage/stage_sprites.h"

namespace {

// Three copies, at d, d + 320 and d + 640, cover the edge.
constexpr int EDGE_SPACING = 320;
constexpr int EDGE_PERIOD = 160;
// The edge strip sits 96 pixels off the hazard line, on its open side: above the floor band and to
// the right of the wall band.
constexpr int EDGE_DEPTH = 96;
constexpr int EDGE_FRAMES = 5;
constexpr int SCREEN_HEIGHT = 480;

const uint32_t HAZARD_RED = platform::Rgb(170, 70, 70);

// A type outside the table gives handle 0 instead of an out-of-range index.
int HazardSprite(int frame) {
  int type = world.hazardType;
  if (type < 0 || type >= ENEMY_SPRITE_ROWS) return 0;
  return EnemySprites[type][frame];
}

// Frames 1 to 5, each held for 4 stage frames, repeating every 20; frame 0 is kept for the large
// sprite.
int EdgeFrame() { return 1 + (game.stageFrames / 4) % EDGE_FRAMES; }

// Never negative: Mod(-3, 160) is 157.
int Mod(int a, int n) { return ((a % n) + n) % n; }

void DrawFloorHazard() {
  int hy = WorldToScreenY(world.hazardY);
  if (hy < PLAY_HEIGHT) platform::DrawBox(0, hy, PLAY_WIDTH, PLAY_HEIGHT, HAZARD_RED, true);
  if (-128 < hy - EDGE_DEPTH && hy - EDGE_DEPTH < 528) {
    // Example: ScrollX 50 or 210 both give d = -110, so the strip's phase repeats every 160 pixels
    // of scroll.
    int d = -Mod(int(-camera.ScrollX), EDGE_PERIOD);
    for (int i = 0; i < 3; ++i) {
      platform::DrawImage(d + EDGE_SPACING * i, hy - EDGE_DEPTH, HazardSprite(EdgeFrame()), true);
    }
  }
  if (-world.hazardHalfSize < hy && hy < world.hazardHalfSize + PLAY_HEIGHT) {
    platform::DrawImageRotated(WorldToScreenX(PLAY_WIDTH / 2 - camera.ScrollX), hy, 1.0, 0,
                               HazardSprite(0), true);
  }
}

void DrawWallHazard() {
  int hx = WorldToScreenX(world.hazardX);
  if (hx > 0) platform::DrawBox(0, 0, hx, PLAY_HEIGHT, HAZARD_RED, true);
  double quarter = AngleToRadians(ANGLE_QUARTER);
  if (-128 < hx + EDGE_DEPTH && hx + EDGE_DEPTH < 768) {
    int d = -Mod(int(-camera.ScrollY), EDGE_PERIOD);
    for (int i = 0; i < 3; ++i) {
      platform::DrawImageRotated(hx + EDGE_DEPTH, d + EDGE_SPACING * i, 1.0, quarter,
                                 HazardSprite(EdgeFrame()), true);
    }
  }
  if (-world.hazardHalfSize < hx && hx < world.hazardHalfSize + PLAY_WIDTH) {
    platform::DrawImageRotated(hx, WorldToScreenY(PLAY_HEIGHT / 2 - camera.ScrollY), 1.0, quarter,
                               HazardSprite(0), true);
  }
}

}  // namespace

void DrawHazardOverlay() {
  if (world.scrollAxis == ANGLE_DOWN) {
    if (world.hazardY >= 0) DrawFloorHazard();
  } else if (world.hazardX >= 0) {
    DrawWallHazard();
  }
}

void DrawShakeBars() {
  const uint32_t black = platform::Rgb(0, 0, 0);
  int sx = shake.ShakeX, sy = shake.ShakeY;
  if (sx > 0) platform::DrawBox(0, 0, sx, SCREEN_HEIGHT, black, true);
  // DrawBox takes two corners. With sx = -6 the bar runs from PLAY_WIDTH - 6 to PLAY_WIDTH.
  if (sx < 0) platform::DrawBox(PLAY_WIDTH + sx, 0, PLAY_WIDTH, SCREEN_HEIGHT, black, true);
  if (sy > 0) platform::DrawBox(0, 0, PLAY_WIDTH, sy, black, true);
  if (sy < 0) platform::DrawBox(0, PLAY_HEIGHT + sy, PLAY_WIDTH, PLAY_HEIGHT, black, true);
}
