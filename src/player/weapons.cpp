// The weapon inventory and its cadence: selection by wheel, keys and pad, the change of
// arms, cooldowns and bursts, and the shots each firearm creates.
#include "player/weapons.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/effects.h"
#include "platform/platform.h"
#include "player/blade.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "player/player_sound.h"

// The single arm and cadence record shared by everything here; FireFromMuzzle reads its muzzle
// position and MuzzleClear, and the tables below are copied into it.
WeaponState weaponState;

namespace {

// A press is remembered for 12 frames: WeaponUpdate refreshes FireRequest while the control is
// held and counts it down. A shot blocked by a delay or cooldown that clears within that window
// still goes off.
constexpr int16_t FIRE_REQUEST_FRAMES = 12;
// A switch sets ShotDelay to 32. At 8 the lowering ends, the new barrel is applied and the weapon
// rises, and at 0 it is ready: 24 frames down, 8 up.
constexpr int16_t SWITCH_FRAMES = 32;
constexpr int16_t SWITCH_RAISE_AT = 8;
// Counted down only once the switch is ready, so firing stays locked for 32 frames after the raise
// ends.
constexpr int16_t FIRE_LOCKOUT_FRAMES = 32;
constexpr double RECOIL = 6;
// Set on each lightning shot. It steps toward 0 by 2 per frame while lightning is held without the
// blade, else by 5, and lightning cannot fire until it reaches 0.
constexpr int16_t LIGHTNING_CHARGE = 128;
// Each rifle shot sets ShotDelay to 4 and clears the cooldown until its 12th shot, so a burst is
// 12 shots 4 frames apart followed by the full cooldown.
constexpr int16_t RIFLE_BURST = 12;
constexpr int16_t RIFLE_BURST_DELAY = 4;
// Missiles do the same: 8 shots, 8 frames apart.
constexpr int16_t MISSILE_BURST = 8;
constexpr int16_t MISSILE_BURST_DELAY = 8;
// Frames after the stage starts before selection, the blade or firing are handled.
constexpr int WEAPON_WARMUP_FRAMES = 30;
// The shotgun needs up to ten consecutive slots per blast, taken from five blocks covering slots
// 0..49.
constexpr int SHOTGUN_BLOCK = 10;
constexpr int SHOTGUN_BLOCKS = 5;
constexpr int16_t BLADE_TIMER = 24;

// The shot each firearm creates, and the band of slots it flies in.
struct FirearmShot {
  int16_t shotType;
  int16_t firstSlot, lastSlot;
  // When set, Fire spawns a spent-case effect beside the player.
  bool cartridge;  // throws out a spent case
};
// Indexed by WeaponIndex; firstSlot..lastSlot is the range FreeSlotFor searches, except for the
// shotgun.
constexpr FirearmShot FIREARM_SHOTS[WEAPON_COUNT] = {
    {SHOT_HANDGUN, BULLET_FIRST, BULLET_LAST, true},    {SHOT_RIFLE, BULLET_FIRST, BULLET_LAST, true},
    {SHOT_PELLET, BULLET_FIRST, BULLET_LAST, true},     {SHOT_GRENADE, LOBBED_FIRST, LOBBED_LAST, false},
    {SHOT_ROCKET, LOBBED_FIRST, LOBBED_LAST, false},    {SHOT_MISSILE, BULLET_FIRST, BULLET_LAST, false},
    {SHOT_LIGHTNING, BULLET_FIRST, BULLET_LAST, false}, {SHOT_RAIL, BULLET_FIRST, BULLET_LAST, false},
};

// The blade's hit circles (radius, along, side), copied into weaponState by ResetWeaponTables.
constexpr BladeCircle BLADE_CIRCLES[BLADE_CIRCLE_COUNT] = {
    {16, -7, 55}, {16, 21, 54}, {16, 49, 45}, {16, 74, 31},
    {16, 81, 16}, {16, 79, 0},  {38, 20, 34}, {30, 48, 16},
};

int16_t& CurrentWeapon() { return game.weapons.current; }
int16_t& AmmoOf(int weapon) { return game.weapons.ammo[weapon]; }

// The first block of ten free slots starting at 0, 10, 20, 30 or 40; -1 when none.
int FreeShotgunBlock() {
  for (int first = 0; first < SHOTGUN_BLOCKS * SHOTGUN_BLOCK; first += SHOTGUN_BLOCK) {
    bool free = true;
    // A block counts only if all ten of its slots are free.
    for (int s = first; s < first + SHOTGUN_BLOCK; ++s) free = free && playerShots[s].State == SHOT_FREE;
    if (free) return first;
  }
  return -1;
}

int FreeSlotFor(int weapon) {
  if (weapon == WEAPON_SHOTGUN) return FreeShotgunBlock();
  const FirearmShot& f = FIREARM_SHOTS[weapon];
  return FirstFreeShotSlot(f.firstSlot, f.lastSlot);
}

void ClearCadence() {
  for (int code = 0; code < WEAPON_CODE_COUNT; ++code) {
    weaponState.Cooldown[code] = 0;
    weaponState.BurstCount[code] = 0;
  }
}

void SpawnCartridge() {
  // A base angle by facing plus 0..16, so each case flies a little differently.
  int angle = (player.Facing == FACING_RIGHT ? 696 : 824) + Random15() % 17;
  double x = player.X + (player.Facing != FACING_LEFT ? -8 : 8);
  SpawnEffect(EFFECT_CARTRIDGE, x, player.Y, angle, angle, 3.6, EFFECT_BAND_MIDDLE, 1.0);
}

// The pellets of one shotgun blast: a fan of pairs, wider at the higher levels.
int ShotgunOffsets(int level, int* offsets) {
  // Pairs mirrored about the aim. With m = 0 they land in -41..-29 and 29..41, with m = 2 in
  // -13..-1 and 1..13. Level 2 adds -27..-1 and 1..27, level 3 adds -41..-15 and 15..41, giving 6,
  // 8 or 10 pellets for offsets[10].
  int n = 0;
  for (int m = 0; m < 3; ++m) {
    offsets[n++] = Random15() % 13 + 14 * m - 41;
    offsets[n++] = Random15() % 13 - 14 * m + 29;
  }
  if (level >= 2) {
    offsets[n++] = Random15() % 27 - 27;
    offsets[n++] = Random15() % 27 + 1;
  }
  if (level >= 3) {
    offsets[n++] = Random15() % 27 - 41;
    offsets[n++] = Random15() % 27 + 15;
  }
  return n;
}

void Fire(int weapon, int slot) {
  WeaponState& w = weaponState;
  int code = CurrentWeaponCode();
  // Stored levels are 0..2; shots receive 1..3.
  int level = game.weapons.level[weapon] + 1;
  double along = w.BarrelLength, side = w.BarrelSide;
  int16_t type = FIREARM_SHOTS[weapon].shotType;
  switch (weapon) {
    case WEAPON_SHOTGUN: {
      int offsets[10];
      int count = ShotgunOffsets(level, offsets);
      for (int i = 0; i < count; ++i) FireFromMuzzle(slot + i, type, level, along, side, offsets[i]);
      // The shotgun has no burst, so its count is kept at 0.
      w.BurstCount[code] = 0;
      break;
    }
    case WEAPON_LIGHTNING:
      FireFromMuzzle(slot, type, level, along, side, Random15() % 13 - 41);
      w.LightningTimer = LIGHTNING_CHARGE;
      break;
    default:
      FireFromMuzzle(slot, type, level, along, side, 0);
      break;
  }
  if (FIREARM_SHOTS[weapon].cartridge) SpawnCartridge();
  w.Recoil = RECOIL;
  // The full cooldown is set first; mid-burst rifle and missile shots then clear it again.
  w.Cooldown[code] = WeaponCooldown(code);
  if (weapon == WEAPON_RIFLE) {
    w.ShotDelay = RIFLE_BURST_DELAY;
    if (++w.BurstCount[code] < RIFLE_BURST) w.Cooldown[code] = 0;
  } else if (weapon == WEAPON_MISSILE) {
    w.ShotDelay = MISSILE_BURST_DELAY;
    if (++w.BurstCount[code] < MISSILE_BURST) w.Cooldown[code] = 0;
  }
  // The handgun's ammunition is never spent.
  if (weapon != WEAPON_HANDGUN) AmmoOf(weapon)--;
}

// The next weapon with ammunition in the given direction; the current one when no other
// firearm has any (the search gives up after a full round).
int16_t CycleWeapon(int direction) {
  int index = CurrentWeapon();
  for (int step = 0; step < WEAPON_COUNT; ++step) {
    // Adding WEAPON_COUNT keeps the modulo non-negative: from 0 with direction -1, (0 - 1 + 8) % 8
    // = 7. The eighth step returns to the current weapon itself.
    index = (index + direction + WEAPON_COUNT) % WEAPON_COUNT;
    if (AmmoOf(index) >= 1) return int16_t(index);
  }
  return CurrentWeapon();
}

void ChangeWeapon(int16_t to) {
  int16_t old = CurrentWeapon();
  // Reselecting the held weapon starts no switch and plays no sound.
  if (to == old) return;
  CurrentWeapon() = to;
  StartWeaponSwitch(old);
}

void SelectWeapons() {
  int16_t current = CurrentWeapon();
  // Out of ammunition, unless it is lightning still charging, forces the handgun.
  bool forced = current != WEAPON_HANDGUN && AmmoOf(current) <= 0 &&
                (current != WEAPON_LIGHTNING || weaponState.LightningTimer < 1);
  int wheel = platform::TakeMouseWheel();
  bool next = ActionHold(PAD_NEXT_WEAPON) == 1, previous = ActionHold(PAD_PREVIOUS_WEAPON) == 1;
  if (forced) {
    ChangeWeapon(WEAPON_HANDGUN);
  } else if (game.clearCounter == 0 && (next || previous || wheel != 0)) {
    // Wheel up or the previous control searches backward.
    ChangeWeapon(CycleWeapon(wheel > 0 || previous ? -1 : 1));
  }
  for (int k = 0; k < WEAPON_COUNT; ++k) {
    // Only the first pressed number key counts; the loop stops there even when that weapon has no
    // ammunition.
    if (BoundKeyCount(KeyAction(KEY_SELECT_HANDGUN + k)) != 1) continue;
    int16_t chosen = forced ? int16_t(WEAPON_HANDGUN) : int16_t(k);
    if (AmmoOf(chosen) > 0) ChangeWeapon(chosen);
    break;
  }
}

}  // namespace

