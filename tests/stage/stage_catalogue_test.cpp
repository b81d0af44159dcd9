// The catalogue the map compiler checks placements against must hold every type the game
// can run: a behaviour the catalogue lacks could never be placed on a map.
#include <gtest/gtest.h>

#include "enemy/enemy_dispatch.h"
#include "stage/stage_catalogue.h"
#include "stage/stage_tables.h"

namespace {

TEST(StageCatalogue, ListsEveryTypeTheDispatchRuns) {
  for (int area = 0; area < ENEMY_AREA_COUNT; ++area) {
    for (int type = 0; type < STANDARD_TYPE_COUNT; ++type) {
      if (StandardBehaviour(type, area)) {
        EXPECT_NE(StandardEnemyKind(type, area), ENEMY_KIND_NONE) << "area " << area << " type " << type;
      }
    }
  }
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    for (int type = FIRST_STAGE_TYPE; type <= LAST_STAGE_TYPE; ++type) {
      if (StageBehaviour(stage, type)) {
        EXPECT_NE(StageEnemyKind(stage, type), ENEMY_KIND_NONE) << "stage " << stage << " type " << type;
      }
    }
  }
}

// The alternate bands follow the stage's display: class 0 opens on 8, 38, 39; class 3 on
// 5, 8, 23, 26, 27, 34; classes 1 and 2 always.
TEST(StageCatalogue, AlternateBandsFollowTheStageDisplay) {
  EXPECT_TRUE(AlternateBandOpen(38, 0));
  EXPECT_FALSE(AlternateBandOpen(13, 0));
  EXPECT_TRUE(AlternateBandOpen(23, 3));
  EXPECT_FALSE(AlternateBandOpen(14, 3));
  EXPECT_TRUE(AlternateBandOpen(14, 1));
}

}  // namespace
