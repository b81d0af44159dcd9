// Everything the world does back to the mech: hits, enemy guns and beams, walkers,
// explosions, quakes, collapsing walls and the heavy gates of the base.
#include <algorithm>
#include <vector>

#include "sfx_recipes.h"

namespace audiogen {
namespace {

// Reads "seed" as a number and truncates it to uint64_t. When the argument is absent, the recipe's
// own fallback is used, so each recipe keeps a distinct default.
uint64_t Seed(const RecipeArgs& args, uint64_t fallback) {
  return uint64_t(ArgNumber(args, "seed", double(fallback)));
}

void Hit(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.14);
  // Three layers all start at 0: a 40 ms band noise, a 900 Hz ring and a short 320→150 Hz thump.
  AddNoise(b, Noise(0.0, 0.04, FILTER_BAND, 3600, 3000, 0.8, 0.025, 211));
  AddMetal(b, 0.0, 900, {1.0, 2.31, 3.93}, 0.4, 0.08, 212);
  AddThump(b, 0.0, 320, 150, 0.02, 0.3, 0.04);
  Finish(b, 0.55);
  *out = b;
}

void BladeHit(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.45);
  NoiseLayer crunch = Noise(0.0, 0.2, FILTER_BAND, 1900, 650, 0.9, 0.13, 221);
  crunch.grain = 0.6;
  AddNoise(b, crunch);
  AddMetal(b, 0.0, 520, {1.0, 1.61, 2.93, 4.2}, 0.45, 0.32, 222);
  AddThump(b, 0.0, 170, 60, 0.05, 0.7, 0.16);
  // Saturate at 0.9 drives the crunch, ring and thump more heavily than the plain hit, which has
  // no saturation.
  Saturate(b, 0.9);
  Finish(b, 0.8);
  *out = b;
}

// A boss goes up in a chain of blasts over a long roll of thunder.
void BossDeath(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(3.8);
  static const double AT[] = {0.0, 0.32, 0.71, 1.05, 1.5};
  static const double SIZE[] = {1.6, 0.8, 1.0, 0.9, 1.4};
  // The explosions fire at 0, 0.32, 0.71, 1.05 and 1.5 s, each sized by SIZE at the same index.
  // The seeds step by 7, from 261 to 289.
  for (int i = 0; i < 5; ++i) AddExplosion(b, AT[i], SIZE[i], 261 + uint64_t(i) * 7);
  // The thunder covers 3.7 s of the 3.8 s buffer, under all five blasts.
  NoiseLayer thunder = Noise(0.0, 3.7, FILTER_LOW, 160, 90, 0.8, 3.3, 268);
  thunder.attack = 0.1;
  thunder.hold = 1.2;
  AddNoise(b, thunder);
  Saturate(b, 0.4);
  Finish(b, 0.97);
  *out = b;
}

void EnemyShotSmall(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.17);
  // The square pew drops from 1500 to 480 Hz over 0.09 s, with a 30 ms band noise burst on top.
  ToneLayer pew = Tone(0.0, 0.14, WAVE_SQUARE, 1500, 480, 0.45, 0.12);
  pew.sweep = 0.09;
  pew.cutoff = 2800;
  AddTone(b, pew);
  AddNoise(b, Noise(0.0, 0.04, FILTER_BAND, 2000, 1500, 0.6, 0.03, 271));
  Finish(b, 0.5);
  *out = b;
}

void EnemyCannon(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.45);
  // A 165→55 Hz thump under smoke noise that falls from 2600 to 350 Hz.
  AddThump(b, 0.0, 165, 55, 0.06, 1.0, 0.26);
  NoiseLayer smoke = Noise(0.0, 0.35, FILTER_LOW, 2600, 350, 0.7, 0.25, 281);
  smoke.grain = 0.4;
  AddNoise(b, smoke);
  AddNoise(b, Noise(0.0, 0.05, FILTER_BAND, 1300, 1100, 0.6, 0.04, 282));
  Finish(b, 0.72);
  *out = b;
}

