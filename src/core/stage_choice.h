// What stage loading chooses from the stage tables, in a form that needs none of their
// types (the loader also includes the sound player, whose names overlap the tables').
#pragma once

#include <cstdint>

// Sets the stage's display parameters and returns its backdrop set (-1: a special one).
int16_t ChooseStageDisplay(int stage);
// The stage's music track (-1 none) and the slot wanted at its start (-1 none).
void StageTrackChoice(int stage, int16_t* track, int16_t* musicRestart);
// Smoke drift velocity from DriftSpeed along DriftAngle.
void RecomputeSmokeDrift();
