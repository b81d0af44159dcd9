/*
 * Tests two helper enemies by calling their handlers directly: the pickup placer (type 23), which
 * leaves one pickup whose kind depends on param, difficulty and EmergeVertical, and the trapped
 * trigger (type 22), which drives hud.trappedReveal through a message that types itself, holds and
 * closes. SetUp resets the game state and the enemy pool and saves trappedLength, which the tests
 * overwrite and TearDown restores.
 */
#include <gtest/gtest.h>

#include "base/game_state.h"
#include "base/state_record.h"
#include "enemy/enemy_pool.h"
#include "enemy/standard_helpers.h"
#include "media/asset_catalog.h"
#include "media/hud_state.h"
#include "player/items.h"

namespace {

class StandardHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    ResetEnemyPool();
    savedLength = trappedLength;
  }
  void TearDown() override { trappedLength = savedLength; }
  Enemy& Helper(int type, int param) {
    EnemySpawn spawn;
    spawn.type = type;
    spawn.x = 300;
    spawn.y = 200;
    spawn.param = int16_t(param);
    return *SpawnEnemy(spawn);
  }
  int32_t savedLength = 0;
};

TEST_F(StandardHelpersTest, APickupPlacerLeavesItsPickupOnceAndHides) {
  struct Case {
    int16_t difficulty;
    int param;
    bool vertical;
    int kind;
  };
  // Each case gives difficulty, param, EmergeVertical and the item kind expected.
  const Case cases[] = {{1, 3, false, 3}, {1, 10, true, 26}, {2, 10, true, 25}, {3, 8, true, 26}, {3, 2, true, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    ResetItems();
    game.Difficulty = c.difficulty;
    Enemy& placer = Helper(23, c.param);
    placer.EmergeVertical = c.vertical;
    PickupPlacer(placer);
    // A second call must not place a second item, and Frame must be -1 after the first.
    PickupPlacer(placer);
    int placed = 0;
    for (const Item& item : items) {
      if (item.State == 0) continue;
      ++placed;
      EXPECT_EQ(item.Type, c.kind);
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(placer.Frame, -1);
    // The pool is not reset between cases, so each placer is released by hand.
    ReleaseEnemy(placer);
  }
}

TEST_F(StandardHelpersTest, TheTrappedMessageTypesItselfHoldsAndCloses) {
  game.Stage = 3;
  trappedLength = 128;
  Enemy& trigger = Helper(22, 0);
  int frames = 0;
  while (hud.trappedReveal == TRAPPED_INACTIVE && frames < 100) {
    TrappedTrigger(trigger);
    ++frames;
  }
  EXPECT_EQ(hud.trappedReveal, TRAPPED_START);
  // 34 calls: one for set-up, one to start, then 32 for the lead-in.
  EXPECT_EQ(frames, 1 + 1 + 32) << "set-up, the start, then the lead-in";
  // trappedLength + 64 is the value the test uses for a fully typed message.
  hud.trappedReveal = trappedLength + 64;  // the HUD has typed the whole message
  for (frames = 0; trigger.State != ENEMY_FREE && frames < 200; ++frames) TrappedTrigger(trigger);
  EXPECT_EQ(frames, 96);
  EXPECT_EQ(hud.trappedReveal, TRAPPED_INACTIVE);
}

TEST_F(StandardHelpersTest, TheTrappedTriggerLeavesAtOnceWhereThereIsNoMessage) {
  struct Case {
    int16_t stage;
    int32_t length;
    int32_t revealAfter;
  };
  // Stage 5 has no message and leaves the reveal inactive; stage 14 frees the trigger at once but
  // leaves the reveal at 192, which is 128 + 64.
  for (const Case& c : {Case{5, 128, TRAPPED_INACTIVE}, Case{14, 128, 192}}) {
    hud.trappedReveal = TRAPPED_INACTIVE;
    game.Stage = c.stage;
    trappedLength = c.length;
    Enemy& trigger = Helper(22, 0);
    TrappedTrigger(trigger);
    EXPECT_EQ(trigger.State, ENEMY_FREE) << c.stage;
    EXPECT_EQ(hud.trappedReveal, c.revealAfter) << c.stage;
    ReleaseEnemy(trigger);
  }
  game.Stage = 3;
  // A zero length means no text, so the trigger frees itself within two calls.
  trappedLength = 0;
  Enemy& idle = Helper(22, 0);
  TrappedTrigger(idle);
  TrappedTrigger(idle);
  EXPECT_EQ(idle.State, ENEMY_FREE) << "stage 3 without its message text";
}

}  // namespace