void EnemyEnergyShot(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.28);
  // The zap uses a 25% pulse wave falling from 2300 to 650 Hz. The sine layer starts at half its
  // frequency (1150 Hz).
  ToneLayer zap = Tone(0.0, 0.24, WAVE_PULSE25, 2300, 650, 0.4, 0.2);
  zap.sweep = 0.15;
  zap.vibratoHz = 32;
  zap.vibratoSemis = 1.0;
  zap.cutoff = 4200;
  zap.resonance = 0.5;
  AddTone(b, zap);
  AddTone(b, Tone(0.0, 0.24, WAVE_SINE, 1150, 330, 0.35, 0.2));
  Finish(b, 0.52);
  *out = b;
}

void Mortar(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.45);
  // The mortar combines a thump, a low band noise and a triangle falling from 140 to 120 Hz, all
  // starting at 0.
  AddThump(b, 0.0, 205, 68, 0.06, 0.9, 0.27);
  AddNoise(b, Noise(0.0, 0.18, FILTER_BAND, 360, 300, 0.6, 0.13, 311));
  AddTone(b, Tone(0.0, 0.2, WAVE_TRIANGLE, 140, 120, 0.3, 0.15));
  Finish(b, 0.72);
  *out = b;
}

// A charging enemy weapon: a whine that climbs and pulses faster and faster.
void Charge(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.35);
  // The whine climbs from 170 to 1400 Hz over a 1.15 s sweep with a 1 s attack.
  ToneLayer whine = Tone(0.0, 1.3, WAVE_SAW, 170, 1400, 0.4, 0.35);
  whine.sweep = 1.15;
  whine.attack = 1.0;
  whine.cutoff = 3200;
  whine.resonance = 0.55;
  AddTone(b, whine);
  // Copying whine keeps its timing, sweep and attack. Only the pitch (×1.5, giving 255→2100 Hz),
  // the waveform, the cutoff and the level change.
  ToneLayer fifth = whine;
  fifth.f0 *= 1.5;
  fifth.f1 *= 1.5;
  fifth.wave = WAVE_SINE;
  fifth.cutoff = 0;
  fifth.amp = 0.2;
  AddTone(b, fifth);
  NoiseLayer air = Noise(0.0, 1.3, FILTER_BAND, 500, 5000, 0.25, 0.3, 331);
  air.attack = 1.0;
  air.sweep = 1.1;
  air.resonance = 0.6;
  AddNoise(b, air);
  // The tremolo is applied to the summed whine, fifth and air, with rate arguments 6 and 34.
  Tremolo(b, 6, 34, 0.6);
  Finish(b, 0.6);
  *out = b;
}

// Beams: a chord of buzzing oscillators under a hiss, held and released. `weight` 0 is
// the thin fast beam, 1 the standard one, 2 the giant one.
void Beam(const RecipeArgs& args, Mono* out) {
  // "weight" is truncated, clamped to 0..2 and used to index LENGTH, ROOT and CUT, so 3.5 becomes
  // 2. Example: weight 2 gives a 1.6 s beam on a 55 Hz root with a 1500 Hz cutoff.
  int weight = std::clamp(int(ArgNumber(args, "weight", 1)), 0, 2);
  static const double LENGTH[] = {0.55, 0.85, 1.6};
  static const double ROOT[] = {310, 110, 55};
  static const double CUT[] = {5200, 2600, 1500};
  double len = LENGTH[weight];
  // The buffer is 50 ms longer than the beam.
  Mono b = MakeMono(len + 0.05);
  static const double RATIOS[] = {1.0, 1.5, 2.005};
  // Three partials sit at ratios 1, 1.5 and 2.005 of the root, each gliding down 1.5% (×0.985);
  // for weight 1 that is 110, 165 and 220.55 Hz. The middle partial is square and the others saw,
  // and the vibrato rates are 11, 14 and 17 Hz.
  for (int i = 0; i < 3; ++i) {
    ToneLayer t = Tone(0.0, len, i == 1 ? WAVE_SQUARE : WAVE_SAW, ROOT[weight] * RATIOS[i],
                       ROOT[weight] * RATIOS[i] * 0.985, 0.35, 100);
    t.cutoff = CUT[weight];
    t.resonance = 0.5;
    t.vibratoHz = 11 + 3 * i;
    t.vibratoSemis = 0.25;
    t.attack = 0.02;
    AddTone(b, t);
  }
  NoiseLayer hiss = Noise(0.0, len, FILTER_BAND, CUT[weight] * 1.3, CUT[weight], 0.35, 100,
                          340 + uint64_t(weight));
  hiss.grain = 0.5;
  hiss.hold = len;
  AddNoise(b, hiss);
  // Only the giant beam gets the 400 Hz low roar.
  if (weight == 2) {
    NoiseLayer roar = Noise(0.0, len, FILTER_LOW, 400, 400, 0.6, 100, 349);
    roar.hold = len;
    AddNoise(b, roar);
  }
  AddNoise(b, Noise(0.0, 0.06, FILTER_HIGH, 4000, 4000, 0.5, 0.05, 348));  // the discharge snap
  // The envelope's last two arguments are 55% and 45% of len. It is applied after every layer,
  // including the discharge snap.
  Envelope(b, 0.015, len * 0.55, len * 0.45);
  Saturate(b, 0.7);
  Finish(b, weight == 2 ? 0.85 : 0.7);
  *out = b;
}

