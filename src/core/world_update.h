// One played frame of the world: every pool and layer updated and drawn in one pass, back
// to front, then the player's controls, the camera and the stage events.
#pragma once

#include <cstdint>

// The passes of a frame in drawing order. Per-stage modes move some of them.
enum WorldPass : uint8_t {
  PASS_FAR_BACKDROP,
  PASS_CLASS0_NORMAL,
  PASS_CLASS0_FLAGGED,
  PASS_SMOKE,
  PASS_NEAR_BACKDROP,
  PASS_CLASS1,
  PASS_EFFECTS_BACK,
  PASS_BACK_WALLS_AND_TERRAIN_BEHIND,
  PASS_ITEMS,
  PASS_EFFECT_DRIFT,  // works out this frame's drift of floating effects
  PASS_MISSILES_LOW,
  PASS_PLAYER,
  PASS_CLASS2,
  PASS_MISSILES_HIGH,
  PASS_BULLETS_LOW,
  PASS_BULLETS_HIGH,
  PASS_BULLET_CLEAR_TIMER,
  PASS_SHOTS_LOW,
  PASS_STAGE_CLOCK,
  PASS_CLASS3_NORMAL,
  PASS_CLASS3_FLAGGED,
  PASS_EFFECTS_MIDDLE,
  PASS_TERRAIN_IN_FRONT,
  PASS_EFFECTS_FRONT,
  PASS_ITEMS_FRONT,
  PASS_HAZARD_OVERLAY,
  PASS_SHOTS_HIGH,
  PASS_WEAPON_LABEL,
  PASS_WARNING_MARKERS,
  PASS_COUNT
};

// The passes of a frame for the stage's draw-order modes; returns how many were written.
int BuildPassOrder(int backdropMode, int stageEffectMode, bool stageEffectFlag,
                   WorldPass out[PASS_COUNT]);

void WorldUpdate();
// The world as it stands, drawn in the same order without moving anything (the paused view).
void DrawFrozenWorld();
// Sees every pass as the frame runs it (for checking the order); null to stop.
void SetWorldPassObserver(void (*observer)(WorldPass));
