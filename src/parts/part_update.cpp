/*
 * Runs one frame of an enemy part, tests the mech's flying shots against it and draws it.
 * UpdatePart stores the previous position and runs the part's behaviour. It then advances the
 * part's timers and copies draw flags from its parent. ShotsAgainstPart runs only while the owner
 * is at full scale, and ApplyPartDeathRules runs last. Beams are clipped at the first hit circle
 * they reach. Point shots damage the part through their first overlapping point and may offer the
 * part as a homing target. DrawPart is called in the owning enemy's draw pass and adds an additive
 * flash copy over the sprite.
 */
#include "parts/part_update.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/part_dispatch.h"
#include "parts/part_pool.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "stage/stage_sprites.h"

namespace {

// Counters wrap by modulo, so they stay in 0..268435454.
constexpr int COUNTER_WRAP = 268435455;
constexpr int CLEAR_FADE_FRAMES = 160;
constexpr int16_t SHIELDED = -1;

// Missiles are the only shots checked against parts with HitClass below 1, and for those parts
// they only get a homing offer.
bool SeeksTarget(const PlayerShot& shot) { return shot.Type == SHOT_MISSILE; }

// The first hit circle the beam reaches cuts it there, unless the part dies of it.
void BeamAgainstPart(EnemyPart& part, PlayerShot& shot) {
  double endX = shot.BeamEndX, endY = shot.BeamEndY;
  bool hit = false;
  // The loop stops at the first unused circle (radius below 1) or at the first hit, so the clip
  // lands on the earliest listed circle the beam reaches.
  for (int i = 0; i < PART_HIT_CIRCLES && part.HitRadius[i] >= 1 && !hit; ++i) {
    hit = ClipSegmentToCircle(&endX, &endY, shot.X, shot.Y, PartCircleX(part, i), PartCircleY(part, i),
                              part.HitRadius[i] + shot.Points[0].Radius);
  }
  if (!hit) return;
  const int hpBefore = part.Hp;
  if (shot.HitsEnemies) DamagePart(part, shot.Damage);
  // The cut is kept while the part is invulnerable (negative Hp) or outlives the damage. With Hp
  // 10 and Damage 12 the beam keeps its full length and passes on.
  if (hpBefore < 0 || shot.Damage < hpBefore) {
    shot.BeamEndX = endX;
    shot.BeamEndY = endY;
    shot.BeamLength = std::hypot(endX - shot.X, endY - shot.Y);
  }
}

void PointsAgainstPart(EnemyPart& part, int slot) {
  PlayerShot& shot = playerShots[slot];
  if (!shot.HitsEnemies) return;
  Enemy* owner = PartOwner(part);
  // first equal to SHOT_POINTS means no point has hit yet.
  int first = SHOT_POINTS, hitCircle = -1;
  const int hpBefore = part.Hp;
  for (int k = 0; k < SHOT_POINTS && shot.Points[k].Radius != 0; ++k) {
    const double px = ShotPointX(shot, k), py = ShotPointY(shot, k);
    if (part.HitClass >= 1 && first == SHOT_POINTS) {
      for (int i = 0; i < PART_HIT_CIRCLES && part.HitRadius[i] >= 1; ++i) {
        if (CirclesOverlap(px, py, shot.Points[k].Radius, PartCircleX(part, i), PartCircleY(part, i),
                           part.HitRadius[i])) {
          first = k;
          hitCircle = i;
          break;
        }
      }
    }
    // A part with HitClass below 1 is judged by its owner's Hp, and by 0 when it has no owner.
    const int targetHp = part.HitClass < 1 ? (owner != nullptr ? owner->Hp : 0) : part.Hp;
    if (targetHp > 0 && WantsHomingOffer(slot, part.X, part.Y) && !IsOffScreen(part.X, part.Y, part.VisibleMargin) &&
        !LineBlocked(shot.X, shot.Y, part.X, part.Y)) {
      OfferHomingTarget(slot, part.X, part.Y);
    }
    // A single-hit shot stops at its first hitting point. Other shots keep scanning, which lets
    // later points still make homing offers.
    if (first < SHOT_POINTS && shot.SingleHit) break;
  }
  if (part.HitClass < 1 || first == SHOT_POINTS) return;

  const int damage = int(shot.Damage * shot.Points[first].Factor);
  const bool invulnerable = hpBefore < 0;
  const double px = ShotPointX(shot, first), py = ShotPointY(shot, first);
  if (shot.SingleHit) {
    // A piercing shot that destroys the part passes on with no impact. Against a negative-Hp part
    // the shot gets the hit marker but its State is left as it is.
    const bool destroyedIt = !invulnerable && damage >= hpBefore;
    if (!(shot.Piercing && destroyedIt)) {
      if (!invulnerable) shot.State = SHOT_ENDING;
      shot.HitMarker = SHOT_HIT;
      if (shot.Piercing) {
        shot.X = px;
        shot.Y = py;
      }
      if (owner != nullptr) owner->ShotAbsorbed = int16_t(slot);
      SpawnImpact(invulnerable ? EFFECT_HIT_SHIELDED : EFFECT_HIT_VULNERABLE, shot.X, shot.Y, shot.DrawAngle);
    }
  } else if (shot.ContactSpark) {
    const double cx0 = PartCircleX(part, hitCircle), cy0 = PartCircleY(part, hitCircle);
    const double rp = shot.Points[first].Radius, rh = part.HitRadius[hitCircle];
    // The spark sits where the two circles touch, along the line between their centres. For
    // example, rp 4, rh 12, px 0 and cx0 32 give cx 8.
    const double cx = px + (cx0 - px) * rp / (rp + rh), cy = py + (cy0 - py) * rp / (rp + rh);
    if (invulnerable) {
      SpawnImpact(EFFECT_HIT_SHIELDED, cx, cy, shot.DrawAngle);
    } else {
      PlaySoundEffect(SE_BLADE_HIT);
      SpawnImpact(EFFECT_HIT_VULNERABLE, cx, cy, AngleTo(cx, cy, HitCircleX(0), HitCircleY(0)));
    }
    // A pushing part met by the blade from the front throws the mech back.
    const bool bladeMeetsFront = (shot.Type == SHOT_BLADE_RIGHT && owner != nullptr && owner->Facing4 == 0) ||
                                 (shot.Type == SHOT_BLADE_LEFT && owner != nullptr && owner->Facing4 == 3);
    if (part.HitClass == 2 && owner != nullptr && bladeMeetsFront) {
      owner->ShotAbsorbed = int16_t(slot);
      // The push uses the part's movement this frame, which is why UpdatePart stores PrevX and
      // PrevY before the behaviour runs.
      ExchangeContactPush(*owner, part.X - part.PrevX, part.Y - part.PrevY, 0);
    }
  } else if (part.HitClass == 2 && owner != nullptr) {
    owner->ShotAbsorbed = int16_t(slot);
  }
  DamagePart(part, damage);
}

}  // namespace

