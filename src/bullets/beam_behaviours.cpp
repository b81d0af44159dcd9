// The beam a gun part carries: rooted at the gun's muzzle, it grows along the gun's aim until
// terrain cuts it, burns the mech and the class-3 targets it crosses, and vanishes with its
// gun. Its body is drawn by a row of segments that follow it, so the band's texture keeps its
// pitch however long the beam grows.
#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "bullets/beam.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/bullet_pool.h"
#include "bullets/bullet_update.h"
#include "bullets/enemy_targets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "player/damage.h"
#include "player/player.h"

namespace {

constexpr int SEGMENT_TYPE = 8;
constexpr int BEAM_TYPE = 9;
constexpr int BAND_TEXTURE = 0;
constexpr int FIRST_FLIGHT_FRAME = 4;  // the beam's own picture row has nothing here: only the
                                       // muzzle flare at its root and the glow at its tip show
constexpr int MUZZLE_FRAMES = 4;
constexpr int SPARK_EVERY = 4;         // sparks fly where terrain cuts the beam
constexpr double HIT_STEP = 16;        // class-3 targets are looked for this often along the beam

bool IsLinkedBeam(const EnemyBullet& beam) { return beam.State == BULLET_ACTIVE && beam.Type == BEAM_TYPE; }

void SetUpBeam(EnemyBullet& b) {
  b.State = BULLET_ACTIVE;
  b.BoundToPart = 1;
  b.TerrainMode = TERRAIN_PASSES;
  b.OffscreenMargin = 0;
  b.Damage = BEAM_DAMAGE;
  b.BeamLength = 0;
  b.BeamWork[0] = b.AuxCounter > 0 ? b.AuxCounter : BEAM_DEFAULT_WIDTH;
  b.BlendMode = 1;
  b.BlendAlpha = 255;
  b.AnimFrame = FIRST_FLIGHT_FRAME;
  b.TrailTexture = -1;  // the segments draw the band
  const SlotRef self{b.Slot, b.Serial};
  for (int i = 0; i < BEAM_SEGMENTS; ++i) {
    BulletSpawn spawn;
    spawn.x = b.X;
    spawn.y = b.Y;
    spawn.angle = b.MoveAngle;
    spawn.type = SEGMENT_TYPE;
    spawn.shooterSlot = b.ShooterSlot;
    spawn.speedIsFinal = true;
    EnemyBullet* segment = SpawnBullet(spawn);
    if (segment == nullptr) break;  // a shorter row of segments still draws the beam
    segment->Link = self;
    segment->BoundPart = b.BoundPart;
    segment->WorkInt[0] = i;
  }
}

// The beam burns what it crosses: the mech (its immunity after a hit spaces the damage out)
// and every class-3 target along it.
void Burn(const EnemyBullet& b, double rootX, double rootY, double tipX, double tipY, double halfWidth) {
  if (MechCanBeHit()) {
    for (int j = 0; j < PLAYER_HIT_CIRCLES; ++j) {
      if (SegmentWithinRadius(rootX, rootY, tipX, tipY, HitCircleX(j), HitCircleY(j), player.HitRadius[j] + halfWidth)) {
        DamagePlayer(b.Damage, false);
        break;
      }
    }
  }
  const int steps = int(b.BeamLength / HIT_STEP);
  ForEachClass3Target([&](Enemy& enemy) {
    for (int i = 0; i <= steps; ++i) {
      const double along = std::min(i * HIT_STEP, b.BeamLength);
      if (CircleTouchesEnemy(enemy, RotateOffsetX(rootX, along, 0, b.MoveAngle),
                             RotateOffsetY(rootY, along, 0, b.MoveAngle), int(halfWidth))) {
        DamageEnemy(enemy, BEAM_BURN_DAMAGE);
        break;
      }
    }
    return true;
  });
}

void RunBeam(EnemyBullet& b) {
  const EnemyPart* gun = BoundPartOf(b);
  const double strength = gun != nullptr ? std::clamp(gun->Scratch, 0.0, 1.0) : 0.0;
  if (strength <= 0) {
    b.State = BULLET_FREE;  // the gun has stopped firing: the beam and its segments go
    return;
  }
  const int angle = NormalizeAngle(int(gun->TargetAngle));
  const double rootX = RotateOffsetX(gun->X, b.BindAlong, b.BindSide, angle);
  const double rootY = RotateOffsetY(gun->Y + gun->HitYOffset, b.BindAlong, b.BindSide, angle);
  const double wanted = std::min(b.BeamLength + BEAM_GROWTH, BEAM_MAX_LENGTH);
  double tipX = rootX, tipY = rootY, length = wanted;
  MarchWithin(angle, &tipX, &tipY, &length);
  const bool cut = length < wanted;
  b.BeamLength = length;
  b.X = b.OriginX = rootX;
  b.Y = b.OriginY = rootY;
  b.TrailX = tipX;
  b.TrailY = tipY;
  b.MoveAngle = b.DrawAngle = b.OriginAngle = int16_t(angle);
  const double width = b.BeamWork[0] * strength;
  b.TrailWidth = int16_t(std::max(1.0, std::round(width)));
  b.DrawMargin = length + width;
  b.Age = int16_t(b.FrameCounter % MUZZLE_FRAMES);  // the flare at the root flickers
  if (cut && b.FrameCounter % SPARK_EVERY == 0) SpawnEffect(EFFECT_SPARK, tipX, tipY, 0, 0, 0, EFFECT_BAND_FRONT, 1.0);
  if (strength >= BEAM_HURTS_FROM) Burn(b, rootX, rootY, tipX, tipY, width);
}

void SetUpSegment(EnemyBullet& b) {
  b.State = BULLET_ACTIVE;
  b.BoundToPart = 1;
  b.HitsPlayer = 0;
  b.TerrainMode = TERRAIN_PASSES;
  b.OffscreenMargin = 0;
  b.AnimFrame = -1;
  b.Age = MUZZLE_FRAMES;  // no flare of its own
  b.BlendMode = 1;
  b.BlendAlpha = 255;
  b.TrailTexture = BAND_TEXTURE;
}

void RunSegment(EnemyBullet& b) {
  const EnemyBullet* beam = RefersTo(b.Link, EnemyBulletPool) ? &EnemyBulletPool[b.Link.slot] : nullptr;
  if (beam == nullptr || !IsLinkedBeam(*beam)) {
    b.State = BULLET_FREE;
    return;
  }
  const double piece = beam->BeamLength / BEAM_SEGMENTS;
  const int i = b.WorkInt[0];
  const int angle = beam->MoveAngle;
  if (piece <= 0 || beam->TrailWidth <= 0) {
    b.TrailX = NO_TRAIL;
    return;
  }
  b.OriginX = RotateOffsetX(beam->OriginX, i * piece, 0, angle);
  b.OriginY = RotateOffsetY(beam->OriginY, i * piece, 0, angle);
  b.TrailX = RotateOffsetX(beam->OriginX, (i + 1) * piece, 0, angle);
  b.TrailY = RotateOffsetY(beam->OriginY, (i + 1) * piece, 0, angle);
  b.X = (b.OriginX + b.TrailX) / 2;
  b.Y = (b.OriginY + b.TrailY) / 2;
  b.MoveAngle = b.DrawAngle = int16_t(angle);
  // The band shimmers: neighbouring segments swell a pixel out of step.
  const int shimmer = (b.FrameCounter / 2 + i) % 2;
  b.TrailWidth = int16_t(beam->TrailWidth + shimmer);
  b.DrawMargin = piece / 2 + b.TrailWidth;
}

}  // namespace

void BulletT9(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW:
      SetUpBeam(b);
      RunBeam(b);
      break;
    case BULLET_ACTIVE: RunBeam(b); break;
    default: b.State = BULLET_FREE; break;  // a beam has no impact of its own
  }
}

void BulletT8(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW:
      SetUpSegment(b);
      RunSegment(b);
      break;
    case BULLET_ACTIVE: RunSegment(b); break;
    default: b.State = BULLET_FREE; break;
  }
}
