/*
 * Forwards the world's sound and music requests to the sound player. A stage track restarts the
 * music only when the track changes, but it always resets every slot's level.
 */
#include "core/world_sound.h"

#include "presentation/sound.h"
#include "presentation/sound_catalog.h"

void PlayWorldSound(int id) { PlaySoundEffect(id); }

void SetWorldLoopingSound(int id, bool on) { SetLoopingSound(id, on); }

void KeepMusicSlotFull(int16_t slot) { RefreshMusicSlotVolume(slot); }

void LoadStageTrack(int16_t track) {
  if (currentTrack != track) PlayMusic(track);
  for (int16_t slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) RefreshMusicSlotVolume(slot);
}

void LoadWorldStageSounds(int stage) { LoadStageSounds(stage); }
