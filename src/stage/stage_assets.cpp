/*
 * Loads and frees the stage's graphics: four backdrop and tile sheets with a smoke and a spotlight
 * picture, the standard enemy pictures of an area, and a stage's own enemy pictures. Sheet handles
 * live in file-level arrays that BackdropTileHandle reads, while enemy handles go into the sprite
 * tables through SpriteSlot. The stageAssets marks record what is loaded, so each Load call skips
 * or frees what the previous stage left, and each Free call does nothing when its mark says
 * nothing is held. BackdropSheets turns a set or special stage into the paths and cuts both
 * backdrop loaders use.
 */
#include "stage/stage_assets.h"

#include <cstdio>

#include "platform/platform.h"
#include "stage/stage_map.h"
#include "stage/stage_sprites.h"

StageAssetMarks stageAssets;

namespace {

struct SheetHandles {
  int handles[TILE_SHEET_HANDLES];
  // Bounds both BackdropTileHandle lookups and FreeSheet; zero after freeing.
  int count;  // frames loaded into handles
};

SheetHandles backWallSheet, terrainSheet, farBackdropSheet, nearBackdropSheet;
int smokePicture = 0;
int spotlightPicture = 0;

SheetHandles& Sheet(BackdropSheet sheet) {
  switch (sheet) {
    case SHEET_BACK_WALLS: return backWallSheet;
    case SHEET_TERRAIN: return terrainSheet;
    case SHEET_FAR_BACKDROP: return farBackdropSheet;
    case SHEET_NEAR_BACKDROP: return nearBackdropSheet;
  }
  // Any value outside the four enumerators falls back to the back wall sheet.
  return backWallSheet;
}

// A picture cut into count frames of w x h, cols per row.
struct SheetFile {
  const char* path;  // with %02d for the set or stage number, or a fixed path
  int16_t count, columns, rows, width, height;
};

// Writes one handle per frame into an array of TILE_SHEET_HANDLES entries; the largest cut used
// here is 512 frames.
void LoadSheet(SheetHandles& sheet, const BackdropSheetFile& file) {
  platform::LoadImageFrames(file.path, file.cut.count, file.cut.columns, file.cut.rows, file.cut.width,
                            file.cut.height, sheet.handles);
  sheet.count = file.cut.count;
}

// Zeroing the count as well makes BackdropTileHandle return 0 for every index until the next load.
void FreeSheet(SheetHandles& sheet) {
  for (int i = 0; i < sheet.count; ++i) {
    platform::FreeImage(sheet.handles[i]);
    sheet.handles[i] = 0;
  }
  sheet.count = 0;
}

// The pattern takes one number, e.g. set 25 gives data/map/stage25/spotlight.png; snprintf cuts
// longer paths at 95 characters.
int LoadPicture(const char* pattern, int number) {
  char path[96];
  std::snprintf(path, sizeof path, pattern, number);
  return platform::LoadImage(path);
}

// Back walls and terrain are 512 tiles of 32 x 32 in 16 columns; the two backdrops are 256 tiles
// of 64 x 64.
constexpr SheetFile BACK_WALLS_OF_SET = {"data/map/stage%02d/haikei.bmp", 512, 16, 32, 32, 32};
constexpr SheetFile TERRAIN_OF_SET = {"data/map/stage%02d/chikei.bmp", 512, 16, 32, 32, 32};
constexpr SheetFile FAR_BACKDROP_OF_SET = {"data/map/stage%02d/mapb.bmp", 256, 16, 16, 64, 64};
constexpr SheetFile NEAR_BACKDROP_OF_SET = {"data/map/stage%02d/mapb2.bmp", 256, 16, 16, 64, 64};
constexpr const char* SMOKE_OF_SET = "data/map/stage%02d/smoke.png";

// The special backdrops: which set's sheets each stage borrows and which it replaces.
struct SpecialBackdrop {
  int stage;
  int set;  // the set whose back wall, smoke and default sheets are used
  SheetFile terrain, farBackdrop, nearBackdrop;
};

// Stage 19 takes set 13's sheets and stage 29 those of set 25; stages 25, 37 and 42 replace some
// sheets with fixed paths, which have no %02d, so the set number is ignored for them.
constexpr SpecialBackdrop SPECIAL_BACKDROPS[] = {
    {19, 13, TERRAIN_OF_SET, FAR_BACKDROP_OF_SET, NEAR_BACKDROP_OF_SET},
    {25, 25, TERRAIN_OF_SET, {"data/map/stage25/cloudb.bmp", 112, 16, 7, 64, 64},
     {"data/map/stage25/cloud.png", 112, 16, 7, 64, 64}},
    {29, 25, TERRAIN_OF_SET, FAR_BACKDROP_OF_SET, NEAR_BACKDROP_OF_SET},
    {37, 37, {"data/map/stage37/cloud.png", 160, 16, 10, 32, 32}, FAR_BACKDROP_OF_SET,
     NEAR_BACKDROP_OF_SET},
    {42, 37, TERRAIN_OF_SET, {"data/enemy/stage42/sora.bmp", 2, 1, 2, 640, 256},
     {"data/enemy/stage42/mapb2_42.bmp", 96, 16, 6, 64, 64}},
};

// For example set 13 with TERRAIN_OF_SET gives data/map/stage13/chikei.bmp cut into 512 frames.
void Describe(BackdropSheetFile* out, const SheetFile& file, int number) {
  std::snprintf(out->path, sizeof out->path, file.path, number);
  out->cut = {file.count, file.columns, file.rows, file.width, file.height};
}

constexpr int MAX_ASSET_FRAMES = 256;

// Counts outside 1..256 load nothing, which keeps the local handles array in bounds.
void LoadAsset(const EnemyAsset& asset) {
  if (asset.cut.count < 1 || asset.cut.count > MAX_ASSET_FRAMES) return;
  char path[128];
  std::snprintf(path, sizeof path, "data/%s", asset.path);
  int handles[MAX_ASSET_FRAMES] = {};
  if (asset.cut.count == 1 && asset.cut.columns == 1 && asset.cut.rows == 1) {
    handles[0] = platform::LoadImage(path);
  } else {
    platform::LoadImageFrames(path, asset.cut.count, asset.cut.columns, asset.cut.rows, asset.cut.width,
                              asset.cut.height, handles);
  }
  // A frame without a sprite slot is freed at once, so no handle is left unreferenced.
  for (int i = 0; i < asset.cut.count; ++i) {
    int* slot = SpriteSlot(asset.table, asset.row, asset.firstFrame + i);
    if (slot) *slot = handles[i];
    else platform::FreeImage(handles[i]);
  }
}

void FreeAsset(const EnemyAsset& asset) {
  for (int i = 0; i < asset.cut.count; ++i) {
    int* slot = SpriteSlot(asset.table, asset.row, asset.firstFrame + i);
    if (!slot) continue;
    platform::FreeImage(*slot);
    *slot = 0;
  }
}

void LoadList(EnemyAssetList list) {
  for (int i = 0; i < list.count; ++i) LoadAsset(list.entries[i]);
}

void FreeList(EnemyAssetList list) {
  for (int i = 0; i < list.count; ++i) FreeAsset(list.entries[i]);
}

}  // namespace

