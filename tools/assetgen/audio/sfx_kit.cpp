/*
 * Builds mono effects in double buffers: layer functions add their signal into a span of the
 * buffer, so layers stack in any order, while shaping and finishing functions filter or rescale
 * the whole buffer and belong after all layers. Each noise, metal and crackle layer draws from its
 * own generator seeded by the caller, so a recipe yields the same samples on every run. Finish or
 * MakeLoop comes last and sets the peak level.
 */
#include "sfx_kit.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

// At least one sample, even for a length of zero or less.
Mono MakeMono(double seconds) { return Mono(size_t(std::max(1, Samples(seconds))), 0.0); }

namespace {

// Exponential glide from a to b over `span` seconds, then b.
double Glide(double a, double b, double t, double span) {
  // Past the span, or with a span of zero or less, the end value holds.
  if (span <= 0.0 || t >= span) return b;
  if (t <= 0.0) return a;
  // Geometric path: 100 to 400 Hz over 1 s passes 200 Hz at 0.5 s.
  return a * std::pow(b / a, t / span);
}

// Clamps into 0..size, so a layer that starts late or runs past the end is cut to the part inside
// the buffer.
int Clip(const Mono& buf, int i) { return std::clamp(i, 0, int(buf.size())); }

}  // namespace

ToneLayer Tone(double start, double length, Wave wave, double f0, double f1, double amp,
               double decay60) {
  ToneLayer t;
  t.start = start;
  t.length = length;
  t.wave = wave;
  t.f0 = f0;
  t.f1 = f1;
  // The glide spans the whole layer; set sweep afterwards for a shorter one.
  t.sweep = length;
  t.amp = amp;
  t.decay60 = decay60;
  return t;
}

NoiseLayer Noise(double start, double length, FilterMode mode, double cut0, double cut1,
                 double amp, double decay60, uint64_t seed) {
  NoiseLayer n;
  n.start = start;
  n.length = length;
  n.mode = mode;
  n.cut0 = cut0;
  n.cut1 = cut1;
  n.sweep = length;
  n.amp = amp;
  n.decay60 = decay60;
  n.seed = seed;
  return n;
}

void AddTone(Mono& buf, const ToneLayer& t) {
  int first = Clip(buf, Samples(t.start));
  int last = Clip(buf, Samples(t.start + t.length));
  Osc osc;
  Osc lfo;
  Svf filter;
  // A 4 ms linear ramp over the last samples brings the layer to zero where it is cut off, even if
  // its decay has not reached silence.
  int fadeOut = Samples(0.004);
  for (int i = first; i < last; ++i) {
    double time = double(i - first) / SAMPLE_RATE;
    double hz = Glide(t.f0, t.f1, time, t.sweep);
    if (t.vibratoSemis > 0.0)
      hz *= std::pow(2.0, t.vibratoSemis / 12.0 * OscStep(lfo, WAVE_SINE, t.vibratoHz));
    double v = OscStep(osc, t.wave, hz);
    // Filtered only when cutoff is set; the filter state carries from sample to sample within this
    // layer.
    if (t.cutoff > 0.0) v = SvfStep(filter, v, t.cutoff, t.resonance).low;
    // Dividing by SoftClip(1 + drive) keeps an input of 1.0 at 1.0, so drive reshapes the wave
    // without raising full-scale level.
    if (t.drive > 0.0) v = SoftClip(v * (1.0 + t.drive)) / SoftClip(1.0 + t.drive);
    double env = AttackDecay(time, t.attack, t.decay60);
    if (last - i < fadeOut) env *= double(last - i) / fadeOut;
    buf[i] += v * env * t.amp;
  }
}

void AddNoise(Mono& buf, const NoiseLayer& n) {
  int first = Clip(buf, Samples(n.start));
  int last = Clip(buf, Samples(n.start + n.length));
  Rng rng = MakeRng(n.seed);
  Svf filter;
  double gate = 1.0;
  int gateLeft = 0;
  int fadeOut = Samples(0.004);
  for (int i = first; i < last; ++i) {
    double time = double(i - first) / SAMPLE_RATE;
    double cut = Glide(n.cut0, n.cut1, time, n.sweep);
    SvfOut f = SvfStep(filter, Bipolar(rng), cut, n.resonance);
    // The band output gets a fixed 1.6 gain over the low and high outputs.
    double v = n.mode == FILTER_LOW ? f.low : n.mode == FILTER_BAND ? f.band * 1.6 : f.high;
    if (n.grain > 0.0) {
      // The gate level holds for 80 plus RandomBelow(rng, 400) samples, then a new level is drawn,
      // lowered by grain times a uniform draw.
      if (--gateLeft <= 0) {
        gateLeft = 80 + RandomBelow(rng, 400);
        gate = 1.0 - n.grain * Uniform(rng);
      }
      v *= gate;
    }
    // Until attack plus hold the level rises linearly and then stays at 1; after that AttackDecay
    // runs with hold subtracted, so the decay starts when the hold ends. A hold longer than the
    // layer keeps it at full level throughout.
    double env = time < n.attack + n.hold ? std::min(1.0, time / std::max(n.attack, 1e-6))
                                          : AttackDecay(time - n.hold, n.attack, n.decay60);
    if (last - i < fadeOut) env *= double(last - i) / fadeOut;
    buf[i] += v * env * n.amp;
  }
}

