#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/stage_display.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "frontend/game_over_menu.h"
#include "frontend/slot_list.h"
#include "frontend/slot_screens.h"
#include "frontend/title_menu.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "platform/platform.h"
#include "player/items.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "player/weapons.h"
#include "stage/stage_map.h"
#include "state_digest.h"
#include "support/skip.h"

namespace {

// The names of the entries whose hash differs between two digests of the same layout.
std::vector<std::string> ChangedEntries(const std::vector<replay::DigestEntry>& before,
                                        const std::vector<replay::DigestEntry>& after) {
  std::vector<std::string> changed;
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i].hash != after[i].hash) changed.push_back(after[i].name);
  }
  return changed;
}

constexpr bool PADDING_KNOWN =
#if defined(__has_builtin)
#if __has_builtin(__builtin_clear_padding)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Which bytes of one slot of a record are padding, as far as the compiler can say: it
// clears them. (GCC 12 misses the padding that follows an array of records; the test below
// allows for it.) Bytes left out of the digest on purpose count as padding here.
std::vector<bool> PaddingOf(const state::StateRecord& record) {
  std::vector<bool> padding(record.slotSize, false);
  std::vector<unsigned char> copy(record.slotSize, 0xFF);
  record.clearPadding(copy.data());
  for (size_t i = 0; i < record.slotSize; ++i) padding[i] = copy[i] == 0;
  for (const state::ByteRange& range : record.undigested) {
    for (size_t i = 0; i < range.size; ++i) padding[range.offset + i] = true;
  }
  return padding;
}

// The alignment a field starting at this offset may need (at most 8 here).
size_t AlignmentAt(size_t offset) {
  size_t alignment = offset & (~offset + 1);
  return offset == 0 || alignment > 8 ? 8 : alignment;
}

// Records larger than this are sampled: every 97th byte of their leading grids, every byte
// after them. The stage map's grids are its only such bytes.
constexpr size_t SAMPLED_RECORD_SIZE = 64 * 1024;
constexpr size_t SAMPLE_STRIDE = 97;

// The slot of a pool that the check reads (all slots share one layout), and the name of
// its entries.
size_t CheckedSlot(const state::StateRecord& record) { return record.size / record.slotSize / 2; }
std::string EntryPrefix(const state::StateRecord& record) {
  if (record.size == record.slotSize) return record.name;
  return record.name + "[" + std::to_string(CheckedSlot(record)) + "]";
}

TEST(StateDigest, EveryByteOfTheStateLandsInExactlyOneEntry) {
  if (!PADDING_KNOWN) GT_SKIP("this compiler cannot say which bytes are padding");
  // No two records cover the same bytes, so a byte can only land in the entries of the
  // record that holds it: each record's own digest is enough to follow it.
  std::vector<std::pair<uintptr_t, uintptr_t>> spans;
  for (const state::StateRecord& record : state::StateRecords()) {
    if (record.address == nullptr) continue;
    const uintptr_t start = reinterpret_cast<uintptr_t>(record.address);
    for (const auto& [otherStart, otherEnd] : spans) {
      EXPECT_TRUE(start + record.size <= otherStart || start >= otherEnd) << record.name << " overlaps another record";
    }
    spans.emplace_back(start, start + record.size);
  }
  for (const state::StateRecord& record : state::StateRecords()) {
    std::vector<replay::DigestEntry> before, after;
    const auto digestRecord = [&record](std::vector<replay::DigestEntry>* entries) {
      replay::DigestBuilder d{entries, 0, ""};
      record.digest(d);
    };
    digestRecord(&before);
    after = before;
    if (record.address == nullptr) continue;  // the platform's state has tests of its own
    ASSERT_NE(record.clearPadding, nullptr) << record.name;
    const std::vector<bool> padding = PaddingOf(record);
    const std::string entry = EntryPrefix(record);
    const size_t size = record.slotSize;
    unsigned char* bytes = static_cast<unsigned char*>(record.address) + CheckedSlot(record) * size;
    const size_t denseFrom = size > SAMPLED_RECORD_SIZE ? record.sampledBytes : 0;
    std::vector<bool> uncovered(size, false);
    for (size_t i = 0; i < size; i += i >= denseFrom ? 1 : SAMPLE_STRIDE) {
      if (padding[i]) continue;
      const unsigned char saved = bytes[i];
      bytes[i] ^= 0x5A;
      digestRecord(&after);
      bytes[i] = saved;
      std::vector<std::string> changed = ChangedEntries(before, after);
      ASSERT_LE(changed.size(), 1u) << entry << " byte " << i << " lands in several entries";
      if (changed.empty()) {
        EXPECT_GE(i, denseFrom) << entry << " byte " << i << " is not in the digest";
        uncovered[i] = true;
        continue;
      }
      EXPECT_EQ(changed[0].rfind(entry, 0), 0u) << entry << " byte " << i << " lands in " << changed[0];
    }
    // Bytes outside the digest may only be the slack before an aligned field or at the end.
    for (size_t a = 0; a < size;) {
      if (!uncovered[a]) {
        ++a;
        continue;
      }
      size_t b = a;
      while (b < size && (uncovered[b] || padding[b])) ++b;
      const bool slack = b < size ? b - a < AlignmentAt(b) : b - a < 8;
      EXPECT_TRUE(slack) << entry << " bytes " << a << ".." << b - 1 << " are not in the digest";
      a = b;
    }
  }
}

