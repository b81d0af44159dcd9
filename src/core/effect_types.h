// The behaviour of each effect type: its set-up on the first update and the mover it runs
// every frame after that.
#pragma once

struct Effect;

// Prepares a freshly spawned effect (size, blending, start frame).
void SetUpEffect(int slot);
// One frame of an active effect; the mover frees the slot when the effect is over.
void RunEffect(int slot);
void FreeEffect(Effect& e);
