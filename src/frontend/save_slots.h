// The 61 save slots under Option/sav/ (slot 0 is the autosave): one line of 49 integers.
#pragma once

#include <cstdint>
#include <string>

constexpr int SAVE_SLOT_COUNT = 61;
constexpr int SLOT_FIELD_COUNT = 49;

struct SlotHeader {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int16_t difficulty = 4;  // 4 = the empty label
  int16_t stage = 0;
  int32_t score = -1;
  int16_t hp = 0;
};

enum class SlotStatus { EMPTY, DAMAGED, VALID };

std::string SlotFileName(int slot);  // "Option/sav/save%02d.dat"

// Slot 0 stores the live values, every other slot the stage snapshot, stamped with the
// local date and time.
bool WriteSlot(int slot);
// The slot line of the current game as WriteSlot would write it (without the line break).
std::string SlotLine(int slot, int year, int month, int day, int hour, int minute);

// A slot loads only when all 49 fields parse and lie in range; anything else is damaged
// and changes nothing of the current game.
SlotStatus ReadSlotHeader(int slot, SlotHeader* header);
bool ReadSlot(int slot);
// The same checks on a slot line already read.
SlotStatus ParseSlotLine(const std::string& text, int64_t fields[SLOT_FIELD_COUNT]);
void ApplySlotFields(const int64_t fields[SLOT_FIELD_COUNT]);

void AutoSave();
