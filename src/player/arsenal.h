// Handing the mech its firearms outside play: for checks, and for a developer build that
// starts every stage fully armed. Nothing a player does reaches these.
#pragma once

// Puts the firearm in the inventory at the level (0..2) with full ammunition.
void GiveWeapon(int weapon, int level);
// Every firearm at the level; the current weapon is kept.
void GiveArsenal(int level);

// Called at the end of every stage start when set; only a developer build sets it.
extern void (*stageStartLoadout)();