// Footfalls of enemy walkers, from a scuttling drone (size 0) to a giant (size 3).
void EnemyWalk(const RecipeArgs& args, Mono* out) {
  // "size" is truncated, clamped to 0..3 and used as an index into the parallel tables. Example
  // for size 3: a 0.95 s buffer, a 70→28 Hz thump with decay 0.7, a 180 Hz plate and peak 0.9.
  int size = std::clamp(int(ArgNumber(args, "size", 1)), 0, 3);
  static const double LENGTH[] = {0.16, 0.3, 0.5, 0.95};
  static const double BODY[] = {230, 150, 92, 70};
  static const double BOTTOM[] = {120, 68, 40, 28};
  static const double DECAY[] = {0.06, 0.15, 0.33, 0.7};
  static const double PLATE[] = {1400, 620, 300, 180};
  static const double PEAK[] = {0.45, 0.6, 0.78, 0.9};
  Mono b = MakeMono(LENGTH[size]);
  AddThump(b, 0.0, BODY[size], BOTTOM[size], DECAY[size] * 0.3, 1.0, DECAY[size]);
  // Smaller walkers get a louder plate ring: 0.7 for the drone, down to 0.3 for sizes 2 and 3.
  static const double PLATE_LEVEL[] = {0.7, 0.45, 0.3, 0.3};
  AddMetal(b, 0.0, PLATE[size], {1.0, 2.4, 3.9}, PLATE_LEVEL[size], DECAY[size] * 0.8,
           370 + uint64_t(size));
  NoiseLayer grit = Noise(0.0, LENGTH[size] * 0.6, FILTER_LOW, 1200, 500, 0.4, DECAY[size] * 0.6,
                          375 + uint64_t(size));
  grit.grain = 0.6;
  AddNoise(b, grit);
  // Extra layers depend on size: the servo only for size 0, hydraulics for sizes 2 and 3, and the
  // low rumble and crackle only for size 3.
  if (size == 0) {
    ToneLayer servo = Tone(0.0, 0.06, WAVE_SAW, 600, 820, 0.12, 0.06);
    servo.cutoff = 2000;
    AddTone(b, servo);
  }
  if (size >= 2)
    AddNoise(b, Noise(0.04, 0.25, FILTER_HIGH, 4000, 4000, 0.1, 0.2, 379));  // hydraulics
  if (size == 3) {
    AddNoise(b, Noise(0.0, 0.9, FILTER_LOW, 150, 150, 0.6, 0.8, 380));
    AddCrackle(b, 0.05, 0.5, 40, 0.15, 2500, 381);
  }
  Finish(b, PEAK[size]);
  *out = b;
}

