// The enemy record: every hostile or scripted object on the playing field that is not a
// bullet, an effect or stage machinery, from foot soldiers to bosses and invisible spawners.
// The values below are the ones a fresh record gets (ResetEnemy).
#pragma once

#include <algorithm>
#include <iterator>
#include <cstdint>

#include "base/slot_ref.h"

constexpr int ENEMY_HIT_CIRCLES = 16;
constexpr int PART_LIST_A_SIZE = 29;
constexpr int PART_LIST_B_SIZE = 40;

enum EnemyState : int16_t {
  ENEMY_FREE = 0,
  ENEMY_SPAWNED = 1,    // created; the behaviour's first run sets it up
  ENEMY_ACTIVE = 2,
  ENEMY_DESTROYED = 3,  // its behaviour plays the death and moves on
  ENEMY_DYING = 4,      // a behaviour's own death sequence
  ENEMY_WRECK = 5,      // inert remains: drawn, no collisions
};

enum Awareness : int16_t { AWARENESS_ENGAGED = 0, AWARENESS_SEARCHING = 1, AWARENESS_UNAWARE = 2 };

struct Enemy {
  int16_t Wave = 0;  // the WaveCounter when the enemy was created; compared with the retire levels
  int16_t Layer = 1;  // scroll layer it is projected with; 1 is the playing layer
  double PrevX = 0;
  double PrevY = 0;  // position at the start of the frame
  double X = 0;
  double Y = 0;  // position; the foot point for walkers
  double VelX = 0;
  double VelY = 0;  // pixels per frame
  int16_t AimOffsetX = 0;
  int16_t AimOffsetY = 0;  // where homing shots steer, from the body centre
  int16_t BodyOffsetY = 0;  // from Y to the body centre
  int16_t HeadOffsetY = 0;  // an alternative centre some behaviours use
  uint8_t Airborne = 0;
  int16_t ForceAirborne = 0;  // 1: the walker uses the lighter airborne gravity even on ground
  uint8_t WasAirborne = 0;
  int16_t StaggerTimer = 0;  // while positive the walker does not drive the enemy
  uint8_t KnockedBack = 0;
  uint8_t KnockedBackHold = 0;
  SlotRef StandingOn;  // the platform enemy it stands on
  int16_t HitRadius[ENEMY_HIT_CIRCLES] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1};  // hit circles; the list ends at the first radius below 1
  int16_t HitOffsetX[ENEMY_HIT_CIRCLES] = {};  // for a left-facing enemy, mirrored when it faces right
  int16_t HitOffsetY[ENEMY_HIT_CIRCLES] = {};
  int16_t TerrainHalfWidth = 0;
  int16_t TerrainUp = 0;
  int16_t TerrainDown = 0;  // box against the terrain
  int16_t LedgeProbe = 0;
  int16_t ContactHalfWidth = 0;
  int16_t ContactUp = 0;
  int16_t ContactDown = 0;  // box that touches the player
  int16_t Category = 0;  // 0 ordinary, 1 breakable by enemy blasts, 2 solid platform
  uint8_t Crushable = 0;
  int16_t State = ENEMY_FREE;
  uint8_t KillRequest = 0;
  uint8_t EmergeVertical = 0;
  uint8_t Dormant = 0;
  int32_t Age = 0;
  int32_t ActiveTime = 0;
  int16_t Cooldown = 0;
  int32_t Hp = 0;  // negative: invulnerable (-1 stops shots, below -1 lets them pass)
  int32_t MaxHp = 0;
  int32_t MapColumn = -1;
  int32_t MapRow = -1;  // the map cell it came from
  int32_t Score = 0;
  int32_t Type = 0;  // type within the class, 0..63
  double AngleReal = 0;
  int16_t Angle = 0;
  int16_t Angle2 = 0;
  int16_t TargetAngle = 0;
  int16_t Frame = 0;  // sprite frame 0..15, -1 draws nothing; the spawn parameter until the first run
  int16_t Facing4 = 0;
  int16_t Facing6 = 0;
  int16_t FacingGoal = -1;
  uint8_t PartsBehind = 0;
  int16_t TurnCounter = 0;
  int32_t Brightness = 255;
  double GroundFactor = 0;
  int16_t Phase = 0;
  int16_t FacingX = 0;  // -1 left, +1 right, 0 not yet set
  int16_t WallEmerge = 0;  // +-2 inside terrain, +-1 half out, 0 free
  int16_t LastDirection = 0;
  int16_t BlockedDirection = 0;
  int16_t BlockedTimer = 0;
  uint8_t Anchored = 0;
  uint8_t Dropping = 0;
  uint8_t PrevBlockedLeft = 0;
  uint8_t PrevBlockedRight = 0;
  uint8_t BlockedLeft = 0;
  uint8_t BlockedRight = 0;
  uint8_t EdgeMet = 0;
  int32_t Work[4] = {};
  double WorkReal[4] = {};
  int16_t HitClass = 2;  // 0 no body collision, 1 touches only, 2 touches and is shot, 3 is shot only
  int16_t ContactDamage = 0;
  double Radius = 32.0;  // screen margin for drawing and death effects
  double ActiveMargin = 0;  // margin for retirement, dormancy and noticing; negative: no fall-out rule
  int16_t Flash = 0;
  int16_t BlendMode = 0;
  int16_t BlendAlpha = 255;
  double ScalePercent = 100.0;  // player shots hit only at exactly 100
  double LastSeenX = 0;
  double LastSeenY = 0;  // where the player was last noticed (a platform: its own position before it moved)
  int16_t Awareness = AWARENESS_UNAWARE;
  int16_t AwarenessTimer = 0;
  uint8_t Required = 0;  // counts toward RequiredKills
  double PushStrength = 0.8;
  double PushBack = 1.0;
  double CarrySpeed = 0;
  double PushSpeed = 0;
  int16_t PushAngle = 0;
  int16_t PushAxis = -2;
  int16_t PartCountA = 0;
  int16_t PartCountB = 0;
  int16_t PartListA[PART_LIST_A_SIZE];  // part pool slots drawn behind the body, -1 none
  int16_t PartListB[PART_LIST_B_SIZE];  // part pool slots drawn in front of the body, -1 none
  int16_t Slot = -1;  // its own slot
  int16_t PlatformEntry = -1;
  int16_t ShotAbsorbed = -1;  // the player shot one of its parts took this frame
  uint32_t Serial = 0;  // the spawn that made this record: references compare it, so a reused slot reads as gone

  Enemy() {
    std::fill(std::begin(PartListA), std::end(PartListA), int16_t(-1));
    std::fill(std::begin(PartListB), std::end(PartListB), int16_t(-1));
  }
};

