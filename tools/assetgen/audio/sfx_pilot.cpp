// Menu blips and the mech's own movement: jump, vernier jets, landing, weapon change,
// resupply, repairs, taking damage and going down.
#include <cmath>

#include "sfx_recipes.h"

namespace audiogen {
namespace {

// A filtered square blip with a triangle an octave below; every layer ends within the 70 ms
// buffer.
void MenuCursor(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.07);
  ToneLayer a = Tone(0.0, 0.06, WAVE_SQUARE, 1480, 1560, 0.5, 0.05);
  a.cutoff = 4500;
  AddTone(b, a);
  AddTone(b, Tone(0.0, 0.06, WAVE_TRIANGLE, 740, 780, 0.4, 0.05));
  Finish(b, 0.45);
  *out = b;
}

// Two notes: the second starts at 65 ms, before the first ends at 80 ms, and carries a sine an
// octave above it (2637 Hz against 1318.5).
void MenuOk(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.32);
  ToneLayer a = Tone(0.0, 0.08, WAVE_SQUARE, 880, 880, 0.4, 0.1);
  a.cutoff = 3800;
  AddTone(b, a);
  ToneLayer c = Tone(0.065, 0.25, WAVE_SQUARE, 1318.5, 1318.5, 0.45, 0.22);
  c.cutoff = 4200;
  AddTone(b, c);
  AddTone(b, Tone(0.065, 0.25, WAVE_SINE, 2637, 2637, 0.15, 0.18));
  Finish(b, 0.55);
  *out = b;
}

// Two notes stepping down and sagging slightly in pitch, the second doubled by a triangle an
// octave below.
void MenuCancel(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.26);
  ToneLayer a = Tone(0.0, 0.08, WAVE_SQUARE, 784, 770, 0.4, 0.1);
  a.cutoff = 2600;
  AddTone(b, a);
  ToneLayer c = Tone(0.07, 0.18, WAVE_SQUARE, 523, 500, 0.4, 0.16);
  c.cutoff = 2000;
  AddTone(b, c);
  AddTone(b, Tone(0.07, 0.18, WAVE_TRIANGLE, 261.6, 255, 0.35, 0.16));
  Finish(b, 0.5);
  *out = b;
}

void Jump(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.5);
  NoiseLayer thrust = Noise(0.0, 0.45, FILTER_BAND, 500, 2600, 0.9, 0.35, 31);
  // The band sweep finishes at 0.18 s and holds 2600 Hz for the rest of the burst.
  thrust.sweep = 0.18;
  thrust.resonance = 0.35;
  thrust.attack = 0.01;
  AddNoise(b, thrust);
  AddNoise(b, Noise(0.0, 0.4, FILTER_LOW, 900, 400, 0.6, 0.3, 32));
  AddThump(b, 0.0, 130, 55, 0.08, 0.7, 0.18);
  AddNoise(b, Noise(0.0, 0.25, FILTER_HIGH, 5000, 5000, 0.25, 0.16, 33));
  Finish(b, 0.7);
  *out = b;
}

// The vernier jets burn as long as the pilot holds them: a seamless loop of roar and
// the jet's rough low flutter.
void Vernier(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.6);
  // A decay60 of 100 s and a 2 s hold, longer than the 1.6 s buffer, keep every layer at steady
  // level, so the loop has no fade built into it.
  NoiseLayer roar = Noise(0.0, 1.6, FILTER_LOW, 1900, 1900, 0.8, 100, 41);
  roar.attack = 0.0001;
  roar.hold = 2.0;
  roar.grain = 0.25;
  AddNoise(b, roar);
  NoiseLayer hiss = Noise(0.0, 1.6, FILTER_BAND, 3200, 3200, 0.35, 100, 42);
  hiss.hold = 2.0;
  hiss.attack = 0.0001;
  hiss.resonance = 0.3;
  AddNoise(b, hiss);
  ToneLayer flutter = Tone(0.0, 1.6, WAVE_SAW, 92, 92, 0.3, 100);
  flutter.attack = 0.0001;
  flutter.cutoff = 320;
  flutter.vibratoHz = 7;
  flutter.vibratoSemis = 0.6;
  AddTone(b, flutter);
  // A 1.2 s loop with a 0.3 s crossfade reads up to 1.5 s, inside the 1.6 s buffer.
  MakeLoop(b, 1.2, 0.3, 0.55);
  *out = b;
}

void Landing(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.55);
  AddThump(b, 0.0, 150, 42, 0.09, 1.0, 0.4);
  // Inharmonic ratios over the thump give a struck-metal clank.
  AddMetal(b, 0.005, 175, {1.0, 2.76, 5.40, 8.93}, 0.22, 0.3, 51);
  NoiseLayer crunch = Noise(0.0, 0.25, FILTER_LOW, 1600, 500, 0.55, 0.14, 52);
  crunch.grain = 0.6;
  AddNoise(b, crunch);
  AddNoise(b, Noise(0.06, 0.3, FILTER_HIGH, 4200, 4200, 0.08, 0.2, 53));  // hydraulics settle
  Finish(b, 0.85);
  *out = b;
}

