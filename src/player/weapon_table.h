// The eight firearms: names as the HUD shows them and their ammunition limits.
#pragma once

#include <cstdint>

#include "base/game_state.h"

enum WeaponIndex : int16_t {
  WEAPON_HANDGUN = 0, WEAPON_RIFLE, WEAPON_SHOTGUN, WEAPON_GRENADE,
  WEAPON_ROCKET, WEAPON_MISSILE, WEAPON_LIGHTNING, WEAPON_RAILGUN,
};

constexpr int WEAPON_LEVELS = 3;
constexpr int WEAPON_CODE_COUNT = WEAPON_COUNT * WEAPON_LEVELS;  // weapon + 8 x level
// The handgun's counter stays at its maximum: it never runs dry.
constexpr int16_t MAX_AMMO[WEAPON_COUNT] = {10, 600, 80, 40, 40, 60, 30, 30};
constexpr const char* WEAPON_NAMES[WEAPON_COUNT] = {
    "HANDGUN", "AS RIFLE", "SHOTGUN", "GRENADE", "ROCKET", "MISSILE", "LIGHTNING", "RAILGUN",
};

// Frames before the weapon may fire again, by weapon and level.
constexpr int16_t WEAPON_COOLDOWN[WEAPON_COUNT][WEAPON_LEVELS] = {
    {16, 13, 10}, {36, 28, 20}, {28, 24, 20}, {44, 38, 32},
    {40, 36, 32}, {100, 80, 60}, {128, 114, 100}, {64, 56, 48},
};
// How far the muzzle sits from the shoulder, by weapon and level.
constexpr int16_t BARREL_LENGTH[WEAPON_COUNT][WEAPON_LEVELS] = {
    {34, 34, 34}, {43, 42, 42}, {38, 37, 37}, {32, 32, 32},
    {32, 38, 38}, {32, 32, 32}, {36, 37, 32}, {32, 28, 37},
};
constexpr int16_t OTHER_BARREL_LENGTH = 25;  // a code outside the table

inline int16_t WeaponCode(int weapon, int level) { return int16_t(weapon + WEAPON_COUNT * level); }
inline int16_t WeaponCooldown(int code) {
  if (code < 0 || code >= WEAPON_CODE_COUNT) return 0;
  return WEAPON_COOLDOWN[code % WEAPON_COUNT][code / WEAPON_COUNT];
}
inline int16_t BarrelLengthOf(int code) {
  if (code < 0 || code >= WEAPON_CODE_COUNT) return OTHER_BARREL_LENGTH;
  return BARREL_LENGTH[code % WEAPON_COUNT][code / WEAPON_COUNT];
}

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
