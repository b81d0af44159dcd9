/*
 * Two per-frame handlers for flame parts that ride on their owner enemy, each first following the
 * owner's mirrored position and then applying the mount adjustment. The lift jet shows as frame -1
 * (no picture) until the owner climbs fast in the air. It then plays frames 0 and 1 once and loops
 * 2–3, and after the climb it runs on to 5 and hides again. The dash booster is always running and
 * shows itself by its alpha alone. Its Mark remembers last frame's dash, so the roar on stage 11
 * starts and stops only on a change.
 */
#include "parts/jet_flames.h"

#include <algorithm>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "media/sound.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"

namespace {

constexpr int16_t FLAME_BLEND_ADDITIVE = 1;
constexpr double FLAME_VISIBLE_MARGIN = 48;

// The lift jet burns while the body climbs faster than this.
constexpr double JET_CLIMB_SPEED = -1.6;
constexpr int JET_LOOP_FIRST = 2, JET_LOOP_LAST = 3;  // the steady flame
constexpr int JET_LAST_FRAME = 5;                    // the flame dying out

constexpr int DASH_FADE_IN = 32, DASH_FADE_OUT = 16;
constexpr int DASH_SMOKE_EVERY = 7;
constexpr int DASH_SMOKE_EFFECT = 20;
constexpr double DASH_SMOKE_SPEED = 1.0;
constexpr int DASH_FRAME_COUNT = 4;
constexpr int DASH_FRAME_EVERY = 3;
// Stage 11's dasher roars: an ignition, a loop through the dash and a cut-off.
constexpr int16_t DASH_ROAR_STAGE = 11;
constexpr int DASH_SOUND_START = 49, DASH_SOUND_LOOP = 50, DASH_SOUND_END = 51;
constexpr int DASHING_FLAG = 0;  // Mark: the owner was dashing last frame

void SetUpFlame(EnemyPart& part, int16_t alpha) {
  part.BlendMode = FLAME_BLEND_ADDITIVE;
  part.BlendAlpha = alpha;
  part.VisibleMargin = FLAME_VISIBLE_MARGIN;
  // SetUpFlame must run before the handlers overwrite Frame, since it reads the spawn frame as the
  // scale.
  part.ScalePercent = part.Frame;  // the spawn frame carries the flame's size
  part.State = PART_ACTIVE;
}

}  // namespace

void BodyJetFlame(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    SetUpFlame(part, 255);
    // Hidden from the start; the first climbing frame lifts it to 0, so the flame lights through
    // frames 0 and 1 before it loops.
    part.Frame = -1;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwnerMirrored(part);
  MountAdjust(0, part, false);
  // When the owner faces right, the mount angle is reflected about the half turn, so a jet set
  // pointing down-left points down-right.
  part.Angle = owner->Facing4 >= 2 ? NormalizeAngleReal(ANGLE_HALF - part.TargetAngle) : part.TargetAngle;
  if (owner->Airborne && owner->VelY < JET_CLIMB_SPEED) {
    if (++part.Frame > JET_LOOP_LAST) part.Frame = JET_LOOP_FIRST;
  } else if (part.Frame >= 0) {
    // Once lit, the flame runs on past the loop to frame 5 and then hides at -1. A flame at frame
    // 3 shows 4 and 5, then hides.
    if (++part.Frame > JET_LAST_FRAME) part.Frame = -1;
  }
}

void DashBoosterFlame(EnemyPart& part) {
  const bool roars = game.Stage == DASH_ROAR_STAGE;
  if (part.State == PART_SPAWNED) {
    SetUpFlame(part, 0);
    part.Frame = 0;
    part.Angle = 0;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr || part.State >= PART_DESTROYED) {
    // Without this the looping roar would keep playing after the booster is gone mid-dash.
    if (roars && part.Mark[DASHING_FLAG]) SetLoopingSound(DASH_SOUND_LOOP, false);
    part.Mark[DASHING_FLAG] = 0;
    return;
  }
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  part.Y -= owner->BodyOffsetY;  // at the owner's own level: MountAdjust adds the offset back
  MountAdjust(0, part, false);
  const bool dashing = owner->KnockedBack != 0;
  if (dashing) {
    // From 0 the alpha takes 8 frames to reach 255 (32 × 8 = 256, clamped), and fading out takes
    // 16 frames.
    part.BlendAlpha = int16_t(std::min(255, part.BlendAlpha + DASH_FADE_IN));
    if (part.FrameCounter % DASH_SMOKE_EVERY == 0) {
      const int angle = Random15() % ANGLE_STEPS;
      SpawnEffect(DASH_SMOKE_EFFECT, part.X, part.Y, angle, angle, DASH_SMOKE_SPEED, EFFECT_BAND_MIDDLE, 1.0);
    }
  } else {
    part.BlendAlpha = int16_t(std::max(0, part.BlendAlpha - DASH_FADE_OUT));
  }
  // The picture animates only while some alpha shows; a faded booster keeps its last frame.
  if (part.BlendAlpha > 0 && part.FrameCounter % DASH_FRAME_EVERY == 0) {
    part.Frame = (part.Frame + 1) % DASH_FRAME_COUNT;
  }
  // This compares against last frame's dash and fires only on a change, so the start and end
  // sounds play once each.
  if (roars && dashing != (part.Mark[DASHING_FLAG] != 0)) {
    PlaySoundEffect(dashing ? DASH_SOUND_START : DASH_SOUND_END);
    SetLoopingSound(DASH_SOUND_LOOP, dashing);
  }
  part.Mark[DASHING_FLAG] = dashing;
}
