// Loading a stage: its map, tiles, backdrop, enemy pictures and music, behind the NOW
// LOADING screen, with the pictures of the previous stage kept where they can be reused.
#pragma once

#include <cstdint>

bool LoadStage(int16_t stage);
// The session's marks of which backdrop set and enemy pictures are loaded.
void ResetLoadedAssetMarks();
void FreeStageAssets(bool withBackdrop);

// The stage's music track (-1 none); the loops switch to the slot MusicRestart asks for.
extern int16_t StageMusicTrack;
