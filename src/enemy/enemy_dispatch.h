// Which behaviour runs an enemy: types 0..23 are the standard family, chosen by the area
// whose pictures are loaded; types 24..34 are the stage's own, chosen by the stage.
#pragma once

#include "enemy/enemy.h"

using EnemyBehaviour = void (*)(Enemy& enemy);

constexpr int STANDARD_TYPE_COUNT = 24;
constexpr int FIRST_STAGE_TYPE = 24;
constexpr int LAST_STAGE_TYPE = 34;
constexpr int ENEMY_AREA_COUNT = 4;

// The behaviour of the enemy on the current stage, or null when its type has none there.
EnemyBehaviour EnemyBehaviourOf(const Enemy& enemy);
EnemyBehaviour StandardBehaviour(int type, int area);
EnemyBehaviour StageBehaviour(int stage, int type);
