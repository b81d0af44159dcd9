/*
 * Fills the weapon block directly: a firearm index outside 0..WEAPON_COUNT-1 is ignored, any other
 * gets full ammunition and its level clamped into 0..WEAPON_LEVELS-1.
 */
#include "player/arsenal.h"

#include <algorithm>

#include "base/game_state.h"
#include "player/weapon_table.h"

void (*stageStartLoadout)() = nullptr;

void GiveWeapon(int weapon, int level) {
  if (weapon < 0 || weapon >= WEAPON_COUNT) return;
  game.weapons.ammo[weapon] = MAX_AMMO[weapon];
  game.weapons.level[weapon] = int16_t(std::clamp(level, 0, WEAPON_LEVELS - 1));
}

void GiveArsenal(int level) {
  for (int weapon = 0; weapon < WEAPON_COUNT; ++weapon) GiveWeapon(weapon, level);
}
