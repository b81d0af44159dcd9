// Drawing one enemy bullet: its own picture, the trail or beam band to its far end with the
// glow there, and the muzzle flash at the point it was fired from for its first frames.
#include <algorithm>
#include <cstdlib>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_update.h"
#include "core/camera.h"
#include "platform/platform.h"
#include "stage/stage_sprites.h"

namespace {

constexpr int32_t CLEAR_BLACKOUT = 160;  // the cleared stage's screen is black from here
constexpr int FIRST_GLOW_FRAME = 8;
constexpr int GLOW_FRAMES = 4;
constexpr int MUZZLE_FRAMES = 4;
constexpr double TRAIL_SCALE_WIDTH = 24.0;  // a trail this wide shows its glow at full size

int Sprite(int type, int frame) {
  if (type < 0 || type >= BULLET_SPRITE_ROWS || frame < 0 || frame >= BULLET_ROW_FRAMES) return 0;
  return BulletSprites[type][frame];
}

void DrawAt(double x, double y, double scale, int angle, int handle) {
  if (handle == 0) return;
  platform::DrawImageRotated(WorldToScreenX(x), WorldToScreenY(y), scale, AngleToRadians(angle), handle, true);
}

int Level(int alpha) { return std::min(std::abs(alpha), 255); }

}  // namespace

void DrawBullet(const EnemyBullet& b) {
  if (game.clearCounter > CLEAR_BLACKOUT || b.State < BULLET_ACTIVE) return;
  if (IsOffScreen(b.X, b.Y, b.DrawMargin)) return;
  bool blended = false;
  if (b.BlendMode == 1 || b.BlendMode == 2) {
    platform::SetBlend(b.BlendMode == 1 ? platform::BLEND_ADD : platform::BLEND_ALPHA, Level(b.BlendAlpha));
    blended = true;
  }
  double scale = b.ScalePercent / 100.0;
  if (b.AnimFrame >= 0 && b.BlendAlpha > 0) DrawAt(b.X, b.Y, scale, b.DrawAngle, Sprite(b.Type, b.AnimFrame));

  if (b.TrailX > NO_TRAIL) {
    const double w = b.TrailWidth;
    const int band = std::min(2 * std::abs(int(b.BlendAlpha)) - 254, 255);
    if (b.TrailTexture >= 0 && b.TrailTexture < TRAIL_TEXTURE_COUNT && band > 0) {
      platform::SetBlend(platform::BLEND_ADD, band);
      const int left = b.DrawAngle + ANGLE_QUARTER, right = b.DrawAngle - ANGLE_QUARTER;
      DrawQuad(RotateOffsetX(b.TrailX, w, 0, left), RotateOffsetY(b.TrailY, w, 0, left),
               RotateOffsetX(b.OriginX, w, 0, left), RotateOffsetY(b.OriginY, w, 0, left),
               RotateOffsetX(b.OriginX, w, 0, right), RotateOffsetY(b.OriginY, w, 0, right),
               RotateOffsetX(b.TrailX, w, 0, right), RotateOffsetY(b.TrailY, w, 0, right),
               TrailTextures[b.TrailTexture], true);
      // The glow at the far end is added onto the band.
      platform::SetBlend(platform::BLEND_ADD, Level(b.BlendAlpha));
      blended = true;
    }
    scale = w / TRAIL_SCALE_WIDTH;
    if (b.AnimFrame >= 0) {
      const int glow = FIRST_GLOW_FRAME + (game.stageFrames / 2) % GLOW_FRAMES;
      DrawAt(b.TrailX, b.TrailY, scale, b.DrawAngle, Sprite(b.Type, glow));
    }
  }
  if (b.Age >= 0 && b.Age < MUZZLE_FRAMES) DrawAt(b.OriginX, b.OriginY, scale, b.OriginAngle, Sprite(b.Type, b.Age));
  if (blended) platform::SetBlend(platform::BLEND_NONE, 255);
}
