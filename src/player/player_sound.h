// The sound requests of the mech, its weapons and its pick-ups, in one place so the sound
// system is wired in by a single file.
#pragma once

#include <cstdint>

enum PlayerSoundId : int16_t {
  SE_JUMP = 3,
  SE_THRUST = 4,  // the vernier thrust's loop
  SE_LANDING = 5,
  SE_WEAPON_CHANGE = 6,
  SE_AMMO = 7,
  SE_DAMAGE = 8,
  SE_HANDGUN = 10,
  SE_RIFLE = 11,
  SE_SHOTGUN = 12,
  SE_GRENADE = 13,
  SE_GRENADE_BLAST = 14,
  SE_ROCKET = 15,
  SE_MISSILE = 16,
  SE_LIGHTNING = 17,
  SE_RAILGUN = 18,
  SE_BLADE = 19,
  SE_REPAIR = 20,
  SE_EXPLOSION = 32,
};

void PlayerSound(int16_t id);
void PlayerLoopSound(int16_t id, bool on);
