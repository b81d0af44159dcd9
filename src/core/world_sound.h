// The sounds and music the world asks for. Kept behind this header because the sound
// player's header and the stage tables both name a MUSIC_TRACK_COUNT of their own.
#pragma once

#include <cstdint>

void PlayWorldSound(int id);
void SetWorldLoopingSound(int id, bool on);
void KeepMusicSlotFull(int16_t slot);
// The stage's track: loaded (when it is not the one already loaded) with every slot's level
// back to full. Track -1 is silence.
void LoadStageTrack(int16_t track);
// The stage's own sound effects.
void LoadWorldStageSounds(int stage);
