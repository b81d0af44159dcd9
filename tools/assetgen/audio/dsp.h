// Building blocks shared by the sound effects and the music: a seeded noise source,
// band-limited oscillators, filters, envelopes, delay and reverb. Everything is plain
// double arithmetic with no hidden state outside the records, so a render is the same
// every run and several renders can run on different threads at once.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace audiogen {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

// xorshift64*: every random choice of a render comes from one of these, seeded by the recipe.
struct Rng {
  uint64_t state = 0x9E3779B97F4A7C15ull;
};
Rng MakeRng(uint64_t seed);
uint64_t NextBits(Rng& rng);
double Uniform(Rng& rng);   // 0..1
double Bipolar(Rng& rng);   // -1..1
int RandomBelow(Rng& rng, int n);  // 0..n-1

inline int Samples(double seconds) { return int(std::lround(seconds * SAMPLE_RATE)); }
inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Band-limited step corrections for saw and pulse waves (polyBLEP).
double PolyBlep(double phase, double step);

enum Wave { WAVE_SINE, WAVE_TRIANGLE, WAVE_SAW, WAVE_SQUARE, WAVE_PULSE25 };

// An oscillator whose frequency may change every sample.
struct Osc {
  double phase = 0.0;
};
double OscStep(Osc& osc, Wave wave, double hz);

// Topology-preserving state-variable filter: one call gives low, band and high pass.
struct Svf {
  double ic1 = 0.0, ic2 = 0.0;
};
struct SvfOut {
  double low, band, high;
};
// cutoff in Hz, resonance 0 (none) .. ~0.98 (ringing).
SvfOut SvfStep(Svf& f, double in, double cutoff, double resonance);

// One-pole smoother / low pass (used for DC removal and gentle tone shaping).
struct OnePole {
  double z = 0.0;
};
double OnePoleLow(OnePole& f, double in, double cutoff);
double OnePoleHigh(OnePole& f, double in, double cutoff);

// Attack, then exponential fall with the given time to drop by 60 dB.
double AttackDecay(double t, double attack, double decay60);

inline double SoftClip(double x) { return std::tanh(x); }

// A feedback delay line of fixed length (samples).
struct DelayLine {
  std::vector<double> buf;
  int pos = 0;
};
void DelayInit(DelayLine& d, int samples);
double DelayRead(const DelayLine& d);  // the sample written `samples` ago
void DelayWrite(DelayLine& d, double v);

// A small stereo hall: eight damped combs and four allpasses per side, slightly detuned
// between the sides so the tail is wide.
struct Reverb {
  DelayLine comb[2][8];
  double combLow[2][8] = {};
  DelayLine allpass[2][4];
  double feedback = 0.84;
  double damping = 0.25;
};
void ReverbInit(Reverb& r, double roomSize, double damping);
void ReverbStep(Reverb& r, double inL, double inR, double* outL, double* outR);

}  // namespace audiogen
