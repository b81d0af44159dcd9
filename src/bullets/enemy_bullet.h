// The enemy bullet record: a bullet, a shell, a flame, or a beam carried by the part that
// fires it. The values below are the ones a fresh record gets (ResetEnemyBullet).
#pragma once

#include <cstdint>

#include "base/slot_ref.h"

constexpr int BULLET_HIT_CIRCLES = 8;
constexpr double NO_TRAIL = -9999.0;

enum BulletState : int16_t {
  BULLET_FREE = 0,
  BULLET_NEW = 1,     // its behaviour's first run sets it up
  BULLET_ACTIVE = 2,
  BULLET_ENDING = 3,  // the impact animation
};

enum BulletTerrainMode : int16_t { TERRAIN_PASSES = 0, TERRAIN_ENDS = 1, TERRAIN_BOUNCES = 2 };

struct EnemyBullet {
  int16_t Slot = 0;
  int16_t ShooterSlot = 0;  // the enemy that fired it (picks the pool half it prefers)
  SlotRef BoundPart;        // the part that fired or carries it
  SlotRef Link;             // another bullet it belongs to
  double X = 0, Y = 0;
  double VX = 0, VY = 0;
  int16_t HitRadius[BULLET_HIT_CIRCLES] = {-1, -1, -1, -1, -1, -1, -1, -1};  // a radius below 0 ends the list
  int16_t HitOffsetX[BULLET_HIT_CIRCLES] = {};  // rotated by DrawAngle
  int16_t HitOffsetY[BULLET_HIT_CIRCLES] = {};
  int16_t State = BULLET_FREE;
  int32_t FrameCounter = 0;
  int32_t WorkInt[2] = {};  // behaviour values
  int32_t Type = 0;         // 0..22: the behaviour and the sprite row
  int16_t MoveAngle = 0, DrawAngle = 0;
  int32_t AnimFrame = 0;  // 0..3 muzzle flash, 4..7 flight, 8..11 impact; negative: not drawn
  double Speed = 0;       // after the difficulty's scaling
  double BaseSpeed = 0;   // as asked for
  int32_t AuxCounter = 0;  // a behaviour counter; frames since the last bounce
  int32_t BounceCount = 0;
  double WorkReal[3] = {};
  int16_t BlendMode = 0;  // 0 normal, 1 additive, 2 alpha-blended with |BlendAlpha|
  int16_t BlendAlpha = 255;
  double ScalePercent = 100.0;
  int16_t Damage = 32;
  int16_t TerrainMode = TERRAIN_ENDS;
  uint8_t HitsPlayer = 1;
  uint8_t SeenOnScreen = 1;
  double OffscreenMargin = 0;  // <= 0: never removed for leaving the screen or the map
  double DrawMargin = 0;
  uint8_t BoundToPart = 0;  // a beam or flame its part carries: its behaviour tests its own hits
  double BeamLength = 0;
  double BeamWork[2] = {};
  double BindAlong = 0, BindSide = 0;  // offset from BoundPart
  double TrailX = NO_TRAIL, TrailY = NO_TRAIL;  // far end of a drawn trail or beam
  int16_t TrailTexture = -1, TrailWidth = -1;
  double Memo[2] = {-1.0, -1.0};
  double OriginX = 0, OriginY = 0;  // where it was fired (a beam's root)
  int16_t OriginAngle = 0;
  int16_t Age = 0;  // counts every second frame
  uint32_t Serial = 0;  // the spawn that made this record
};

template <typename V>
void VisitFields(V& v, const EnemyBullet& b) {
  v("Slot", b.Slot);
  v("ShooterSlot", b.ShooterSlot);
  v("BoundPart", b.BoundPart);
  v("Link", b.Link);
  v("X", b.X);
  v("Y", b.Y);
  v("VX", b.VX);
  v("VY", b.VY);
  v("HitRadius", b.HitRadius);
  v("HitOffsetX", b.HitOffsetX);
  v("HitOffsetY", b.HitOffsetY);
  v("State", b.State);
  v("FrameCounter", b.FrameCounter);
  v("WorkInt", b.WorkInt);
  v("Type", b.Type);
  v("MoveAngle", b.MoveAngle);
  v("DrawAngle", b.DrawAngle);
  v("AnimFrame", b.AnimFrame);
  v("Speed", b.Speed);
  v("BaseSpeed", b.BaseSpeed);
  v("AuxCounter", b.AuxCounter);
  v("BounceCount", b.BounceCount);
  v("WorkReal", b.WorkReal);
  v("BlendMode", b.BlendMode);
  v("BlendAlpha", b.BlendAlpha);
  v("ScalePercent", b.ScalePercent);
  v("Damage", b.Damage);
  v("TerrainMode", b.TerrainMode);
  v("HitsPlayer", b.HitsPlayer);
  v("SeenOnScreen", b.SeenOnScreen);
  v("OffscreenMargin", b.OffscreenMargin);
  v("DrawMargin", b.DrawMargin);
  v("BoundToPart", b.BoundToPart);
  v("BeamLength", b.BeamLength);
  v("BeamWork", b.BeamWork);
  v("BindAlong", b.BindAlong);
  v("BindSide", b.BindSide);
  v("TrailX", b.TrailX);
  v("TrailY", b.TrailY);
  v("TrailTexture", b.TrailTexture);
  v("TrailWidth", b.TrailWidth);
  v("Memo", b.Memo);
  v("OriginX", b.OriginX);
  v("OriginY", b.OriginY);
  v("OriginAngle", b.OriginAngle);
  v("Age", b.Age);
  v("Serial", b.Serial);
}
