// The effect pool is not wired in yet: until it is, the mech's effects are not shown.
#include "player/player_effects.h"

void PlayerEffect(int, double, double, int, int, double, EffectBand, double) {}
void PlayerEffectNoDrift(int, double, double, int, EffectBand) {}
void PlayerHitExplosion(double, double) {}
void PlayerWreckExplosion(double, double) {}
