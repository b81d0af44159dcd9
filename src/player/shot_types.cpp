// The shot types that fly on their own: bullets, pellets, grenades, rockets and enemy fire,
// and the dispatch of every type to its behaviour.
#include "player/shot_types.h"

#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/effects.h"
#include "player/player_sound.h"

namespace {

constexpr double GRENADE_GRAVITY = 0.24;
constexpr double FIRE_REACH = 96;  // fire passes over the terrain for this far
constexpr int FIRE_FRAMES = 8;

// How each gun-fired projectile is set up; speeds, damage and size grow with the level L.
struct FlyingKind {
  double speed, speedPerLevel;
  bool pointsByLevel;  // points at -(L+1) and L+1 along the shot, else at -2 and 2
  bool singlePoint;    // one point at the centre
  int damage, damagePerLevel;
  double killMargin, drawMargin;
  int scaleTarget, scalePerLevel;
  int16_t sound;
  int16_t blend;
};

constexpr int16_t ADD = 1, ALPHA = 2;

const FlyingKind* FlyingKindOf(int type) {
  static const FlyingKind RIFLE = {15, 0, true, false, 48, 5, 64, 16, 68, 3, SE_RIFLE, ADD};
  static const FlyingKind GRENADE = {8.4, 0, false, true, 0, 0, 128, 128, 68, 3, SE_GRENADE, ALPHA};
  static const FlyingKind PELLET = {12, 0, true, false, 34, 0, 64, 16, 70, 0, SE_SHOTGUN, ADD};
  static const FlyingKind ROCKET = {6.4, 0.8, false, false, 0, 0, 64, 16, 68, 3, SE_ROCKET, ALPHA};
  static const FlyingKind MISSILE = {5.6, 0.8, false, false, 210, 0, 64, 16, 68, 3, SE_MISSILE, ALPHA};
  static const FlyingKind HANDGUN = {13, 0, false, false, 32, 4, 64, 16, 72, 4, SE_HANDGUN, ADD};
  switch (type) {
    case SHOT_RIFLE: return &RIFLE;
    case SHOT_GRENADE: return &GRENADE;
    case SHOT_PELLET: return &PELLET;
    case SHOT_ROCKET: return &ROCKET;
    case SHOT_MISSILE: return &MISSILE;
    case SHOT_HANDGUN: return &HANDGUN;
    default: return nullptr;
  }
}

void AimVelocity(PlayerShot& shot) {
  shot.VX = shot.Speed * CosineTable[NormalizeAngle(shot.Angle)];
  shot.VY = shot.Speed * SineTable[NormalizeAngle(shot.Angle)];
}

}  // namespace

void SetupFlyingShot(PlayerShot& shot) {
  const FlyingKind& k = *FlyingKindOf(shot.Type);
  int level = shot.Level;
  shot.State = SHOT_FLYING;
  shot.Speed = k.speed + k.speedPerLevel * level;
  // Each pellet of a blast flies at its own speed.
  if (shot.Type == SHOT_PELLET) shot.Speed += (Random15() % 30) / 10.0;
  AimVelocity(shot);
  if (k.singlePoint) {
    SetShotPoints(shot, {{4, 0, 0}});
  } else {
    double along = k.pointsByLevel ? level + 1 : 2;
    SetShotPoints(shot, {{4, -along, 0}, {4, along, 0}});
  }
  shot.Damage = k.damage + k.damagePerLevel * level;
  shot.KillMargin = k.killMargin;
  shot.DrawMargin = k.drawMargin;
  shot.ScaleTarget = k.scaleTarget + k.scalePerLevel * level;
  shot.SingleHit = true;
  shot.HitsEnemies = true;
  shot.BlendMode = k.blend;
  shot.Alpha = 255;
  PlayerSound(k.sound);
}

void MoveShot(PlayerShot& shot) {
  shot.X += shot.VX;
  shot.Y += shot.VY;
}

namespace {

void UpdateStraight(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) SetupFlyingShot(shot);
  if (shot.State == SHOT_FLYING) {
    MoveShot(shot);
  } else if (shot.State == SHOT_ENDING) {
    ShotImpact(slot, EFFECT_SHOT_IMPACT);
  }
}

