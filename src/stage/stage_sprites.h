// The sprite handle tables that stage loading fills from the area and stage picture lists
// (enemy_asset_tables.h) and that the enemy, part, bullet and effect drawing reads.
// A handle of 0 draws nothing.
#pragma once

#include "stage/enemy_asset_tables.h"

constexpr int ENEMY_SPRITE_ROWS = 64;   // enemy Type 0..63
constexpr int PART_SPRITE_ROWS = 35;    // part Type 0..34
constexpr int SPRITE_ROW_FRAMES = 16;
constexpr int BULLET_SPRITE_ROWS = 23;  // bullet Type 0..22
constexpr int BULLET_ROW_FRAMES = 12;
constexpr int TRAIL_TEXTURE_COUNT = 11; // 0 and 9: laser pictures, 1..8: alarm bands, 10: second laser
constexpr int EFFECT_SHEET_ROWS = 33;   // effect Type 0..32
constexpr int EFFECT_ROW_FRAMES = 12;
constexpr int BLAST_SHEET_COUNT = 2;
constexpr int STAGE_PICTURE_ROWS = 16;

extern int EnemySprites[ENEMY_SPRITE_ROWS][SPRITE_ROW_FRAMES];
extern int PartSprites[PART_SPRITE_ROWS][SPRITE_ROW_FRAMES];
extern int BulletSprites[BULLET_SPRITE_ROWS][BULLET_ROW_FRAMES];
extern int TrailTextures[TRAIL_TEXTURE_COUNT];
// Effect sheets that depend on the area (types 16, 17) or the stage (types 30..32).
extern int StageEffectSheets[EFFECT_SHEET_ROWS][EFFECT_ROW_FRAMES];
// The area's explosion sheets for the blasts that enemies set off.
extern int BlastSprites[BLAST_SHEET_COUNT][EFFECT_ROW_FRAMES];
// Other pictures of the area lists: 0 weapon stand, 1..3 flyers, 4 mine, 5 centre mark,
// 6 lightning, 7 omen sign, 8 and 9 missiles.
extern int StagePictures[STAGE_PICTURE_ROWS][SPRITE_ROW_FRAMES];

// The handle slot of a table's row and frame; nullptr outside the table.
int* SpriteSlot(SpriteTable table, int row, int frame);
