// The beam a gun part fires and carries (bullet type 9) and the segments that draw its body
// (type 8). A gun fires it through SpawnBullet and binds it with BindBulletToPart (along and
// side: the muzzle on the gun; value: the beam's half width, 0 for the usual one). The beam
// reads its strength from its gun's Scratch, 0..1, every frame: the width swells with it, the
// beam burns only from BEAM_HURTS_FROM on, and it is gone once the gun sets it to 0.
#pragma once

constexpr double BEAM_DEFAULT_WIDTH = 8;  // half width of the band
constexpr double BEAM_GROWTH = 32;        // pixels a frame
constexpr double BEAM_MAX_LENGTH = 768;   // longer than the view is wide
constexpr int BEAM_SEGMENTS = 6;
constexpr double BEAM_HURTS_FROM = 0.5;
constexpr int BEAM_DAMAGE = 40;           // to the mech, once per hit (its immunity spaces them)
constexpr int BEAM_BURN_DAMAGE = 4;       // to a class-3 target, every frame it stands in the beam
