// The part record: a gun turret, an arm, an armour plate, a weak point, a boss segment. A
// part belongs to an enemy (listed in one of its two part lists), follows it or a parent
// part, may fire, can be shot apart from its owner and dies with it. The values below are
// the ones a fresh record gets (ResetPart).
#pragma once

#include <cstdint>

#include "base/slot_ref.h"

constexpr int PART_HIT_CIRCLES = 6;

enum PartState : int16_t {
  PART_FREE = 0,
  PART_SPAWNED = 1,    // its behaviour's first update sets it up
  PART_ACTIVE = 2,
  PART_DESTROYED = 3,  // behaviours run their own death phases from here (4 and above)
};

// HitRole: how a part takes part in collisions.
constexpr int16_t PART_HIT_NONE = 0;
constexpr int16_t PART_HIT_CONTACT = 1;  // adds to the owner's contact shape only
constexpr int16_t PART_HIT_TARGET = 2;   // and 2 or more: a target for the mech's shots

struct EnemyPart {
  SlotRef Owner;   // the enemy it belongs to, or none
  SlotRef Parent;  // the part it hangs from, or none
  double PrevX = 0, PrevY = 0;  // position at the start of the update
  double X = 0, Y = 0;
  double OffsetAlong = 0, OffsetSide = 0;  // anchor offset from the owner or parent
  int16_t HitYOffset = 0;  // added to Y for the hit circles and hit positions
  double Recoil = 0;       // set by a firing behaviour, eases back by 0.5 a frame
  int16_t HitRadius[PART_HIT_CIRCLES] = {-1, -1, -1, -1, -1, -1};  // a radius below 0 ends the list
  int16_t HitOffsetX[PART_HIT_CIRCLES] = {};
  int16_t HitOffsetY[PART_HIT_CIRCLES] = {};
  int16_t State = PART_FREE;
  uint8_t Placed = 0;  // the follow helpers found its position: hit tests ignore it until then
  int16_t ListIndex = 0;
  int16_t OwnerSlot = 0;
  int32_t FrameCounter = 0;
  int32_t FireTimer = 0;
  int16_t FireCooldown = 0;  // kept by ResetPart
  int32_t Hp = 0;            // negative: invulnerable
  int32_t MaxHp = 0;
  int32_t ScoreValue = 0;
  int32_t Type = 0;  // 0..34, selects the behaviour
  double TargetAngle = 0, Angle = 0;
  int16_t Phase = 0;      // a leg's gait phase, or a behaviour's sequence counter
  uint8_t Mark[3] = {};   // behaviour flags
  int16_t Lift = 0;
  int16_t BlendMode = 0;  // 0 normal, 1 additive, 2 alpha-blended with BlendAlpha
  int16_t BlendAlpha = 255;
  double ScalePercent = 100.0;  // multiplied with the owner's
  int32_t Frame = 0;            // sprite frame; below 0 nothing is drawn
  int16_t Facing = 0;           // the owner's four-step facing: 0 left, 3 right, else turning
  uint8_t DrawFlags[3] = {};    // shown while turning, far side when facing left / right
  int32_t Brightness = 255;
  int32_t BrightnessOverride = -1;
  double Scratch = 0;
  int16_t Busy = 0;  // non-zero while it performs an action
  int32_t WorkInt[4] = {};
  double WorkReal[4] = {};
  int16_t HitRole = PART_HIT_NONE;
  uint8_t AltHitFlag = 0;
  int16_t HitClass = 1;  // 0: the owner takes its damage; 1: it takes its own; 2: as 1, pushing back
  int16_t ScratchInt = 0;
  double VisibleMargin = 0;
  int16_t Flash = 0;
  uint32_t Serial = 0;  // the spawn that made this record
};

template <typename V>
void VisitFields(V& v, const EnemyPart& p) {
  v("Owner", p.Owner);
  v("Parent", p.Parent);
  v("PrevX", p.PrevX);
  v("PrevY", p.PrevY);
  v("X", p.X);
  v("Y", p.Y);
  v("OffsetAlong", p.OffsetAlong);
  v("OffsetSide", p.OffsetSide);
  v("HitYOffset", p.HitYOffset);
  v("Recoil", p.Recoil);
  v("HitRadius", p.HitRadius);
  v("HitOffsetX", p.HitOffsetX);
  v("HitOffsetY", p.HitOffsetY);
  v("State", p.State);
  v("Placed", p.Placed);
  v("ListIndex", p.ListIndex);
  v("OwnerSlot", p.OwnerSlot);
  v("FrameCounter", p.FrameCounter);
  v("FireTimer", p.FireTimer);
  v("FireCooldown", p.FireCooldown);
  v("Hp", p.Hp);
  v("MaxHp", p.MaxHp);
  v("ScoreValue", p.ScoreValue);
  v("Type", p.Type);
  v("TargetAngle", p.TargetAngle);
  v("Angle", p.Angle);
  v("Phase", p.Phase);
  v("Mark", p.Mark);
  v("Lift", p.Lift);
  v("BlendMode", p.BlendMode);
  v("BlendAlpha", p.BlendAlpha);
  v("ScalePercent", p.ScalePercent);
  v("Frame", p.Frame);
  v("Facing", p.Facing);
  v("DrawFlags", p.DrawFlags);
  v("Brightness", p.Brightness);
  v("BrightnessOverride", p.BrightnessOverride);
  v("Scratch", p.Scratch);
  v("Busy", p.Busy);
  v("WorkInt", p.WorkInt);
  v("WorkReal", p.WorkReal);
  v("HitRole", p.HitRole);
  v("AltHitFlag", p.AltHitFlag);
  v("HitClass", p.HitClass);
  v("ScratchInt", p.ScratchInt);
  v("VisibleMargin", p.VisibleMargin);
  v("Flash", p.Flash);
  v("Serial", p.Serial);
}