// Any set of 0 or more wins over stage; only a negative set searches the special table, and a
// stage not in it leaves out untouched and returns 0.
int BackdropSheets(int set, int stage, BackdropSheetFile out[BACKDROP_SHEET_COUNT]) {
  if (set >= 0) {
    Describe(&out[SHEET_BACK_WALLS], BACK_WALLS_OF_SET, set);
    Describe(&out[SHEET_TERRAIN], TERRAIN_OF_SET, set);
    Describe(&out[SHEET_FAR_BACKDROP], FAR_BACKDROP_OF_SET, set);
    Describe(&out[SHEET_NEAR_BACKDROP], NEAR_BACKDROP_OF_SET, set);
    return BACKDROP_SHEET_COUNT;
  }
  for (const SpecialBackdrop& s : SPECIAL_BACKDROPS) {
    if (s.stage != stage) continue;
    // Special sheets format with s.set, so stage 29's terrain comes from
    // data/map/stage25/chikei.bmp.
    Describe(&out[SHEET_BACK_WALLS], BACK_WALLS_OF_SET, s.set);
    Describe(&out[SHEET_TERRAIN], s.terrain, s.set);
    Describe(&out[SHEET_FAR_BACKDROP], s.farBackdrop, s.set);
    Describe(&out[SHEET_NEAR_BACKDROP], s.nearBackdrop, s.set);
    return BACKDROP_SHEET_COUNT;
  }
  return 0;
}

int BackdropTileHandle(BackdropSheet sheet, int index) {
  const SheetHandles& s = Sheet(sheet);
  return index >= 0 && index < s.count ? s.handles[index] : 0;
}

