/*
 * Holds the single GameState and a linear congruential generator that returns 0..32767 from bits
 * 16-30 of its 32-bit state, repeating exactly for a given SeedRandom15 seed.
 */
#include "shell/game_state.h"

GameState game;

namespace {
uint32_t random15State = 1;
}

void SeedRandom15(uint32_t seed) { random15State = seed; }

int Random15() {
  random15State = random15State * 214013u + 2531011u;
  return int((random15State >> 16) & 32767u);
}

uint32_t Random15State() { return random15State; }
