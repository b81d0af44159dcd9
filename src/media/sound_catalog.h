// Which sound files the game loads: the common effects 0..48, loaded once per display
// build, and the effects 49..55 of each stage, whose meaning changes from stage to stage.
#pragma once

#include <cstdint>

#include "media/sound.h"

constexpr int STAGE_SOUND_COUNT = SOUND_EFFECT_COUNT - FIRST_STAGE_SOUND;  // 7

extern const char* const COMMON_SOUND_FILES[COMMON_SOUND_COUNT];

// One stage effect: a file under data/se/ and its level in percent.
struct StageSound {
  const char* file;  // nullptr = the id stays empty on this stage
  int16_t percent;
};

// The effects of ids 49..55 on a stage (1..43). Stages without effects give all empty.
void StageSoundsFor(int stage, StageSound out[STAGE_SOUND_COUNT]);

void LoadCommonSounds();
// Releases ids 49..55, then loads the stage's own effects with their levels.
void LoadStageSounds(int stage);
void FreeStageSounds();