// Two events: a release click and rising servo from 0 s, then a lock at 0.17 s of click, metal and
// a small thump.
void WeaponChange(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.32);
  AddNoise(b, Noise(0.0, 0.03, FILTER_HIGH, 3000, 3000, 0.7, 0.02, 61));
  AddMetal(b, 0.0, 1900, {1.0, 1.72, 2.63}, 0.25, 0.05, 62);
  ToneLayer servo = Tone(0.02, 0.14, WAVE_SAW, 280, 540, 0.3, 0.4);
  servo.cutoff = 1400;
  servo.attack = 0.02;
  AddTone(b, servo);
  AddNoise(b, Noise(0.17, 0.04, FILTER_HIGH, 2500, 2500, 0.8, 0.025, 63));
  AddMetal(b, 0.17, 1250, {1.0, 2.1, 3.3}, 0.35, 0.09, 64);
  AddThump(b, 0.17, 240, 120, 0.03, 0.35, 0.06);
  Finish(b, 0.6);
  *out = b;
}

void Resupply(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.6);
  AddMetal(b, 0.0, 1500, {1.0, 1.5, 2.3}, 0.3, 0.12, 71);
  static const double NOTES[] = {76, 79, 83, 88};  // E5 G5 B5 E6
  // Notes start 60 ms apart (0.04 to 0.22 s), each with a sine an octave above; the last ends by
  // 0.52 s, inside the 0.6 s buffer.
  for (int i = 0; i < 4; ++i) {
    ToneLayer n = Tone(0.04 + 0.06 * i, 0.22, WAVE_SQUARE, MidiToHz(NOTES[i]), MidiToHz(NOTES[i]),
                       0.3, 0.2);
    n.cutoff = 5000;
    AddTone(b, n);
    AddTone(b, Tone(0.04 + 0.06 * i, 0.3, WAVE_SINE, MidiToHz(NOTES[i] + 12),
                    MidiToHz(NOTES[i] + 12), 0.1, 0.25));
  }
  Finish(b, 0.6);
  *out = b;
}

void Repair(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(1.0);
  static const double NOTES[] = {67, 71, 74, 79, 83, 86};  // G major rising
  // Six notes 70 ms apart, the last ending at 0.85 s, each with a sine 19 semitones (an octave and
  // a fifth) above.
  for (int i = 0; i < 6; ++i) {
    ToneLayer n = Tone(0.07 * i, 0.5, WAVE_TRIANGLE, MidiToHz(NOTES[i]), MidiToHz(NOTES[i]), 0.35,
                       0.45);
    n.vibratoHz = 6;
    n.vibratoSemis = 0.15;
    AddTone(b, n);
    AddTone(b, Tone(0.07 * i, 0.4, WAVE_SINE, MidiToHz(NOTES[i] + 19), MidiToHz(NOTES[i] + 19),
                    0.08, 0.3));
  }
  // Nearly fully gated high noise with a slow 0.15 s attack, running under the notes.
  NoiseLayer sparkle = Noise(0.0, 0.9, FILTER_HIGH, 7000, 7000, 0.12, 0.8, 81);
  sparkle.grain = 0.95;
  sparkle.attack = 0.15;
  AddNoise(b, sparkle);
  Finish(b, 0.6);
  *out = b;
}

void Damage(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(0.5);
  AddMetal(b, 0.0, 310, {1.0, 1.48, 2.21, 3.1, 4.73, 6.2}, 0.5, 0.4, 91);
  NoiseLayer crunch = Noise(0.0, 0.15, FILTER_BAND, 2200, 900, 0.8, 0.1, 92);
  crunch.grain = 0.5;
  AddNoise(b, crunch);
  AddThump(b, 0.0, 210, 80, 0.05, 0.7, 0.15);
  // Saturating before Finish lets Finish set the peak of the distorted sound.
  Saturate(b, 0.8);
  Finish(b, 0.85);
  *out = b;
}

void PilotDeath(const RecipeArgs&, Mono* out) {
  Mono b = MakeMono(2.8);
  // A large blast and a smaller one 0.45 s later; the large one's rumble runs to about 2.3 s of
  // the 2.8 s buffer.
  AddExplosion(b, 0.0, 1.4, 101);
  AddExplosion(b, 0.45, 0.7, 102);
  ToneLayer down = Tone(0.05, 1.5, WAVE_SAW, 900, 50, 0.22, 1.4);
  down.cutoff = 1800;
  down.resonance = 0.4;
  AddTone(b, down);
  AddCrackle(b, 0.1, 1.8, 90, 0.2, 6000, 103);  // shorting circuits
  Finish(b, 0.95);
  *out = b;
}

// Manifest recipe names mapped to their functions; none of these functions reads its arguments.
const SfxRecipe RECIPES[] = {
    {"menu_cursor", MenuCursor}, {"menu_ok", MenuOk},       {"menu_cancel", MenuCancel},
    {"mech_jump", Jump},         {"mech_vernier", Vernier}, {"mech_landing", Landing},
    {"weapon_change", WeaponChange}, {"resupply", Resupply}, {"repair", Repair},
    {"mech_damage", Damage},     {"mech_death", PilotDeath},
};

}  // namespace

// Hands out the table as a pointer with its entry count.
SfxRecipeTable InterfaceAndPilotSfx() { return {RECIPES, int(std::size(RECIPES))}; }

}  // namespace audiogen
