// The sound designer's bench: layers that effects are built from (swept tones, filtered
// noise, metal partials, thumps, debris crackle, whole explosions) and the finishing
// steps (level, edges, seamless loops).
#pragma once

#include <cstdint>
#include <vector>

#include "dsp.h"
#include "recipe_args.h"

namespace audiogen {

using Mono = std::vector<double>;

Mono MakeMono(double seconds);

// A tone whose pitch glides exponentially from f0 to f1 during `sweep` seconds.
struct ToneLayer {
  double start = 0.0;
  double length = 0.2;
  Wave wave = WAVE_SINE;
  double f0 = 440.0;
  double f1 = 440.0;
  double sweep = 0.2;
  double amp = 0.5;
  double attack = 0.002;
  double decay60 = 0.2;      // time to fall by 60 dB after the attack
  double vibratoHz = 0.0;
  double vibratoSemis = 0.0;
  double cutoff = 0.0;       // 0 = unfiltered, else a resonant low pass
  double resonance = 0.0;
  double drive = 0.0;        // > 0 saturates the tone
};
void AddTone(Mono& buf, const ToneLayer& t);

enum FilterMode { FILTER_LOW, FILTER_BAND, FILTER_HIGH };

// White noise through a state-variable filter whose cutoff glides from cut0 to cut1.
struct NoiseLayer {
  double start = 0.0;
  double length = 0.2;
  double amp = 0.5;
  double attack = 0.001;
  double decay60 = 0.2;
  FilterMode mode = FILTER_LOW;
  double cut0 = 4000.0;
  double cut1 = 4000.0;
  double sweep = 0.2;
  double resonance = 0.2;
  double hold = 0.0;       // seconds at full level before the decay starts
  double grain = 0.0;      // 0 smooth noise .. 1 rough, gated in short bursts
  uint64_t seed = 1;
};
void AddNoise(Mono& buf, const NoiseLayer& n);

// Shorthands for the common case: the glide and the filter sweep span the whole layer.
ToneLayer Tone(double start, double length, Wave wave, double f0, double f1, double amp,
               double decay60);
NoiseLayer Noise(double start, double length, FilterMode mode, double cut0, double cut1,
                 double amp, double decay60, uint64_t seed);

// Inharmonic partials of struck metal (plates, pipes, armour) with random phases.
void AddMetal(Mono& buf, double start, double baseHz, const std::vector<double>& ratios, double amp,
              double decay60, uint64_t seed);

// The low body of an impact: a sine diving from f0 to f1.
void AddThump(Mono& buf, double start, double f0, double f1, double sweep, double amp,
              double decay60);

// Scattered short clicks and grit (debris, sparks, crackling fire).
void AddCrackle(Mono& buf, double start, double length, double perSecond, double amp,
                double cutoff, uint64_t seed);

// A whole explosion: blast crack, low boom, rolling filtered roar and falling debris.
// size 0.3 (a pop) .. 2 (a boss going up).
void AddExplosion(Mono& buf, double start, double size, uint64_t seed);

// Shapes: multiply the whole buffer by an attack-hold-release envelope, or by a tremolo
// whose rate glides from hz0 to hz1 over the buffer.
void Envelope(Mono& buf, double attack, double hold, double release);
void Tremolo(Mono& buf, double hz0, double hz1, double depth);

// Finishing.
void Saturate(Mono& buf, double drive);
void LowPass(Mono& buf, double cutoff);
void HighPass(Mono& buf, double cutoff);
// Scales the loudest sample to `peak` and fades the very ends so the sound starts and
// stops on silence.
void Finish(Mono& buf, double peak);
// Makes the first `loopSeconds` of the buffer a seamless loop by folding what follows it
// back over the start with an equal-power crossfade. The buffer must be longer than
// loopSeconds + fadeSeconds. No fades are applied: a loop has no ends.
void MakeLoop(Mono& buf, double loopSeconds, double fadeSeconds, double peak);

}  // namespace audiogen
