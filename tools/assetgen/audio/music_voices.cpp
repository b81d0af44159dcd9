// The band: drum kit, basses, pads, strings, leads, bells and keys. Each note is rendered
// on its own straight into its part's stereo stem. Every voice opens with a short ramp
// so a note that starts a loop never clicks.
#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "music.h"

namespace audiogen {
namespace {

// Per-sample exponential decay factor for a time constant in seconds.
double DecayFactor(double tau) { return std::exp(-1.0 / (tau * SAMPLE_RATE)); }

// A state-variable filter whose coefficients are refreshed every few samples, which keeps
// per-sample cost low when the cutoff sweeps.
struct SweptFilter {
  double ic1 = 0, ic2 = 0;
  double a1 = 0, a2 = 0, a3 = 0, k = 2;
  void Set(double cutoff, double resonance) {
    // Clamping the cutoff to 20 Hz to 0.45 of the sample rate keeps tan() finite and the filter
    // stable. The gain g is the pre-warped integrator gain, and k is the damping: resonance 0
    // gives k = 2, and resonance 0.98 gives k = 0.04, close to self-oscillation.
    cutoff = std::clamp(cutoff, 20.0, SAMPLE_RATE * 0.45);
    double g = std::tan(PI * cutoff / SAMPLE_RATE);
    k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Low, High and Band run the same two-integrator update and differ only in the output they
  // return. One instance should feed only one of them per sample, because each call advances ic1
  // and ic2.
  double Low(double in) {
    double v3 = in - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v2;
  }
  double High(double in) {
    double v3 = in - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    // The high-pass output is the input minus the damped band-pass and the low-pass parts.
    return in - k * v1 - v2;
  }
  double Band(double in) {
    double v3 = in - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v1;
  }
};

// The number of samples between cutoff refreshes for voices whose cutoff sweeps; those voices call
// Set when i % FILTER_UPDATE == 0.
constexpr int FILTER_UPDATE = 32;

struct Out {
  float* l;
  float* r;
  // Every voice clamps its length to count, so writes never pass the end of the stem.
  int count;  // samples available from the note's start
  // Constant-power pan gains computed in RenderNote; each Put adds into the buffers, so notes mix
  // by summing.
  double gl, gr;
  void Put(int i, double v) {
    l[i] += float(v * gl);
    r[i] += float(v * gr);
  }
};

// This linear fade over the first 44 samples is applied to every voice, so a note starts from
// silence even when its start is the loop point.
double Ramp(int i) { return i < 44 ? double(i) / 44.0 : 1.0; }  // 1 ms

// ---------------------------------------------------------------------------------------
// Drums

void Kick(Out& o, double tune, double vel, Rng& rng) {
  int n = std::min(o.count, Samples(0.55));
  double phase = 0, amp = 1, click = 1;
  double ampF = DecayFactor(0.16), clickF = DecayFactor(0.0025);
  // tune is in semitones, so tune 12 doubles the base to 94 Hz.
  double base = 47.0 * std::pow(2.0, tune / 12.0);
  // The pitch starts 115 Hz above the base and falls with a 32 ms time constant. With tune 0 it
  // starts at 162 Hz and settles toward 47 Hz.
  double sweep = 115.0, sweepF = DecayFactor(0.032);
  for (int i = 0; i < n; ++i) {
    double hz = base + sweep;
    sweep *= sweepF;
    phase += hz / SAMPLE_RATE;
    double v = std::sin(TWO_PI * phase) * amp + Bipolar(rng) * click * 0.3;
    // tanh saturation rounds off the sine plus click and limits the peak below 1.
    v = std::tanh(1.6 * v);
    o.Put(i, v * vel * Ramp(i) * 0.95);
    amp *= ampF;
    click *= clickF;
  }
}

void Snare(Out& o, double tune, double vel, Rng& rng, bool clap) {
  int n = std::min(o.count, Samples(clap ? 0.32 : 0.3));
  SweptFilter f;
  f.Set(clap ? 1300 : 1800, clap ? 0.35 : 0.1);
  double phase = 0;
  // A clap has no pitched body: its tone amplitude starts at 0.
  double toneAmp = clap ? 0 : 0.55, toneF = DecayFactor(0.045);
  double noiseF = DecayFactor(clap ? 0.07 : 0.09);
  double noiseAmp = 1.0;
  // The tone starts 40% sharp and falls to toneHz within a few 10 ms time constants.
  double toneHz = 190.0 * std::pow(2.0, tune / 12.0), bend = 0.4, bendF = DecayFactor(0.01);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / SAMPLE_RATE;
    phase += toneHz * (1.0 + bend) / SAMPLE_RATE;
    bend *= bendF;
    double noise = clap ? f.Band(Bipolar(rng)) * 2.2 : f.High(Bipolar(rng));
    double env = noiseAmp;
    if (clap) {
      // three hand claps a breath apart, then the room
      double burst = 0;
      for (int k = 0; k < 3; ++k) {
        double dt = t - 0.011 * k;
        // Each clap lasts 11 ms and decays with a 4 ms constant. At t = 0.015 only the second clap
        // (k = 1) is active, with dt = 0.004, giving exp(-1) ≈ 0.37.
        if (dt >= 0 && dt < 0.011) burst = std::max(burst, std::exp(-dt / 0.004));
      }
      // After the third clap ends at 33 ms, the envelope switches to the noise decay as the room
      // tail.
      env = t < 0.033 ? burst : noiseAmp * 1.6;
    }
    o.Put(i, (std::sin(TWO_PI * phase) * toneAmp + noise * env * 0.7) * vel * Ramp(i));
    toneAmp *= toneF;
    noiseAmp *= noiseF;
  }
}

void Hat(Out& o, double vel, Rng& rng, double tau, double seconds, double cutoff) {
  int n = std::min(o.count, Samples(seconds));
  SweptFilter f;
  f.Set(cutoff, 0.2);
  double amp = 1.0, ampF = DecayFactor(tau);
  // a few square partials give the metal its shimmer
  double phases[4] = {0, 0, 0, 0};
  // These four fixed inharmonic frequencies are mixed as ±1 square waves, so metal ranges from -4
  // to 4 before its 0.12 scale.
  static const double HZ[4] = {3135, 4378, 5812, 7344};
  for (int i = 0; i < n; ++i) {
    double metal = 0;
    for (int k = 0; k < 4; ++k) {
      phases[k] += HZ[k] / SAMPLE_RATE;
      // Wrapping the phase into [0, 1) keeps the half-cycle test valid for the whole note.
      phases[k] -= std::floor(phases[k]);
      metal += phases[k] < 0.5 ? 1 : -1;
    }
    double v = f.High(Bipolar(rng) * 0.8 + metal * 0.12);
    o.Put(i, v * amp * vel * Ramp(i) * 0.6);
    amp *= ampF;
  }
}

void Crash(Out& o, double vel, Rng& rng) {
  int n = std::min(o.count, Samples(2.4));
  // A crash splits the same white noise between two separate filters. Separate instances are
  // needed because each filter keeps its own state.
  SweptFilter hp, bp;
  hp.Set(4200, 0.1);
  bp.Set(8200, 0.4);
  double amp = 1.0, ampF = DecayFactor(0.55);
  for (int i = 0; i < n; ++i) {
    double w = Bipolar(rng);
    double v = hp.High(w) * 0.6 + bp.Band(w) * 0.8;
    o.Put(i, v * amp * vel * Ramp(i) * 0.55);
    amp *= ampF;
  }
}

void Partials(Out& o, double base, const double* ratios, int count, double tau, double seconds,
              double vel, double noiseMix, Rng& rng) {
  int n = std::min(o.count, Samples(seconds));
  double amp = 1.0, ampF = DecayFactor(tau);
  double noiseAmp = 1.0, noiseF = DecayFactor(0.01);
  // each partial is a two-pole resonator: y[n] = 2cos(w) y[n-1] - y[n-2]
  double c2[8], y1[8], y2[8];
  // Only the first 8 ratios are used, since the resonator arrays have 8 slots.
  for (int k = 0; k < count && k < 8; ++k) {
    double w = TWO_PI * base * ratios[k] / SAMPLE_RATE;
    c2[k] = 2.0 * std::cos(w);
    // Starting with y1 = sin(k) and y2 = sin(k - w) makes partial k a unit-amplitude sine that
    // starts at phase k radians, so the partials do not all peak together.
    y1[k] = std::sin(double(k));
    y2[k] = std::sin(double(k) - w);
  }
  for (int i = 0; i < n; ++i) {
    double v = 0;
    for (int k = 0; k < count && k < 8; ++k) {
      double y = c2[k] * y1[k] - y2[k];
      y2[k] = y1[k];
      y1[k] = y;
      // Higher partials are quieter: partial 0 has weight 1, and partial 4 has weight 1/2.6.
      v += y / (1.0 + 0.4 * k);
    }
    // The noise burst fades with a 10 ms constant, giving a stick attack on top of the ringing
    // partials.
    v = v * 0.45 * amp + Bipolar(rng) * noiseAmp * noiseMix;
    o.Put(i, std::tanh(v * 1.2) * vel * Ramp(i));
    amp *= ampF;
    noiseAmp *= noiseF;
  }
}

void Tom(Out& o, double tune, double vel, Rng& rng) {
  int n = std::min(o.count, Samples(0.6));
  double base = 105.0 * std::pow(2.0, tune / 12.0);
  double phase = 0, amp = 1, ampF = DecayFactor(0.16);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / SAMPLE_RATE;
    // The pitch starts 1.5 times the base and glides down with a 30 ms constant.
    phase += base * (1.0 + 0.5 * std::exp(-t / 0.03)) / SAMPLE_RATE;
    double v = std::sin(TWO_PI * phase) * amp + Bipolar(rng) * 0.12 * std::exp(-t / 0.01);
    o.Put(i, std::tanh(1.3 * v) * vel * Ramp(i) * 0.85);
    amp *= ampF;
  }
}

void Timpani(Out& o, double tune, double vel, Rng& rng) {
  static const double RATIOS[] = {1.0, 1.504, 1.742, 2.0, 2.245};
  int n = std::min(o.count, Samples(2.5));
  double base = 73.4 * std::pow(2.0, tune / 12.0);
  double amp = 1.0, ampF = DecayFactor(0.7);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / SAMPLE_RATE;
    double drop = 1.0 + 0.03 * std::exp(-t / 0.05);
    double v = 0;
    for (int k = 0; k < 5; ++k)
      v += std::sin(TWO_PI * base * RATIOS[k] * drop * t) * std::exp(-t * k * 1.5) / (1.0 + k);
    // The 8 ms noise burst gives the mallet hit.
    v += Bipolar(rng) * 0.2 * std::exp(-t / 0.008);
    o.Put(i, v * amp * vel * Ramp(i) * 0.8);
    amp *= ampF;
  }
}