int16_t CurrentWeaponCode() {
  int16_t w = CurrentWeapon();
  // A current weapon out of range reads as code 0.
  if (w < 0 || w >= WEAPON_COUNT) return 0;
  return WeaponCode(w, game.weapons.level[w]);
}

void ResetWeaponTables() {
  ClearCadence();
  for (int i = 0; i < BLADE_CIRCLE_COUNT; ++i) weaponState.BladeCircles[i] = BLADE_CIRCLES[i];
}

void ResetWeaponsForStage() {
  WeaponState& w = weaponState;
  w.ShotDelay = 0;
  w.SwitchState = SWITCH_READY;
  w.FireLockout = 0;
  w.FireRequest = 0;
  w.Recoil = 0;
  w.MuzzleBaseX = w.MuzzleBaseY = w.MuzzleX = w.MuzzleY = 0;
  w.LightningTimer = 0;
  w.MissilePattern = 0;
  w.BladeTimer = 0;
  ClearCadence();
  w.AimLock = 0;
  w.BladeState = -1;
  w.PreviousCode = -1;
  w.BarrelLength = 32;
  w.BarrelSide = 6;
  w.ShoulderAlong = 3;
  w.ShoulderSide = -12;
}

void ApplyBarrelLength() { weaponState.BarrelLength = BarrelLengthOf(CurrentWeaponCode()); }