template <typename V>
void VisitFields(V& v, const Enemy& e) {
  v("Wave", e.Wave);
  v("Layer", e.Layer);
  v("PrevX", e.PrevX);
  v("PrevY", e.PrevY);
  v("X", e.X);
  v("Y", e.Y);
  v("VelX", e.VelX);
  v("VelY", e.VelY);
  v("AimOffsetX", e.AimOffsetX);
  v("AimOffsetY", e.AimOffsetY);
  v("BodyOffsetY", e.BodyOffsetY);
  v("HeadOffsetY", e.HeadOffsetY);
  v("Airborne", e.Airborne);
  v("ForceAirborne", e.ForceAirborne);
  v("WasAirborne", e.WasAirborne);
  v("StaggerTimer", e.StaggerTimer);
  v("KnockedBack", e.KnockedBack);
  v("KnockedBackHold", e.KnockedBackHold);
  v("StandingOn", e.StandingOn);
  v("HitRadius", e.HitRadius);
  v("HitOffsetX", e.HitOffsetX);
  v("HitOffsetY", e.HitOffsetY);
  v("TerrainHalfWidth", e.TerrainHalfWidth);
  v("TerrainUp", e.TerrainUp);
  v("TerrainDown", e.TerrainDown);
  v("LedgeProbe", e.LedgeProbe);
  v("ContactHalfWidth", e.ContactHalfWidth);
  v("ContactUp", e.ContactUp);
  v("ContactDown", e.ContactDown);
  v("Category", e.Category);
  v("Crushable", e.Crushable);
  v("State", e.State);
  v("KillRequest", e.KillRequest);
  v("EmergeVertical", e.EmergeVertical);
  v("Dormant", e.Dormant);
  v("Age", e.Age);
  v("ActiveTime", e.ActiveTime);
  v("Cooldown", e.Cooldown);
  v("Hp", e.Hp);
  v("MaxHp", e.MaxHp);
  v("MapColumn", e.MapColumn);
  v("MapRow", e.MapRow);
  v("Score", e.Score);
  v("Type", e.Type);
  v("AngleReal", e.AngleReal);
  v("Angle", e.Angle);
  v("Angle2", e.Angle2);
  v("TargetAngle", e.TargetAngle);
  v("Frame", e.Frame);
  v("Facing4", e.Facing4);
  v("Facing6", e.Facing6);
  v("FacingGoal", e.FacingGoal);
  v("PartsBehind", e.PartsBehind);
  v("TurnCounter", e.TurnCounter);
  v("Brightness", e.Brightness);
  v("GroundFactor", e.GroundFactor);
  v("Phase", e.Phase);
  v("FacingX", e.FacingX);
  v("WallEmerge", e.WallEmerge);
  v("LastDirection", e.LastDirection);
  v("BlockedDirection", e.BlockedDirection);
  v("BlockedTimer", e.BlockedTimer);
  v("Anchored", e.Anchored);
  v("Dropping", e.Dropping);
  v("PrevBlockedLeft", e.PrevBlockedLeft);
  v("PrevBlockedRight", e.PrevBlockedRight);
  v("BlockedLeft", e.BlockedLeft);
  v("BlockedRight", e.BlockedRight);
  v("EdgeMet", e.EdgeMet);
  v("Work", e.Work);
  v("WorkReal", e.WorkReal);
  v("HitClass", e.HitClass);
  v("ContactDamage", e.ContactDamage);
  v("Radius", e.Radius);
  v("ActiveMargin", e.ActiveMargin);
  v("Flash", e.Flash);
  v("BlendMode", e.BlendMode);
  v("BlendAlpha", e.BlendAlpha);
  v("ScalePercent", e.ScalePercent);
  v("LastSeenX", e.LastSeenX);
  v("LastSeenY", e.LastSeenY);
  v("Awareness", e.Awareness);
  v("AwarenessTimer", e.AwarenessTimer);
  v("Required", e.Required);
  v("PushStrength", e.PushStrength);
  v("PushBack", e.PushBack);
  v("CarrySpeed", e.CarrySpeed);
  v("PushSpeed", e.PushSpeed);
  v("PushAngle", e.PushAngle);
  v("PushAxis", e.PushAxis);
  v("PartCountA", e.PartCountA);
  v("PartCountB", e.PartCountB);
  v("PartListA", e.PartListA);
  v("PartListB", e.PartListB);
  v("Slot", e.Slot);
  v("PlatformEntry", e.PlatformEntry);
  v("ShotAbsorbed", e.ShotAbsorbed);
  v("Serial", e.Serial);
}