// ---------------------------------------------------------------------------------------
// Pitched voices

struct Vibrato {
  // The vibrato LFO phase advances on every call, but the pitch factor is recomputed only every 16
  // calls to save pow/sin calls.
  double phase = 0;
  double factor = 1.0;
  int count = 0;
  double Step(double t, double delay, double hz, double semis) {
    phase += hz / SAMPLE_RATE;
    if (count++ % 16 == 0) {
      // Depth is zero until `delay`, then ramps to `semis` over 0.3 s. With semis 0.2 at full
      // depth, the factor swings between about 0.9885 and 1.0116.
      double depth = t < delay ? 0.0 : std::min(1.0, (t - delay) / 0.3) * semis;
      factor = std::pow(2.0, depth * std::sin(TWO_PI * phase) / 12.0);
    }
    return factor;
  }
};

double SawStep(double& phase, double hz) {
  double dt = hz / SAMPLE_RATE;
  // The saw is a naive ramp from -1 to 1 with the PolyBlep term subtracted at the wrap.
  double v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
  phase += dt;
  if (phase >= 1.0) phase -= 1.0;
  return v;
}

double SquareStep(double& phase, double hz) {
  double dt = hz / SAMPLE_RATE;
  double v = phase < 0.5 ? 1.0 : -1.0;
  // The correction is added at the rising edge (phase 0) and subtracted at the falling edge, which
  // is tested by shifting the phase by half a cycle.
  v += PolyBlep(phase, dt);
  double q = phase + 0.5;
  if (q >= 1.0) q -= 1.0;
  v -= PolyBlep(q, dt);
  phase += dt;
  if (phase >= 1.0) phase -= 1.0;
  return v;
}

