#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "base/settings.h"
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
#include "player/items.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "player/weapons.h"
#include "presentation/frame.h"
#include "presentation/hud_state.h"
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

// Which bytes of a T are padding, as far as the compiler can say: it clears them. (GCC 12
// misses the padding that follows an array of records; the test below allows for it.)
template <typename T>
std::vector<bool> PaddingOf() {
  std::vector<bool> padding(sizeof(T), false);
#if defined(__has_builtin)
#if __has_builtin(__builtin_clear_padding)
  auto object = std::make_unique<T>();
  std::memset(static_cast<void*>(object.get()), 0xFF, sizeof(T));
  __builtin_clear_padding(object.get());
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(object.get());
  for (size_t i = 0; i < sizeof(T); ++i) padding[i] = bytes[i] == 0;
#endif
#endif
  return padding;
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

// The alignment a field starting at this offset may need (at most 8 here).
size_t AlignmentAt(size_t offset) {
  size_t alignment = offset & (~offset + 1);
  return offset == 0 || alignment > 8 ? 8 : alignment;
}

// A record of the game state: every byte of it that is not padding must land in exactly
// one digest entry, whose name starts with `entry`.
struct DigestedRecord {
  const char* entry;
  void* object;
  size_t size;
  std::function<std::vector<bool>()> padding;
  size_t alignment;
  size_t stride = 1;            // large records are sampled
  size_t denseFrom = 0;         // every byte from here on
  std::vector<std::pair<size_t, size_t>> skipped = {};  // (offset, size) left out on purpose
};

template <typename T>
DigestedRecord Record(const char* entry, T& object, size_t stride = 1, size_t denseFrom = 0) {
  return {entry, &object, sizeof(T), PaddingOf<T>, alignof(T), stride, denseFrom};
}

std::vector<DigestedRecord> DigestedRecords() {
  DigestedRecord frameRecord = Record("frame.", frame);
  // Left out on purpose: clock readings and the frame rate count (not gameplay), the
  // canvas handle (fixed for a display build) and the dates of saved slots (from the clock).
  frameRecord.skipped = {{offsetof(FrameState, canvas), sizeof(int)},
                         {offsetof(FrameState, lastFrameTime), sizeof(uint32_t)},
                         {offsetof(FrameState, framesThisSecond), sizeof(int32_t)},
                         {offsetof(FrameState, lastFpsTime), sizeof(uint32_t)},
                         {offsetof(FrameState, fps), sizeof(int32_t)}};
  DigestedRecord slotRows = Record("slotList.", slotList);
  for (size_t row = 0; row < LOAD_LIST_ROWS; ++row) {
    slotRows.skipped.push_back({offsetof(SlotList, rows) + row * sizeof(SlotRow) + offsetof(SlotRow, date),
                                sizeof(SlotRow::date)});
  }
  return {
      Record("game.", game),
      Record("player.", player),
      Record("playerFrame.", playerFrame),
      Record("weaponState.", weaponState),
      Record("camera.", camera),
      Record("shake.", shake),
      Record("world.", world),
      Record("stageDisplay.", stageDisplay),
      Record("hud.", hud),
      Record("settings.", settings),
      frameRecord,
      Record("playerShots[12]", playerShots[12]),
      Record("items[3]", items[3]),
      Record("Effects[300]", Effects[300]),
      Record("WarningMarkers[5]", WarningMarkers[5]),
      Record("PlatformTable.", PlatformTable),
      // The grids are sampled; the points, zones and bounds after them are read whole.
      Record("titleMenu.", titleMenu),
      Record("slotScreen.", slotScreen),
      slotRows,
      Record("gameOverScreen.", gameOverScreen),
      Record("stageMap.", stageMap, 97, offsetof(StageMap, StagePoints)),
  };
}

TEST(StateDigest, EveryByteOfTheStateLandsInExactlyOneEntry) {
  if (!PADDING_KNOWN) GT_SKIP("this compiler cannot say which bytes are padding");
  std::vector<replay::DigestEntry> before, after;
  replay::DigestGameState(&before);
  after = before;
  for (const DigestedRecord& record : DigestedRecords()) {
    std::vector<bool> padding = record.padding();
    for (const auto& [offset, size] : record.skipped) {
      for (size_t i = 0; i < size; ++i) padding[offset + i] = true;
    }
    unsigned char* bytes = static_cast<unsigned char*>(record.object);
    std::vector<bool> uncovered(record.size, false);
    for (size_t i = 0; i < record.size; i += i >= record.denseFrom ? 1 : record.stride) {
      if (padding[i]) continue;
      const unsigned char saved = bytes[i];
      bytes[i] ^= 0x5A;
      replay::DigestGameState(&after);
      bytes[i] = saved;
      std::vector<std::string> changed = ChangedEntries(before, after);
      ASSERT_LE(changed.size(), 1u) << record.entry << " byte " << i << " lands in several entries";
      if (changed.empty()) {
        EXPECT_GE(i, record.denseFrom) << record.entry << " byte " << i << " is not in the digest";
        uncovered[i] = true;
        continue;
      }
      EXPECT_EQ(changed[0].rfind(record.entry, 0), 0u) << record.entry << " byte " << i << " lands in " << changed[0];
    }
    // Bytes outside the digest may only be the slack before an aligned field or at the end.
    for (size_t a = 0; a < record.size;) {
      if (!uncovered[a]) {
        ++a;
        continue;
      }
      size_t b = a;
      while (b < record.size && (uncovered[b] || padding[b])) ++b;
      const bool slack = b < record.size ? b - a < AlignmentAt(b) : b - a < record.alignment;
      EXPECT_TRUE(slack) << record.entry << " bytes " << a << ".." << b - 1 << " are not in the digest";
      a = b;
    }
  }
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
