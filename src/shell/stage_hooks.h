// What the shell's stage and frame loops ask of the world, the player, the stage loader,
// the sound and the HUD.
#pragma once

#include <cstdint>

#include "presentation/sound.h"
#include "presentation/sound_catalog.h"

// Loading and placing
bool LoadStage(int16_t stage);
void ResetStagePools();        // enemies, missiles, parts, shots, bullets, effects, items, shake
void ClearPlayerMotion();      // the player's motion accumulators
void PlaceStageStart();        // the player on the start point, camera and pointer with it
void ResetStageModes();        // the HUD's bar fade and time-up pulse for a new stage
// Session resets of other subsystems: the HUD fade, and the marks of loaded stage assets.
void ResetPresentationState();
void ResetLoadedAssetMarks();

// One played frame
void UpdateShake();
void WorldUpdate();
void DrawShakeBars();
void DrawHud();
// The frozen world, the shake bars and the HUD with the pause menu over it.
void DrawPausedWorld();
// The clear countdown waits while a beaten boss's shells are still in the air.
bool ClearCountdownHeld();

// Assets kept between stages
void FreeStageAssets(bool withBackdrop);
void FreeAreaEnemyGraphics();
void FreeBackdropSet();

// Display build
void LoadCommonGraphics();
void FreeCommonGraphics();

// The stage's music track (-1 none); the loops switch to the slot MusicRestart asks for.
extern int16_t StageMusicTrack;
