#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/collision.h"
#include "enemy/enemy_actions.h"
#include "enemy/stage_field.h"
#include "parts/stage06_parts.h"
#include "stage/stage_map.h"

namespace {

constexpr int SPAN = 3 * 64 + 24;  // class 3: a breakable structure
constexpr int CELL = 32;
constexpr int DECK_ROW = 15;
constexpr int DECK_CODE = MARKED_CODE + 33;
// The floor at row 15 with a gap of four cells (columns 10..13); the span is marked on the
// gap's second cell and fills columns 8..15.
constexpr int MARK_COLUMN = 11;
constexpr int GAP_FIRST = 10, GAP_LAST = 13;

std::vector<std::string> Gap(int columns) {
  std::vector<std::string> rows(20, std::string(size_t(columns), '.'));
  rows[DECK_ROW] = std::string(size_t(columns), '#');
  for (int c = GAP_FIRST; c <= GAP_LAST && c < columns; ++c) rows[DECK_ROW][size_t(c)] = '.';
  return rows;
}

class BridgeTest : public test::StageField {
 protected:
  BridgeTest() : StageField(6) {}
  void SetUp() override {
    StageField::SetUp();
    UseMap(Gap(60));
  }
  static Enemy& SpawnSpan(int column = MARK_COLUMN) {
    Enemy& span = Spawn(SPAN, column * CELL + 16, DECK_ROW * CELL + 16);
    Run(span);
    return span;
  }
  static int DeckCells() {
    int n = 0;
    for (int c = GAP_FIRST; c <= GAP_LAST; ++c) n += CollisionCodeAt(c, DECK_ROW) == DECK_CODE;
    return n;
  }
  static int FallingPieces() {
    int n = 0;
    for (const EnemyPart& part : PartPool) n += part.State > PART_DESTROYED && part.Type == BRIDGE_PIECE;
    return n;
  }
};

// The span serves stages 6, 7 and 8 alike.
class BridgeByStageTest : public BridgeTest, public ::testing::WithParamInterface<int> {};

TEST_P(BridgeByStageTest, ItsDeckFillsTheGapUntilItIsShotAwayThenItFallsInPieces) {
  game.Stage = int16_t(GetParam());
  Enemy& span = SpawnSpan();
  ASSERT_EQ(span.State, ENEMY_ACTIVE);
  EXPECT_EQ(DeckCells(), 4) << "a walkway over the gap";
  EXPECT_EQ(CollisionCodeAt(GAP_FIRST - 1, DECK_ROW), 1) << "the ground it rests on is left as it is";
  EXPECT_EQ(CollisionCodeAt(GAP_LAST + 1, DECK_ROW), 1);
  Run(span, 2);  // its pieces take their places

  DamageEnemy(span, span.Hp - 1);
  Run(span, 60);
  EXPECT_EQ(DeckCells(), 4) << "a span that still holds together stands";

  // Shot through: it shudders a moment with its deck still there, so a mech on it can get
  // off, and takes no more hits.
  DamageEnemy(span, 1);
  int opened = -1;
  for (int frame = 0; frame < 100 && opened < 0; ++frame) {
    Run(span);
    if (frame == 0) {
      EXPECT_FALSE(BodyHittable(span));
    }
    if (DeckCells() == 0) opened = frame;
  }
  EXPECT_GE(opened, 40);
  EXPECT_LE(opened, 50);
  EXPECT_EQ(CollisionCodeAt(GAP_FIRST - 1, DECK_ROW), 1) << "only its own cells open";
  Run(span);
  EXPECT_EQ(FallingPieces(), 3) << "its legs and pier cap break off";

  const double brokeAt = span.Y;
  Run(span, 10);
  EXPECT_GT(span.Y, brokeAt) << "it falls away";
  Run(span, 400);
  EXPECT_EQ(span.State, ENEMY_FREE) << "and is gone once below the view";
}

INSTANTIATE_TEST_SUITE_P(Stages, BridgeByStageTest, ::testing::Values(6, 7, 8));

TEST_F(BridgeTest, ASpanAtTheMapsEdgeWritesNothingOutsideIt) {
  UseMap(Gap(13));  // the map ends inside the gap: the span's last five columns hang outside
  SpawnSpan();
  EXPECT_EQ(CollisionCodeAt(GAP_FIRST, DECK_ROW), DECK_CODE);
  for (int c = 13; c <= 15; ++c) EXPECT_EQ(stageMap.CollisionCodes[DECK_ROW][c], 0) << "column " << c;
}

}  // namespace