void StartWeaponSwitch(int16_t oldWeapon) {
  WeaponState& w = weaponState;
  w.FireRequest = 0;
  w.ShotDelay = SWITCH_FRAMES;
  // A switch begun mid-switch keeps the code of the weapon first lowered.
  if (w.SwitchState == SWITCH_READY && oldWeapon >= 0 && oldWeapon < WEAPON_COUNT) {
    w.PreviousCode = WeaponCode(oldWeapon, game.weapons.level[oldWeapon]);
  }
  w.SwitchState = SWITCH_LOWERING;
  w.FireLockout = FIRE_LOCKOUT_FRAMES;
  PlayerSound(SE_WEAPON_CHANGE);
}

void FireFromMuzzle(int slot, int shotType, int level, double along, double side, int angleOffset) {
  const WeaponState& w = weaponState;
  if (!AimPointsRight()) side = -side;
  double x = RotateOffsetX(w.MuzzleX, along, side, player.Aim);
  double y = RotateOffsetY(w.MuzzleY, along, side, player.Aim);
  int s = SpawnPlayerShot(slot, shotType, level, x, y, NormalizeAngle(player.Aim + angleOffset),
                          -1, 0, w.MuzzleClear);
  if (s < 0) return;
  PlayerShot& shot = playerShots[s];
  shot.SpawnAlong = along;
  shot.SpawnSide = side;
  shot.AngleOffset = int16_t(angleOffset);
  shot.FromMuzzle = true;
}

