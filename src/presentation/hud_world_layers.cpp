// What the overlay draws inside the playing field: the black bars a shaking screen leaves
// at its edges, and the red band of a pursuing hazard.
#include <cmath>

#include "core/angles.h"
#include "core/camera.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "shell/game_state.h"
#include "stage/stage_sprites.h"

namespace {

constexpr int16_t VERTICAL_SCROLL = 256;  // scrollAxis of the stages that climb
constexpr int EDGE_OFFSET = 96;
constexpr int EDGE_TILE = 320;
constexpr int EDGE_TILES = 3;
constexpr int EDGE_PERIOD = 160;
constexpr int EDGE_FRAMES = 5;
const uint32_t HAZARD_COLOUR = platform::Rgb(170, 70, 70);

// The sideways shift that makes the edge sprites move with the view.
int EdgeShift(double scroll) { return -(int(std::trunc(-scroll)) % EDGE_PERIOD); }

void DrawSprite(double x, double y, int handle, int16_t angle) {
  platform::DrawImageRotated(x, y, 1.0, AngleToRadians(angle), handle, true);
}

}  // namespace

void DrawShakeBars() {
  int sx = shake.ShakeX;
  int sy = shake.ShakeY;
  const uint32_t black = platform::Rgb(0, 0, 0);
  if (sx > 0) platform::DrawBox(0, 0, sx, 480, black, true);
  if (sx < 0) platform::DrawBox(640 + sx, 0, 640, 480, black, true);
  if (sy > 0) platform::DrawBox(0, 0, 640, sy, black, true);
  if (sy < 0) platform::DrawBox(0, 400 + sy, 640, 400, black, true);
}

void DrawHazardOverlay() {
  bool vertical = world.scrollAxis == VERTICAL_SCROLL;
  // A hazard that has not been placed yet (negative position) is not drawn at all.
  if ((vertical ? world.hazardY : world.hazardX) < 0) return;
  const int* sprites = world.hazardType >= 0 && world.hazardType < ENEMY_SPRITE_ROWS ? EnemySprites[world.hazardType]
                                                                                      : nullptr;
  int edge = sprites != nullptr ? sprites[1 + (game.stageFrames / 4) % EDGE_FRAMES] : 0;
  int body = sprites != nullptr ? sprites[0] : 0;
  int half = world.hazardHalfSize;
  platform::SetBlend(platform::BLEND_NONE, 255);
  if (vertical) {
    int hy = WorldToScreenY(world.hazardY);
    if (hy < 400) platform::DrawBox(0, hy, 640, 400, HAZARD_COLOUR, true);
    if (hy - EDGE_OFFSET > -128 && hy - EDGE_OFFSET < 528) {
      int d = EdgeShift(camera.ScrollX);
      for (int i = 0; i < EDGE_TILES; ++i) DrawSprite(d + EDGE_TILE * i, hy - EDGE_OFFSET, edge, 0);
    }
    if (hy > -half && hy < half + 400) DrawSprite(WorldToScreenX(320 - camera.ScrollX), hy, body, 0);
  } else {
    int hx = WorldToScreenX(world.hazardX);
    if (hx > 0) platform::DrawBox(0, 0, hx, 400, HAZARD_COLOUR, true);
    if (hx + EDGE_OFFSET > -128 && hx + EDGE_OFFSET < 768) {
      int d = EdgeShift(camera.ScrollY);
      for (int i = 0; i < EDGE_TILES; ++i) DrawSprite(hx + EDGE_OFFSET, d + EDGE_TILE * i, edge, 256);
    }
    if (hx > -half && hx < half + 640) DrawSprite(hx, WorldToScreenY(200 - camera.ScrollY), body, 256);
  }
}
