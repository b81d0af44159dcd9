/*
 * Passes each request straight to the sound system, as a one-shot or a looping sound.
 */
#include "player/player_sound.h"

#include "media/sound.h"

void PlayerSound(int16_t id) { PlaySoundEffect(id); }
void PlayerLoopSound(int16_t id, bool on) { SetLoopingSound(id, on); }
