// The lightning gun's beam with the sparks that ride it, and the railgun's slug with the
// trail it leaves.
#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "player/player.h"
#include "player/player_sound.h"
#include "player/shot_types.h"
#include "player/weapons.h"

namespace {

constexpr double BEAM_GROWTH = 32;  // the beam reaches out this far each frame
// Carriers start this far along the beam and advance this far each update.
constexpr double CARRIER_STEP = 32;
constexpr int BEAM_END_FRAMES = 3;
constexpr double RAIL_SPEED = 64;
// Alpha lost on each update, in every state: starting from 255, the slug is dark after 43 updates.
constexpr int RAIL_FADE = 6;
constexpr double RAIL_CULL_MARGIN = 64;

// The parent must be in range, of the expected type, and flying, ending or fading.
bool ValidParent(const PlayerShot& shot, int type) {
  if (shot.Parent < 0 || shot.Parent >= PLAYER_SHOT_SLOTS) return false;
  const PlayerShot& parent = playerShots[shot.Parent];
  return parent.Type == type && parent.State >= SHOT_FLYING;
}

// Level 1 gives width 16, hit radius 3 and scale 72; level 3 gives 24, 4 and 80.
void SetupLightning(PlayerShot& shot) {
  int level = shot.Level;
  shot.State = SHOT_FLYING;
  shot.Beam = true;
  shot.HitsEnemies = true;
  SetShotPoints(shot, {{int16_t((4 * level + 12) / 5), 0, 0}});
  shot.BeamWidth = int16_t(4 * level + 12);
  shot.KillMargin = -1;
  shot.DrawMargin = 96;
  shot.ScaleTarget = 4 * level + 68;
  shot.Scale = shot.ScaleTarget;
  shot.BlendMode = 1;
  shot.AnimFrame = 0;
  shot.BeamLength = 0;
  shot.BeamEndX = shot.X;
  shot.BeamEndY = shot.Y;
  PlayerSound(SE_LIGHTNING);
}

// The beam follows the gun: it starts at the muzzle, reaches out while the barrel is clear,
// and stops at the first wall or solid in its way.
void AimBeam(int slot) {
  PlayerShot& shot = playerShots[slot];
  const WeaponState& w = weaponState;
  shot.DrawAngle = player.Aim;
  shot.X = RotateOffsetX(w.MuzzleX, shot.SpawnAlong, shot.SpawnSide, player.Aim);
  shot.Y = RotateOffsetY(w.MuzzleY, shot.SpawnAlong, shot.SpawnSide, player.Aim);
  double cos = CosineTable[NormalizeAngle(player.Aim)], sin = SineTable[NormalizeAngle(player.Aim)];
  if (w.MuzzleClear) {
    // The beam grows only while its longer end stays within DrawMargin of the screen; a blocked
    // barrel collapses it to 0.
    double longer = shot.BeamLength + BEAM_GROWTH;
    if (!IsOffScreen(shot.X + longer * cos, shot.Y + longer * sin, shot.DrawMargin)) {
      shot.BeamLength = longer;
    }
  } else {
    shot.BeamLength = 0;
  }
  double x = shot.X, y = shot.Y;
  // MarchWithin gets the length by address, and the beam's end uses the value it leaves there.
  MarchWithin(player.Aim, &x, &y, &shot.BeamLength);
  shot.BeamEndX = shot.X + shot.BeamLength * cos;
  shot.BeamEndY = shot.Y + shot.BeamLength * sin;
}

}  // namespace

void UpdateLightning(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) SetupLightning(shot);
  if (shot.State == SHOT_ENDING) {
    if (++shot.Phase >= BEAM_END_FRAMES) FreePlayerShot(slot);
    return;
  }
  if (shot.State != SHOT_FLYING) return;
  // Alpha is 8 per unit of the lightning timer and scales the damage: at level 2 the base is 32,
  // so alpha 255 deals 32 and alpha 64 deals 8, never less than 2.
  shot.Alpha = int16_t(std::min(32767, 8 * std::abs(int(weaponState.LightningTimer))));
  int level = shot.Level;
  shot.Damage = std::max(2, std::min(255, int(shot.Alpha)) * ((5 * level + 54) / 2) / 255);
  // When the beam has faded to 16 or less, or the player is dead, Phase then counts the beam's
  // last updates.
  if (!PlayerAlive() || shot.Alpha <= 16) {
    shot.State = SHOT_ENDING;
    shot.Phase = 0;
    return;
  }
  AimBeam(slot);
  // Each flying update sends out a carrier from 32 along the beam, in the first free bullet slot;
  // none goes out when that band is full.
  int carrier = FirstFreeShotSlot(BULLET_FIRST, BULLET_LAST);
  if (carrier >= 0) {
    SpawnPlayerShot(carrier, SHOT_BEAM_CARRIER, level, RotateOffsetX(shot.X, CARRIER_STEP, 0, shot.DrawAngle),
                    RotateOffsetY(shot.Y, CARRIER_STEP, 0, shot.DrawAngle), shot.DrawAngle, slot, 0,
                    true);
  }
  if (shot.Age % 2 == 0) shot.AnimFrame = (shot.AnimFrame + 1) % 4;
}

