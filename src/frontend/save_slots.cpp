/*
 * Writes and reads save slots as one text line of 49 integers per file: the date and time,
 * difficulty, stage, a block of score, frames, hit points and weapons, the same block for the
 * area, and two area counters. SlotLine fills that array from the global game state, and WriteSlot
 * stamps it and stores it with an atomic write. Reading goes from the file to ParseSlotLine, which
 * checks the count and every range, and only then to ApplySlotFields. The global game therefore
 * changes only after a line has passed every check. ReadSlotHeader follows the same path but
 * copies out only the fields the slot list shows.
 */
#include "frontend/save_slots.h"

#include <cstdio>
#include <string>

#include "base/game_state.h"
#include "platform/platform.h"
#include "player/weapon_table.h"
#include "presentation/records.h"

namespace {

// Upper bound for the frame counters, which are later narrowed to int32_t.
constexpr int64_t INT32_TOP = 2147483647;

// Field numbers (1-based, as in the file) of the blocks of a slot line.
constexpr int F_DIFFICULTY = 6;
constexpr int F_STAGE = 7;
constexpr int F_SCORE = 8;
constexpr int F_FRAMES = 9;
constexpr int F_HP = 10;
constexpr int F_WEAPONS = 11;       // current, ammo[8], level[8]
constexpr int F_AREA_SCORE = 28;
constexpr int F_AREA_FRAMES = 29;
constexpr int F_AREA_HP = 30;
constexpr int F_AREA_WEAPONS = 31;  // current, ammo[8], level[8]
constexpr int F_DESTRUCTION = 48;
constexpr int F_AREA_PLAY = 49;

// Numbers are 1-based as in the list above, so Field(fields, 7) reads fields[6].
int64_t Field(const int64_t* fields, int number) { return fields[number - 1]; }

bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// A weapon block starts at field number first with the current weapon, then the ammo counts from
// first + 1 and the levels from first + 9. With first = 11 that is ammo in fields 12..19 and
// levels in 20..27, which is why F_AREA_SCORE is 28.
bool ValidWeapons(const int64_t* fields, int first) {
  if (!InRange(Field(fields, first), 0, WEAPON_COUNT - 1)) return false;
  for (int w = 0; w < WEAPON_COUNT; ++w) {
    // Ammo accepts -1 as well as 0 up to that weapon's own maximum.
    if (!InRange(Field(fields, first + 1 + w), -1, MAX_AMMO[w])) return false;
    if (!InRange(Field(fields, first + 9 + w), 0, WEAPON_LEVELS - 1)) return false;
  }
  return true;
}

bool ValidFields(const int64_t* fields) {
  // The date only labels the slot: any date is accepted.
  return InRange(Field(fields, F_DIFFICULTY), 0, 3) && InRange(Field(fields, F_STAGE), 1, LAST_STAGE) &&
         InRange(Field(fields, F_SCORE), 0, SCORE_CAP) && InRange(Field(fields, F_FRAMES), 0, INT32_TOP) &&
         InRange(Field(fields, F_HP), 1, 200) && ValidWeapons(fields, F_WEAPONS) &&
         InRange(Field(fields, F_AREA_SCORE), 0, SCORE_CAP) &&
         InRange(Field(fields, F_AREA_FRAMES), 0, INT32_TOP) && InRange(Field(fields, F_AREA_HP), 1, 200) &&
         ValidWeapons(fields, F_AREA_WEAPONS) && InRange(Field(fields, F_DESTRUCTION), 0, SCORE_CAP) &&
         InRange(Field(fields, F_AREA_PLAY), 0, INT32_TOP);
}

WeaponBlock WeaponsFrom(const int64_t* fields, int first) {
  WeaponBlock block;
  block.current = int16_t(Field(fields, first));
  for (int w = 0; w < WEAPON_COUNT; ++w) {
    block.ammo[w] = int16_t(Field(fields, first + 1 + w));
    block.level[w] = int16_t(Field(fields, first + 9 + w));
  }
  return block;
}

// Writes through 0-based indices, so fields[first - 1] is field number first, and fields[first +
// w] and fields[first + 8 + w] are numbers first + 1 + w and first + 9 + w, matching WeaponsFrom.
void PutWeapons(int64_t* fields, int first, const WeaponBlock& block) {
  fields[first - 1] = block.current;
  for (int w = 0; w < WEAPON_COUNT; ++w) {
    fields[first + w] = block.ammo[w];
    fields[first + 8 + w] = block.level[w];
  }
}

}  // namespace

std::string SlotFileName(int slot) {
  char name[40];
  // Two digits cover slots 0..60; slot 7 gives save07.dat.
  std::snprintf(name, sizeof name, "Option/sav/save%02d.dat", slot);
  return name;
}

