// The logo and the scenes between stages. Like every blocking screen, each returns the new
// value of `running` (false unwinds every loop).
#pragma once

#include <cstdint>

bool ShowLogo();
bool PlayDemo(int16_t stage, bool beforeStage);
