/*
 * Builds and draws the slot list shown by both the save and load screens. ListSlots reads the
 * header of every slot in the list into slotList and turns each into display strings. DrawSlotList
 * only reads those cached rows, so ListSlots must run first and again after a slot is written. The
 * save list maps row r to slot r + 1 and the load list maps row r to slot r, so the autosave
 * appears only when loading.
 */
#include "frontend/slot_list.h"

#include <cstdio>

#include "base/angles.h"
#include "base/game_state.h"
#include "media/asset_catalog.h"
#include "media/bitmap_text.h"
#include "platform/platform.h"

SlotList slotList;

namespace {

// Indexed by SlotHeader::difficulty; index 4, the header default, is the blank label.
constexpr const char* DIFFICULTY_LABELS[5] = {"  EASY", "NORMAL", "  HARD", "INSANE", ""};
constexpr int HP_BAR_LENGTH = 96;
constexpr int FULL_HP = 200;

void DrawHpBar(int y, int hp) {
  // Hit points scale onto 96 pixels with a minimum of 1: hp 200 gives 96, hp 100 gives 48, and hp
  // 1 gives 0, raised to 1. The colour follows the length, so 96 gives Rgb(159, 255, 155).
  int length = hp * HP_BAR_LENGTH / FULL_HP;
  if (length < 1) length = 1;
  platform::DrawBox(417, y + 115, 515, y + 125, platform::Rgb(64, 64, 64), true);
  platform::DrawBox(418, y + 116, 418 + length, y + 124,
                    platform::Rgb(255 - length, 159 + length, 155), true);
}

void DrawRow(const SlotRow& row, int listRow, int y, bool saveMode, bool highlighted) {
  const int variant = highlighted ? 1 : 0;
  if (highlighted) {
    platform::SetBlend(platform::BLEND_ALPHA, 192);
    platform::DrawImage(14, y + 104, commonGraphics.saveSelect, true);
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
  // Row 0 of the load list is the autosave, so it gets a label instead of a number.
  if (!saveMode && listRow == 0) {
    DrawSmallText(20, y + 105, "AUTO", variant);
    DrawSmallText(20, y + 119, "SAVE", variant);
  } else {
    DrawSmallNumber(23, y + 112, SlotOfRow(saveMode, listRow), 2, variant);
  }
  DrawSmallText(82, y + 112, row.date, variant);
  DrawSmallText(283, y + 112, row.stage, variant);
  // Empty and damaged rows keep hp 0 and score -1, so they draw neither a bar nor a score.
  if (row.hp > 0) DrawHpBar(y, row.hp);
  if (row.score >= 0) DrawSmallNumber(521, y + 112, row.score, 8, variant);
}

// The row of one slot as the list shows it.
SlotRow MakeSlotRow(SlotStatus status, const SlotHeader& header) {
  SlotRow row;
  row.status = status;
  if (status == SlotStatus::DAMAGED) {
    // A file that cannot be trusted shows no progress at all.
    std::snprintf(row.date, sizeof row.date, "DAMAGED");
    return row;
  }
  // An empty slot returns the default row, with blank date and stage strings.
  if (status != SlotStatus::VALID) return row;
  std::snprintf(row.date, sizeof row.date, "%04d/%02d/%02d %02d:%02d", header.year, header.month,
                header.day, header.hour, header.minute);
  // %6s right-aligns the difficulty label to six characters, the width the labels are already
  // padded to.
  std::snprintf(row.stage, sizeof row.stage, "%6s %d-%02d", DIFFICULTY_LABELS[header.difficulty],
                AreaNumber(header.stage), StageNumberInArea(header.stage));
  row.hp = header.hp;
  row.score = header.score;
  return row;
}

}  // namespace

int SlotRowCount(bool saveMode) { return saveMode ? SAVE_LIST_ROWS : LOAD_LIST_ROWS; }

int SlotOfRow(bool saveMode, int row) { return saveMode ? row + 1 : row; }

int LastTopRow(bool saveMode) { return SlotRowCount(saveMode) - VISIBLE_SLOT_ROWS; }

void ListSlots(bool saveMode) {
  for (int r = 0; r < SlotRowCount(saveMode); ++r) {
    SlotHeader header;
    SlotStatus status = ReadSlotHeader(SlotOfRow(saveMode, r), &header);
    slotList.rows[r] = MakeSlotRow(status, header);
  }
}

void DrawSlotList(int top, int highlightedRow, bool saveMode, bool cancelHighlighted) {
  platform::SetBlend(platform::BLEND_ALPHA, 128);
  platform::DrawBox(0, 0, 640, 480, platform::Rgb(0, 0, 0), true);
  platform::SetBlend(platform::BLEND_NONE, 255);
  DrawText(287, 20, saveMode ? "SAVE" : "LOAD", 1);
  DrawText(540, 440, "CANCEL", cancelHighlighted ? 1 : 0);

  DrawSmallText(20, 86, "FILE", 1);
  DrawSmallText(82, 86, "DATE", 1);
  DrawSmallText(283, 86, "STAGE", 1);
  DrawSmallText(417, 86, "HP", 1);
  DrawSmallText(521, 86, "SCORE", 1);

  for (int i = 0; i < VISIBLE_SLOT_ROWS; ++i) {
    const int r = top + i;
    // Skips any row outside the list, so a top outside the scroll range draws only the rows that
    // exist.
    if (r < 0 || r >= SlotRowCount(saveMode)) continue;
    // Screen row i is drawn 38 * i pixels down, and DrawRow adds its own offsets of 104 to 125
    // from that y.
    DrawRow(slotList.rows[r], r, SLOT_ROW_STEP * i, saveMode, r == highlightedRow);
  }
}
