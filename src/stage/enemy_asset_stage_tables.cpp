// The pictures each stage loads for its own enemies, machinery and bosses.
#include "stage/enemy_asset_tables.h"

#include <cstddef>

namespace {

// Each entry names a picture file, a bracketed group of numbers, the sprite kind, a row and the
// frame in that row where the picture starts. Stage 1 also loads stage 2's track and wheel, and
// puts the wheel at frame 4 of part row 24, after the legs at frame 0.
constexpr EnemyAsset STAGE01[] = {
    {"enemy/stage01/bokan.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage01/bokan2.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage01/lift.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage01/asi.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage01/hokori.png", {12, 4, 3, 64, 64}, SPRITES_EFFECT, 30, 0},
    {"enemy/stage02/track.bmp", {4, 4, 1, 192, 96}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage02/wheel.bmp", {8, 4, 2, 32, 32}, SPRITES_PART, 24, 4},
};

// The wheel is at frame 0 of part row 24 here but at frame 4 on stage 1. A row and frame name a
// picture only within one stage's list.
constexpr EnemyAsset STAGE02[] = {
    {"enemy/stage02/track.bmp", {4, 4, 1, 192, 96}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage02/kabe.bmp", {1, 1, 1, 64, 128}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage02/wheel.bmp", {8, 4, 2, 32, 32}, SPRITES_PART, 24, 0},
};

// The four gunship part files each take their own part row, 24 to 27, from frame 0. The three
// common enemies from standard1 follow the boss on enemy rows 27 to 29.
constexpr EnemyAsset STAGE04[] = {
    {"enemy/stage04/elv.bmp", {1, 1, 1, 384, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage04/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage04/boss_parts0.png", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage04/boss_parts1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage04/boss_parts2.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 0},
    {"enemy/stage04/boss_parts3.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 0},
    {"enemy/standard1/teki07.bmp", {4, 4, 1, 48, 48}, SPRITES_ENEMY, 27, 0},
    {"enemy/standard1/teki10.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 28, 0},
    {"enemy/standard1/teki00.bmp", {4, 4, 1, 64, 80}, SPRITES_ENEMY, 29, 0},
};

// tenjo_zangai and steam both use row 30, one as SPRITES_ENEMY and the other as SPRITES_EFFECT.
// The two steps of the same elevator picture sit on row 24, as on stage 4.
constexpr EnemyAsset STAGE05[] = {
    {"enemy/stage05/elv.bmp", {1, 1, 1, 384, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage05/hou2way.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage05/tenjo.bmp", {1, 1, 1, 128, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage05/tenjo_zangai.bmp", {4, 4, 1, 64, 32}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage05/hou2wayPart.bmp", {4, 4, 1, 48, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage05/steam.png", {12, 4, 3, 64, 64}, SPRITES_EFFECT, 30, 0},
};

// Stage 6 borrows stage 7's bridge: both bridge pictures are on enemy row 24 at frames 0 and 1,
// and its three pieces are on part row 31 at frames 0, 1 and 2. The ally pictures share row 27 at
// frames 0 and 4. The boss's laser, jet and weak points fill part row 24 from frame 6, and the
// effect sheet bak20 is loaded as an enemy sprite on row 32.
constexpr EnemyAsset STAGE06[] = {
    {"enemy/stage07/bridge.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage07/bridge2.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage07/bridge_part0.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 31, 0},
    {"enemy/stage07/bridge_part1.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 31, 1},
    {"enemy/stage07/houkai.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 31, 2},
    {"enemy/center.bmp", {1, 1, 1, 32, 32}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage06/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage06/mikata1.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage06/mikata2.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 27, 4},
    {"enemy/stage06/shot1.png", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage06/bak_0.png", {8, 4, 2, 96, 96}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage06/bak_1.png", {8, 4, 2, 48, 48}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage06/bak_2.png", {8, 4, 2, 32, 32}, SPRITES_ENEMY, 31, 0},
    {"enemy/stage06/laser.bmp", {1, 1, 1, 64, 32}, SPRITES_PART, 24, 6},
    {"enemy/stage06/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 7},
    {"enemy/stage06/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 24, 11},
    {"enemy/stage06/week2.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 24, 13},
    {"enemy/stage06/mikata_jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 25, 0},
    {"effect/bak20.png", {6, 3, 2, 48, 48}, SPRITES_ENEMY, 32, 0},
};

// The power cells load week.bmp a second time, on row 27, so a picture may appear more than once
// in a list. The stage's only bullet sheet takes bullet row 16.
constexpr EnemyAsset STAGE07[] = {
    {"enemy/stage07/bridge.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage07/bridge2.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage07/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 25, 0},
    // The bridge machine's parts, each on the row of its part type: legs, core, plate, the
    // power cells (the core's picture again), the beam gun and its band, the rack's hatch.
    {"enemy/stage07/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage07/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 25, 0},
    {"enemy/stage07/kata.bmp", {1, 1, 1, 96, 64}, SPRITES_PART, 26, 0},
    {"enemy/stage07/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 27, 0},
    {"enemy/stage07/bossparts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 29, 0},
    {"enemy/stage07/laser.bmp", {1, 1, 1, 64, 32}, SPRITES_PART, 29, 4},
    {"enemy/stage07/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 30, 0},
    // The bridge's own pieces on the bridge's part row, as on stages 6 and 8.
    {"enemy/stage07/bridge_part0.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 31, 0},
    {"enemy/stage07/bridge_part1.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 31, 1},
    {"enemy/stage07/houkai.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 31, 2},
    {"bullet/stage07/b16.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
};

// The gunship here is stage 4's, with its part pictures moved to other frames: boss_parts0 starts
// at frame 6 of row 24 and boss_parts2 at frame 4 of row 26. The bombs share enemy row 32 at
// frames 0 and 4, the cliffs row 29 at frames 0 and 1.
constexpr EnemyAsset STAGE08[] = {
    {"enemy/stage07/bridge.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage07/bridge2.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage07/bridge_part0.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 31, 0},
    {"enemy/stage07/bridge_part1.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 31, 1},
    {"enemy/stage07/houkai.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 31, 2},
    {"enemy/stage04/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 25, 0},
    // The gunship's parts, each on the row of its part type; the hatches share row 26 with
    // the allies' jets. The bridge's pieces are on row 31.
    {"enemy/stage04/boss_parts0.png", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 6},
    {"enemy/stage04/boss_parts1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage04/boss_parts2.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 4},
    {"enemy/stage04/boss_parts3.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 0},
    {"enemy/stage08/asiba.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage08/asiba2.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 27, 1},
    {"enemy/stage08/asiba3.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 27, 2},
    {"enemy/stage08/gake0.bmp", {1, 1, 1, 256, 256}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage08/gake1.bmp", {1, 1, 1, 256, 256}, SPRITES_ENEMY, 29, 1},
    {"enemy/stage08/bomb.bmp", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 32, 0},
    {"enemy/stage08/bomb2.bmp", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 32, 4},
    {"enemy/stage08/bomb_bak.bmp", {8, 4, 2, 128, 128}, SPRITES_ENEMY, 33, 0},
    // The far cliff's scars follow the gunship core's pictures on row 25.
    {"enemy/stage08/gakehidan0.png", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 8},
    {"enemy/stage08/gakehidan1.png", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 12},
    {"enemy/center.bmp", {1, 1, 1, 32, 32}, SPRITES_ENEMY, 28, 0},
    {"effect/bakkaabe.png", {12, 3, 4, 256, 256}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage06/mikata2.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 31, 0},
    {"enemy/stage06/mikata_jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 26, 0},
};

// The spider's parts, each on the row of its part type: legs 24, head 25, cannons 26,
// the floor hatch 27.
constexpr EnemyAsset STAGE09[] = {
    {"enemy/stage04/elv.bmp", {1, 1, 1, 384, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage09/spider.bmp", {1, 1, 1, 256, 160}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage09/spider_death.bmp", {1, 1, 1, 256, 160}, SPRITES_ENEMY, 25, 1},
    {"enemy/stage09/spider_reg.bmp", {8, 4, 2, 96, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage09/spider_head.bmp", {4, 4, 1, 96, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage09/hou.bmp", {4, 4, 1, 64, 32}, SPRITES_PART, 26, 0},
    {"enemy/stage09/hatch.bmp", {1, 1, 1, 128, 64}, SPRITES_PART, 27, 0},
    {"bullet/stage09/b16.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
    {"bullet/stage09/fire.png", {12, 4, 3, 48, 48}, SPRITES_BULLET, 17, 0},
    {"bullet/standard1/b_real_small.png", {12, 4, 3, 16, 16}, SPRITES_BULLET, 18, 0},
    {"bullet/standard1/b_real_small.png", {12, 4, 3, 16, 16}, SPRITES_BULLET, 19, 0},
};

// Stage 10 takes stage 5's lift and elevator but puts the elevator on enemy row 25, not row 24 as
// on stage 5. The two standard1 enemies keep rows 27 and 28, as on stage 4.
constexpr EnemyAsset STAGE10[] = {
    {"enemy/stage05/lift.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage05/elv.bmp", {1, 1, 1, 384, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/standard1/teki07.bmp", {4, 4, 1, 48, 48}, SPRITES_ENEMY, 27, 0},
    {"enemy/standard1/teki10.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 28, 0},
};

// The walking machine's parts, each on the row of its part type: legs 24, cannon 25 (its
// damaged look from frame 4), pile arm 26, shoulder 27, head 29.
constexpr EnemyAsset STAGE11[] = {
    {"enemy/stage11/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage11/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage11/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 0},
    {"enemy/stage11/bossparts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage11/bossparts_03_dam.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage11/bossparts_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 29, 0},
    {"enemy/stage11/kata.bmp", {1, 1, 1, 96, 64}, SPRITES_PART, 27, 0},
};

// Stages 12 and 36 both use this list. It holds stage 1's first five entries, except that the lift
// is on enemy row 26 here and on row 27 on stage 1.
constexpr EnemyAsset STAGE12[] = {
    {"enemy/stage01/bokan.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage01/bokan2.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage01/lift.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage01/asi.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage01/hokori.png", {12, 4, 3, 64, 64}, SPRITES_EFFECT, 30, 0},
};

// This is stage 12's list without the dust effect on effect row 30.
constexpr EnemyAsset STAGE13[] = {
    {"enemy/stage01/bokan.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage01/bokan2.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage01/lift.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage01/asi.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
};

// The four building pictures share enemy row 24 at frames 0 to 3, so an enemy can choose among
// them by frame alone.
constexpr EnemyAsset STAGE14[] = {
    {"enemy/stage14/bill.bmp", {1, 1, 1, 256, 384}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage14/bill_s.bmp", {1, 1, 1, 128, 256}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage14/bill_b.bmp", {1, 1, 1, 256, 384}, SPRITES_ENEMY, 24, 2},
    {"enemy/stage14/bill_s_b.bmp", {1, 1, 1, 128, 256}, SPRITES_ENEMY, 24, 3},
};

// The boss's four part files fill part row 24 with start frames 0, 4, 8 and 12, and the wire
// begins part row 25. Stages 17, 21, 22 and 32 use the same step of 4.
constexpr EnemyAsset STAGE15[] = {
    {"enemy/stage15/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage15/parts_00.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage15/parts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage15/parts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage15/parts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage15/wire.bmp", {1, 1, 1, 16, 64}, SPRITES_PART, 25, 0},
};

// After the boss's part files on part row 24 at 0, 4, 8 and 12, the fifth goes on row 25 at frame
// 0. The bridge is on enemy row 25, beside the boss on enemy row 24. Two bullet sheets take rows
// 16 and 17.
constexpr EnemyAsset STAGE17[] = {
    {"enemy/stage17/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage17/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage17/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage17/bossparts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage17/bossparts_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage17/bossparts_05.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage17/bridge.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 25, 0},
    {"bullet/stage17/b16.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
    {"bullet/stage17/b17.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 17, 0},
};

// The chain and its fragments use part row 24 frames 0 and 1, and the train wheel starts at frame
// 5 of the same row. Two of stage 19's trains share enemy row 25 at frames 0 and 1.
constexpr EnemyAsset STAGE18[] = {
    {"enemy/stage18/asiba.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage18/kusari.bmp", {1, 1, 1, 32, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage18/kusarihahen.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 1},
    {"enemy/stage19/train.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage19/train4.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 25, 1},
    {"enemy/stage19/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage19/train_wheel.bmp", {8, 4, 2, 48, 48}, SPRITES_PART, 24, 5},
    {"enemy/stage19/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage19/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
};

// The four trains share enemy row 24 at frames 0 to 3. bossparts_02 is loaded as an enemy sprite
// on row 28 here but as a part on stage 18. Part row 24 runs wheel at 0, bossparts_01 at 8,
// boss2parts_00 at 12, and row 25 continues at 0, 4, 8.
constexpr EnemyAsset STAGE19[] = {
    {"enemy/stage19/train.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage19/train2.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage19/train3.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 2},
    {"enemy/stage19/train4.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 3},
    {"enemy/stage19/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage19/boss2.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage19/hahen.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage19/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage19/train_wheel.bmp", {8, 4, 2, 48, 48}, SPRITES_PART, 24, 0},
    {"enemy/stage19/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage19/boss2parts_00.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage19/boss2parts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage19/boss2parts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage19/boss2parts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 8},
};

// The platform is stage 18's and the train is stage 19's third; the sensor comes from the
// standard2 folder on enemy row 26.
constexpr EnemyAsset STAGE20[] = {
    {"enemy/stage18/asiba.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 24, 0},
    {"enemy/standard2/senser.bmp", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage19/train3.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage19/train_wheel.bmp", {8, 4, 2, 48, 48}, SPRITES_PART, 24, 0},
};

// The part layout follows stage 17: four files on part row 24, the fifth on row 25. The paths are
// used as written, the upper-case .PNG extensions of the three bullet sheets included.
constexpr EnemyAsset STAGE21[] = {
    {"enemy/stage21/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage21/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage21/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage21/bossparts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage21/bossparts_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage21/bossparts_05.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"bullet/stage21/b16.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
    {"bullet/stage21/b17.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 17, 0},
    {"bullet/stage21/b18.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 18, 0},
};

// The fire and five explosion pictures of stage 23 sit on enemy row 27 at frames 0, 6, 8, 10, 12
// and 14. Stage 23 puts the same set on row 24, stage 24 on 27 and stage 27 on 25. The boss's
// death picture is a part on row 25 at frame 10.
constexpr EnemyAsset STAGE22[] = {
    {"enemy/stage23/fire.png", {6, 3, 2, 64, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage23/bak00.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 6},
    {"enemy/stage23/bak01.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 8},
    {"enemy/stage23/bak02.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 10},
    {"enemy/stage23/bak03.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 12},
    {"enemy/stage23/bak04.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 14},
    {"enemy/stage22/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage22/parts_00.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage22/parts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage22/parts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage22/parts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage22/parts_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage22/parts_05.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage22/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 25, 8},
    {"enemy/stage22/boss_death.bmp", {1, 1, 1, 256, 192}, SPRITES_PART, 25, 10},
    {"bullet/stage22/b16.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
};

// The fire and explosion set sits on enemy row 24 from frame 0. The two teki25 pictures share
// enemy row 25 at frames 0 and 4.
constexpr EnemyAsset STAGE23[] = {
    {"enemy/stage23/fire.png", {6, 3, 2, 64, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage23/bak00.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 24, 6},
    {"enemy/stage23/bak01.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 24, 8},
    {"enemy/stage23/bak02.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 24, 10},
    {"enemy/stage23/bak03.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 24, 12},
    {"enemy/stage23/bak04.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 24, 14},
    {"enemy/stage23/teki25.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage23/teki25_2.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 25, 4},
};

// Stage 1's ship, its second picture and its lift take enemy rows 24 to 26. The stage 23 fire set
// follows on row 27, the fortress on row 28, and its three fragment pictures on row 29 (frames 0
// and 4) and row 30.
constexpr EnemyAsset STAGE24[] = {
    {"enemy/stage01/bokan.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage01/bokan2.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage01/lift.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage23/fire.png", {6, 3, 2, 64, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage23/bak00.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 6},
    {"enemy/stage23/bak01.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 8},
    {"enemy/stage23/bak02.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 10},
    {"enemy/stage23/bak03.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 12},
    {"enemy/stage23/bak04.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 27, 14},
    {"enemy/stage24/yousai.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage24/hahen1.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage24/hahen2.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 29, 4},
    {"enemy/stage24/hahen3.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 30, 0},
};

// Row 24 holds the booster picture from the player's folder, loaded as an enemy sprite. The
// stage's bullets come from the standard3 folder on bullet rows 16 to 18.
constexpr EnemyAsset STAGE25[] = {
    {"jiki/booster.bmp", {1, 1, 1, 96, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage25/bokan.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage25/agano.bmp", {1, 1, 1, 512, 192}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage25/teki27.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage25/teki28.bmp", {4, 4, 1, 96, 96}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage25/teki29.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage25/teki30.bmp", {4, 4, 1, 128, 96}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage25/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage25/missile_parts.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 4},
    {"enemy/stage25/part30_0.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 24, 8},
    {"enemy/stage25/part30_1.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 24, 12},
    {"bullet/standard3/b_real_small3.png", {12, 4, 3, 16, 16}, SPRITES_BULLET, 16, 0},
    {"bullet/standard3/b3_3.png", {12, 4, 3, 112, 64}, SPRITES_BULLET, 17, 0},
    {"bullet/standard3/b10_3.PNG", {12, 4, 3, 32, 32}, SPRITES_BULLET, 18, 0},
};

// kabehoukai.bmp and kabe_houkai.bmp are different files, on enemy rows 26 and 28. The first boss
// picture is a part at frame 5 of row 25, after the tora picture at frame 4.
constexpr EnemyAsset STAGE26[] = {
    {"enemy/stage26/arm.bmp", {1, 1, 1, 128, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage26/hatch.bmp", {1, 1, 1, 128, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage26/kabehoukai.bmp", {1, 1, 1, 128, 128}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage26/kabe_houkai.bmp", {1, 1, 1, 128, 128}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage26/kabe_houkai2.bmp", {1, 1, 1, 128, 128}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage26/arm_part0.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage26/arm_part1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage26/arm_part2.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage26/arm_part3.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage26/arm_part4.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage26/tora.bmp", {1, 1, 1, 128, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage26/boss1.bmp", {1, 1, 1, 256, 192}, SPRITES_PART, 25, 5},
    {"enemy/standard3/gate_aga.bmp", {1, 1, 1, 32, 96}, SPRITES_ENEMY, 27, 0},
};

// The plane, engine and jet come from stage 29's folder, and the fire set from stage 23's, on
// enemy row 25. Stage 26's two wall pictures are paired on row 30 at frames 0 and 1 here, not on
// rows 28 and 29.
constexpr EnemyAsset STAGE27[] = {
    {"enemy/stage29/hikouki.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage29/engine.bmp", {4, 4, 1, 48, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage29/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 4},
    {"enemy/stage23/fire.png", {6, 3, 2, 64, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage23/bak00.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 25, 6},
    {"enemy/stage23/bak01.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 25, 8},
    {"enemy/stage23/bak02.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 25, 10},
    {"enemy/stage23/bak03.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 25, 12},
    {"enemy/stage23/bak04.png", {2, 2, 1, 96, 96}, SPRITES_ENEMY, 25, 14},
    {"enemy/stage26/kabe_houkai.bmp", {1, 1, 1, 128, 128}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage26/kabe_houkai2.bmp", {1, 1, 1, 128, 128}, SPRITES_ENEMY, 30, 1},
};

// The enemy rows in use are 24, 27, 28, 29 and 30. Part row 24 holds the ship jet at 0, the plane
// jet at 4, the hatch at 8 and the boss jet at 9.
constexpr EnemyAsset STAGE28[] = {
    {"enemy/stage28/agano.bmp", {1, 1, 1, 512, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage28/hikouki.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage28/agano_zangai.bmp", {1, 1, 1, 512, 192}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage28/bos29.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage28/agano_jet.bmp", {4, 4, 1, 64, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage28/hikouki_jet.bmp", {4, 4, 1, 64, 32}, SPRITES_PART, 24, 4},
    {"enemy/stage28/hatch.bmp", {1, 1, 1, 128, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage28/bos29_jet.bmp", {4, 4, 1, 64, 32}, SPRITES_PART, 24, 9},
    {"effect/bakkaabe.png", {12, 3, 4, 256, 256}, SPRITES_ENEMY, 29, 0},
    {"bullet/standard3/b3_3.png", {12, 4, 3, 112, 64}, SPRITES_BULLET, 16, 0},
};

// The boss body is loaded as a part at frame 8 of part row 24, followed by its parts at 9 and on
// row 25. The list gives bullet row 17 before row 16; list order and row order need not match.
constexpr EnemyAsset STAGE29[] = {
    {"enemy/stage29/hikouki.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage29/engine.bmp", {4, 4, 1, 48, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage29/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 4},
    {"enemy/stage29/bossbody.bmp", {1, 1, 1, 256, 192}, SPRITES_PART, 24, 8},
    {"enemy/stage29/bosspats01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 9},
    {"enemy/stage29/bosspats02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage29/bosspats03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage29/bossjet.bmp", {4, 4, 1, 64, 32}, SPRITES_PART, 25, 8},
    {"enemy/stage29/boss_hou1.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 25, 12},
    {"enemy/stage29/boss_hou2.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 25, 13},
    {"enemy/stage29/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 25, 14},
    {"bullet/standard3/b11_3.png", {12, 4, 3, 32, 32}, SPRITES_BULLET, 17, 0},
    {"bullet/standard3/b16.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
};

// This is the first three entries of stage 29, plus b11_3 on bullet row 16 (stage 29 puts it on
// row 17).
constexpr EnemyAsset STAGE30[] = {
    {"enemy/stage29/hikouki.bmp", {1, 1, 1, 384, 128}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage29/engine.bmp", {4, 4, 1, 48, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage29/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 4},
    {"bullet/standard3/b11_3.png", {12, 4, 3, 32, 32}, SPRITES_BULLET, 16, 0},
};

// Stages 31 and 33 both use this list. The entries are not in row order: part row 24 gets
// press_bou at frame 0 and hiddenpart at frame 1, and the belts share enemy row 24 at frames 0 and
// 4.
constexpr EnemyAsset STAGE31[] = {
    {"enemy/stage31/press_bou.bmp", {1, 1, 1, 32, 128}, SPRITES_PART, 24, 0},
    {"enemy/stage31/press.bmp", {1, 1, 1, 128, 64}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage31/hidden.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage31/belt.bmp", {4, 4, 1, 128, 32}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage31/belt2.bmp", {4, 4, 1, 128, 32}, SPRITES_ENEMY, 24, 4},
    {"enemy/stage31/dodai.bmp", {1, 1, 1, 128, 64}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage31/hiddenpart.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 1},
};

// Seven boss part files run through part row 24 at 0, 4, 8 and 12 and on row 25 at 0, 4 and 8. The
// blade effect is a part on row 26.
constexpr EnemyAsset STAGE32[] = {
    {"enemy/stage32/asiba.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage32/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage32/boss_parts0.png", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage32/boss_parts1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage32/boss_parts2.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage32/boss_parts3.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage32/boss_parts4.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage32/boss_parts5.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage32/boss_parts6.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 8},
    {"enemy/stage32/bladeeff.bmp", {6, 3, 2, 128, 64}, SPRITES_PART, 26, 0},
    {"bullet/stage32/b16.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
};

// The three platforms share enemy row 27 at frames 0 to 2; asiba2 comes first, at frame 0.
constexpr EnemyAsset STAGE34[] = {
    {"enemy/stage34/asiba2.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage34/asiba.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 27, 1},
    {"enemy/stage34/asiba3.bmp", {1, 1, 1, 192, 32}, SPRITES_ENEMY, 27, 2},
};

// The explosion sheet bakkaabe is loaded as an enemy sprite on row 26. The laser's muzzle and its
// hit share bullet row 16 at frames 0 and 8.
constexpr EnemyAsset STAGE35[] = {
    {"enemy/stage35/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage35/jimen.bmp", {1, 1, 1, 256, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage35/bill.bmp", {1, 1, 1, 256, 384}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage35/bosspart_00.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage35/bosspart_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage35/asijet.bmp", {4, 4, 1, 32, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage35/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 24, 12},
    {"enemy/stage35/boss_part_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage35/boss_part_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage35/boss_part_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 8},
    {"enemy/stage35/boss_part_05.png", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 12},
    {"enemy/stage35/houkai.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 0},
    {"enemy/stage35/biteff2.bmp", {6, 3, 2, 64, 32}, SPRITES_PART, 26, 4},
    {"enemy/stage35/bak28_2.png", {12, 4, 3, 96, 96}, SPRITES_PART, 27, 0},
    {"effect/bakkaabe.png", {12, 3, 4, 256, 256}, SPRITES_ENEMY, 26, 0},
    {"bullet/standard3/laser01maz.bmp", {4, 4, 1, 64, 64}, SPRITES_BULLET, 16, 0},
    {"bullet/standard3/laser01hit.bmp", {4, 4, 1, 64, 64}, SPRITES_BULLET, 16, 8},
    {"bullet/standard1/b10.PNG", {12, 4, 3, 32, 32}, SPRITES_BULLET, 17, 0},
    {"bullet/stage35/b4.PNG", {12, 4, 3, 32, 32}, SPRITES_BULLET, 18, 0},
};

// Enemy row 24 holds the ship at frame 0, the second ship at 1 and the effect sheet bak20 at 2.
// Part rows 24 to 29 are packed with the ship's jets, damage, trailer and the boss's parts;
// boss_parts3 is placed before boss_parts2 and boss_parts1.
constexpr EnemyAsset STAGE37[] = {
    {"enemy/stage25/bokan.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage25/bokan_jet.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage25/bokan1damage.bmp", {1, 1, 1, 512, 256}, SPRITES_PART, 24, 4},
    {"enemy/stage37/bokan_oku.bmp", {1, 1, 1, 512, 256}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage37/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage37/bit.bmp", {8, 4, 2, 32, 32}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage37/teki29.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage37/a7jiki.bmp", {4, 4, 1, 96, 96}, SPRITES_ENEMY, 32, 0},
    {"enemy/stage37/shot1.png", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 33, 0},
    {"enemy/stage37/teki_oku.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 34, 0},
    {"enemy/stage37/bokan_oku_jet.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 5},
    {"enemy/stage37/bokan_oku_damage.bmp", {1, 1, 1, 512, 256}, SPRITES_PART, 24, 9},
    {"enemy/stage37/bokan_traler.bmp", {1, 1, 1, 256, 96}, SPRITES_PART, 24, 10},
    {"enemy/stage37/bokan_traler_dam.bmp", {1, 1, 1, 256, 96}, SPRITES_PART, 24, 11},
    {"enemy/stage37/bokan_traler_hav.bmp", {1, 1, 1, 256, 96}, SPRITES_PART, 24, 12},
    {"enemy/stage37/wheel.bmp", {8, 4, 2, 32, 32}, SPRITES_PART, 25, 0},
    {"enemy/stage37/boss_parts0.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 8},
    {"enemy/stage37/boss_parts3.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 12},
    {"enemy/stage37/boss_parts2.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 0},
    {"enemy/stage37/boss_parts1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 4},
    {"enemy/stage37/boss_parts4.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 8},
    {"enemy/stage37/boss_parts5.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 12},
    {"enemy/stage37/beam2.png", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 0},
    {"enemy/stage37/beam.png", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 4},
    {"enemy/stage37/teki27_parts1.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 27, 8},
    {"enemy/stage37/teki27_damage.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 12},
    {"enemy/stage37/a7jikiparts.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 28, 0},
    {"enemy/stage37/a7jiki_jet.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 28, 4},
    {"enemy/stage37/a7jiki_jet2.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 28, 8},
    {"enemy/stage37/teki_oku_ver.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 28, 12},
    {"enemy/stage37/a7jiki_jet3.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 29, 0},
    {"effect/bak20.png", {6, 3, 2, 48, 48}, SPRITES_ENEMY, 24, 2},
    {"enemy/center.bmp", {1, 1, 1, 32, 32}, SPRITES_ENEMY, 27, 0},
    {"enemy/standard4/teki00.bmp", {4, 4, 1, 64, 80}, SPRITES_ENEMY, 31, 0},
};

// Row 24 of the part sprites takes the jet, the bomb, three cannons at frames 8 to 10, the ally
// jet at 11 and stage 26's tora picture at 15. The weapon folder's main shot is loaded as a part
// on row 25.
constexpr EnemyAsset STAGE38[] = {
    {"enemy/center.bmp", {1, 1, 1, 32, 32}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage38/teki1.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage38/teki2.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 25, 4},
    {"enemy/stage38/mikata1.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage38/mikata2.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 26, 4},
    {"enemy/stage38/mikata3.bmp", {4, 4, 1, 96, 64}, SPRITES_ENEMY, 26, 8},
    {"enemy/stage38/teki_shot.png", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage38/mikata_shot.png", {4, 4, 1, 32, 32}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage38/bak0.png", {8, 4, 2, 128, 128}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage38/hougeki.png", {8, 4, 2, 64, 64}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage38/bak3.png", {8, 4, 2, 128, 128}, SPRITES_ENEMY, 31, 0},
    {"enemy/stage38/kabe.bmp", {1, 1, 1, 64, 128}, SPRITES_ENEMY, 32, 0},
    {"enemy/stage38/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 0},
    {"enemy/stage38/bomb.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 4},
    {"enemy/stage38/hou0.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 24, 8},
    {"enemy/stage38/hou1.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 24, 9},
    {"enemy/stage38/hou2.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 24, 10},
    {"enemy/stage38/mikata_jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 11},
    {"enemy/stage26/tora.bmp", {1, 1, 1, 128, 64}, SPRITES_PART, 24, 15},
    {"weapon/mainShot.png", {8, 4, 2, 96, 96}, SPRITES_PART, 25, 0},
    {"enemy/standard4/teki08.bmp", {4, 4, 1, 96, 96}, SPRITES_ENEMY, 33, 0},
};

// The boss and its dead picture share enemy row 24 at frames 0 and 1. weak.bmp and week.bmp are
// two files, on part row 25 at frames 8 and 10. Bullet sheets go on rows 16, 17, 18 and 20.
constexpr EnemyAsset STAGE39[] = {
    {"enemy/stage39/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage39/bossdead.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage39/bossparts0.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage39/bossparts0_1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage39/bossparts1.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage39/bossparts2.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage39/bossparts3.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage39/bossparts4.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage39/weak.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 25, 8},
    {"enemy/stage39/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 25, 10},
    {"bullet/stage39/b16.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
    {"bullet/stage39/bak.bmp", {12, 4, 3, 64, 64}, SPRITES_BULLET, 17, 0},
    {"bullet/stage39/b18.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 18, 0},
    {"bullet/stage39/b20.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 20, 0},
};

// Stage 11's walking machine comes back here with its picture on enemy row 28. The part files that
// had a row each on stage 11 are packed after bosspart: row 24 at frames 4, 8, 12, then row 25 at
// 0, 4 and 8.
constexpr EnemyAsset STAGE40[] = {
    {"enemy/stage40/elv.bmp", {1, 1, 1, 384, 64}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage40/teki27.bmp", {4, 4, 1, 64, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/stage40/chikei.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 29, 0},
    {"enemy/stage40/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage40/bosspart.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/standard4/teki09.bmp", {4, 4, 1, 64, 80}, SPRITES_ENEMY, 25, 0},
    {"enemy/standard4/gate.bmp", {1, 1, 1, 32, 96}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage11/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 28, 0},
    {"enemy/stage11/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage11/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 8},
    {"enemy/stage11/bossparts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 12},
    {"enemy/stage11/bossparts_03_dam.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 0},
    {"enemy/stage11/bossparts_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage11/kata.bmp", {1, 1, 1, 96, 64}, SPRITES_PART, 25, 8},
    {"enemy/standard1/part10_00.bmp", {8, 4, 2, 48, 48}, SPRITES_PART, 26, 0},
};

// Stage 41 loads one elevator picture, on enemy row 24.
constexpr EnemyAsset STAGE41[] = {
    {"enemy/stage41/elv.bmp", {1, 1, 1, 384, 64}, SPRITES_ENEMY, 24, 0},
};

// The largest list. Enemy row 31 holds the far backdrop and three city pictures at frames 0 to 3,
// and a cloud from the map folder at frame 4. Bullet rows 16 to 22 are all filled, rows 16 and 20
// with sheets from stages 17 and 39. Part rows 24 to 30 carry the final boss's pieces, weapons and
// beams.
constexpr EnemyAsset STAGE42[] = {
    {"enemy/stage42/teki26.bmp", {4, 4, 1, 128, 96}, SPRITES_ENEMY, 26, 0},
    {"enemy/stage42/chikei0.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 30, 0},
    {"enemy/stage42/chikei1.bmp", {1, 1, 1, 256, 128}, SPRITES_ENEMY, 30, 1},
    {"enemy/stage42/mapb2_42.bmp", {1, 1, 1, 1024, 384}, SPRITES_ENEMY, 31, 0},
    {"enemy/stage42/machi0.bmp", {1, 1, 1, 512, 128}, SPRITES_ENEMY, 31, 1},
    {"enemy/stage42/machi1.bmp", {1, 1, 1, 512, 128}, SPRITES_ENEMY, 31, 2},
    {"enemy/stage42/machi2.bmp", {1, 1, 1, 512, 128}, SPRITES_ENEMY, 31, 3},
    {"enemy/stage42/bit.bmp", {8, 4, 2, 32, 32}, SPRITES_ENEMY, 33, 0},
    {"enemy/stage42/lift.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 34, 0},
    {"enemy/stage42/liftopen.bmp", {1, 1, 1, 192, 64}, SPRITES_ENEMY, 34, 1},
    {"enemy/stage42/bossparts_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage42/bossparts_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 4},
    {"enemy/stage42/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_PART, 24, 8},
    {"enemy/stage42/kosi.bmp", {1, 1, 1, 128, 96}, SPRITES_PART, 24, 9},
    {"enemy/stage42/jet.bmp", {4, 4, 1, 32, 32}, SPRITES_PART, 24, 10},
    {"enemy/stage42/fistjet.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 25, 0},
    {"enemy/stage42/booster_jet42.bmp", {4, 4, 1, 96, 64}, SPRITES_PART, 25, 4},
    {"enemy/stage42/bossparts_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 25, 8},
    {"enemy/stage42/week.bmp", {2, 2, 1, 48, 48}, SPRITES_PART, 25, 12},
    {"enemy/stage42/core.bmp", {2, 2, 1, 64, 64}, SPRITES_PART, 25, 14},
    {"enemy/stage42/covoer.bmp", {1, 1, 1, 128, 128}, SPRITES_PART, 26, 0},
    {"enemy/stage42/laser.bmp", {1, 1, 1, 64, 32}, SPRITES_PART, 26, 1},
    {"enemy/stage42/kata.bmp", {1, 1, 1, 96, 64}, SPRITES_PART, 26, 2},
    {"enemy/stage42/daibaku.bmp", {8, 4, 2, 256, 256}, SPRITES_PART, 26, 3},
    {"enemy/stage42/whiteOut.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 26, 11},
    {"enemy/stage42/bossparts_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 26, 12},
    {"enemy/stage42/bossparts_05.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 0},
    {"enemy/stage42/bossparts_04_beam.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 27, 4},
    {"enemy/stage42/part26_00.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 27, 8},
    {"enemy/stage42/part26_01.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 27, 12},
    {"enemy/stage42/part26_02.bmp", {4, 4, 1, 48, 48}, SPRITES_PART, 28, 0},
    {"enemy/stage42/fist.bmp", {1, 1, 1, 96, 96}, SPRITES_PART, 28, 4},
    {"enemy/stage42/gatling.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 28, 5},
    {"enemy/stage42/cluster.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 28, 6},
    {"enemy/stage42/shotgun.bmp", {1, 1, 1, 96, 48}, SPRITES_PART, 28, 7},
    {"enemy/stage42/bossparts_04_01.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 28, 8},
    {"enemy/stage42/bossparts_04_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 28, 12},
    {"enemy/stage42/bossparts_04_03.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 29, 0},
    {"enemy/stage42/bossparts_04_04.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 29, 4},
    {"enemy/stage42/bossparts_04_01_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 29, 8},
    {"enemy/stage42/bossparts_04_02_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 29, 12},
    {"enemy/stage42/bossparts_04_03_02.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 30, 0},
    {"enemy/stage42/kemuri.png", {8, 4, 2, 64, 64}, SPRITES_EFFECT, 30, 0},
    {"jiki/booster.bmp", {1, 1, 1, 96, 64}, SPRITES_ENEMY, 27, 0},
    {"enemy/standard4/gate.bmp", {1, 1, 1, 32, 96}, SPRITES_ENEMY, 28, 0},
    {"enemy/center.bmp", {1, 1, 1, 32, 32}, SPRITES_ENEMY, 29, 0},
    {"map/stage37/cloud.png", {1, 1, 1, 512, 320}, SPRITES_ENEMY, 31, 4},
    {"weapon/mainShot.png", {8, 4, 2, 96, 96}, SPRITES_PART, 30, 4},
    {"bullet/stage42/bak.bmp", {12, 4, 3, 64, 64}, SPRITES_BULLET, 19, 0},
    {"bullet/stage42/b17.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 17, 0},
    {"bullet/stage42/b18.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 18, 0},
    {"bullet/stage42/b21.PNG", {12, 4, 3, 64, 64}, SPRITES_BULLET, 21, 0},
    {"bullet/standard4/b4.PNG", {12, 4, 3, 32, 32}, SPRITES_BULLET, 22, 0},
    {"bullet/stage39/b20.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 20, 0},
    {"bullet/stage17/b16.png", {12, 4, 3, 64, 64}, SPRITES_BULLET, 16, 0},
};

// The noise picture is listed after the smoke effect but sits on part row 26 at frame 10, after
// white at 8 and bill at 9. Both explosion sheets from the effect folder are enemy sprites, on
// rows 28 and 29.
constexpr EnemyAsset STAGE43[] = {
    {"enemy/stage43/boss.bmp", {1, 1, 1, 256, 192}, SPRITES_ENEMY, 24, 0},
    {"enemy/stage43/kinokogumo.bmp", {1, 1, 1, 256, 256}, SPRITES_ENEMY, 24, 1},
    {"enemy/stage43/city.bmp", {1, 1, 1, 640, 256}, SPRITES_ENEMY, 24, 2},
    {"enemy/stage43/jiki.bmp", {4, 4, 1, 96, 96}, SPRITES_ENEMY, 25, 0},
    {"enemy/stage43/kem.png", {8, 4, 2, 128, 128}, SPRITES_ENEMY, 31, 0},
    {"enemy/stage43/kem2.png", {8, 4, 2, 128, 128}, SPRITES_ENEMY, 31, 8},
    {"enemy/stage43/burn.png", {8, 4, 2, 64, 64}, SPRITES_ENEMY, 32, 0},
    {"enemy/stage43/jikiJet.bmp", {4, 4, 1, 64, 64}, SPRITES_PART, 24, 0},
    {"enemy/stage43/bak0.bmp", {8, 4, 2, 128, 128}, SPRITES_PART, 24, 4},
    {"enemy/stage43/bak1.bmp", {8, 4, 2, 128, 128}, SPRITES_PART, 25, 0},
    {"enemy/stage43/bak2.bmp", {8, 4, 2, 64, 64}, SPRITES_PART, 25, 8},
    {"enemy/stage43/bak_0.bmp", {8, 4, 2, 96, 96}, SPRITES_PART, 26, 0},
    {"enemy/stage43/white.bmp", {1, 1, 1, 64, 64}, SPRITES_PART, 26, 8},
    {"enemy/stage43/bill.bmp", {1, 1, 1, 256, 384}, SPRITES_PART, 26, 9},
    {"enemy/stage43/bakkemuri.png", {8, 4, 2, 128, 128}, SPRITES_EFFECT, 30, 0},
    {"enemy/stage43/noise.bmp", {4, 1, 4, 640, 100}, SPRITES_PART, 26, 10},
    {"enemy/stage43/houkai0.png", {4, 4, 1, 128, 128}, SPRITES_PART, 27, 0},
    {"enemy/stage43/houkai1.png", {4, 4, 1, 128, 128}, SPRITES_PART, 27, 4},
    {"enemy/stage43/houkai2.png", {4, 4, 1, 128, 128}, SPRITES_PART, 27, 8},
    {"effect/bakkaabe.png", {12, 3, 4, 256, 256}, SPRITES_ENEMY, 28, 0},
    {"effect/bakkaabe2.png", {12, 3, 4, 128, 128}, SPRITES_ENEMY, 29, 0},
};

// One stage's table as a pointer and a length, so stages can share a table without copying it.
struct StageList {
  // Points into one of the constexpr tables above, or is nullptr for a stage with no list.
  const EnemyAsset* entries;
  // The number of entries at entries; 0 goes with nullptr.
  int count;
};

// N is deduced from the array, so adding or removing an entry in a table changes its count with no
// other edit.
template <size_t N>
constexpr StageList List(const EnemyAsset (&entries)[N]) {
  return {entries, int(N)};
}

// Indexed by stage number, so slot 0 holds an empty list and slot 43 is the last. Stages 3 and 16
// have no list. Stage 33 reuses STAGE31 and stage 36 reuses STAGE12.
constexpr StageList STAGE_LISTS[44] = {
    {nullptr, 0},
    List(STAGE01),  // 1
    List(STAGE02),  // 2
    {nullptr, 0},  // 3
    List(STAGE04),  // 4
    List(STAGE05),  // 5
    List(STAGE06),  // 6
    List(STAGE07),  // 7
    List(STAGE08),  // 8
    List(STAGE09),  // 9
    List(STAGE10),  // 10
    List(STAGE11),  // 11
    List(STAGE12),  // 12
    List(STAGE13),  // 13
    List(STAGE14),  // 14
    List(STAGE15),  // 15
    {nullptr, 0},  // 16
    List(STAGE17),  // 17
    List(STAGE18),  // 18
    List(STAGE19),  // 19
    List(STAGE20),  // 20
    List(STAGE21),  // 21
    List(STAGE22),  // 22
    List(STAGE23),  // 23
    List(STAGE24),  // 24
    List(STAGE25),  // 25
    List(STAGE26),  // 26
    List(STAGE27),  // 27
    List(STAGE28),  // 28
    List(STAGE29),  // 29
    List(STAGE30),  // 30
    List(STAGE31),  // 31
    List(STAGE32),  // 32
    List(STAGE31),  // 33
    List(STAGE34),  // 34
    List(STAGE35),  // 35
    List(STAGE12),  // 36
    List(STAGE37),  // 37
    List(STAGE38),  // 38
    List(STAGE39),  // 39
    List(STAGE40),  // 40
    List(STAGE41),  // 41
    List(STAGE42),  // 42
    List(STAGE43),  // 43
};

}  // namespace

// Example: stage 0 or 44 returns {nullptr, 0} from the range check; stage 3 passes it and returns
// slot 3's {nullptr, 0}; stage 33 returns STAGE31's seven entries.
EnemyAssetList StageEnemyAssets(int stage) {
  if (stage < 1 || stage > 43) return {nullptr, 0};
  return {STAGE_LISTS[stage].entries, STAGE_LISTS[stage].count};
}