struct Env {
  double attack, decay, sustain, release;
};

// An attack-decay-sustain-release envelope stepped sample by sample.
struct EnvState {
  // Gate is the held note length in samples. Once i reaches it, the envelope only releases from
  // its current level, even mid-attack.
  int attackSamples, gateSamples;
  double sustain, decayF, releaseF;
  double decay = 1.0, level = 0.0;
  int i = 0;
  EnvState(const Env& e, double gate)
      : attackSamples(std::max(1, Samples(e.attack))),
        gateSamples(Samples(gate)),
        sustain(e.sustain),
        decayF(std::exp(-5.0 / (e.decay * SAMPLE_RATE))),
        releaseF(DecayFactor(e.release / 6.907755)) {}
  double Next() {
    if (i < gateSamples) {
      if (i < attackSamples) {
        level = double(i) / attackSamples;
      } else {
        decay *= decayF;
        // decay starts at 1 when the attack ends, so the level moves smoothly from 1 toward
        // sustain.
        level = sustain + (1.0 - sustain) * decay;
      }
    } else {
      level *= releaseF;
    }
    ++i;
    return level;
  }
};

// Renders a pitched voice through `sample(i, t)`; the envelope and stereo place are
// handled here.
template <typename F>
void Voice(Out& o, const Note& n, const Env& e, F sample) {
  // Rendering runs through the release for 1.2 times the release time past the gate.
  int total = std::min(o.count, Samples(n.length + e.release * 1.2));
  EnvState env(e, n.length);
  int gate = Samples(n.length);
  for (int i = 0; i < total; ++i) {
    double t = double(i) / SAMPLE_RATE;
    double level = env.Next();
    // Stops early once the release has faded below 1e-5, but never while the gate is held.
    if (level < 1e-5 && i > gate) break;
    o.Put(i, sample(i, t) * level * n.velocity * Ramp(i));
  }
}