// The carrier rides the beam's current line, 32 further each update, until it reaches the beam's
// length: on a 128-long beam it shows at 32, 64 and 96 and is freed on the fourth update, or
// sooner if the beam stops flying or fades to 8 or less.
void UpdateBeamCarrier(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) {
    shot.State = SHOT_FLYING;
    shot.BlendMode = 1;
    shot.Scale = 100;
    shot.AnimFrame = 0;
    shot.BeamLength = CARRIER_STEP;  // how far along the beam it rides
  }
  if (!ValidParent(shot, SHOT_LIGHTNING)) {
    FreePlayerShot(slot);
    return;
  }
  const PlayerShot& beam = playerShots[shot.Parent];
  if (beam.State != SHOT_FLYING || beam.Alpha <= 8 || shot.BeamLength >= beam.BeamLength) {
    FreePlayerShot(slot);
    return;
  }
  shot.Alpha = int16_t(std::min<int>(255, beam.Alpha));
  shot.DrawAngle = beam.DrawAngle;
  shot.X = RotateOffsetX(beam.X, shot.BeamLength, 0, beam.DrawAngle);
  shot.Y = RotateOffsetY(beam.Y, shot.BeamLength, 0, beam.DrawAngle);
  shot.AnimFrame = (shot.AnimFrame + 1) % 4;
  shot.BeamLength += CARRIER_STEP;
}

void UpdateRail(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) {
    int level = shot.Level;
    shot.State = SHOT_FLYING;
    shot.Speed = RAIL_SPEED;
    shot.VX = RAIL_SPEED * CosineTable[NormalizeAngle(shot.Angle)];
    shot.VY = RAIL_SPEED * SineTable[NormalizeAngle(shot.Angle)];
    shot.KillMargin = -1;
    shot.DrawMargin = 16;
    shot.Piercing = true;
    shot.SingleHit = true;
    shot.HitsEnemies = true;
    shot.Alpha = 255;
    shot.BlendMode = 1;
    SetShotPoints(shot, {{6, 0, 0}, {6, -12, 0}});
    shot.Damage = 90 * level + 972;
    shot.ScaleTarget = 10 * level + 80;
    shot.Phase = 0;
    PlayerSound(SE_RAILGUN);
  }
  shot.Alpha = int16_t(std::max(0, shot.Alpha - RAIL_FADE));
  if (shot.State == SHOT_FLYING) {
    // The slug lengthens over its first two frames as it leaves the barrel.
    ++shot.Phase;
    // Two points at setup and three on each of the first two steps fill all 8, trailing back to
    // -84.
    if (shot.Phase == 1) AddShotPoints(shot, {{6, -24, 0}, {6, -36, 0}, {6, -48, 0}});
    if (shot.Phase == 2) AddShotPoints(shot, {{6, -60, 0}, {6, -72, 0}, {6, -84, 0}});
    MoveShot(shot);
    // A trail piece is left at each new position, in slots 48..95, which overlap the grenade and
    // rocket band.
    int trail = FirstFreeShotSlot(TRAIL_FIRST, TRAIL_LAST);
    if (trail >= 0) {
      SpawnPlayerShot(trail, SHOT_RAIL_TRAIL, shot.Level, shot.X, shot.Y, shot.DrawAngle, slot, 0, true);
    }
    if (IsOffScreen(shot.X, shot.Y, RAIL_CULL_MARGIN)) shot.State = SHOT_FADING;
  } else if (shot.State == SHOT_ENDING) {
    if (ShotImpactStep(slot, EFFECT_SHOT_IMPACT)) shot.State = SHOT_FADING;
  }
  if (shot.State == SHOT_FADING && shot.Alpha <= 0) FreePlayerShot(slot);
}

void UpdateRailTrail(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) {
    shot.State = SHOT_FLYING;
    shot.BlendMode = 1;
    shot.Scale = 100;
  }
  // A piece stays where it was left and takes its slug's alpha; it is freed with the slug or once
  // that alpha is 0.
  int alpha = ValidParent(shot, SHOT_RAIL) ? std::min<int>(255, playerShots[shot.Parent].Alpha) : 0;
  if (alpha <= 0) {
    FreePlayerShot(slot);
    return;
  }
  // The streak thins out as the slug's light fades.
  constexpr int THRESHOLDS[] = {190, 170, 150, 130, 110};
  // Alpha 200 picks frame 0, alpha 160 picks frame 2, and anything below 110 picks frame 5, the
  // separate single picture.
  int frame = 5;
  for (int i = 0; i < 5; ++i) {
    if (alpha >= THRESHOLDS[i]) {
      frame = i;
      break;
    }
  }
  shot.AnimFrame = frame;
  int level = std::clamp<int>(shot.Level, 1, 3);
  // At level 2, alpha 160 gives 106.
  shot.Alpha = int16_t(alpha * level / 3);
}
