/*
 * Defines the single world record, and a reset replaces it with a default-built one.
 */
#include "core/world_state.h"

WorldState world;

void ResetWorldState() { world = WorldState{}; }
