// The mech's shots against an enemy missile: a missile can be shot down like an enemy, and
// seeking shots take it as a target.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"
#include "bullets/missile_pool.h"
#include "bullets/missile_update.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"
#include "player/player_shot.h"

namespace {

bool Invulnerable(const Missile& m) { return m.Hp < 0; }

// A beam is the segment from its far end to the shot, as wide as its first point. It is cut
// where it meets a missile that survives it (or cannot be hurt).
void BeamStrikes(Missile& m, PlayerShot& shot) {
  const int reach = shot.Points[0].Radius;
  for (int i = 0; i < MISSILE_CIRCLES && m.CircleRadius[i] >= 0; ++i) {
    const double cx = MissileCircleX(m, i), cy = MissileCircleY(m, i);
    const double r = reach + m.CircleRadius[i];
    if (!SegmentWithinRadius(shot.BeamEndX, shot.BeamEndY, shot.X, shot.Y, cx, cy, r)) continue;
    if (!shot.HitsEnemies) return;
    const bool shielded = Invulnerable(m);  // judged before the damage drives Hp below 0
    DamageMissile(m, shot.Damage);
    if (shielded || m.State != MISSILE_DESTROYED) {
      ClipSegmentToCircle(&shot.BeamEndX, &shot.BeamEndY, shot.X, shot.Y, cx, cy, r);
      shot.BeamLength = Distance(shot.X, shot.Y, shot.BeamEndX, shot.BeamEndY);
    }
    return;
  }
}

struct PointHit {
  int point = -1;  // the shot's first point that touches the missile, -1 none
  int circle = -1;
};

PointHit FirstPointHit(const Missile& m, const PlayerShot& shot) {
  for (int k = 0; k < SHOT_POINTS && shot.Points[k].Radius > 0; ++k) {
    const double px = ShotPointX(shot, k), py = ShotPointY(shot, k);
    for (int i = 0; i < MISSILE_CIRCLES && m.CircleRadius[i] >= 0; ++i) {
      if (CirclesOverlap(px, py, shot.Points[k].Radius, MissileCircleX(m, i), MissileCircleY(m, i),
                         m.CircleRadius[i])) {
        return {k, i};
      }
    }
  }
  return {};
}

void OfferAsTarget(const Missile& m, int slot, const PlayerShot& shot) {
  if (m.Hp <= 0 || !WantsHomingOffer(slot, m.X, m.Y) || IsOffScreen(m.X, m.Y, m.VisibilityMargin)) return;
  if (LineBlocked(shot.X, shot.Y, m.X, m.Y)) return;
  OfferHomingTarget(slot, m.X, m.Y);
}

// A single-hit shot is spent on the missile, unless it pierces one its damage destroys.
void SpendSingleHit(const Missile& m, PlayerShot& shot, const PointHit& hit, int damage) {
  if (shot.Piercing && !Invulnerable(m) && m.Hp <= damage) return;
  shot.HitMarker = SHOT_HIT;
  if (!Invulnerable(m)) shot.State = SHOT_ENDING;
  if (shot.Piercing) {
    const double px = ShotPointX(shot, hit.point), py = ShotPointY(shot, hit.point);
    shot.X = px;
    shot.Y = py;
  }
  SpawnEffect(Invulnerable(m) ? EFFECT_HIT_SHIELDED : EFFECT_HIT_VULNERABLE, shot.X, shot.Y, shot.DrawAngle, 0, 0,
              EFFECT_BAND_MIDDLE, 1.0);
}

// The blade sparks where its circle meets the missile's.
void ContactSpark(const Missile& m, const PlayerShot& shot, const PointHit& hit) {
  const double px = ShotPointX(shot, hit.point), py = ShotPointY(shot, hit.point);
  const double hx = MissileCircleX(m, hit.circle), hy = MissileCircleY(m, hit.circle);
  const double rp = shot.Points[hit.point].Radius, rh = m.CircleRadius[hit.circle];
  const double share = rp + rh > 0 ? rp / (rp + rh) : 0.5;
  const double x = px + (hx - px) * share, y = py + (hy - py) * share;
  if (Invulnerable(m)) {
    SpawnEffect(EFFECT_HIT_SHIELDED, x, y, shot.DrawAngle, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
    return;
  }
  PlaySoundEffect(SE_BLADE_HIT);
  SpawnEffect(EFFECT_HIT_VULNERABLE, x, y, AngleTo(HitCircleX(0), HitCircleY(0), x, y), 0, 0, EFFECT_BAND_MIDDLE,
              1.0);
}

void PointsStrike(Missile& m, int slot, PlayerShot& shot) {
  if (!shot.HitsEnemies) return;
  const PointHit hit = FirstPointHit(m, shot);
  OfferAsTarget(m, slot, shot);
  if (hit.point < 0) return;
  const int damage = int(std::trunc(shot.Damage * shot.Points[hit.point].Factor));
  if (shot.SingleHit) SpendSingleHit(m, shot, hit, damage);
  if (shot.ContactSpark) ContactSpark(m, shot, hit);
  DamageMissile(m, damage);
}

}  // namespace

void ShotsStrikeMissile(Missile& m) {
  double reach = 0;
  for (int i = 0; i < MISSILE_CIRCLES && m.CircleRadius[i] >= 0; ++i) {
    reach = std::max(reach, double(std::abs(m.CircleAlong[i]) + std::abs(m.CircleSide[i]) + m.CircleRadius[i]));
  }
  for (int slot = 0; slot < PLAYER_SHOT_SLOTS && m.State == MISSILE_FLYING; ++slot) {
    PlayerShot& shot = playerShots[slot];
    if (shot.State != SHOT_FLYING) continue;
    // Shots far from the missile cannot touch it; only a seeking shot still looks at it.
    if (!shot.Beam && shot.Type != SHOT_MISSILE) {
      const double within = reach + ShotExtent(shot);
      if (DistanceSquared(shot.X, shot.Y, m.X, m.Y) > within * within) continue;
    }
    if (shot.Beam) {
      BeamStrikes(m, shot);
    } else {
      PointsStrike(m, slot, shot);
    }
  }
}
