// The graphics a stage needs beyond the common set: the backdrop and tile sheets of its
// backdrop set, the standard enemy pictures of its area and the stage's own pictures.
// Unchanged assets stay loaded from one stage to the next.
#pragma once

#include <cstdint>

#include "stage/enemy_asset_tables.h"

constexpr int TILE_SHEET_HANDLES = 512;
constexpr int BACKDROP_SHEET_HANDLES = 256;

// Load-time state kept between stages.
struct StageAssetMarks {
  int16_t LoadedBackdropSet = -1;  // -1 = none
  uint8_t BackdropLoaded = 0;      // 1 while the current set's (or special stage's) sheets are loaded
  int16_t LoadedEnemyArea = -1;    // area whose standard pictures are loaded, -1 = none
  int16_t LoadedEnemyStage = 0;    // stage whose own pictures are loaded, 0 = none
  // The stage's music track (-1 none); the loops switch to the slot MusicRestart asks for.
  int16_t StageMusicTrack = -1;
};
extern StageAssetMarks stageAssets;

template <typename V>
void VisitFields(V& v, const StageAssetMarks& m) {
  v("LoadedBackdropSet", m.LoadedBackdropSet);
  v("BackdropLoaded", m.BackdropLoaded);
  v("LoadedEnemyArea", m.LoadedEnemyArea);
  v("LoadedEnemyStage", m.LoadedEnemyStage);
  v("StageMusicTrack", m.StageMusicTrack);
}

enum BackdropSheet { SHEET_BACK_WALLS, SHEET_TERRAIN, SHEET_FAR_BACKDROP, SHEET_NEAR_BACKDROP };
constexpr int BACKDROP_SHEET_COUNT = 4;

// A tile or backdrop sheet as loading cuts it.
struct BackdropSheetFile {
  char path[96];
  FrameCut cut;
};

// The sheets of backdrop set `set` (1, 13, 25 or 37) or, for set -1, of the special
// backdrop of `stage`, indexed by BackdropSheet: BACKDROP_SHEET_COUNT, or 0 when a stage
// without a set has no special backdrop.
int BackdropSheets(int set, int stage, BackdropSheetFile out[BACKDROP_SHEET_COUNT]);

// The handle of a tile of a backdrop or tile sheet; 0 for an index outside the frames
// loaded into that sheet (so a map cell naming a missing tile draws nothing).
int BackdropTileHandle(BackdropSheet sheet, int index);
int SmokePicture();
int SpotlightPicture();

// The sheets of backdrop set 1, 13, 25 or 37 ("data/map/stage%02d/..."); nothing when a
// set is already loaded or set < 0. Always records set as the loaded set.
void LoadBackdropSet(int set);
// The sheets of stages 19, 25, 29, 37 and 42, which mix sets and special pictures.
void LoadSpecialBackdrop(int stage);
void FreeBackdropSet();

// The area's standard pictures (freeing the previous area's first); nothing when the
// stage's area is already loaded.
void LoadAreaEnemyAssets(int stage);
void FreeAreaEnemyGraphics();
// The stage's own pictures, after freeing those of the previous stage.
void LoadStageEnemyAssets(int stage);
// The stage-picture part of freeing a stage's assets.
void FreeStageEnemyGraphics();
