// The game's sound requests are not wired in yet: the mech stays silent until they are.
#include "player/player_sound.h"

void PlayerSound(int16_t) {}
void PlayerLoopSound(int16_t, bool) {}
