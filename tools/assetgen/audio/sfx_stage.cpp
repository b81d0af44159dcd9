// Machinery and events of particular stages: distant shelling, lifts, engines, gear
// trains, jets, a dashing boss and its pile driver, sirens, saws, trains and fire.
// The running sounds are seamless loops that the stage switches on and off.
#include <algorithm>
#include <cmath>
#include <string>

#include "sfx_recipes.h"

namespace audiogen {
namespace {

// The three phases of a machine: spinning up, running (a loop), spinning down.
enum Phase { PHASE_START, PHASE_LOOP, PHASE_STOP };

// Any phase text other than "start" or "stop" selects the running loop, including a missing
// argument (default "loop") and a misspelling.
Phase ArgPhase(const RecipeArgs& args) {
  std::string p = ArgText(args, "phase", "loop");
  return p == "start" ? PHASE_START : p == "stop" ? PHASE_STOP : PHASE_LOOP;
}

void DistantBoom(const RecipeArgs& args, Mono* out) {
  Mono b = MakeMono(2.2);
  // "size" defaults to 1.1 and "seed" to 501, and the seed is truncated to an integer.
  AddExplosion(b, 0.0, ArgNumber(args, "size", 1.1), uint64_t(ArgNumber(args, "seed", 501)));
  LowPass(b, 1300);  // heard through the hull
  // This layer is added after the 1300 Hz low-pass, so that filter does not touch the roll.
  NoiseLayer roll = Noise(0.1, 2.0, FILTER_LOW, 120, 80, 0.5, 1.8, 502);
  roll.attack = 0.2;
  AddNoise(b, roll);
  Finish(b, 0.85);
  *out = b;
}

// A freight lift: motor hum, cable hiss and the guide rollers ticking past joints.
void Elevator(const RecipeArgs& args, Mono* out) {
  // "pitch" scales both motor partials. At the default 1.0 the saw sits at 50 Hz and the sine an
  // octave above it at 100 Hz.
  double pitch = ArgNumber(args, "pitch", 1.0);
  const double loop = 2.0, fade = 0.25;
  // Each looping recipe renders loop + fade seconds (here 2.25 s), so MakeLoop gets fade seconds
  // of material past the loop point.
  Mono b = MakeMono(loop + fade);
  ToneLayer motor = Tone(0.0, loop + fade, WAVE_SAW, 50 * pitch, 50 * pitch, 0.5, 100);
  motor.attack = 0.0001;
  motor.cutoff = 320;
  motor.vibratoHz = 4;
  motor.vibratoSemis = 0.1;
  AddTone(b, motor);
  AddTone(b, [&] {
    ToneLayer t = Tone(0.0, loop + fade, WAVE_SINE, 100 * pitch, 100 * pitch, 0.25, 100);
    t.attack = 0.0001;
    return t;
  }());
  NoiseLayer cable = Noise(0.0, loop + fade, FILTER_BAND, 420, 420, 0.3, 100, 511);
  cable.hold = 3.0;
  cable.grain = 0.6;
  cable.attack = 0.0001;
  AddNoise(b, cable);
  // Nine roller ticks, 0.25 s apart, land at 0.0 through 2.0 s, so one falls exactly on the 2 s
  // loop point. i % 2 alternates the seed between 512 and 513 so that neighbouring ticks differ.
  for (int i = 0; i < 9; ++i) {
    double at = 0.25 * i;
    AddMetal(b, at, 640, {1.0, 2.7}, 0.1, 0.08, 512 + uint64_t(i % 2));
    AddThump(b, at, 160, 90, 0.02, 0.2, 0.07);
  }
  MakeLoop(b, loop, fade, 0.6);
  *out = b;
}

// A diesel tractor idling: firing pulses, a rough exhaust and the block's drone.
void Engine(const RecipeArgs& args, Mono* out) {
  // "rate" sets the firing pulse rate and, doubled, the drone pitch. The default 24 gives a pulse
  // every ~41.7 ms and a 48 Hz saw.
  double rate = ArgNumber(args, "rate", 24);
  const double loop = 1.5, fade = 0.2;
  Mono b = MakeMono(loop + fade);
  // The constant seed makes the timing jitter and pulse levels the same on every render.
  Rng rng = MakeRng(521);
  // Pulses are laid from 0 up to 1.7 s, about 41 of them at the default rate. Each is offset by
  // 0.002 times a Uniform draw, and its level is 0.5 plus 0.2 times a second draw.
  for (double t = 0.0; t < loop + fade; t += 1.0 / rate) {
    AddThump(b, t + 0.002 * Uniform(rng), 95, 60, 0.02, 0.5 + 0.2 * Uniform(rng), 0.07);
  }
  ToneLayer block = Tone(0.0, loop + fade, WAVE_SAW, rate * 2, rate * 2, 0.35, 100);
  block.attack = 0.0001;
  block.cutoff = 500;
  AddTone(b, block);
  NoiseLayer exhaust = Noise(0.0, loop + fade, FILTER_LOW, 700, 700, 0.35, 100, 522);
  exhaust.hold = 3.0;
  exhaust.attack = 0.0001;
  exhaust.grain = 0.5;
  AddNoise(b, exhaust);
  // Saturation drives the summed pulses, drone and exhaust before MakeLoop, so the loop is built
  // from the driven mix.
  Saturate(b, 0.6);
  MakeLoop(b, loop, fade, 0.6);
  *out = b;
}

// A gear train with a ratchet: ticks at `rate` per second over a motor and grinding.
void GearRun(Mono& b, double from, double to, double rateFrom, double rateTo, uint64_t seed) {
  // Ticks are not evenly spaced. Each gap is 1/rate at the current tick, and rate moves linearly
  // from rateFrom at `from` toward rateTo at `to`. Example from Gear's start phase (0.08 to 1.1 s,
  // 4 to 16 per second): a tick at t = 0.59 has k = 0.5 and rate 10, so the next tick comes 0.1 s
  // later.
  double t = from;
  int n = 0;
  while (t < to) {
    // k is the elapsed fraction of the span. The 1e-3 floor keeps the divisor positive when the
    // span is very short.
    double k = (t - from) / std::max(1e-3, to - from);
    double rate = rateFrom + (rateTo - rateFrom) * k;
    // Even ticks ring at 1180 Hz and odd ticks at 980 Hz. The seed cycles through seed to seed +
    // 3, so the texture repeats every four ticks.
    AddMetal(b, t, n % 2 ? 980 : 1180, {1.0, 2.45, 3.9}, 0.3, 0.06, seed + uint64_t(n % 4));
    AddThump(b, t, 200, 110, 0.015, 0.25, 0.05);
    t += 1.0 / rate;
    ++n;
  }
}

void Gear(const RecipeArgs& args, Mono* out) {
  // All three phases use GearRun with seed 531. The loop's 16 ticks per second equal the start
  // phase's final rate and the stop phase's first rate, so the renders join in tempo.
  Phase phase = ArgPhase(args);
  if (phase == PHASE_LOOP) {
    const double loop = 1.0, fade = 0.125;
    Mono b = MakeMono(loop + fade);
    // At 16 ticks per second from 0, ticks fall on whole sixteenths, so one lands exactly on the 1
    // s loop point.
    GearRun(b, 0.0, loop + fade, 16, 16, 531);
    ToneLayer motor = Tone(0.0, loop + fade, WAVE_SAW, 120, 120, 0.3, 100);
    motor.attack = 0.0001;
    motor.cutoff = 600;
    AddTone(b, motor);
    NoiseLayer grind = Noise(0.0, loop + fade, FILTER_BAND, 320, 320, 0.3, 100, 535);
    grind.hold = 3.0;
    grind.attack = 0.0001;
    grind.grain = 0.6;
    AddNoise(b, grind);
    MakeLoop(b, loop, fade, 0.6);
    *out = b;
    return;
  }
  // Start and stop mirror each other. Start puts the clutch at 0, accelerates the ticks from 4 to
  // 16 per second and raises the motor from 45 to 120 Hz. Stop slows the ticks from 16 to 3 over 0
  // to 0.85 s, drops the motor from 120 to 40 Hz, and puts the clutch at 0.85 s, where the ticks
  // end.
  bool start = phase == PHASE_START;
  Mono b = MakeMono(1.2);
  AddThump(b, start ? 0.0 : 0.85, 110, 45, 0.05, 0.9, 0.35);  // the clutch
  AddMetal(b, start ? 0.0 : 0.85, 240, {1.0, 2.2, 3.5}, 0.35, 0.3, 536);
  GearRun(b, start ? 0.08 : 0.0, start ? 1.1 : 0.85, start ? 4 : 16, start ? 16 : 3, 531);
  ToneLayer motor = Tone(start ? 0.05 : 0.0, start ? 1.1 : 0.9, WAVE_SAW, start ? 45 : 120,
                         start ? 120 : 40, 0.3, start ? 100 : 1.0);
  motor.attack = start ? 0.4 : 0.01;
  motor.cutoff = 600;
  AddTone(b, motor);
  Finish(b, 0.75);
  *out = b;
}

// A massive weight dropped on steel: "don".
void HeavyThud(const RecipeArgs&, Mono* out) {
  // All arguments are ignored. Every layer starts at 0 except the crackle at 0.05 s, and Saturate
  // runs on the full mix before Finish.
  Mono b = MakeMono(1.2);
  AddThump(b, 0.0, 82, 33, 0.12, 1.0, 0.85);
  NoiseLayer body = Noise(0.0, 0.5, FILTER_LOW, 500, 250, 0.6, 0.4, 541);
  body.grain = 0.3;
  AddNoise(b, body);
  // The partial ratios 1, 1.59, 2.14 and 2.92 are not integer multiples of the 120 Hz base.
  AddMetal(b, 0.0, 120, {1.0, 1.59, 2.14, 2.92}, 0.3, 0.55, 542);
  AddCrackle(b, 0.05, 0.6, 25, 0.15, 1800, 543);
  Saturate(b, 0.5);
  Finish(b, 0.9);
  *out = b;
}

// A jet engine passing overhead, held as a loop: roar, compressor whine and a slow swirl.
void Jet(const RecipeArgs& args, Mono* out) {
  // "pitch" scales the roar and body filter frequencies and both whines (default 1.0).
  double pitch = ArgNumber(args, "pitch", 1.0);
  const double loop = 1.2, fade = 0.3;
  Mono b = MakeMono(loop + fade);
  NoiseLayer roar = Noise(0.0, loop + fade, FILTER_BAND, 1100 * pitch, 1100 * pitch, 0.7, 100,
                          551);
  roar.hold = 3.0;
  roar.attack = 0.0001;
  roar.resonance = 0.3;
  AddNoise(b, roar);
  NoiseLayer body = Noise(0.0, loop + fade, FILTER_LOW, 420 * pitch, 420 * pitch, 0.6, 100, 552);
  body.hold = 3.0;
  body.attack = 0.0001;
  AddNoise(b, body);
  // At the default pitch the two sine whines sit at 2800 Hz and 3696 Hz (ratio 1.32), each with 5
  // Hz vibrato.
  for (double ratio : {1.0, 1.32}) {
    ToneLayer whine = Tone(0.0, loop + fade, WAVE_SINE, 2800 * pitch * ratio,
                           2800 * pitch * ratio, 0.06, 100);
    whine.attack = 0.0001;
    whine.vibratoHz = 5;
    whine.vibratoSemis = 0.08;
    AddTone(b, whine);
  }
  // Both tremolo rates are 2.5, and 2.5 × the 1.2 s loop gives exactly 3 cycles.
  Tremolo(b, 2.5, 2.5, 0.2);
  MakeLoop(b, loop, fade, 0.6);
  *out = b;
}

// The stage 11 machine's charge: engine revving up, a roaring run, and a screeching stop.
void Dash(const RecipeArgs& args, Mono* out) {
  // Each phase is a separate render. Start revs a saw from 55 to 175 Hz and sweeps noise from 480
  // to 2600 Hz over 0.75 s. Loop holds a 90 Hz engine under two noise beds. Stop screeches from
  // 2600 down to 900 Hz, then clanks at 0.5 s.
  Phase phase = ArgPhase(args);
  if (phase == PHASE_LOOP) {
    const double loop = 1.0, fade = 0.25;
    Mono b = MakeMono(loop + fade);
    NoiseLayer thrust = Noise(0.0, loop + fade, FILTER_LOW, 1500, 1500, 0.7, 100, 561);
    thrust.hold = 3.0;
    thrust.attack = 0.0001;
    thrust.grain = 0.3;
    AddNoise(b, thrust);
    NoiseLayer band = Noise(0.0, loop + fade, FILTER_BAND, 820, 820, 0.45, 100, 562);
    band.hold = 3.0;
    band.attack = 0.0001;
    band.resonance = 0.4;
    AddNoise(b, band);
    ToneLayer engine = Tone(0.0, loop + fade, WAVE_SAW, 90, 90, 0.4, 100);
    engine.attack = 0.0001;
    engine.cutoff = 420;
    engine.drive = 1.5;
    engine.vibratoHz = 8;
    engine.vibratoSemis = 0.3;
    AddTone(b, engine);
    MakeLoop(b, loop, fade, 0.7);
    *out = b;
    return;
  }
  if (phase == PHASE_START) {
    Mono b = MakeMono(0.8);
    AddThump(b, 0.0, 130, 50, 0.05, 0.8, 0.2);
    ToneLayer rev = Tone(0.0, 0.75, WAVE_SAW, 55, 175, 0.5, 100);
    rev.sweep = 0.5;
    rev.cutoff = 900;
    rev.drive = 1.2;
    rev.attack = 0.05;
    AddTone(b, rev);
    NoiseLayer whoosh = Noise(0.0, 0.75, FILTER_BAND, 480, 2600, 0.6, 100, 563);
    whoosh.sweep = 0.5;
    whoosh.hold = 0.75;
    whoosh.attack = 0.3;
    AddNoise(b, whoosh);
    Finish(b, 0.75);
    *out = b;
    return;
  }
  // The stop phase is the only case left after the loop and start returns.
  Mono b = MakeMono(1.0);
  NoiseLayer screech = Noise(0.0, 0.55, FILTER_BAND, 2600, 900, 0.6, 0.5, 564);
  screech.resonance = 0.85;
  screech.hold = 0.2;
  AddNoise(b, screech);
  ToneLayer squeal = Tone(0.0, 0.5, WAVE_SAW, 1900, 1100, 0.15, 0.45);
  squeal.vibratoHz = 23;
  squeal.vibratoSemis = 0.5;
  squeal.cutoff = 3500;
  AddTone(b, squeal);
  // The impact at 0.5 s lands as the squeal (0 to 0.5 s) ends. The venting starts 20 ms later, at
  // 0.52 s.
  AddThump(b, 0.5, 120, 40, 0.06, 0.9, 0.35);
  AddMetal(b, 0.5, 280, {1.0, 2.05, 3.3}, 0.3, 0.3, 565);
  AddNoise(b, Noise(0.52, 0.45, FILTER_HIGH, 3500, 3500, 0.15, 0.4, 566));  // venting
  Finish(b, 0.8);
  *out = b;
}

// A pile driver arm: a hydraulic rush, then the spike hammers home.
void Pile(const RecipeArgs&, Mono* out) {
  // The rush runs from 0 to 0.12 s and the hit is placed at 0.1 s, so the strike overlaps the
  // rush's last 20 ms. The crack, thump and ring start at the hit, and the steam follows 50 ms
  // later.
  Mono b = MakeMono(0.9);
  NoiseLayer rush = Noise(0.0, 0.12, FILTER_BAND, 800, 3000, 0.5, 100, 571);
  rush.attack = 0.1;
  AddNoise(b, rush);
  const double hit = 0.1;
  AddNoise(b, Noise(hit, 0.08, FILTER_BAND, 2200, 1400, 1.0, 0.05, 572));
  AddThump(b, hit, 145, 34, 0.08, 1.0, 0.45);
  AddMetal(b, hit, 262, {1.0, 1.52, 2.46, 3.61}, 0.45, 0.55, 573);
  AddNoise(b, Noise(hit + 0.05, 0.6, FILTER_HIGH, 3600, 3600, 0.2, 0.45, 574));  // steam
  // Saturation is applied once, to every layer together, before Finish.
  Saturate(b, 0.8);
  Finish(b, 0.95);
  *out = b;
}

// An alert siren wailing up and down, looped.
void Siren(const RecipeArgs& args, Mono* out) {
  // The wail bounds default to 520 Hz and 880 Hz.
  double low = ArgNumber(args, "low", 520), high = ArgNumber(args, "high", 880);
  const double loop = 2.0, fade = 0.02;
  Mono b = MakeMono(loop + fade);
  // The oscillator state carries across samples, so each waveform stays continuous while its
  // frequency changes every sample.
  Osc osc, osc2;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / SAMPLE_RATE;
    // The sweep runs 0 → 1 → 0 over each 2 s loop. The pitch is low at t = 0, high at t = 1 s (880
    // Hz by default) and back to low at t = 2 s, so the pitch matches at the loop point and the
    // fade here is only 20 ms.
    double sweep = 0.5 - 0.5 * std::cos(TWO_PI * t / loop);
    double hz = low + (high - low) * sweep;
    // The triangle runs 0.5% sharp of the square (hz × 1.005). At 520 Hz that is a 2.6 Hz offset
    // between them.
    b[i] = 0.5 * OscStep(osc, WAVE_SQUARE, hz) + 0.3 * OscStep(osc2, WAVE_TRIANGLE, hz * 1.005);
  }
  LowPass(b, 2400);
  MakeLoop(b, loop, fade, 0.5);
  *out = b;
}

// A circular saw: a buzzing whine with teeth biting metal, looped.
void BuzzSaw(const RecipeArgs&, Mono* out) {
  const double loop = 1.0, fade = 0.2;
  Mono b = MakeMono(loop + fade);
  ToneLayer blade = Tone(0.0, loop + fade, WAVE_SAW, 330, 330, 0.35, 100);
  blade.attack = 0.0001;
  blade.cutoff = 3500;
  blade.resonance = 0.6;
  blade.vibratoHz = 13;
  blade.vibratoSemis = 0.4;
  // The saw blade is a 330 Hz tone with a 13 Hz vibrato.
  AddTone(b, blade);
  NoiseLayer teeth = Noise(0.0, loop + fade, FILTER_BAND, 4200, 4200, 0.5, 100, 591);
  teeth.hold = 3.0;
  teeth.attack = 0.0001;
  teeth.grain = 0.9;
  AddNoise(b, teeth);
  // Both tremolo rates are 26, giving 26 whole cycles in the 1 s loop.
  Tremolo(b, 26, 26, 0.4);
  MakeLoop(b, loop, fade, 0.55);
  *out = b;
}

// A train rolling over rail joints, looped.
void Train(const RecipeArgs&, Mono* out) {
  const double loop = 2.0, fade = 0.2;
  Mono b = MakeMono(loop + fade);
  // The joints are two pairs of wheel hits 0.14 s apart, one pair each second.
  static const double JOINTS[] = {0.0, 0.14, 1.0, 1.14};
  for (double at : JOINTS)
    for (double lap : {0.0, 2.0}) {
      AddThump(b, at + lap, 120, 60, 0.03, 0.7, 0.18);
      AddMetal(b, at + lap, 480, {1.0, 2.6, 4.4}, 0.18, 0.15, 601);
    }
  NoiseLayer roll = Noise(0.0, loop + fade, FILTER_LOW, 600, 600, 0.5, 100, 602);
  roll.hold = 3.0;
  roll.attack = 0.0001;
  roll.grain = 0.4;
  AddNoise(b, roll);
  // The 66 Hz saw hum under a 300 Hz cutoff sits below the joints and the rolling noise.
  ToneLayer hum = Tone(0.0, loop + fade, WAVE_SAW, 66, 66, 0.2, 100);
  hum.attack = 0.0001;
  hum.cutoff = 300;
  AddTone(b, hum);
  MakeLoop(b, loop, fade, 0.6);
  *out = b;
}

// Burning fuel: a soft roar full of pops and crackles, looped.
void Fire(const RecipeArgs&, Mono* out) {
  const double loop = 2.0, fade = 0.3;
  Mono b = MakeMono(loop + fade);
  NoiseLayer roar = Noise(0.0, loop + fade, FILTER_LOW, 700, 700, 0.6, 100, 611);
  roar.hold = 3.0;
  roar.attack = 0.0001;
  roar.grain = 0.5;
  AddNoise(b, roar);
  // The crackle spans the whole 2.3 s buffer. The tremolo rate of 3 gives six whole cycles over
  // the 2 s loop.
  AddCrackle(b, 0.0, loop + fade, 60, 0.5, 3500, 612);
  Tremolo(b, 3, 3, 0.25);
  MakeLoop(b, loop, fade, 0.55);
  *out = b;
}

// A biomechanical tentacle whipping: a wet, rubbery swish with a low groan.
void Tentacle(const RecipeArgs&, Mono* out) {
  // This is a one-shot, ended by Finish rather than MakeLoop, and its arguments are ignored.
  Mono b = MakeMono(0.7);
  NoiseLayer swish = Noise(0.0, 0.5, FILTER_BAND, 400, 1800, 0.8, 0.35, 621);
  swish.resonance = 0.8;
  swish.attack = 0.08;
  swish.sweep = 0.3;
  AddNoise(b, swish);
  // The groan glides from 95 to 70 Hz with a wide 1.5-semitone vibrato at 9 Hz.
  ToneLayer groan = Tone(0.0, 0.6, WAVE_SAW, 95, 70, 0.4, 0.5);
  groan.cutoff = 500;
  groan.resonance = 0.7;
  groan.vibratoHz = 9;
  groan.vibratoSemis = 1.5;
  AddTone(b, groan);
  AddCrackle(b, 0.1, 0.4, 50, 0.2, 1200, 622);
  Finish(b, 0.7);
  *out = b;
}

// A steel cable shooting out: a zipping whine and a taut twang.
void Wire(const RecipeArgs&, Mono* out) {
  // The zip runs from 0 to 0.25 s. The twang and the ring both start at 0.2 s, overlapping the
  // zip's last 50 ms.
  Mono b = MakeMono(0.6);
  NoiseLayer zip = Noise(0.0, 0.25, FILTER_BAND, 2000, 5500, 0.6, 0.2, 631);
  zip.resonance = 0.7;
  zip.grain = 0.8;
  AddNoise(b, zip);
  // The twang droops slightly, from 180 to 176 Hz, and the metal ring shares its 180 Hz base.
  ToneLayer twang = Tone(0.2, 0.4, WAVE_SAW, 180, 176, 0.35, 0.38);
  twang.cutoff = 2200;
  twang.resonance = 0.5;
  twang.vibratoHz = 14;
  twang.vibratoSemis = 0.3;
  AddTone(b, twang);
  AddMetal(b, 0.2, 180, {1.0, 2.0, 3.01, 4.03}, 0.2, 0.35, 632);
  Finish(b, 0.65);
  *out = b;
}

// The sortie klaxon: three hard blasts.
void Klaxon(const RecipeArgs&, Mono* out) {
  // The three blasts start at 0, 0.5 and 1.0 s and each lasts 0.38 s, leaving 0.12 s gaps. The
  // last blast ends at 1.38 s, inside the 1.6 s buffer.
  Mono b = MakeMono(1.6);
  for (int i = 0; i < 3; ++i) {
    // Two saws at 220 Hz and 277.2 Hz sound together in every blast. Saturate(1.0) then drives the
    // pair.
    for (double hz : {220.0, 277.2}) {
      ToneLayer t = Tone(0.5 * i, 0.38, WAVE_SAW, hz, hz, 0.35, 100);
      t.attack = 0.01;
      t.cutoff = 1800;
      AddTone(b, t);
    }
  }
  Saturate(b, 1.0);
  Finish(b, 0.65);
  *out = b;
}

// A fighter catapulted off the deck: a rising turbine then the launch roar.
void Launch(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.8);
  // The sine spools from 900 to 3200 Hz across 1.6 s. The roar enters at 0.4 s and the launch
  // thump lands at 0.7 s.
  ToneLayer spool = Tone(0.0, 1.6, WAVE_SINE, 900, 3200, 0.15, 100);
  spool.sweep = 0.7;
  spool.attack = 0.5;
  AddTone(b, spool);
  NoiseLayer roar = Noise(0.4, 1.3, FILTER_LOW, 600, 2200, 0.9, 0.9, 641);
  roar.attack = 0.3;
  roar.sweep = 0.5;
  roar.hold = 0.2;
  AddNoise(b, roar);
  AddThump(b, 0.7, 140, 45, 0.08, 0.8, 0.4);
  Finish(b, 0.8);
  *out = b;
}

