// The eight firearms: names as the HUD shows them and their ammunition limits.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

enum WeaponIndex : int16_t {
  WEAPON_HANDGUN = 0, WEAPON_RIFLE, WEAPON_SHOTGUN, WEAPON_GRENADE,
  WEAPON_ROCKET, WEAPON_MISSILE, WEAPON_LIGHTNING, WEAPON_RAILGUN,
};

constexpr int WEAPON_LEVELS = 3;
// The handgun's counter stays at its maximum: it never runs dry.
constexpr int16_t MAX_AMMO[WEAPON_COUNT] = {10, 600, 80, 40, 40, 60, 30, 30};
constexpr const char* WEAPON_NAMES[WEAPON_COUNT] = {
    "HANDGUN", "AS RIFLE", "SHOTGUN", "GRENADE", "ROCKET", "MISSILE", "LIGHTNING", "RAILGUN",
};

// The weapon block of a new game: the handgun only.
inline WeaponBlock NewGameWeapons() {
  WeaponBlock block;
  block.current = WEAPON_HANDGUN;
  for (int w = 0; w < WEAPON_COUNT; ++w) {
    block.ammo[w] = -1;
    block.level[w] = 0;
  }
  block.ammo[WEAPON_HANDGUN] = MAX_AMMO[WEAPON_HANDGUN];
  return block;
}