// The ground shakes: sub rumble, grinding rock and falling grit. `size` 1 or 2.
void Quake(const RecipeArgs& args, Mono* out) {
  // "size" is clamped to 0.5..2.5. The length is 1.2 + 0.7 × size: 1.9 s at size 1 and 2.6 s at
  // size 2. The noise and crackle layers use seed, seed + 1 and seed + 2, so one "seed" value
  // changes all three.
  double size = std::clamp(ArgNumber(args, "size", 1), 0.5, 2.5);
  uint64_t seed = Seed(args, 410);
  double len = 1.2 + 0.7 * size;
  Mono b = MakeMono(len);
  NoiseLayer sub = Noise(0.0, len, FILTER_LOW, 80, 60, 0.7, 100, seed);
  sub.resonance = 0.4;
  sub.hold = len;
  AddNoise(b, sub);
  // the grinding rock carries the quake on small speakers that cannot play the sub
  NoiseLayer grind = Noise(0.0, len, FILTER_LOW, 900, 500, 0.8, 100, seed + 1);
  grind.grain = 0.7;
  grind.hold = len;
  AddNoise(b, grind);
  ToneLayer low = Tone(0.0, len, WAVE_SINE, 38, 34, 0.4, 100);
  low.vibratoHz = 3;
  low.vibratoSemis = 0.8;
  AddTone(b, low);
  // The crackle starts at 0.2 s and lasts len − 0.4, ending 0.2 s before the buffer does. Its
  // density argument is 40 × size.
  AddCrackle(b, 0.2, len - 0.4, 40 * size, 0.3, 1800, seed + 2);
  Tremolo(b, 5, 3, 0.35);
  // The envelope's first argument, 0.25 × size, grows with size. The other two are 35% and 45% of
  // len.
  Envelope(b, 0.25 * size, len * 0.35, len * 0.45);
  Saturate(b, 0.5);
  Finish(b, 0.85);
  *out = b;
}

// A walker crashing down: clattering armour, a heavy fall and the servos dying.
void RoboDown(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.7);
  Rng rng = MakeRng(430);
  for (int i = 0; i < 7; ++i) {
    // The seven armour clatters start at 0.05 s, about 0.17 s apart, each shifted by 0.05 × a
    // Uniform draw and pitched at 260 + 400 × another draw. The constant seed 430 keeps them
    // identical between renders.
    double at = 0.05 + 0.17 * i + 0.05 * Uniform(rng);
    // The clatter level is 0.35 / (1 + 0.2i): 0.35 for the first, about 0.16 for the seventh.
    AddMetal(b, at, 260 + 400 * Uniform(rng), {1.0, 1.58, 2.71, 4.1}, 0.35 / (1 + 0.2 * i), 0.3,
             431 + uint64_t(i));
  }
  AddThump(b, 0.32, 110, 35, 0.1, 1.0, 0.6);
  NoiseLayer crunch = Noise(0.3, 0.6, FILTER_LOW, 1800, 400, 0.7, 0.45, 440);
  crunch.grain = 0.7;
  AddNoise(b, crunch);
  // The servo winds down from 420 to 45 Hz over 1 s while the fall lands at 0.32 s.
  ToneLayer servo = Tone(0.0, 1.0, WAVE_SAW, 420, 45, 0.18, 0.9);
  servo.cutoff = 1200;
  AddTone(b, servo);
  AddCrackle(b, 0.4, 1.1, 30, 0.2, 3000, 441);
  Finish(b, 0.9);
  *out = b;
}

// Walls and ceilings giving way: a crack, the fall, then crumbling rubble.
void Collapse(const RecipeArgs& args, Mono* out) {
  // "size" is clamped to 0.4..2.0, and the length is 0.8 + 0.9 × size: 1.7 s at size 1 and 2.6 s
  // at size 2. The first thump's decay grows as 0.35 + 0.25 × size.
  double size = std::clamp(ArgNumber(args, "size", 1), 0.4, 2.0);
  uint64_t seed = Seed(args, 450);
  double len = 0.8 + 0.9 * size;
  Mono b = MakeMono(len);
  AddNoise(b, Noise(0.0, 0.12, FILTER_BAND, 1700, 900, 0.8, 0.09, seed));
  AddThump(b, 0.03, 120, 35, 0.1, 0.9, 0.35 + 0.25 * size);
  NoiseLayer rumble = Noise(0.02, len, FILTER_LOW, 260, 160, 0.6, len * 0.9, seed + 1);
  rumble.hold = 0.2 * size;
  AddNoise(b, rumble);
  // Two crackle beds run together: a denser, brighter one (70 × size, 2400) and a sparser, duller
  // one (30 × size, 800), with seeds + 2 and + 3.
  AddCrackle(b, 0.05, len * 0.85, 70 * size, 0.35, 2400, seed + 2);
  AddCrackle(b, 0.1, len * 0.7, 30 * size, 0.25, 800, seed + 3);
  // The second slab lands at 0.35 × size: 0.35 s at size 1.0 and 0.7 s at size 2.0.
  if (size >= 1.0) AddThump(b, 0.35 * size, 90, 30, 0.1, 0.6, 0.4);  // a second slab lands
  Saturate(b, 0.4);
  // "peak" sets the Finish level, default 0.88.
  Finish(b, ArgNumber(args, "peak", 0.88));
  *out = b;
}