// A big hydraulic arm: start, a loop of servo whine, stop.
void ServoArm(const RecipeArgs& args, Mono* out) {
  // Start sweeps from 120 to 210 Hz, ending on the loop's 210 Hz, and stop sweeps from 210 down to
  // 100 Hz, so all three renders meet at the same servo pitch. Start's thump and clank land at 0;
  // stop's land at 0.3 s, near the end of its 0.4 s tone.
  Phase phase = ArgPhase(args);
  if (phase == PHASE_LOOP) {
    const double loop = 1.0, fade = 0.2;
    Mono b = MakeMono(loop + fade);
    ToneLayer servo = Tone(0.0, loop + fade, WAVE_SAW, 210, 210, 0.35, 100);
    servo.attack = 0.0001;
    servo.cutoff = 1300;
    servo.vibratoHz = 6;
    servo.vibratoSemis = 0.15;
    AddTone(b, servo);
    NoiseLayer hyd = Noise(0.0, loop + fade, FILTER_BAND, 2400, 2400, 0.25, 100, 651);
    hyd.hold = 3.0;
    hyd.attack = 0.0001;
    AddNoise(b, hyd);
    MakeLoop(b, loop, fade, 0.5);
    *out = b;
    return;
  }
  bool start = phase == PHASE_START;
  Mono b = MakeMono(0.5);
  ToneLayer servo = Tone(0.0, 0.4, WAVE_SAW, start ? 120 : 210, start ? 210 : 100, 0.35, 0.5);
  servo.cutoff = 1300;
  servo.attack = start ? 0.1 : 0.005;
  AddTone(b, servo);
  AddThump(b, start ? 0.0 : 0.3, 150, 60, 0.04, 0.7, 0.18);
  AddMetal(b, start ? 0.0 : 0.3, 500, {1.0, 2.2, 3.6}, 0.25, 0.15, 652);
  Finish(b, 0.65);
  *out = b;
}