// After the whole state is scribbled over, the reset brings back every digested byte: a
// second run in one process starts where the first did, whatever the first left behind.
TEST(StateDigest, TheResetBringsBackEveryDigestedByte) {
  if (!PADDING_KNOWN) GTEST_SKIP() << "this compiler cannot say which bytes are padding";
  state::ResetGameState();
  const std::vector<replay::DigestEntry> fresh = replay::DigestGameState();
  for (const state::StateRecord& record : state::StateRecords()) {
    if (record.address == nullptr) continue;
    const std::vector<bool> padding = PaddingOf(record);
    unsigned char* bytes = static_cast<unsigned char*>(record.address);
    for (size_t i = 0; i < record.size; ++i) {
      if (!padding[i % record.slotSize]) bytes[i] = uint8_t(0x5A ^ i);
    }
  }
  ASSERT_FALSE(ChangedEntries(fresh, replay::DigestGameState()).empty());
  state::ResetGameState();
  EXPECT_EQ(ChangedEntries(fresh, replay::DigestGameState()), std::vector<std::string>{});
}

// Every variable the game's headers share is either a record of the list, or named here
// as something that is not played state. A new pool that was never added to the list
// fails here instead of slipping past the reset and the digests.
TEST(StateDigest, EveryGlobalOfTheGameIsListedOrNamedAsNotState) {
  const std::set<std::string> notState = {
      // Handles of loaded pictures and sounds, and loaded texts: the loaders own them.
      "seHandles", "musicHandles", "commonGraphics", "shotSprites", "pauseHelp", "trappedLines",
      "trappedLength", "titlePictures", "slotPictures", "EnemySprites", "PartSprites",
      "BulletSprites", "TrailTextures", "StageEffectSheets", "BlastSprites", "StagePictures",
      // Tables computed once at start-up.
      "SineTable", "CosineTable",
      // Hooks that drivers and tests plug in.
      "stageStartLoadout", "soundDevice"};
  std::string listText;
  ASSERT_TRUE(platform::ReadDataFile((std::string(GT_SOURCE_DIR) + "/src/shell/state_records.cpp").c_str(), &listText));
  const std::regex declaration(R"(^extern\s+(?!const\b|"C")[^;()]*?\b(\w+)\s*(\[[^;]*\])?\s*;)");
  int seen = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(GT_SOURCE_DIR) + "/src")) {
    if (file.path().extension() != ".h" || file.path().parent_path().filename() == "platform") continue;
    std::string text;
    ASSERT_TRUE(platform::ReadDataFile(file.path().c_str(), &text));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, declaration)) continue;
      ++seen;
      const std::string name = match[1];
      if (notState.count(name) != 0) continue;
      EXPECT_TRUE(std::regex_search(listText, std::regex("\\b" + name + "\\b")))
          << name << " (" << file.path().filename().string()
          << ") is shared state missing from src/shell/state_records.cpp";
    }
  }
  EXPECT_GT(seen, 20) << "the declarations were not found: has the layout changed?";
}

// A field changes the entry named after it, and nothing else.
TEST(StateDigest, AFieldChangesTheEntryNamedAfterIt) {
  struct Case {
    std::function<void()> change;
    const char* entry;
  };
  const Case cases[] = {
      {[] { player.X += 1.0; }, "player.X"},
      {[] { player.VX -= 0.5; }, "player.VX"},
      {[] { player.Facing = int16_t(player.Facing ^ 3); }, "player.Facing"},
      {[] { camera.ScrollY += 32; }, "camera.ScrollY"},
      {[] { world.WaveCounter++; }, "world.WaveCounter"},
      {[] { game.score += 100; }, "game.score"},
      {[] { game.weapons.ammo[3]--; }, "game.weapons"},
      {[] { weaponState.BladeCircles[2].Radius++; }, "weaponState.BladeCircles"},
      {[] { hud.fadeLevel++; }, "hud.fadeLevel"},
      {[] { playerShots[40].Y += 2; }, "playerShots[40]"},
      {[] { Effects[639].Alpha--; }, "Effects[639]"},
      {[] { items[15].State = 2; }, "items[15]"},
      {[] { stageMap.CollisionCodes[12][40] ^= 1; }, "stageMap.CollisionCodes[12]"},
      {[] { stageMap.TriggerZones[2][3].left = 77; }, "stageMap.TriggerZones[2][3]"},
      {[] { SeedRandom15(Random15State() + 1); }, "game.random15"},
  };
  std::vector<replay::DigestEntry> before;
  replay::DigestGameState(&before);
  for (const Case& c : cases) {
    c.change();
    std::vector<replay::DigestEntry> after = before;
    replay::DigestGameState(&after);
    EXPECT_EQ(ChangedEntries(before, after), std::vector<std::string>{c.entry});
    before = after;
  }
}

TEST(StateDigest, ADivergingSlotIsDescribedFieldByField) {
  playerShots[7].State = SHOT_FLYING;
  playerShots[7].Type = SHOT_ROCKET;
  playerShots[7].X = 123.5;
  const std::string text = replay::DescribeEntry("playerShots[7]");
  EXPECT_NE(text.find("State=2 "), std::string::npos) << text;
  EXPECT_NE(text.find("Type=7 "), std::string::npos) << text;
  EXPECT_NE(text.find("X=123.5 "), std::string::npos) << text;
  EXPECT_NE(replay::DescribeEntry("Effects[0]").find("Alpha="), std::string::npos);
  for (const char* notASlot : {"player.X", "playerShots[193]", "Effects[-1]", "nothing[2]", "stageMap.CollisionCodes[3]"}) {
    EXPECT_EQ(replay::DescribeEntry(notASlot), "") << notASlot;
  }
}

}  // namespace
