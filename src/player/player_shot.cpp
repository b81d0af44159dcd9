// The shot pool: spawning, the per-frame update every shot goes through, impacts, and the
// tests targets and the player run against the shots.
#include "player/player_shot.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/solids.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/player_frame.h"
#include "player/shot_draw.h"
#include "player/shot_types.h"
#include "player/weapons.h"

// A slot is free while State is SHOT_FREE (0); until ResetPlayerShots runs, static
// zero-initialisation leaves Parent and the player damage factors at 0.
PlayerShot playerShots[PLAYER_SHOT_SLOTS];

namespace {

// Age resets to 0 here, so its increment never overflows.
constexpr int32_t AGE_WRAP = 268435455;
constexpr int IMPACT_FIRST_FRAME = 8;
constexpr int IMPACT_LAST_FRAME = 11;

bool ValidSlot(int slot) { return slot >= 0 && slot < PLAYER_SHOT_SLOTS; }

// Value-initialising frees the slot; then Parent becomes -1 (no parent) and each player damage
// factor 1.0 (full damage).
void ClearSlot(PlayerShot& shot) {
  shot = PlayerShot{};
  shot.Parent = -1;
  for (double& factor : shot.PlayerDamageFactor) factor = 1.0;
}

// A shot that ends on contact checks the stretch it flew this frame against the terrain.
bool CrossedTerrain(PlayerShot& shot) {
  // SegmentHitsTerrain gets these copies' addresses, so what it writes there leaves the shot's
  // position alone; a hit on a solid returns before the terrain is tested.
  double x = shot.X, y = shot.Y;
  if (SegmentHitsSolids(x, y, shot.PrevX, shot.PrevY) >= 0) return true;
  int side = 0;
  return SegmentHitsTerrain(&x, &y, shot.PrevX, shot.PrevY, true, &side) >= 0;
}

// Ends a shot that hit or left the screen. A young one keeps its slot while its muzzle flash
// still shows; grenades and rockets always keep it, for they burst wherever they end.
void EndSingleHit(int slot) {
  PlayerShot& shot = playerShots[slot];
  shot.State = SHOT_ENDING;
  bool bursts = shot.Type == SHOT_GRENADE || shot.Type == SHOT_ROCKET;
  // HalfAge rises on every even Age, so it first exceeds 3 on the eighth update; a slot kept here
  // stays SHOT_ENDING.
  if (shot.HalfAge > 3 && !bursts) ClearSlot(shot);
}

void HurtPlayer(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (!shot.HurtsPlayer || !PlayerAlive() || ControlMode != CONTROL_NORMAL) return;
  if (IsOffScreen(player.X, player.Y, player.VisibilityMargin)) return;
  int best = SHOT_POINTS;
  for (int i = 0; i < PLAYER_HIT_CIRCLES; ++i) {
    int point = ShotHitsPlayerCircle(HitCircleX(i), HitCircleY(i), player.HitRadius[i], slot);
    if (point < 0) continue;
    if (point < best) best = point;
    if (shot.SingleHit) break;
  }
  if (best == SHOT_POINTS) return;
  DamagePlayer(int(std::trunc(shot.Damage * shot.PlayerDamageFactor[best])), false);
  if (shot.SingleHit) EndSingleHit(slot);
}

void UpdateOne(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_FLYING && shot.HitMarker == SHOT_HIT) shot.State = SHOT_ENDING;
  if (shot.State == SHOT_FLYING && shot.SingleHit && shot.TerrainStops && CrossedTerrain(shot)) {
    shot.State = SHOT_ENDING;
  }
  // Keeps the offset's size but takes the aim's side: 6 becomes -6 while aiming left, and 0 stays
  // 0.
  if (shot.SpawnSide != 0) shot.SpawnSide = std::fabs(shot.SpawnSide) * (AimPointsRight() ? 1 : -1);
  // The shot is drawn, and its previous position saved, before it moves, so next update's
  // CrossedTerrain tests exactly this update's flight.
  DrawPlayerShot(slot);
  shot.PrevX = shot.X;
  shot.PrevY = shot.Y;
  RunShotBehaviour(slot);
  // A freed slot must not age or deal damage.
  if (shot.State == SHOT_FREE) return;
  shot.Age = shot.Age >= AGE_WRAP ? 0 : shot.Age + 1;
  if (shot.BeamWidth > 0) return;  // the beam keeps its own reckoning
  if (shot.State == SHOT_FLYING && shot.SingleHit && IsOffScreen(shot.X, shot.Y, shot.KillMargin)) {
    shot.Quiet = true;
    EndSingleHit(slot);
    if (shot.State == SHOT_FREE) return;
  }
  if (shot.State == SHOT_FLYING && !shot.MuzzleClear) shot.State = SHOT_ENDING;
  HurtPlayer(slot);
  if (shot.State == SHOT_FREE) return;
  // From Age 3 on, Scale snaps to a positive ScaleTarget.
  if (shot.ScaleTarget > 0 && shot.Age > 2) shot.Scale = shot.ScaleTarget;
  if (shot.Age % 2 == 0) shot.HalfAge++;
}

}  // namespace