int SmokePicture() { return smokePicture; }
int SpotlightPicture() { return spotlightPicture; }

// While a backdrop is loaded only the recorded set changes, so stages sharing a set reload
// nothing; FreeBackdropSet must run before a different set can load.
void LoadBackdropSet(int set) {
  if (!stageAssets.BackdropLoaded && set >= 0) {
    BackdropSheetFile sheets[BACKDROP_SHEET_COUNT];
    BackdropSheets(set, 0, sheets);
    LoadSheet(backWallSheet, sheets[SHEET_BACK_WALLS]);
    LoadSheet(terrainSheet, sheets[SHEET_TERRAIN]);
    // Releases the previous spotlight handle before the new one replaces it.
    platform::FreeImage(spotlightPicture);
    spotlightPicture = LoadPicture("data/map/stage%02d/spotlight.png", set);
    LoadSheet(farBackdropSheet, sheets[SHEET_FAR_BACKDROP]);
    LoadSheet(nearBackdropSheet, sheets[SHEET_NEAR_BACKDROP]);
    smokePicture = LoadPicture(SMOKE_OF_SET, set);
    stageAssets.BackdropLoaded = 1;
  }
  stageAssets.LoadedBackdropSet = int16_t(set);
}

// The backdrop is marked loaded even when stage has no special entry, so LoadBackdropSet also
// loads nothing until FreeBackdropSet runs.
void LoadSpecialBackdrop(int stage) {
  if (stageAssets.BackdropLoaded) return;
  for (const SpecialBackdrop& s : SPECIAL_BACKDROPS) {
    if (s.stage != stage) continue;
    BackdropSheetFile sheets[BACKDROP_SHEET_COUNT];
    BackdropSheets(-1, stage, sheets);
    LoadSheet(backWallSheet, sheets[SHEET_BACK_WALLS]);
    LoadSheet(terrainSheet, sheets[SHEET_TERRAIN]);
    LoadSheet(farBackdropSheet, sheets[SHEET_FAR_BACKDROP]);
    LoadSheet(nearBackdropSheet, sheets[SHEET_NEAR_BACKDROP]);
    smokePicture = LoadPicture(SMOKE_OF_SET, s.set);
  }
  stageAssets.BackdropLoaded = 1;
}

// Frees the four sheets and the smoke picture and resets both marks; the spotlight handle stays
// until LoadBackdropSet replaces it.
void FreeBackdropSet() {
  if (!stageAssets.BackdropLoaded) return;
  FreeSheet(backWallSheet);
  FreeSheet(terrainSheet);
  FreeSheet(farBackdropSheet);
  FreeSheet(nearBackdropSheet);
  platform::FreeImage(smokePicture);
  smokePicture = 0;
  stageAssets.BackdropLoaded = 0;
  stageAssets.LoadedBackdropSet = -1;
}

// Stages of one area share pictures, e.g. going from stage 13 to stage 20 (both area 1) loads
// nothing; a change of area frees and reloads the common list too.
void LoadAreaEnemyAssets(int stage) {
  int area = StageArea(stage);
  if (stageAssets.LoadedEnemyArea >= 0 && stageAssets.LoadedEnemyArea == area) return;
  FreeAreaEnemyGraphics();
  LoadList(CommonEnemyAssets());
  LoadList(AreaEnemyAssets(area));
  stageAssets.LoadedEnemyArea = int16_t(area);
}

void FreeAreaEnemyGraphics() {
  // Frees by the recorded area, so the lists freed are the ones that were loaded.
  if (stageAssets.LoadedEnemyArea < 0) return;
  FreeList(CommonEnemyAssets());
  FreeList(AreaEnemyAssets(stageAssets.LoadedEnemyArea));
  stageAssets.LoadedEnemyArea = -1;
}

// Frees and reloads even when the same stage is already loaded.
void LoadStageEnemyAssets(int stage) {
  FreeStageEnemyGraphics();
  LoadList(StageEnemyAssets(stage));
  stageAssets.LoadedEnemyStage = int16_t(stage);
}

void FreeStageEnemyGraphics() {
  // Stage 0 means none, so only a positive recorded stage is freed.
  if (stageAssets.LoadedEnemyStage > 0) FreeList(StageEnemyAssets(stageAssets.LoadedEnemyStage));
  stageAssets.LoadedEnemyStage = 0;
}
