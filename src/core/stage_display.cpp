/*
 * Holds the running stage's display parameters and turns their drift speed and angle into the
 * world's per-frame smoke velocity.
 */
#include "core/stage_display.h"

#include "base/angles.h"
#include "core/world_state.h"

StageDisplay stageDisplay = StageBackdropSet(1);

int16_t ChooseStageDisplay(int stage) {
  stageDisplay = StageBackdropSet(stage);
  return stageDisplay.BackdropSet;
}

void RecomputeSmokeDrift() {
  world.DriftVX = CosA(stageDisplay.DriftAngle) * stageDisplay.DriftSpeed;
  world.DriftVY = SinA(stageDisplay.DriftAngle) * stageDisplay.DriftSpeed;
}
