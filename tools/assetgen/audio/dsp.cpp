/*
 * Advances the small records of dsp.h by one sample per call. Each step reads and updates only the
 * record passed in, so a sound's result depends only on the order of calls made on it. The reverb
 * is built from the delay lines, with a one-pole damping term inside each comb's feedback.
 */
#include "dsp.h"

#include <algorithm>

namespace audiogen {

Rng MakeRng(uint64_t seed) {
  Rng r;
  // splitmix the seed so small neighbouring seeds give unrelated streams
  uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Xorshift maps zero to zero, so a zero state is swapped for a nonzero constant.
  r.state = z ? z : 0x2545F4914F6CDD1Dull;
  return r;
}

uint64_t NextBits(Rng& rng) {
  uint64_t x = rng.state;
  x ^= x >> 12;
  x ^= x << 25;
  x ^= x >> 27;
  rng.state = x;
  return x * 0x2545F4914F6CDD1Dull;
}

// The top 53 bits are scaled by 2^-53, giving a value in [0, 1) that never reaches 1.
double Uniform(Rng& rng) { return double(NextBits(rng) >> 11) * (1.0 / 9007199254740992.0); }
double Bipolar(Rng& rng) { return Uniform(rng) * 2.0 - 1.0; }
int RandomBelow(Rng& rng, int n) { return n <= 1 ? 0 : int(NextBits(rng) % uint64_t(n)); }

double PolyBlep(double t, double dt) {
  // Within one step after the wrap, the correction runs from -1 at t = 0 up to 0. Within one step
  // before the wrap, it runs from 0 up to +1, which smooths the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double OscStep(Osc& osc, Wave wave, double hz) {
  // The step is clamped to 0..0.49 of a cycle, so a negative frequency holds the phase and the
  // single subtraction below keeps the phase under 1.
  double dt = std::clamp(hz / SAMPLE_RATE, 0.0, 0.49);
  double p = osc.phase;
  double v = 0.0;
  switch (wave) {
    case WAVE_SINE:
      v = std::sin(TWO_PI * p);
      break;
    case WAVE_TRIANGLE:
      v = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
      break;
    case WAVE_SAW:
      v = 2.0 * p - 1.0 - PolyBlep(p, dt);
      break;
    case WAVE_SQUARE:
    case WAVE_PULSE25: {
      double width = wave == WAVE_SQUARE ? 0.5 : 0.25;
      v = p < width ? 1.0 : -1.0;
      v += PolyBlep(p, dt);
      // The pulse rises at the wrap and falls at width, so the falling edge is corrected at the
      // phase measured from width. With width 0.25 and p = 0.26, q is 0.01.
      double q = p - width;
      if (q < 0.0) q += 1.0;
      v -= PolyBlep(q, dt);
      break;
    }
  }
  p += dt;
  if (p >= 1.0) p -= 1.0;
  osc.phase = p;
  return v;
}

SvfOut SvfStep(Svf& f, double in, double cutoff, double resonance) {
  // Keeping the cutoff below 0.45 of the sample rate keeps tan finite. Resonance 0..0.99 maps k
  // from 2 down to 0.02.
  cutoff = std::clamp(cutoff, 10.0, SAMPLE_RATE * 0.45);
  double g = std::tan(PI * cutoff / SAMPLE_RATE);
  double k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.99);
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = in - f.ic2;
  double v1 = a1 * f.ic1 + a2 * v3;
  double v2 = f.ic2 + a2 * f.ic1 + a3 * v3;
  f.ic1 = 2.0 * v1 - f.ic1;
  f.ic2 = 2.0 * v2 - f.ic2;
  return {v2, v1, in - k * v1 - v2};
}

double OnePoleLow(OnePole& f, double in, double cutoff) {
  double a = 1.0 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
  f.z += a * (in - f.z);
  return f.z;
}

double OnePoleHigh(OnePole& f, double in, double cutoff) { return in - OnePoleLow(f, in, cutoff); }

double AttackDecay(double t, double attack, double decay60) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  // 6.907755 is ln 1000, so at t = attack + decay60 the level is 0.001, which is -60 dB.
  return std::exp(-6.907755 * (t - attack) / decay60);
}

void DelayInit(DelayLine& d, int samples) {
  // A length under 1 becomes 1, so the position modulo never divides by zero.
  d.buf.assign(std::max(1, samples), 0.0);
  d.pos = 0;
}

double DelayRead(const DelayLine& d) { return d.buf[d.pos]; }

void DelayWrite(DelayLine& d, double v) {
  d.buf[d.pos] = v;
  d.pos = (d.pos + 1) % int(d.buf.size());
}

void ReverbInit(Reverb& r, double roomSize, double damping) {
  static const int COMB[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int ALLPASS[4] = {556, 441, 341, 225};
  for (int side = 0; side < 2; ++side) {
    int spread = side * 23;
    for (int i = 0; i < 8; ++i) {
      DelayInit(r.comb[side][i], COMB[i] + spread);
      r.combLow[side][i] = 0.0;
    }
    for (int i = 0; i < 4; ++i) DelayInit(r.allpass[side][i], ALLPASS[i] + spread);
  }
  // Room size 0..1 sets the feedback to 0.7..0.98.
  r.feedback = 0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0);
  r.damping = std::clamp(damping, 0.0, 1.0);
}

void ReverbStep(Reverb& r, double inL, double inR, double* outL, double* outR) {
  double input = (inL + inR) * 0.015;
  for (int side = 0; side < 2; ++side) {
    double acc = 0.0;
    for (int i = 0; i < 8; ++i) {
      DelayLine& c = r.comb[side][i];
      double y = DelayRead(c);
      // Damping 0 passes the comb output straight back; damping near 1 mostly keeps the old value,
      // which dulls the tail.
      r.combLow[side][i] = y * (1.0 - r.damping) + r.combLow[side][i] * r.damping;
      DelayWrite(c, input + r.combLow[side][i] * r.feedback);
      acc += y;
    }
    for (int i = 0; i < 4; ++i) {
      DelayLine& a = r.allpass[side][i];
      double b = DelayRead(a);
      DelayWrite(a, acc + b * 0.5);
      acc = b - acc;
    }
    (side == 0 ? *outL : *outR) = acc;
  }
}

}  // namespace audiogen
