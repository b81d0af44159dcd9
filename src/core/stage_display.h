// The running stage's display parameters: the backdrop set, the parallax divisors, the
// layer switches, the smoke drift and the draw-order modes. Stage loading chooses them; the
// stage events change some of them during play.
#pragma once

#include <cstdint>

#include "stage/stage_tables.h"

extern StageDisplay stageDisplay;

// Sets the stage's display parameters and returns its backdrop set (-1: a special one).
int16_t ChooseStageDisplay(int stage);
// Smoke drift velocity from DriftSpeed along DriftAngle.
void RecomputeSmokeDrift();
