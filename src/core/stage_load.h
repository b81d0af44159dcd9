// Loading a stage: its map, tiles, backdrop, enemy pictures and music, behind the NOW
// LOADING screen, with the pictures of the previous stage kept where they can be reused.
#pragma once

#include <cstdint>
#include <string>

// False when a map of the stage cannot be read; failedFile then names it.
bool LoadStage(int16_t stage, std::string* failedFile = nullptr);
// The session's marks of which backdrop set and enemy pictures are loaded.
void ResetLoadedAssetMarks();
void FreeStageAssets(bool withBackdrop);