void ResetPlayerShots() {
  for (PlayerShot& shot : playerShots) ClearSlot(shot);
}

// The range is clamped to the pool; an empty range returns -1, and ending slots count as busy.
int FirstFreeShotSlot(int first, int last) {
  if (first < 0) first = 0;
  if (last >= PLAYER_SHOT_SLOTS) last = PLAYER_SHOT_SLOTS - 1;
  for (int s = first; s <= last; ++s) {
    if (playerShots[s].State == SHOT_FREE) return s;
  }
  return -1;
}

// Overwrites the slot whatever it holds, a live shot included; the type's setup runs on its first
// update, and AnimFrame 4 is a sheet's first flight frame.
int SpawnPlayerShot(int slot, int type, int level, double x, double y, int angle, int parent,
                    double scale, bool muzzleClear) {
  if (!ValidSlot(slot) || type < 0 || type >= SHOT_TYPES) return -1;
  PlayerShot& shot = playerShots[slot];
  ClearSlot(shot);
  shot.State = SHOT_CREATED;
  shot.Type = type;
  shot.Level = int16_t(level);
  shot.X = shot.PrevX = shot.OriginX = x;
  shot.Y = shot.PrevY = shot.OriginY = y;
  shot.Angle = int16_t(angle);
  shot.DrawAngle = NormalizeAngle(angle);
  shot.AnimFrame = 4;
  shot.Parent = int16_t(parent);
  shot.BlastScale = scale;
  shot.MuzzleClear = muzzleClear;
  return slot;
}

int SpawnBlast(int type, double x, double y, int angle, double scale) {
  int slot = FirstFreeShotSlot(BLAST_FIRST, BLAST_LAST);
  if (slot < 0) slot = BLAST_LAST;  // a full band gives up its last blast
  // Explosions set off by enemies never came out of the gun's barrel.
  return SpawnPlayerShot(slot, type, 0, x, y, angle, -1, scale, true);
}

// Runs in ascending order: a shot spawned into a higher slot of the range during this pass is
// updated in the same pass, and a shot spawned lower is not.
void UpdatePlayerShots(int first, int last) {
  if (first < 0) first = 0;
  if (last >= PLAYER_SHOT_SLOTS) last = PLAYER_SHOT_SLOTS - 1;
  for (int slot = first; slot <= last; ++slot) {
    if (playerShots[slot].State != SHOT_FREE) UpdateOne(slot);
  }
}

void DrawPlayerShots(int first, int last) {
  if (first < 0) first = 0;
  if (last >= PLAYER_SHOT_SLOTS) last = PLAYER_SHOT_SLOTS - 1;
  for (int slot = first; slot <= last; ++slot) {
    if (playerShots[slot].State != SHOT_FREE) DrawPlayerShot(slot);
  }
}

