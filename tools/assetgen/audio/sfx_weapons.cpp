// The mech's arsenal. Each firearm has its own character so the player can tell them
// apart with eyes closed: the handgun cracks, the rifle snaps, the shotgun booms, the
// grenade thumps, rockets and missiles whoosh and hiss, lightning buzzes, the railgun
// whines up and cracks, the blade swishes.
#include "sfx_recipes.h"

namespace audiogen {
namespace {

// A small firing room tail shared by the guns.
void AddRoomTail(Mono& b, double start, double amp, uint64_t seed) {
  // The tail is 0.35 s of low-passed noise falling from 900 to 300 Hz. Each gun starts it a few
  // milliseconds after the shot (10 ms for the handgun, 8 ms for the rifle) with its own level and
  // seed.
  NoiseLayer tail = Noise(start, 0.35, FILTER_LOW, 900, 300, amp, 0.3, seed);
  tail.attack = 0.01;
  AddNoise(b, tail);
}

void Handgun(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.4);
  // The crack is a band noise falling from 2400 to 1100 Hz. It sits over a 50 ms high tick and a
  // 190→70 Hz thump.
  NoiseLayer crack = Noise(0.0, 0.12, FILTER_BAND, 2400, 1100, 1.0, 0.07, 111);
  crack.resonance = 0.3;
  AddNoise(b, crack);
  AddNoise(b, Noise(0.0, 0.05, FILTER_HIGH, 6000, 6000, 0.7, 0.025, 112));
  AddThump(b, 0.0, 190, 70, 0.04, 0.35, 0.1);
  AddRoomTail(b, 0.01, 0.25, 113);
  Finish(b, 0.72);
  *out = b;
}

void Rifle(const RecipeArgs&, Mono* out) {
  // The rifle is shorter (0.28 s) and higher than the handgun: its crack falls from 3400 to 1800
  // Hz, its tick is at 7 kHz, and the bolt rings 4 ms in.
  Mono b = MakeMono(0.28);
  NoiseLayer crack = Noise(0.0, 0.08, FILTER_BAND, 3400, 1800, 1.0, 0.045, 121);
  crack.resonance = 0.35;
  AddNoise(b, crack);
  AddNoise(b, Noise(0.0, 0.03, FILTER_HIGH, 7000, 7000, 0.55, 0.015, 122));
  AddThump(b, 0.0, 240, 95, 0.03, 0.3, 0.06);
  AddMetal(b, 0.004, 2600, {1.0, 1.63}, 0.12, 0.04, 123);  // the bolt
  AddRoomTail(b, 0.008, 0.18, 124);
  Finish(b, 0.66);
  *out = b;
}

void Shotgun(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.75);
  // The blast's low-pass falls from 5500 to 500 Hz over 0.45 s. Beneath it is a 125→38 Hz thump.
  // The pump adds two click-and-ring pairs at 0.42 s (820 Hz) and 0.52 s (1050 Hz).
  NoiseLayer blast = Noise(0.0, 0.45, FILTER_LOW, 5500, 500, 1.0, 0.3, 131);
  blast.grain = 0.3;
  AddNoise(b, blast);
  AddNoise(b, Noise(0.0, 0.06, FILTER_BAND, 1500, 1200, 0.8, 0.05, 132));
  AddThump(b, 0.0, 125, 38, 0.08, 1.0, 0.4);
  // pump action
  AddNoise(b, Noise(0.42, 0.03, FILTER_HIGH, 2800, 2800, 0.3, 0.02, 133));
  AddMetal(b, 0.42, 820, {1.0, 2.2, 3.7}, 0.12, 0.06, 134);
  AddNoise(b, Noise(0.52, 0.03, FILTER_HIGH, 3200, 3200, 0.35, 0.02, 135));
  AddMetal(b, 0.52, 1050, {1.0, 2.2, 3.7}, 0.14, 0.06, 136);
  // Saturation covers the blast and the pump clicks together.
  Saturate(b, 0.6);
  Finish(b, 0.9);
  *out = b;
}