// A machine changing shape: ratchets, servos and locking plates.
void Transform(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.4);
  // The ratchet accelerates from 12 to 22 ticks per second over 0 to 0.6 s, while the servo climbs
  // from 180 to 420 Hz starting at 0.05 s.
  GearRun(b, 0.0, 0.6, 12, 22, 661);
  ToneLayer servo = Tone(0.05, 0.8, WAVE_SAW, 180, 420, 0.3, 100);
  servo.cutoff = 1500;
  servo.attack = 0.1;
  AddTone(b, servo);
  // The three locking plates land at 0.7, 0.87 and 1.04 s, rising through 300, 390 and 480 Hz,
  // with seeds 662 to 664.
  for (int i = 0; i < 3; ++i) {
    AddThump(b, 0.7 + 0.17 * i, 130, 55, 0.04, 0.7, 0.2);
    AddMetal(b, 0.7 + 0.17 * i, 300 + 90 * i, {1.0, 1.7, 2.9}, 0.3, 0.25, 662 + uint64_t(i));
  }
  Finish(b, 0.8);
  *out = b;
}

// A giant blade swung by a machine: heavier and slower than the mech's own.
void GreatBlade(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.8);
  // The swish falls from 2600 to 350 Hz over 0.7 s, twice the length of the mech's 0.35 s blade
  // swish and ending lower.
  NoiseLayer swish = Noise(0.0, 0.7, FILTER_BAND, 2600, 350, 0.95, 0.45, 671);
  swish.sweep = 0.45;
  swish.resonance = 0.65;
  swish.attack = 0.15;
  AddNoise(b, swish);
  AddMetal(b, 0.1, 1500, {1.0, 1.41, 1.93}, 0.08, 0.5, 672);
  Finish(b, 0.75);
  *out = b;
}

// These are the stage family's name/renderer pairs. The array has static storage, so the pointer
// StageSfx returns stays valid.
const SfxRecipe RECIPES[] = {
    {"distant_boom", DistantBoom}, {"elevator", Elevator},   {"engine", Engine},
    {"gear", Gear},                {"heavy_thud", HeavyThud}, {"jet", Jet},
    {"dash", Dash},                {"pile", Pile},           {"siren", Siren},
    {"buzz_saw", BuzzSaw},         {"train", Train},         {"fire", Fire},
    {"tentacle", Tentacle},        {"wire", Wire},           {"klaxon", Klaxon},
    {"launch", Launch},            {"servo_arm", ServoArm},  {"transform", Transform},
    {"great_blade", GreatBlade},
};

}  // namespace

// The count comes from std::size, so adding an entry to RECIPES needs no other change.
SfxRecipeTable StageSfx() { return {RECIPES, int(std::size(RECIPES))}; }

}  // namespace audiogen