void BassSaw(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  double p1 = 0, p2 = 0.25;
  SweptFilter f;
  Voice(o, n, {0.004, 0.15, 0.75, 0.06}, [&](int i, double t) {
    // The cutoff starts at 720 + 1600·bright Hz and falls to 220 Hz with a 120 ms constant. The
    // refresh every FILTER_UPDATE samples keeps the sweep cheap.
    if (i % FILTER_UPDATE == 0) f.Set(220 + (500 + 1600 * bright) * std::exp(-t / 0.12), 0.35);
    double v = SawStep(p1, hz) * 0.7 + std::sin(TWO_PI * p2) * 0.6;
    // The sine runs one octave below the saw.
    p2 += hz * 0.5 / SAMPLE_RATE;
    return std::tanh(1.4 * f.Low(v));
  });
}

void BassFm(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  Voice(o, n, {0.003, 0.2, 0.6, 0.08}, [&](int, double t) {
    // The FM index starts at 2.3 + 3·bright and decays toward 0.8 with a 70 ms constant, so the
    // attack is brighter than the body.
    double index = 0.8 + (1.5 + 3.0 * bright) * std::exp(-t / 0.07);
    double mod = std::sin(TWO_PI * hz * t);
    // sin(PI·hz·t) adds a sine one octave below the carrier.
    return std::sin(TWO_PI * hz * t + index * mod) * 0.8 + std::sin(PI * hz * t) * 0.35;
  });
}

void BassSub(Out& o, const Note& n, double) {
  double hz = MidiToHz(n.pitch);
  SweptFilter f;
  f.Set(700, 0.1);
  double tri = 0;
  Voice(o, n, {0.01, 0.3, 0.8, 0.15}, [&](int, double t) {
    tri += hz / SAMPLE_RATE;
    tri -= std::floor(tri);
    // The triangle rises as 4·tri − 1 and falls as 3 − 4·tri, covering -1 to 1.
    double v = (tri < 0.5 ? 4 * tri - 1 : 3 - 4 * tri) * 0.5 + std::sin(TWO_PI * hz * t) * 0.45;
    return f.Low(v);
  });
}