double ShotPointX(const PlayerShot& shot, int point) {
  const ShotPoint& p = shot.Points[point];
  return RotateOffsetX(shot.X, p.Along, p.Side, shot.DrawAngle);
}

double ShotPointY(const PlayerShot& shot, int point) {
  const ShotPoint& p = shot.Points[point];
  return RotateOffsetY(shot.Y, p.Along, p.Side, shot.DrawAngle);
}

// Points are checked in order until a Radius of 0 or less, so the lowest overlapping index wins.
int ShotHitsPlayerCircle(double x, double y, int radius, int slot) {
  if (!ValidSlot(slot) || !PlayerAlive()) return -1;
  const PlayerShot& shot = playerShots[slot];
  for (int k = 0; k < SHOT_POINTS && shot.Points[k].Radius > 0; ++k) {
    if (CirclesOverlap(ShotPointX(shot, k), ShotPointY(shot, k), shot.Points[k].Radius, x, y,
                       int16_t(radius))) {
      return k;
    }
  }
  return -1;
}

// |Along| + |Side| + Radius bounds the point's reach at any rotation: Along -12, Side 0, Radius 6
// gives 18.
double ShotExtent(const PlayerShot& shot) {
  double extent = 0;
  for (int k = 0; k < SHOT_POINTS && shot.Points[k].Radius != 0; ++k) {
    const ShotPoint& p = shot.Points[k];
    extent = std::max(extent, std::fabs(p.Along) + std::abs(p.Side) + std::abs(p.Radius));
  }
  return extent;
}

// Squared distances are compared, and the new position must be strictly nearer, so a tie keeps the
// held target.
bool WantsHomingOffer(int slot, double x, double y) {
  if (!ValidSlot(slot)) return false;
  const PlayerShot& shot = playerShots[slot];
  if (shot.Type != SHOT_MISSILE) return false;
  const HomingOffer& offer = shot.HomingTarget;
  return !offer.Offered || DistanceSquared(shot.X, shot.Y, offer.X, offer.Y) > DistanceSquared(shot.X, shot.Y, x, y);
}

// Unlike WantsHomingOffer, this accepts an offer for any shot type.
void OfferHomingTarget(int slot, double x, double y) {
  if (!ValidSlot(slot)) return;
  HomingOffer& offer = playerShots[slot].HomingTarget;
  const PlayerShot& shot = playerShots[slot];
  if (offer.Offered &&
      DistanceSquared(shot.X, shot.Y, offer.X, offer.Y) <= DistanceSquared(shot.X, shot.Y, x, y)) {
    return;
  }
  offer = HomingOffer{x, y, true};
}

// The spark comes only on the first step, unless Quiet is set or effectType is negative. AnimFrame
// starts at 8 and moves on every third step (9 at step 3, 11 at step 9), so step 12 takes it to 12
// and returns true.
bool ShotImpactStep(int slot, int effectType) {
  PlayerShot& shot = playerShots[slot];
  shot.ImpactAge = shot.ImpactAge == 0 ? 1 : shot.ImpactAge + 1;
  if (!shot.Quiet && effectType >= 0 && shot.AnimFrame < IMPACT_FIRST_FRAME) {
    SpawnEffect(effectType, shot.X, shot.Y, Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
  }
  if (shot.AnimFrame < IMPACT_FIRST_FRAME) shot.AnimFrame = IMPACT_FIRST_FRAME;
  if (shot.ImpactAge % 3 == 0) shot.AnimFrame++;
  return shot.AnimFrame > IMPACT_LAST_FRAME;
}

void ShotImpact(int slot, int effectType) {
  if (!ValidSlot(slot)) return;
  if (ShotImpactStep(slot, effectType)) ClearSlot(playerShots[slot]);
}

void FreePlayerShot(int slot) {
  if (ValidSlot(slot)) ClearSlot(playerShots[slot]);
}
