#include "core/world_state.h"

#include "core/angles.h"

WorldState world;
StageDisplay stageDisplay = StageBackdropSet(1);

void ResetWorldState() { world = WorldState{}; }

void RecomputeSmokeDrift() {
  world.DriftVX = CosA(stageDisplay.DriftAngle) * stageDisplay.DriftSpeed;
  world.DriftVY = SinA(stageDisplay.DriftAngle) * stageDisplay.DriftSpeed;
}