std::string SlotLine(int slot, int year, int month, int day, int hour, int minute) {
  // The autosave keeps the live values (the end of the previous stage); a slot saved from
  // the pause menu keeps the values its stage began with.
  bool live = slot == 0;
  const StageSnapshot& snap = game.stageSnapshot;
  const AreaSnapshot& area = game.areaSnapshot;
  // The brace list sets fields 1..7 (five date and time values, difficulty, stage); every later
  // element starts at 0 until it is set below.
  int64_t fields[SLOT_FIELD_COUNT] = {year, month, day, hour, minute, game.Difficulty, game.Stage};
  fields[F_SCORE - 1] = live ? game.score : snap.score;
  fields[F_FRAMES - 1] = live ? game.totalPlayFrames : snap.totalPlayFrames;
  fields[F_HP - 1] = live ? game.hp : snap.hp;
  PutWeapons(fields, F_WEAPONS, live ? game.weapons : snap.weapons);
  // The area block comes from the area snapshot for every slot, live or not.
  fields[F_AREA_SCORE - 1] = area.score;
  fields[F_AREA_FRAMES - 1] = area.totalPlayFrames;
  fields[F_AREA_HP - 1] = area.hp;
  PutWeapons(fields, F_AREA_WEAPONS, area.weapons);
  fields[F_DESTRUCTION - 1] = live ? game.areaDestructionScore : snap.areaDestructionScore;
  fields[F_AREA_PLAY - 1] = live ? game.areaPlayFrames : snap.areaPlayFrames;
  std::string line;
  // Fields are joined by single spaces as decimal integers, which is the format ParseSlotLine
  // reads back.
  for (int i = 0; i < SLOT_FIELD_COUNT; ++i) {
    if (i > 0) line.push_back(' ');
    line.append(std::to_string(fields[i]));
  }
  return line;
}

bool WriteSlot(int slot) {
  // An out-of-range slot is refused before the directory or any file is touched.
  if (slot < 0 || slot >= SAVE_SLOT_COUNT) return false;
  platform::DateTime now = platform::LocalDateTime();
  platform::MakeDirectory("Option/sav");
  // The CRLF break is added here; SlotLine itself returns the bare line.
  std::string line = SlotLine(slot, now.year, now.month, now.day, now.hour, now.minute) + "\r\n";
  return platform::WriteFileAtomic(SlotFileName(slot).c_str(), line);
}

SlotStatus ParseSlotLine(const std::string& text, int64_t fields[SLOT_FIELD_COUNT]) {
  // Any count other than 49 from ParseIntegers marks the slot damaged before a single range is
  // checked.
  if (ParseIntegers(text, fields, SLOT_FIELD_COUNT) != SLOT_FIELD_COUNT) return SlotStatus::DAMAGED;
  return ValidFields(fields) ? SlotStatus::VALID : SlotStatus::DAMAGED;
}

namespace {

SlotStatus ReadSlotFields(int slot, int64_t fields[SLOT_FIELD_COUNT]) {
  // A slot number outside 0..60, or a file that cannot be read, both count as an empty slot rather
  // than a damaged one.
  if (slot < 0 || slot >= SAVE_SLOT_COUNT) return SlotStatus::EMPTY;
  std::string text;
  if (!platform::ReadDataFile(SlotFileName(slot).c_str(), &text)) return SlotStatus::EMPTY;
  return ParseSlotLine(text, fields);
}

}  // namespace

SlotStatus ReadSlotHeader(int slot, SlotHeader* header) {
  int64_t fields[SLOT_FIELD_COUNT];
  SlotStatus status = ReadSlotFields(slot, fields);
  // On EMPTY or DAMAGED the header keeps its defaults (difficulty 4, score -1), which the list
  // shows as a row with no progress.
  if (status != SlotStatus::VALID) return status;
  header->year = int32_t(fields[0]);
  header->month = int32_t(fields[1]);
  header->day = int32_t(fields[2]);
  header->hour = int32_t(fields[3]);
  header->minute = int32_t(fields[4]);
  header->difficulty = int16_t(Field(fields, F_DIFFICULTY));
  header->stage = int16_t(Field(fields, F_STAGE));
  header->score = int32_t(Field(fields, F_SCORE));
  header->hp = int16_t(Field(fields, F_HP));
  return status;
}

void ApplySlotFields(const int64_t fields[SLOT_FIELD_COUNT]) {
  game.Difficulty = int16_t(Field(fields, F_DIFFICULTY));
  game.Stage = int16_t(Field(fields, F_STAGE));
  game.score = int32_t(Field(fields, F_SCORE));
  game.totalPlayFrames = int32_t(Field(fields, F_FRAMES));
  game.hp = int32_t(Field(fields, F_HP));
  game.weapons = WeaponsFrom(fields, F_WEAPONS);
  game.areaSnapshot.score = int32_t(Field(fields, F_AREA_SCORE));
  game.areaSnapshot.totalPlayFrames = int32_t(Field(fields, F_AREA_FRAMES));
  game.areaSnapshot.hp = int32_t(Field(fields, F_AREA_HP));
  game.areaSnapshot.weapons = WeaponsFrom(fields, F_AREA_WEAPONS);
  game.areaDestructionScore = int32_t(Field(fields, F_DESTRUCTION));
  game.areaPlayFrames = int32_t(Field(fields, F_AREA_PLAY));

  // Taken only after every loaded field is in place; SlotLine writes this snapshot for every slot
  // other than 0.
  game.stageSnapshot = TakeStageSnapshot();
}

bool ReadSlot(int slot) {
  int64_t fields[SLOT_FIELD_COUNT];
  // An empty or damaged slot returns false with nothing of the game changed.
  if (ReadSlotFields(slot, fields) != SlotStatus::VALID) return false;
  ApplySlotFields(fields);
  return true;
}

// Slot 0, so SlotLine stores the live values; the write result is dropped.
void AutoSave() { WriteSlot(0); }
