// The list of save slots shared by the save and load screens: eight rows visible at a
// time, each with its file number, date, difficulty and stage, hit points and score.
#pragma once

#include <cstdint>

#include "frontend/save_slots.h"

constexpr int SAVE_LIST_ROWS = 60;  // slots 1..60: the autosave cannot be overwritten by hand
constexpr int LOAD_LIST_ROWS = 61;  // slots 0..60, the autosave first
constexpr int VISIBLE_SLOT_ROWS = 8;
constexpr int SLOT_ROW_Y0 = 112;
constexpr int SLOT_ROW_STEP = 38;

struct SlotRow {
  SlotStatus status = SlotStatus::EMPTY;
  char date[24] = {};
  char stage[24] = {};
  int16_t hp = 0;
  int32_t score = -1;      // -1 = nothing to show
};

struct SlotList {
  SlotRow rows[LOAD_LIST_ROWS];
};

extern SlotList slotList;

// The rows of a list, and the slot a row shows: in the save list row r is slot r + 1, in the
// load list slot r.
int SlotRowCount(bool saveMode);
int SlotOfRow(bool saveMode, int row);
// The last first-visible row of a list (the list scrolls between 0 and this).
int LastTopRow(bool saveMode);

// Reads the header of every slot of the list into slotList.
void ListSlots(bool saveMode);

void DrawSlotList(int top, int highlightedRow, bool saveMode, bool cancelHighlighted);

// The fields of the records above, in the order the replays' digests list them.
// The date a slot was saved on comes from the clock: it is shown, never played.
template <typename V>
void VisitFields(V& v, const SlotRow& r) {
  v("status", r.status);
  v("stage", r.stage);
  v("hp", r.hp);
  v("score", r.score);
}

template <typename V>
void VisitFields(V& v, const SlotList& s) {
  v("rows", s.rows);
}