void AddMetal(Mono& buf, double start, double baseHz, const std::vector<double>& ratios, double amp,
              double decay60, uint64_t seed) {
  Rng rng = MakeRng(seed);
  for (size_t k = 0; k < ratios.size(); ++k) {
    double hz = baseHz * ratios[k];
    // Partials at or above 0.45 of the sample rate are skipped before drawing random numbers, so
    // skipping one changes the phases and levels of the partials after it.
    if (hz >= SAMPLE_RATE * 0.45) continue;
    double phase = Uniform(rng) * TWO_PI;
    // Later partials are quieter and shorter: k = 2 gets amp/1.7 and decay60/1.5, before its
    // random level factor.
    double partAmp = amp / (1.0 + 0.35 * double(k)) * (0.7 + 0.3 * Uniform(rng));
    double partDecay = decay60 / (1.0 + 0.25 * double(k));
    int first = Clip(buf, Samples(start));
    // Each partial is written only for its own decay time, with no end fade.
    int last = Clip(buf, Samples(start + partDecay));
    double w = TWO_PI * hz / SAMPLE_RATE;
    for (int i = first; i < last; ++i) {
      double time = double(i - first) / SAMPLE_RATE;
      double env = AttackDecay(time, 0.0008, partDecay);
      // The phase is computed from the sample index, so it does not drift over long partials.
      buf[i] += std::sin(phase + w * (i - first)) * env * partAmp;
    }
  }
}

void AddThump(Mono& buf, double start, double f0, double f1, double sweep, double amp,
              double decay60) {
  ToneLayer t;
  t.start = start;
  // Running 5% past decay60 lets the tone fall the full 60 dB before AddTone's end fade.
  t.length = decay60 * 1.05;
  t.wave = WAVE_SINE;
  t.f0 = f0;
  t.f1 = f1;
  t.sweep = sweep;
  t.amp = amp;
  t.attack = 0.001;
  t.decay60 = decay60;
  t.drive = 0.6;
  AddTone(buf, t);
}

void AddCrackle(Mono& buf, double start, double length, double perSecond, double amp,
                double cutoff, uint64_t seed) {
  Rng rng = MakeRng(seed);
  // The count truncates: 90 per second over 1.8 s gives 162 grains.
  int count = int(perSecond * length);
  for (int c = 0; c < count; ++c) {
    double at = start + Uniform(rng) * length;
    // later grains are quieter: debris settles
    double fade = 1.0 - 0.8 * (at - start) / std::max(length, 1e-3);
    NoiseLayer grain;
    grain.start = at;
    grain.length = 0.004 + 0.02 * Uniform(rng);
    grain.amp = amp * fade * (0.3 + 0.7 * Uniform(rng));
    grain.attack = 0.0003;
    grain.decay60 = grain.length;
    grain.mode = FILTER_BAND;
    grain.cut0 = grain.cut1 = cutoff * (0.4 + 1.2 * Uniform(rng));
    grain.resonance = 0.5;
    // Each grain takes fresh bits from this generator as its own seed, so grains do not repeat the
    // same noise.
    grain.seed = NextBits(rng);
    AddNoise(buf, grain);
  }
}

