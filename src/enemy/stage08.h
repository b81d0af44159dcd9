// The cliffs of stage 8: the scaffolds that give way under the mech, the bombers called in
// over the cliff top, and the allied air strike on the far cliffs (scenery). The gunship's
// twin is with the gunship of stage 4.
#pragma once

#include "enemy/enemy.h"

void Stage08Type26(Enemy& enemy);  // calls bombers in over the cliff top
void Stage08Type27(Enemy& enemy);  // a scaffold: it cracks under the mech's weight and gives way
void Stage08Type28(Enemy& enemy);  // the director of the air strike: brings the far cliffs in
void Stage08Type29(Enemy& enemy);  // a far cliff the allies bomb
void Stage08Type30(Enemy& enemy);  // a fire cloud on the rock
void Stage08Type31(Enemy& enemy);  // an allied craft on its bombing run
void Stage08Type32(Enemy& enemy);  // a falling bomb
void Stage08Type33(Enemy& enemy);  // a bomb's blast