void WeaponUpdate() {
  WeaponState& w = weaponState;
  if (ControlMode != CONTROL_NORMAL || !PlayerAlive()) {
    // The wheel is drained so its movement is not applied once control returns.
    platform::TakeMouseWheel();
    w.LightningTimer = int16_t(ApproachInt(w.LightningTimer, 5, 0));
    w.FireRequest = 0;
    return;
  }
  int code = CurrentWeaponCode();
  // Cooldowns freeze while the blade is out. When a full cooldown expires, the burst count
  // restarts.
  if (w.Cooldown[code] > 0 && w.BladeTimer == 0 && --w.Cooldown[code] == 0) w.BurstCount[code] = 0;
  if (w.ShotDelay > 0) {
    w.ShotDelay--;
    if (w.SwitchState == SWITCH_LOWERING && w.ShotDelay == SWITCH_RAISE_AT) {
      w.SwitchState = SWITCH_RAISING;
      ApplyBarrelLength();
      player.WeaponFlash = 255;
    }
  }
  // Ends the raise begun at SWITCH_RAISE_AT.
  if (w.SwitchState == SWITCH_RAISING && w.ShotDelay == 0) w.SwitchState = SWITCH_READY;
  bool lightningHeld = CurrentWeapon() == WEAPON_LIGHTNING && w.BladeState < 0;
  w.LightningTimer = int16_t(ApproachInt(w.LightningTimer, lightningHeld ? 2 : 5, 0));
  if (w.Recoil > 0) w.Recoil -= 0.5;

  // FireRequest, selection and the blade wait for the warm-up.
  if (game.stageFrames < WEAPON_WARMUP_FRAMES) return;
  if (w.FireRequest > 0) w.FireRequest--;
  SelectWeapons();

  if (ActionHold(PAD_BLADE) == 1 && game.clearCounter == 0 && w.BladeTimer == 0) {
    DrawBlade();
    w.BladeTimer = BLADE_TIMER;
    w.BladeState = 0;
  }
  // While the blade is out nothing fires. At its end ShotDelay is reset without changing
  // SwitchState, so the gun only waits 32 frames.
  if (w.BladeTimer >= 1) {
    if (--w.BladeTimer == 0) {
      w.FireRequest = 0;
      w.ShotDelay = SWITCH_FRAMES;  // the gun comes up again
    }
    return;
  }

  bool shotHeld = ActionHold(PAD_SHOT) > 0;
  // resumeGuard blocks a held control until it is released once.
  if (!shotHeld) game.resumeGuard = false;
  if (w.FireLockout > 0 && w.SwitchState == SWITCH_READY) w.FireLockout--;
  if (w.FireLockout == 0 && !game.resumeGuard && shotHeld && game.clearCounter == 0) {
    w.FireRequest = FIRE_REQUEST_FRAMES;
  }
  int weapon = CurrentWeapon();
  code = CurrentWeaponCode();
  // Firing needs a live request, no pending delay, no cooldown on the current code and at least
  // one round.
  if (w.FireRequest < 1 || w.ShotDelay != 0 || w.Cooldown[code] != 0 || AmmoOf(weapon) < 1) return;
  if (weapon == WEAPON_LIGHTNING && w.LightningTimer > 0) return;
  int slot = FreeSlotFor(weapon);
  // No free slot simply skips this frame; the request stays live to retry.
  if (slot < 0) return;
  Fire(weapon, slot);
}
