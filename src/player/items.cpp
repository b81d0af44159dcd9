// Pick-ups: weapons and their upgrades and ammunition, and repairs. They bob where they
// were left until the mech touches them.
#include "player/items.h"

#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/world_state.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/player_frame.h"
#include "player/player_sound.h"
#include "player/weapons.h"
#include "stage/stage_map.h"
#include "stage/stage_sprites.h"

Item items[ITEM_SLOTS];

namespace {

constexpr int32_t AGE_WRAP = 65535;
constexpr int RETIRE_MARGIN = 64;
constexpr int STAND_MARGIN = 32;
constexpr int FLOOR_ROW = 18;  // stage 19's train floor: items fall where it has gaps
constexpr double FALL_GRAVITY = 0.24;
// Indexed by Type - ITEM_REPAIR_SMALL: type 24 repairs 50, 25 repairs 100 and 26 repairs 25. Any
// other non-weapon type also gets 25.
constexpr int REPAIR_POINTS[3] = {50, 100, 25};
constexpr int WEAPON_STAND_PICTURE = 0;  // the stand a weapon item rests on

bool IsWeaponItem(const Item& item) { return item.Type >= 0 && item.Type < WEAPON_ITEM_TYPES; }

bool Falling(const Item& item) {
  if (game.Stage != 19) return false;
  TileLines lines;
  // Only on stage 19: an item falls when the tile at its column in row 18 has no shape, that is, a
  // gap in the floor.
  return !TileShape(CollisionCodeAt(int(item.X) / TILE_SIZE, FLOOR_ROW), &lines);
}

// True when the item was used up.
bool TakeWeapon(const Item& item) {
  WeaponBlock& block = game.weapons;
  // A weapon item's type is weapon + WEAPON_COUNT * level. If WEAPON_COUNT were 8, type 19 would
  // be weapon 3 at level 2.
  int weapon = item.Type % WEAPON_COUNT;
  int16_t level = int16_t(item.Type / WEAPON_COUNT);
  int16_t before = block.current;
  bool upgraded = false, ammoAdded = false;
  // Only a higher level counts as an upgrade, and an upgraded weapon becomes the current one. If
  // it was already current, the barrel is refitted and the flash set here, because no switch will
  // follow.
  if (block.level[weapon] < level) {
    block.level[weapon] = level;
    upgraded = true;
    if (block.current == weapon) {
      ApplyBarrelLength();
      player.WeaponFlash = 255;
    }
    block.current = int16_t(weapon);
  }
  int16_t maximum = MAX_AMMO[weapon];
  // A negative count takes half the maximum (a maximum of 100 gives 50) and makes this weapon
  // current at the item's level.
  if (block.ammo[weapon] < 0) {
    block.ammo[weapon] = int16_t(maximum / 2);
    block.level[weapon] = level;
    block.current = int16_t(weapon);
    ammoAdded = true;
  } else if (block.ammo[weapon] < maximum) {
    // Tops up by half the maximum, capped: 80 of 100 becomes min(100, 130) = 100. A full weapon
    // adds nothing.
    block.ammo[weapon] = int16_t(std::min<int>(maximum, block.ammo[weapon] + maximum / 2));
    ammoAdded = true;
  }
  // Neither upgraded nor refilled: the item is left lying for later.
  if (!upgraded && !ammoAdded) return false;
  bool changed = block.current != before;
  if (changed) {
    StartWeaponSwitch(before);
    game.weaponBanner = WEAPON_BANNER_FRAMES;
    game.weaponBannerNew = true;
  }
  // This check comes after the switch banner, so an upgrade marks the banner as not new even when
  // the weapon also changed.
  if (upgraded) {
    game.weaponBanner = WEAPON_BANNER_FRAMES;
    game.weaponBannerNew = false;
  }
  if (changed || upgraded) PlayerSound(SE_WEAPON_CHANGE);
  if (ammoAdded) PlayerSound(SE_AMMO);
  return true;
}

bool TakeRepair(const Item& item) {
  // At full hit points a repair is not taken and stays where it lies.
  if (game.hp >= MAX_HP) return false;
  int index = item.Type - ITEM_REPAIR_SMALL;
  RepairPlayer(index >= 0 && index < 3 ? REPAIR_POINTS[index] : REPAIR_POINTS[2]);
  PlayerSound(SE_REPAIR);
  return true;
}

bool Touched(const Item& item) {
  for (int i = 0; i < PLAYER_HIT_CIRCLES; ++i) {
    if (CirclesOverlap(HitCircleX(i), HitCircleY(i), player.HitRadius[i], item.X, item.Y,
                       item.Radius)) {
      return true;
    }
  }
  return false;
}

void DrawItem(const Item& item, bool falling) {
  // The stand is skipped while the item falls through a floor gap. On stage 19 it is drawn 4
  // pixels lower than where the item was left.
  if (!falling && !IsOffScreen(item.X, item.BaseY, STAND_MARGIN)) {
    double standY = item.BaseY + (game.Stage == 19 ? 4 : 0);
    platform::DrawImageRotated(WorldToScreenX(item.X), WorldToScreenY(standY), 1.0, 0,
                               StagePictures[WEAPON_STAND_PICTURE][0], true);
  }
  // Weapon items draw no body here; their icon comes from DrawItemsFront. Repair pictures use the
  // same fallback index 2 as TakeRepair.
  if (IsWeaponItem(item) || IsOffScreenXY(item.X, item.Y, item.MarginX, item.MarginY)) return;
  int index = item.Type - ITEM_REPAIR_SMALL;
  if (index < 0 || index >= 3) index = 2;
  platform::DrawImageRotated(WorldToScreenX(item.X), WorldToScreenY(item.Y), 1.0, 0,
                             commonGraphics.life[index], true);
}

void UpdateItem(Item& item) {
  // State 1 is set by SpawnItem; the first update finishes the setup. Weapon items get a wider
  // horizontal margin (64) and their type as icon.
  if (item.State == 1) {
    item.State = 2;
    item.Age = 0;
    item.MarginX = 16;
    item.MarginY = 16;
    item.IconIndex = -1;
    if (IsWeaponItem(item)) {
      item.MarginX = 64;
      item.IconIndex = item.Type;
    }
    item.Radius = 16;
    item.FallSpeed = 0;
    item.IconOffsetY = -8;
  }
  int16_t retire = world.RetireLevel;
  // Once the world's retire level reaches 1 and at least the item's wave, the item is cleared as
  // soon as it is 64 pixels off screen.
  if (retire >= 1 && retire >= item.Wave && IsOffScreen(item.X, item.Y + 16, RETIRE_MARGIN)) {
    item = Item{};
    return;
  }
  bool falling = Falling(item);
  if (falling) {
    item.Y += item.FallSpeed;
    item.FallSpeed += FALL_GRAVITY;
    if (IsOffScreenXY(item.X, item.Y, item.MarginX, item.MarginY)) {
      item = Item{};
      return;
    }
  } else {
    // Bobs 3 pixels around BaseY, advancing 16 angle steps per frame, so a full cycle takes
    // ANGLE_STEPS / 16 frames.
    item.Y = item.BaseY + 3 * CosineTable[(item.Age * 16) % ANGLE_STEPS];
  }
  // Age wraps from 65535 back to 0.
  item.Age = item.Age >= AGE_WRAP ? 0 : item.Age + 1;
  // The touch test uses the position moved this frame. A used item is cleared before drawing, so
  // it never shows on the frame it is taken.
  if (PlayerAlive() && Touched(item)) {
    bool used = IsWeaponItem(item) ? TakeWeapon(item) : TakeRepair(item);
    if (used) {
      item = Item{};
      return;
    }
  }
  DrawItem(item, falling);
}

}  // namespace