// Pad does not use Voice, because it writes different signals to left and right. For that reason
// it also has no early stop once the release is silent.
void Pad(Out& o, const Note& n, double bright, bool strings) {
  double hz = MidiToHz(n.pitch);
  static const double DETUNE[] = {-0.11, -0.04, 0.05, 0.12};
  int voices = strings ? 4 : 3;
  double phases[4] = {0.0, 0.31, 0.62, 0.87};
  SweptFilter f;
  f.Set(strings ? 1900 + 1500 * bright : 800 + 1400 * bright, 0.15);
  Vibrato vib;
  Env e = strings ? Env{0.32, 0.5, 0.85, 0.9} : Env{0.22, 0.6, 0.8, 0.7};
  int total = std::min(o.count, Samples(n.length + e.release * 1.2));
  EnvState envState(e, n.length);
  double detune[4];
  // Each oscillator's frequency is detuned by a fraction of a semitone: -0.11, -0.04, +0.05,
  // +0.12.
  for (int k = 0; k < 4; ++k) detune[k] = hz * std::pow(2.0, DETUNE[k] / 12.0);
  for (int i = 0; i < total; ++i) {
    double t = double(i) / SAMPLE_RATE;
    double env = envState.Next();
    double wob = strings ? vib.Step(t, 0.2, 5.0, 0.07) : 1.0;
    double l = 0, r = 0;
    for (int k = 0; k < voices; ++k) {
      double s = SawStep(phases[k], detune[k] * wob);
      (k % 2 ? r : l) += s;
    }
    double mono = f.Low((l + r) * 0.5);
    // Only the mid signal is low-passed. The side difference stays unfiltered and is added to left
    // and subtracted from right.
    double side = (l - r) * 0.25;
    double v = env * n.velocity * Ramp(i) * 0.5;
    o.l[i] += float((mono + side) * v * o.gl * 1.2);
    o.r[i] += float((mono - side) * v * o.gr * 1.2);
  }
}

void Power(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  double p1 = 0, p2 = 0.5;
  SweptFilter f;
  f.Set(1800 + 1400 * bright, 0.2);
  Voice(o, n, {0.002, 0.12, 0.8, 0.05}, [&](int, double) {
    // The two saws are detuned ±0.3% to beat against each other, then overdriven hard by
    // tanh(3.5·v) before the fixed low-pass.
    double v = SawStep(p1, hz * 1.003) + SawStep(p2, hz * 0.997);
    return f.Low(std::tanh(3.5 * v)) * 0.5;
  });
}

void LeadSquare(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  double p1 = 0, p2 = 0.3;
  SweptFilter f;
  Vibrato vib;
  Voice(o, n, {0.01, 0.25, 0.7, 0.12}, [&](int i, double t) {
    if (i % FILTER_UPDATE == 0) f.Set(1500 + (1500 + 2500 * bright) * std::exp(-t / 0.25), 0.25);
    double w = vib.Step(t, 0.18, 5.5, 0.18);
    // The second square is 0.4% sharp and at 35% level, and it takes the same vibrato.
    double v = SquareStep(p1, hz * w) + 0.35 * SquareStep(p2, hz * w * 1.004);
    return f.Low(v) * 0.55;
  });
}

void LeadSaw(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  double p1 = 0, p2 = 0.5;
  SweptFilter f;
  f.Set(2200 + 2500 * bright, 0.2);
  Vibrato vib;
  Voice(o, n, {0.015, 0.3, 0.75, 0.15}, [&](int, double t) {
    double w = vib.Step(t, 0.2, 5.2, 0.2);
    return f.Low(SawStep(p1, hz * w * 1.0035) + SawStep(p2, hz * w * 0.9965)) * 0.45;
  });
}

void Bell(Out& o, const Note& n, double) {
  double hz = MidiToHz(n.pitch);
  // With sustain 0 the bell only decays. The modulator at 3.5 times the pitch gives inharmonic
  // partials whose index fades from 2.8 toward 0.3.
  Voice(o, n, {0.002, 1.5, 0.0, 0.5}, [&](int, double t) {
    double index = 0.3 + 2.5 * std::exp(-t / 0.35);
    return std::sin(TWO_PI * hz * t + index * std::sin(TWO_PI * hz * 3.5 * t)) * 0.9;
  });
}

void EPiano(Out& o, const Note& n, double) {
  double hz = MidiToHz(n.pitch);
  Voice(o, n, {0.002, 2.2, 0.05, 0.3}, [&](int, double t) {
    double index = 0.25 + 1.6 * std::exp(-t / 0.5);
    // The tine is a partial at 14 times the pitch that dies within about 40 ms.
    double tine = 0.12 * std::exp(-t / 0.04) * std::sin(TWO_PI * hz * 14.0 * t);
    double v = std::sin(TWO_PI * hz * t + index * std::sin(TWO_PI * hz * t)) * 0.6 + tine;
    // A 4.5 Hz tremolo swings the level by ±12%.
    return v * (1.0 + 0.12 * std::sin(TWO_PI * 4.5 * t)) * 1.6;
  });
}

