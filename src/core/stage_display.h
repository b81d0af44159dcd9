// The running stage's display parameters: the backdrop set, the parallax divisors, the
// layer switches, the smoke drift and the draw-order modes. Stage loading chooses them; the
// stage events change some of them during play.
#pragma once

#include <cstdint>

#include "core/stage_choice.h"
#include "stage/stage_tables.h"

extern StageDisplay stageDisplay;