void AddExplosion(Mono& buf, double start, double size, uint64_t seed) {
  // Size sets length and depth: size 1 gives 1.55 s of roar, a thump from 110 Hz swept over 0.3 s
  // with 0.85 s decay, and 45 crackles per second; size 2 gives 2.65 s and a thump starting near
  // 78.6 Hz.
  double dur = 0.45 + 1.1 * size;
  NoiseLayer crack;
  crack.start = start;
  crack.length = 0.15;
  crack.amp = 0.55;
  crack.decay60 = 0.05 + 0.04 * size;
  crack.mode = FILTER_BAND;
  crack.cut0 = 3500.0;
  crack.cut1 = 900.0;
  crack.sweep = 0.08;
  crack.seed = seed;
  AddNoise(buf, crack);

  AddThump(buf, start, 110.0 / (0.6 + 0.4 * size), 30.0, 0.25 * size + 0.05, 0.95,
           0.35 + 0.5 * size);

  NoiseLayer roar;
  roar.start = start;
  roar.length = dur;
  roar.amp = 0.75;
  roar.attack = 0.004;
  roar.hold = 0.04 * size;
  roar.decay60 = dur;
  roar.mode = FILTER_LOW;
  roar.cut0 = 3200.0 / (0.7 + 0.3 * size);
  roar.cut1 = 220.0;
  roar.sweep = dur * 0.8;
  roar.resonance = 0.25;
  roar.grain = 0.45;
  // Offsets from the caller's seed give each noise layer of one explosion different noise.
  roar.seed = seed + 11;
  AddNoise(buf, roar);

  NoiseLayer rumble;
  rumble.start = start;
  rumble.length = dur * 1.15;
  rumble.amp = 0.7;
  rumble.attack = 0.02;
  rumble.decay60 = dur * 1.1;
  rumble.mode = FILTER_LOW;
  rumble.cut0 = rumble.cut1 = 140.0;
  rumble.resonance = 0.35;
  rumble.seed = seed + 23;
  AddNoise(buf, rumble);

  AddCrackle(buf, start + 0.04, dur * 0.75, 35.0 * size + 10.0, 0.3, 4500.0, seed + 37);
}

void Envelope(Mono& buf, double attack, double hold, double release) {
  for (size_t i = 0; i < buf.size(); ++i) {
    double t = double(i) / SAMPLE_RATE;
    double e = t < attack ? t / attack
             : t < attack + hold ? 1.0
                                 : std::exp(-6.907755 * (t - attack - hold) / release);
    buf[i] *= e;
  }
}

void Tremolo(Mono& buf, double hz0, double hz1, double depth) {
  double phase = 0.0;
  double total = std::max<double>(1.0, double(buf.size()));
  for (size_t i = 0; i < buf.size(); ++i) {
    double hz = hz0 + (hz1 - hz0) * double(i) / total;
    // Phase counts in cycles and wraps to 0..1, so a gliding rate never makes it jump.
    phase += hz / SAMPLE_RATE;
    phase -= std::floor(phase);
    // Gain swings between 1 and 1 - depth; depth 0.5 dips to half level once per cycle.
    buf[i] *= 1.0 - depth * 0.5 * (1.0 - std::cos(TWO_PI * phase));
  }
}

void Saturate(Mono& buf, double drive) {
  double norm = SoftClip(1.0 + drive);
  for (double& v : buf) v = SoftClip(v * (1.0 + drive)) / norm;
}

void LowPass(Mono& buf, double cutoff) {
  // Fresh filter state on each call, with zero resonance.
  Svf f;
  for (double& v : buf) v = SvfStep(f, v, cutoff, 0.0).low;
}

void HighPass(Mono& buf, double cutoff) {
  Svf f;
  for (double& v : buf) v = SvfStep(f, v, cutoff, 0.0).high;
}

static void ScalePeak(Mono& buf, double peak) {
  double top = 0.0;
  for (double v : buf) top = std::max(top, std::fabs(v));
  // A near-silent buffer is left as it is rather than being scaled up to full level.
  if (top <= 1e-9) return;
  double g = peak / top;
  for (double& v : buf) v *= g;
}

void Finish(Mono& buf, double peak) {
  HighPass(buf, 18.0);  // no DC offset: effects stack in the mixer
  // Scaling after the high pass measures the peak on the signal that is kept.
  ScalePeak(buf, peak);
  // 1.5 ms fade-in and 10 ms fade-out, limited to the buffer length; the first and last samples
  // end up exactly zero.
  int in = std::min<int>(Samples(0.0015), int(buf.size()));
  for (int i = 0; i < in; ++i) buf[i] *= double(i) / in;
  int out = std::min<int>(Samples(0.01), int(buf.size()));
  for (int i = 0; i < out; ++i) buf[buf.size() - 1 - i] *= double(i) / out;
}

void MakeLoop(Mono& buf, double loopSeconds, double fadeSeconds, double peak) {
  size_t loop = size_t(Samples(loopSeconds));
  size_t fade = size_t(Samples(fadeSeconds));
  // A short buffer is padded with silence, and the crossfade then blends the start with zeros.
  if (buf.size() < loop + fade) buf.resize(loop + fade, 0.0);
  HighPass(buf, 18.0);
  for (size_t i = 0; i < fade; ++i) {
    double theta = 0.5 * PI * double(i) / double(fade);
    // At i = 0 the sample comes wholly from position loop, which followed sample loop-1, so
    // wrapping from the end to the start continues the signal; by i = fade the original start has
    // taken over, with sin² + cos² = 1 keeping power even.
    buf[i] = buf[i] * std::sin(theta) + buf[loop + i] * std::cos(theta);
  }
  buf.resize(loop);
  // Scaled after the cut, so the peak covers only the looped part.
  ScalePeak(buf, peak);
}

}  // namespace audiogen
