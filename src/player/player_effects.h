// The effects the mech and its shots leave (jets, cartridges, smoke, sparks, explosions),
// requested in one place so the effect pool is wired in by a single file.
#pragma once

#include <cstdint>

enum EffectBand : int16_t {
  EFFECT_BAND_BACK = 0,    // behind the actors
  EFFECT_BAND_MIDDLE = 1,  // between the actors and the terrain's front
  EFFECT_BAND_FRONT = 2,   // over everything
};

void PlayerEffect(int type, double x, double y, int drawAngle, int moveAngle, double speed,
                  EffectBand band, double scale);
// An effect that stays put on stages whose floating effects drift with the scroll.
void PlayerEffectNoDrift(int type, double x, double y, int drawAngle, EffectBand band);
// The spark, smoke and debris of a hit on the mech, and of its death.
void PlayerHitExplosion(double x, double y);
void PlayerWreckExplosion(double x, double y);