void GrenadeLaunch(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.4);
  AddThump(b, 0.0, 270, 105, 0.05, 0.9, 0.2);
  AddTone(b, Tone(0.0, 0.18, WAVE_TRIANGLE, 190, 150, 0.35, 0.12));  // the hollow tube
  AddNoise(b, Noise(0.0, 0.15, FILTER_BAND, 600, 380, 0.6, 0.1, 141));
  AddNoise(b, Noise(0.02, 0.25, FILTER_HIGH, 3000, 3000, 0.1, 0.18, 142));
  Finish(b, 0.75);
  *out = b;
}

// Explosions of shells: the size argument picks the blast.
void ShellBlast(const RecipeArgs& args, Mono* out) {
  // The length grows with size as 0.6 + 1.3 × size: the default 0.8 gives 1.64 s, and 2.0 gives
  // 3.2 s. "seed" is truncated to an integer, and "peak" (default 0.9) sets the Finish level.
  double size = ArgNumber(args, "size", 0.8);
  uint64_t seed = uint64_t(ArgNumber(args, "seed", 1));
  Mono b = MakeMono(0.6 + 1.3 * size);
  AddExplosion(b, 0.0, size, seed);
  Saturate(b, 0.3);
  Finish(b, ArgNumber(args, "peak", 0.9));
  *out = b;
}

void Rocket(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.8);
  AddNoise(b, Noise(0.0, 0.06, FILTER_BAND, 2500, 1500, 0.7, 0.04, 151));  // ignition
  NoiseLayer whoosh = Noise(0.0, 0.75, FILTER_BAND, 380, 3000, 0.9, 0.45, 152);
  whoosh.sweep = 0.45;
  whoosh.resonance = 0.45;
  whoosh.hold = 0.12;
  whoosh.attack = 0.02;
  AddNoise(b, whoosh);
  NoiseLayer roar = Noise(0.0, 0.7, FILTER_LOW, 700, 450, 0.6, 0.5, 153);
  roar.grain = 0.35;
  roar.hold = 0.1;
  AddNoise(b, roar);
  AddThump(b, 0.0, 150, 58, 0.06, 0.6, 0.16);
  Finish(b, 0.8);
  *out = b;
}

// A launch tube pops, then the motor hisses away with a rising whistle. The enemy
// variant is lower and slower.
void MissileLaunch(const RecipeArgs& args, Mono* out) {
  // "pitch" scales every frequency here: the thump, the hiss, the jet sweep and the whistle.
  // "peak" sets the Finish level, default 0.7.
  double pitch = ArgNumber(args, "pitch", 1.0);
  Mono b = MakeMono(0.75);
  AddThump(b, 0.0, 180 * pitch, 80 * pitch, 0.05, 0.55, 0.1);
  AddNoise(b, Noise(0.0, 0.6, FILTER_HIGH, 3000 * pitch, 3000 * pitch, 0.4, 0.45, 161));
  NoiseLayer jet = Noise(0.02, 0.65, FILTER_BAND, 1000 * pitch, 3800 * pitch, 0.55, 0.5, 162);
  jet.resonance = 0.7;
  jet.hold = 0.08;
  jet.sweep = 0.45;
  AddNoise(b, jet);
  AddTone(b, Tone(0.03, 0.5, WAVE_SINE, 900 * pitch, 2300 * pitch, 0.12, 0.4));
  Finish(b, ArgNumber(args, "peak", 0.7));
  *out = b;
}