void ResetItems() {
  for (Item& item : items) item = Item{};
}

// Only claims the slot and sets State 1; radius, margins and icon are filled in by the first
// UpdateItem.
int SpawnItem(int16_t type, double x, double y, int16_t wave) {
  for (int slot = 0; slot < ITEM_SLOTS; ++slot) {
    Item& item = items[slot];
    if (item.State != 0) continue;
    item = Item{};
    item.State = 1;
    item.Age = 0;
    item.Type = type;
    item.X = x;
    item.BaseY = item.Y = y;
    item.IconIndex = -1;
    item.Wave = wave;
    return slot;
  }
  return -1;
}

void UpdateItems() {
  for (Item& item : items) {
    if (item.State != 0) UpdateItem(item);
  }
}

void DrawItems() {
  for (const Item& item : items) {
    // Draws active items without moving or aging them.
    if (item.State == 2) DrawItem(item, Falling(item));
  }
}

void DrawItemsFront() {
  for (const Item& item : items) {
    // Only weapon items carry an icon index; it is drawn over the scene, 8 pixels above the item.
    if (item.State != 2 || item.IconIndex < 0 || item.IconIndex >= WEAPON_ITEM_TYPES) continue;
    if (IsOffScreenXY(item.X, item.Y, item.MarginX, item.MarginY)) continue;
    platform::DrawImageRotated(WorldToScreenX(item.X), WorldToScreenY(item.Y + item.IconOffsetY), 1.0,
                               0, commonGraphics.itemWeapons[item.IconIndex], true);
  }
}