void ShotsAgainstPart(EnemyPart& part) {
  for (int slot = 0; slot < PLAYER_SHOT_SLOTS; ++slot) {
    PlayerShot& shot = playerShots[slot];
    if (shot.State != SHOT_FLYING) continue;
    if (part.HitClass < 1 && !SeeksTarget(shot)) continue;
    if (shot.Beam) {
      if (part.HitClass >= 1) BeamAgainstPart(part, shot);
    } else {
      PointsAgainstPart(part, slot);
    }
  }
}

void UpdatePart(EnemyPart& part) {
  if (part.State == PART_FREE) {
    // A freed part is reset once; after that its Serial reads 0 and it is skipped.
    if (part.Serial != 0) ResetPart(part);
    return;
  }
  Enemy* owner = PartOwner(part);
  // The active parts of an owner that has not woken yet stay as they are.
  if (owner != nullptr && owner->State == ENEMY_SPAWNED && part.State == PART_ACTIVE) return;
  part.PrevX = part.X;
  part.PrevY = part.Y;
  if (const PartBehaviour behaviour = PartBehaviourOf(part)) behaviour(part);
  part.FrameCounter = (part.FrameCounter + 1) % COUNTER_WRAP;
  // Recoil eases back to 0 by 0.5 a frame.
  if (part.Recoil > 0) part.Recoil = ApproachValue(part.Recoil, 0.5, 0);
  // A negative FireTimer does not count up.
  if (part.FireTimer >= 0) part.FireTimer = (part.FireTimer + 1) % COUNTER_WRAP;
  if (part.FireCooldown > 0) part.FireCooldown--;
  // The owner is looked up again because the behaviour may have changed it.
  owner = PartOwner(part);
  // Holding FireTimer at 0 stops fire decisions while the owner is unaware or while DeathCounter
  // is nonzero.
  if ((owner != nullptr && owner->Awareness == AWARENESS_UNAWARE) || game.DeathCounter != 0) part.FireTimer = 0;
  if (const EnemyPart* parent = PartParent(part)) {
    part.DrawFlags[1] = parent->DrawFlags[1];
    part.DrawFlags[2] = parent->DrawFlags[2];
  }
  const double ownerScale = owner != nullptr ? owner->ScalePercent : 100.0;
  if (part.State == PART_ACTIVE && ownerScale == 100.0 && part.HitRole >= PART_HIT_TARGET && part.Placed) {
    ShotsAgainstPart(part);
  }
  ApplyPartDeathRules(part);
}

