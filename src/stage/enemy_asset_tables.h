// The enemy, part, bullet and effect pictures of each area and each stage: which file,
// how it is cut into frames, and which sprite row it fills. The art is drawn to exactly
// these cuts (the asset manifest repeats them).
#pragma once

#include <cstdint>

// The sprite tables the lists fill (stage_sprites.h holds them).
enum SpriteTable : uint8_t {
  SPRITES_ENEMY,    // EnemySprites[type][frame]
  SPRITES_PART,     // PartSprites[type][frame]
  SPRITES_BULLET,   // BulletSprites[type][frame]
  SPRITES_TRAIL,    // TrailTextures[index + frame]
  SPRITES_EFFECT,   // StageEffectSheets[effect type][frame]
  SPRITES_BLAST,    // BlastSprites[sheet][frame]: the area's explosion sheets
  SPRITES_PICTURE,  // StagePictures[row][frame]: pictures the enemy code draws by name
};

// A grid of count frames, columns x rows of width x height; a whole picture is 1 x 1.
struct FrameCut {
  int16_t count, columns, rows, width, height;
};

struct EnemyAsset {
  const char* path;  // under data/
  FrameCut cut;
  SpriteTable table;
  int16_t row;
  int16_t firstFrame;
};

struct EnemyAssetList {
  const EnemyAsset* entries;
  int count;
};

// Pictures every area loads.
EnemyAssetList CommonEnemyAssets();
// The standard enemy, part, bullet and effect pictures of area 0..3.
EnemyAssetList AreaEnemyAssets(int area);
// The stage's own pictures (stages 12 and 36, and 31 and 33, share a list; stages 3 and
// 16 have none).
EnemyAssetList StageEnemyAssets(int stage);
