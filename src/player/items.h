// The pick-ups enemies leave behind: weapons, weapon upgrades and repairs.
#pragma once

#include <cstdint>

constexpr int ITEM_SLOTS = 16;
constexpr int16_t WEAPON_ITEM_TYPES = 24;  // weapon + 8 x level
constexpr int16_t ITEM_REPAIR_SMALL = 24;
constexpr int16_t ITEM_REPAIR_LARGE = 25;
constexpr int16_t ITEM_REPAIR_OTHER = 26;
constexpr int16_t WEAPON_BANNER_FRAMES = 160;

struct Item {
  int16_t State;  // 0 free, 1 spawned, 2 active
  int32_t Age;
  int16_t Type;
  double X;
  double BaseY;  // where it was left
  double Y;      // where it is drawn
  double FallSpeed;
  int16_t IconIndex;  // the weapon icon of a weapon item, -1 none
  int16_t IconOffsetY;
  int16_t Radius;
  int16_t MarginX, MarginY;
  int16_t Wave;  // the wave it belongs to
};

extern Item items[ITEM_SLOTS];

void ResetItems();
// The first free slot, or -1 (nothing is spawned then).
int SpawnItem(int16_t type, double x, double y, int16_t wave);
void UpdateItems();
void DrawItemsFront();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const Item& i) {
  v("State", i.State);
  v("Age", i.Age);
  v("Type", i.Type);
  v("X", i.X);
  v("BaseY", i.BaseY);
  v("Y", i.Y);
  v("FallSpeed", i.FallSpeed);
  v("IconIndex", i.IconIndex);
  v("IconOffsetY", i.IconOffsetY);
  v("Radius", i.Radius);
  v("MarginX", i.MarginX);
  v("MarginY", i.MarginY);
  v("Wave", i.Wave);
}
