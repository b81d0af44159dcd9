// The frame loop of one stage (play, pause menu, clear countdown) and what follows it.
#pragma once

#include <cstdint>

void RunFrameLoop();
void HandleStageExit(int16_t stageAtStart);