void Lightning(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.5);
  // The arc saw falls from 2600 to 260 Hz with a 4-semitone vibrato at 63 Hz. Below it sit a
  // square hum at about 120 Hz and a grainy band noise.
  ToneLayer arc = Tone(0.0, 0.42, WAVE_SAW, 2600, 260, 0.45, 0.35);
  arc.sweep = 0.15;
  arc.vibratoHz = 63;
  arc.vibratoSemis = 4.0;
  AddTone(b, arc);
  ToneLayer hum = Tone(0.0, 0.42, WAVE_SQUARE, 120, 118, 0.3, 0.35);
  hum.cutoff = 1600;
  hum.resonance = 0.5;
  AddTone(b, hum);
  NoiseLayer sizzle = Noise(0.0, 0.42, FILTER_BAND, 4500, 3000, 0.6, 0.3, 171);
  sizzle.grain = 0.95;
  AddNoise(b, sizzle);
  AddCrackle(b, 0.0, 0.35, 300, 0.45, 6500, 172);
  // Saturate at 1.5 is the strongest drive among the weapon recipes. It is applied after the
  // crackle, so the crackle is driven too.
  Saturate(b, 1.5);
  Finish(b, 0.72);
  *out = b;
}

void Railgun(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.0);
  // The discharge happens at fire (0.22 s). Both charge layers last fire + 0.02 s and use fire as
  // their sweep and attack, so they climb through the whole charge. The crack, thump, rail ring
  // and hiss all start at fire, so changing this one value moves the shot.
  const double fire = 0.22;
  ToneLayer charge = Tone(0.0, fire + 0.02, WAVE_SAW, 200, 3400, 0.35, 0.03);
  charge.sweep = fire;
  charge.attack = fire;
  charge.cutoff = 6500;
  charge.resonance = 0.3;
  AddTone(b, charge);
  // The sine glides from 400 to 6800 Hz, exactly twice the saw's 200 to 3400 Hz at both ends.
  ToneLayer chargeSine = Tone(0.0, fire + 0.02, WAVE_SINE, 400, 6800, 0.2, 0.03);
  chargeSine.sweep = fire;
  chargeSine.attack = fire;
  AddTone(b, chargeSine);
  NoiseLayer crack = Noise(fire, 0.2, FILTER_BAND, 5200, 800, 1.0, 0.14, 181);
  crack.sweep = 0.12;
  AddNoise(b, crack);
  AddThump(b, fire, 320, 55, 0.1, 0.9, 0.3);
  AddMetal(b, fire, 1760, {1.0, 1.5, 2.01, 2.98}, 0.2, 0.65, 182);  // the rails ring
  AddNoise(b, Noise(fire, 0.6, FILTER_HIGH, 5000, 5000, 0.18, 0.5, 183));
  Finish(b, 0.85);
  *out = b;
}

void Blade(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.4);
  // Two band noises fall together, 5200→800 Hz and 2400→500 Hz, with 60 and 70 ms attacks. The
  // edge ring starts 50 ms in.
  NoiseLayer swish = Noise(0.0, 0.35, FILTER_BAND, 5200, 800, 0.95, 0.22, 191);
  swish.sweep = 0.22;
  swish.resonance = 0.6;
  swish.attack = 0.06;
  AddNoise(b, swish);
  NoiseLayer body = Noise(0.0, 0.35, FILTER_BAND, 2400, 500, 0.45, 0.22, 192);
  body.sweep = 0.25;
  body.attack = 0.07;
  AddNoise(b, body);
  AddMetal(b, 0.05, 3300, {1.0, 1.34, 1.87}, 0.07, 0.28, 193);  // the edge sings
  Finish(b, 0.7);
  *out = b;
}

// These are the weapon family's name/renderer pairs. The array's static storage keeps the pointer
// returned by WeaponSfx valid.
const SfxRecipe RECIPES[] = {
    {"handgun", Handgun},   {"rifle", Rifle},
    {"shotgun", Shotgun},   {"grenade_launch", GrenadeLaunch},
    {"shell_blast", ShellBlast}, {"rocket", Rocket},
    {"missile_launch", MissileLaunch}, {"lightning", Lightning},
    {"railgun", Railgun},   {"blade", Blade},
};

}  // namespace

// The count comes from std::size, so new entries in RECIPES are picked up automatically.
SfxRecipeTable WeaponSfx() { return {RECIPES, int(std::size(RECIPES))}; }

}  // namespace audiogen
