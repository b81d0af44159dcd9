// The blocking screens outside play. Each reads input, draws, calls EndFrame once a frame
// and returns the new value of `running` (false unwinds every loop).
#pragma once

#include <cstdint>

bool ShowLogo();
bool TitleMenu();
bool PlayDemo(int16_t stage, bool beforeStage);
bool AreaResult(int area);
bool TotalResult();
bool GameOverMenu(int16_t* restartStage);
bool SaveMenu(bool* cancelled);
bool LoadMenu(bool* cancelled);
bool Ending();