void Pluck(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  double p = 0;
  SweptFilter f;
  Voice(o, n, {0.002, 0.25, 0.0, 0.08}, [&](int i, double t) {
    // The cutoff snaps from 1800 + 3000·bright Hz down to 300 Hz with a 70 ms constant, which
    // gives the pluck.
    if (i % FILTER_UPDATE == 0) f.Set(300 + (1500 + 3000 * bright) * std::exp(-t / 0.07), 0.3);
    return f.Low(SawStep(p, hz)) * 0.6;
  });
}

void Brass(Out& o, const Note& n, double bright) {
  double hz = MidiToHz(n.pitch);
  double p1 = 0, p2 = 0.4;
  SweptFilter f;
  Vibrato vib;
  Voice(o, n, {0.05, 0.3, 0.85, 0.2}, [&](int i, double t) {
    // The cutoff opens linearly from 400 Hz to its full value over the first 100 ms, then holds,
    // which slows the swell.
    if (i % FILTER_UPDATE == 0) f.Set(400 + (1200 + 1800 * bright) * std::min(1.0, t / 0.1), 0.15);
    double w = vib.Step(t, 0.25, 5.0, 0.12);
    return f.Low(SawStep(p1, hz * w * 1.002) + SawStep(p2, hz * w * 0.998)) * 0.45;
  });
}

}  // namespace

void RenderNote(const Note& note, double brightness, std::vector<float>* left,
                std::vector<float>* right) {
  int start = Samples(note.time);
  // A note starting before the buffer or at or past its end is skipped entirely.
  if (start < 0 || start >= int(left->size())) return;
  // Pan -1 to 1 maps to an angle 0 to π/2. At the center, cos = sin = 0.707, so both gains are
  // 1.0. Hard left gives gl = 1.414 and gr = 0.
  double a = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * PI / 4.0;
  Out o{left->data() + start, right->data() + start, int(left->size()) - start,
        std::cos(a) * 1.4142, std::sin(a) * 1.4142};
  // each note has its own noise stream, so notes can be rendered in any order
  Rng rng = MakeRng(uint64_t(start) * 131 + uint64_t(note.instrument) * 7 +
                    uint64_t(std::lround(note.pitch * 16 + 1000)));
  double vel = note.velocity;
  // An instrument value not among these cases renders nothing. Drum voices take the note pitch as
  // a tuning in semitones.
  switch (note.instrument) {
    case INST_KICK: Kick(o, note.pitch, vel, rng); break;
    case INST_SNARE: Snare(o, note.pitch, vel, rng, false); break;
    case INST_CLAP: Snare(o, note.pitch, vel, rng, true); break;
    case INST_HAT: Hat(o, vel, rng, 0.018, 0.1, 7500); break;
    case INST_OPEN_HAT: Hat(o, vel, rng, 0.11, 0.5, 6500); break;
    case INST_CRASH: Crash(o, vel, rng); break;
    case INST_RIDE: {
      static const double R[] = {1.0, 1.48, 2.13, 2.87, 3.61};
      // The ride ignores pitch and always rings from 3100 Hz.
      Partials(o, 3100, R, 5, 0.28, 1.0, vel * 0.35, 0.15, rng);
      break;
    }
    case INST_TOM: Tom(o, note.pitch, vel, rng); break;
    case INST_METAL: {
      static const double M[] = {1.0, 1.93, 2.71, 3.94, 5.2};
      // The metal base of 420 Hz is shifted by the note pitch in semitones.
      Partials(o, 420 * std::pow(2.0, note.pitch / 12.0), M, 5, 0.07, 0.35, vel * 0.7, 0.4, rng);
      break;
    }
    case INST_TIMPANI: Timpani(o, note.pitch, vel, rng); break;
    case INST_BASS_SAW: BassSaw(o, note, brightness); break;
    case INST_BASS_FM: BassFm(o, note, brightness); break;
    case INST_BASS_SUB: BassSub(o, note, brightness); break;
    case INST_PAD_SAW: Pad(o, note, brightness, false); break;
    case INST_STRINGS: Pad(o, note, brightness, true); break;
    case INST_POWER: Power(o, note, brightness); break;
    case INST_LEAD_SQUARE: LeadSquare(o, note, brightness); break;
    case INST_LEAD_SAW: LeadSaw(o, note, brightness); break;
    case INST_BELL: Bell(o, note, brightness); break;
    case INST_EPIANO: EPiano(o, note, brightness); break;
    case INST_PLUCK: Pluck(o, note, brightness); break;
    case INST_BRASS: Brass(o, note, brightness); break;
  }
}

}  // namespace audiogen