// Grenades and rockets burst into a blast 24 slots on, then their shells fade.
void Burst(int slot, int blastLevel) {
  PlayerShot& shot = playerShots[slot];
  SpawnPlayerShot(slot + LOBBED_BLAST_OFFSET, SHOT_LOBBED_BLAST, blastLevel, shot.X, shot.Y, 0,
                  slot, 0, true);
  shot.State = SHOT_FADING;
}

void Fade(int slot) {
  if (ShotImpactStep(slot, -1)) FreePlayerShot(slot);
}

void UpdateGrenade(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) SetupFlyingShot(shot);
  if (shot.State == SHOT_FLYING) {
    shot.VY += GRENADE_GRAVITY;
    shot.DrawAngle = AngleTo(0, 0, shot.VX, shot.VY);
    MoveShot(shot);
  } else if (shot.State == SHOT_ENDING) {
    Burst(slot, shot.Level);
  } else if (shot.State == SHOT_FADING) {
    Fade(slot);
  }
}

void UpdateRocket(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) SetupFlyingShot(shot);
  if (shot.State == SHOT_FLYING) {
    if (shot.Age % 2 == 0) {
      SpawnEffect(EFFECT_TRAIL_SMOKE, RotateOffsetX(shot.X, -18, 0, shot.DrawAngle),
                  RotateOffsetY(shot.Y, -18, 0, shot.DrawAngle), Random15() & 1023, 0, 0,
                  EFFECT_BAND_MIDDLE, 1.0);
    }
    MoveShot(shot);
  } else if (shot.State == SHOT_ENDING) {
    Burst(slot, shot.Level + 3);
  } else if (shot.State == SHOT_FADING) {
    Fade(slot);
  }
}

// Fire spat by enemies: it burns through the first stretch of terrain, then stops on it.
void UpdateFire(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) {
    shot.State = SHOT_FLYING;
    shot.Speed = 5.6;
    AimVelocity(shot);
    SetShotPoints(shot, {{6, 0, 0}});
    shot.Damage = 32;
    shot.KillMargin = 128;
    shot.DrawMargin = 16;
    shot.HurtsPlayer = shot.SingleHit = shot.HitsEnemies = true;
    shot.BlendMode = ALPHA;
    shot.Alpha = 255;
    shot.DrawAngle = int16_t(Random15() & 1023);
    shot.AnimFrame = 0;
    shot.Scale = shot.BlastScale * 100;
  }
  if (shot.Age % 5 == 4 && ++shot.AnimFrame >= FIRE_FRAMES) {
    FreePlayerShot(slot);
    return;
  }
  if (shot.State != SHOT_FLYING) return;
  MoveShot(shot);
  if (std::fabs(shot.X - shot.OriginX) >= FIRE_REACH || std::fabs(shot.Y - shot.OriginY) >= FIRE_REACH) {
    shot.TerrainStops = true;
  }
}

using Behaviour = void (*)(int slot);

constexpr Behaviour BEHAVIOURS[SHOT_TYPES] = {
    UpdateStraight,     // rifle
    UpdateGrenade,      // grenade
    UpdateBlast,        // grenade or rocket blast
    UpdateBlast,        // explosion
    UpdateStraight,     // shotgun pellet
    UpdateLightning,    // lightning beam
    UpdateBeamCarrier,  // spark riding the beam
    UpdateRocket,       // rocket
    UpdateRail,         // railgun
    UpdateRailTrail,    // railgun trail
    UpdateBladeSwing,   // blade, facing left
    UpdateMissile,      // missile
    UpdateStraight,     // handgun
    UpdateFire,         // enemy fire
    UpdateBladeSwing,   // blade, facing right
    UpdateBlast,        // explosion
};

}  // namespace

void RunShotBehaviour(int slot) {
  int type = playerShots[slot].Type;
  if (type < 0 || type >= SHOT_TYPES) {
    FreePlayerShot(slot);
    return;
  }
  BEHAVIOURS[type](slot);
}

void SetShotPoints(PlayerShot& shot, std::initializer_list<FullDamagePoint> points) {
  for (ShotPoint& p : shot.Points) p = ShotPoint{};
  AddShotPoints(shot, points);
}

void AddShotPoints(PlayerShot& shot, std::initializer_list<FullDamagePoint> points) {
  int n = 0;
  while (n < SHOT_POINTS && shot.Points[n].Radius > 0) ++n;
  for (const FullDamagePoint& p : points) {
    if (n >= SHOT_POINTS) return;
    shot.Points[n++] = ShotPoint{p.radius, p.along, p.side, 1.0};
  }
}