void DrawPart(const Enemy& drawingEnemy, EnemyPart& part) {
  // Only facings 0 and 3 are drawn; 3 draws mirrored.
  if (part.State < PART_ACTIVE || part.Facing % 3 != 0 || !part.Placed) return;
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr || owner->Slot != drawingEnemy.Slot) return;
  // The part's scale and the drawing enemy's scale multiply. For example, 50 and 200 give 1.0.
  const double scale = part.ScalePercent / 100 * drawingEnemy.ScalePercent / 100;
  if (scale <= 0 || game.clearCounter > CLEAR_FADE_FRAMES) return;
  const int layer = std::max<int>(1, drawingEnemy.Layer);
  const double y = part.Y + part.HitYOffset;
  if (IsOffScreen(part.X, y, part.VisibleMargin, layer) || part.Frame < 0) return;
  // Frames outside the part's row are not drawn.
  if (part.Type < 0 || part.Type >= PART_SPRITE_ROWS || part.Frame >= SPRITE_ROW_FRAMES) return;
  // The flash decays only while the part is drawn.
  part.Flash = ApproachShort(part.Flash, 16, 0);
  if (part.BlendMode == 1) platform::SetBlend(platform::BLEND_ADD, std::clamp<int>(part.BlendAlpha, 0, 255));
  if (part.BlendMode == 2) platform::SetBlend(platform::BLEND_ALPHA, std::clamp<int>(part.BlendAlpha, 0, 255));
  platform::SetBrightness(part.Brightness, part.Brightness, part.Brightness);
  const int handle = PartSprites[part.Type][part.Frame];
  const double sx = WorldToScreenX(part.X, layer), sy = WorldToScreenY(y, layer);
  const double radians = AngleToRadians(int(part.Angle));
  platform::DrawImageRotated(sx, sy, scale, radians, handle, true, part.Facing == 3);
  if (part.BlendMode != 0) platform::SetBlend(platform::BLEND_NONE, 255);
  // The drawing enemy's flash, when positive, takes the place of the part's own flash.
  const int flash = drawingEnemy.Flash > 0 ? drawingEnemy.Flash : part.Flash;
  if (part.BlendMode != 1 && flash > 0) {
    platform::SetBlend(platform::BLEND_ADD, std::min(flash, 255));
    platform::DrawImageRotated(sx, sy, scale, radians, handle, true, part.Facing == 3);
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
  platform::SetBrightness(255, 255, 255);
}