// The base's blast doors: a motor hums while the slab scrapes along; opening ends with a
// latch, closing with a slam.
void Gate(const RecipeArgs& args, Mono* out) {
  // Only the exact text "close" closes the gate; anything else, including a missing argument,
  // opens it. Closing runs 0.75 s with a 0.75 s tail (1.5 s in total); opening runs 1.05 s with a
  // 0.4 s tail (1.45 s).
  bool closing = ArgText(args, "action", "open") == "close";
  double run = closing ? 0.75 : 1.05;
  Mono b = MakeMono(run + (closing ? 0.75 : 0.4));
  AddMetal(b, 0.0, 230, {1.0, 2.3, 3.7}, 0.3, 0.15, 460);  // the lock lets go
  AddThump(b, 0.0, 140, 70, 0.03, 0.4, 0.1);
  // The motor falls from 62 to 52 Hz when closing and rises from 54 to 61 Hz when opening.
  ToneLayer motor = Tone(0.02, run, WAVE_SAW, closing ? 62 : 54, closing ? 52 : 61, 0.45, 100);
  motor.attack = 0.12;
  motor.cutoff = 420;
  motor.resonance = 0.3;
  motor.vibratoHz = 9;
  motor.vibratoSemis = 0.2;
  AddTone(b, motor);
  // The copy keeps the motor's start, length, attack and vibrato. Its pitch is ×4.02, so an
  // opening motor of 54→61 Hz becomes about 217→245 Hz.
  ToneLayer whine = motor;
  whine.wave = WAVE_SQUARE;
  whine.f0 *= 4.02;
  whine.f1 *= 4.02;
  whine.amp = 0.08;
  whine.cutoff = 900;
  AddTone(b, whine);
  // The scrape runs from 0.05 s until run, ending where the latch or slam begins.
  NoiseLayer scrape = Noise(0.05, run - 0.05, FILTER_BAND, 750, 650, 0.3, 100, 461);
  scrape.grain = 0.75;
  scrape.resonance = 0.5;
  scrape.attack = 0.1;
  AddNoise(b, scrape);
  // Both endings land at run. Closing gets a low thump, a five-partial 150 Hz ring and a
  // low-passed burst. Opening gets a lighter thump and a 420 Hz latch.
  if (closing) {
    AddThump(b, run, 95, 32, 0.08, 1.0, 0.55);
    AddMetal(b, run, 150, {1.0, 1.51, 2.43, 3.8, 5.2}, 0.5, 0.65, 462);
    NoiseLayer slam = Noise(run, 0.3, FILTER_LOW, 3000, 500, 0.7, 0.2, 463);
    slam.grain = 0.4;
    AddNoise(b, slam);
  } else {
    AddThump(b, run, 110, 50, 0.05, 0.6, 0.25);
    AddMetal(b, run, 420, {1.0, 2.1, 3.4}, 0.25, 0.25, 464);
  }
  Finish(b, closing ? 0.85 : 0.75);
  *out = b;
}

// These are the enemy and world family's name/renderer pairs, held in static storage for
// EnemyAndWorldSfx.
const SfxRecipe RECIPES[] = {
    {"hit", Hit},
    {"blade_hit", BladeHit},
    {"boss_death", BossDeath},
    {"enemy_shot_small", EnemyShotSmall},
    {"enemy_cannon", EnemyCannon},
    {"enemy_energy_shot", EnemyEnergyShot},
    {"mortar", Mortar},
    {"charge", Charge},
    {"beam", Beam},
    {"enemy_walk", EnemyWalk},
    {"quake", Quake},
    {"robo_down", RoboDown},
    {"collapse", Collapse},
    {"gate", Gate},
};

}  // namespace

// The count comes from std::size, so new entries in RECIPES are picked up automatically.
SfxRecipeTable EnemyAndWorldSfx() { return {RECIPES, int(std::size(RECIPES))}; }

}  // namespace audiogen
