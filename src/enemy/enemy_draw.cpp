// An enemy drawn with its parts: the parts behind the body, the body, the parts in front.
// A part's draw flags say whether it shows while the enemy turns and on which side it is
// the far one (dimmed) when the enemy faces left or right.
#include <algorithm>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"
#include "parts/part_update.h"
#include "platform/platform.h"
#include "stage/stage_sprites.h"

namespace {

// DrawEnemy draws nothing once game.clearCounter passes this.
constexpr int CLEAR_FADE_FRAMES = 160;  // nothing of the field is drawn once the clear has faded out
// Far passes use this and near passes use NEAR_BRIGHTNESS; a BrightnessOverride of 0 or more
// replaces either.
constexpr int FAR_BRIGHTNESS = 192;
constexpr int NEAR_BRIGHTNESS = 255;

enum DrawFlag { SHOWN_WHILE_TURNING = 0, FAR_WHEN_FACING_LEFT = 1, FAR_WHEN_FACING_RIGHT = 2 };

// A part with neither side flag ignores facing: from list A it is drawn behind the body, and from
// list B in front of it.
bool HasSideFlag(const EnemyPart& p) { return p.DrawFlags[FAR_WHEN_FACING_LEFT] || p.DrawFlags[FAR_WHEN_FACING_RIGHT]; }

enum class Side { FAR, NEAR };

template <typename Pick>
void DrawPartsOf(const Enemy& e, const int16_t* list, int count, int size, Side side, Pick pick) {
  // While turning (Facing4 is 1 or 2), only parts flagged SHOWN_WHILE_TURNING are drawn, and every
  // side-flagged part fails its picker because neither left nor right holds.
  const bool turning = e.Facing4 != 0 && e.Facing4 != 3;
  for (int i = 0; i < std::min(count, size); ++i) {
    if (list[i] < 0 || list[i] >= PART_POOL_SIZE) continue;
    EnemyPart& part = PartPool[list[i]];
    if (turning && !part.DrawFlags[SHOWN_WHILE_TURNING]) continue;
    if (!pick(part)) continue;
    const int base = side == Side::FAR ? FAR_BRIGHTNESS : NEAR_BRIGHTNESS;
    // The brightness stays written on the part after DrawPart returns.
    part.Brightness = part.BrightnessOverride >= 0 ? part.BrightnessOverride : base;
    DrawPart(e, part);
  }
}

void SetBlendOf(int mode, int alpha) {
  switch (mode) {
    case 1: platform::SetBlend(platform::BLEND_ADD, std::clamp(alpha, 0, 255)); break;
    case 2: platform::SetBlend(platform::BLEND_ALPHA, std::clamp(alpha, 0, 255)); break;
    default: platform::SetBlend(platform::BLEND_NONE, 255); break;
  }
}

// A positive Flash draws the picture a second time, additively, with Flash as alpha. Brightness
// and blend are then reset so that later drawing is not tinted.
void DrawBody(const Enemy& e, double scale) {
  const double y = e.Y + e.BodyOffsetY;
  const int layer = std::max<int>(1, e.Layer);
  if (e.Frame < 0 || e.Frame >= SPRITE_ROW_FRAMES || e.Type < 0 || e.Type >= ENEMY_SPRITE_ROWS) return;
  if (IsOffScreen(e.X, y, e.Radius, layer)) return;
  const int handle = EnemySprites[e.Type][e.Frame];
  const double sx = WorldToScreenX(e.X, layer), sy = WorldToScreenY(y, layer);
  SetBlendOf(e.BlendMode, e.BlendAlpha);
  platform::SetBrightness(e.Brightness, e.Brightness, e.Brightness);
  platform::DrawImageRotated(sx, sy, scale, AngleToRadians(e.Angle), handle, true);
  if (e.Flash > 0) {
    platform::SetBlend(platform::BLEND_ADD, e.Flash);
    platform::DrawImageRotated(sx, sy, scale, AngleToRadians(e.Angle), handle, true);
  }
  platform::SetBrightness(255, 255, 255);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

}  // namespace

// Flash falls by 16 on each call that gets past the early returns: 40, then 24, 8 and 0. The
// passes run in this order: list B far (PartsBehind only), list A far, the body, list B near, list
// A near (PartsBehind only).
void DrawEnemy(Enemy& e) {
  if (game.clearCounter > CLEAR_FADE_FRAMES || e.State < ENEMY_ACTIVE) return;
  const double scale = e.ScalePercent / 100;
  if (scale <= 0) return;
  // The hit flash fades as it is drawn.
  if (e.Flash > 0) e.Flash = int16_t(std::max(0, e.Flash - 16));
  const int countA = e.PartCountA, countB = e.PartCountB;
  const bool left = e.Facing4 == 0, right = e.Facing4 == 3;

  // With PartsBehind and facing right, list B parts that are far on that side go behind
  // everything. In the last pass, list A parts that are far when facing left go in front of
  // everything.
  if (e.PartsBehind) {
    DrawPartsOf(e, e.PartListB, countB, PART_LIST_B_SIZE, Side::FAR,
                [&](const EnemyPart& p) { return HasSideFlag(p) && right && p.DrawFlags[FAR_WHEN_FACING_RIGHT]; });
  }
  DrawPartsOf(e, e.PartListA, countA, PART_LIST_A_SIZE, Side::FAR, [&](const EnemyPart& p) {
    return !HasSideFlag(p) || (left && p.DrawFlags[FAR_WHEN_FACING_LEFT]);
  });
  DrawBody(e, scale);
  // When facing left, list B parts flagged FAR_WHEN_FACING_RIGHT are drawn in front. When facing
  // right, side-flagged parts appear only in the PartsBehind passes.
  DrawPartsOf(e, e.PartListB, countB, PART_LIST_B_SIZE, Side::NEAR, [&](const EnemyPart& p) {
    return !HasSideFlag(p) || (left && p.DrawFlags[FAR_WHEN_FACING_RIGHT]);
  });
  if (e.PartsBehind) {
    DrawPartsOf(e, e.PartListA, countA, PART_LIST_A_SIZE, Side::NEAR,
                [&](const EnemyPart& p) { return HasSideFlag(p) && right && p.DrawFlags[FAR_WHEN_FACING_LEFT]; });
  }
}
