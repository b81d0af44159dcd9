/*
 * Defines the sprite handle tables and turns a table tag plus a row and frame into a pointer to
 * one handle slot, or nullptr for any index outside that table. Six tables are two-dimensional and
 * go through the Slot template, which checks both indices against the array's own sizes. The trail
 * textures are one flat row, addressed by row plus frame.
 */
#include "stage/stage_sprites.h"

int EnemySprites[ENEMY_SPRITE_ROWS][SPRITE_ROW_FRAMES];
int PartSprites[PART_SPRITE_ROWS][SPRITE_ROW_FRAMES];
int BulletSprites[BULLET_SPRITE_ROWS][BULLET_ROW_FRAMES];
int TrailTextures[TRAIL_TEXTURE_COUNT];
int StageEffectSheets[EFFECT_SHEET_ROWS][EFFECT_ROW_FRAMES];
int BlastSprites[BLAST_SHEET_COUNT][EFFECT_ROW_FRAMES];
int StagePictures[STAGE_PICTURE_ROWS][SPRITE_ROW_FRAMES];

namespace {

template <int ROWS, int FRAMES>
int* Slot(int (&table)[ROWS][FRAMES], int row, int frame) {
  // The bounds come from the array type itself, so frame 12 of a bullet row (frames 0..11) gives
  // nullptr.
  if (row < 0 || row >= ROWS || frame < 0 || frame >= FRAMES) return nullptr;
  return &table[row][frame];
}

}  // namespace

int* SpriteSlot(SpriteTable table, int row, int frame) {
  switch (table) {
    case SPRITES_ENEMY: return Slot(EnemySprites, row, frame);
    case SPRITES_PART: return Slot(PartSprites, row, frame);
    case SPRITES_BULLET: return Slot(BulletSprites, row, frame);
    case SPRITES_TRAIL: {
      // Trail slots are flat: row 3 with frame 2 and row 5 with frame 0 both reach
      // TrailTextures[5], and a sum of 11 or more gives nullptr.
      int index = row + frame;
      bool inside = row >= 0 && frame >= 0 && index < TRAIL_TEXTURE_COUNT;
      return inside ? &TrailTextures[index] : nullptr;
    }
    case SPRITES_EFFECT: return Slot(StageEffectSheets, row, frame);
    case SPRITES_BLAST: return Slot(BlastSprites, row, frame);
    case SPRITES_PICTURE: return Slot(StagePictures, row, frame);
  }
  // Reached only for a tag value that no case names.
  return nullptr;
}
