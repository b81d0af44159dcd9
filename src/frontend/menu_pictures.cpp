/*
 * Loads the title and slot-screen picture sets into their handle tables and hands out handles by
 * picture id and frame. A path is split into frames only when the asset catalog lists a
 * multi-frame cut for it. Loading frees the set first, so loading again replaces it, and Picture
 * returns 0 for any id or frame outside what was loaded.
 */
#include "frontend/menu_pictures.h"

#include <cstring>

#include "base/input.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"

const char* const TITLE_PICTURES[TITLE_PICTURE_COUNT] = {
    "data/menu_bg.png",  "data/menu_bg_.png", "data/demo/demoback1.bmp", "data/titlelogo.png",
    "data/titlelogo_b.png", "data/noise.bmp", "data/titleback.bmp",      "data/ast.bmp",
    "data/select.png",   "data/selectR.png",
};

const char* const SLOT_PICTURES[SLOT_PICTURE_COUNT] = {
    "data/demo/demoback1.bmp", "data/selectU.bmp", "data/selectD.bmp", "data/dialog_sav.png",
};

PictureSet titlePictures;
PictureSet slotPictures;

namespace {

// Linear search of the catalog by exact path text; a path with no entry gives nullptr.
const PictureCut* CutOf(const char* path) {
  for (int i = 0; i < SCREEN_PICTURE_COUNT; ++i) {
    if (std::strcmp(SCREEN_PICTURES[i].path, path) == 0) return &SCREEN_PICTURES[i];
  }
  return nullptr;
}

void LoadPictures(PictureSet* set, const char* const* paths, int count) {
  FreePictures(set);
  set->count = count;
  for (int id = 0; id < count; ++id) {
    const PictureCut* cut = CutOf(paths[id]);
    // A cut of one frame, or of more frames than a handle row holds, loads the whole file as frame
    // 0 only and leaves the other frames of that id at 0.
    if (cut != nullptr && cut->count > 1 && cut->count <= MAX_PICTURE_FRAMES) {
      platform::LoadImageFrames(cut->path, cut->count, cut->cols, cut->rows, cut->width, cut->height,
                                set->handles[id]);
    } else {
      set->handles[id][0] = platform::LoadImage(paths[id]);
    }
  }
}

}  // namespace

void LoadTitlePictures() { LoadPictures(&titlePictures, TITLE_PICTURES, TITLE_PICTURE_COUNT); }

void LoadSlotPictures() { LoadPictures(&slotPictures, SLOT_PICTURES, SLOT_PICTURE_COUNT); }

void FreePictures(PictureSet* set) {
  // Walks every row of the table, not just the first count rows.
  for (auto& frames : set->handles) {
    for (int& handle : frames) {
      platform::FreeImage(handle);
      handle = 0;
    }
  }
  set->count = 0;
}

int Picture(const PictureSet& set, int id, int frame) {
  if (id < 0 || id >= set.count || frame < 0 || frame >= MAX_PICTURE_FRAMES) return 0;
  return set.handles[id][frame];
}

void DrawMenuPointer(int32_t clock) {
  // The cursor frame steps every 4 clock ticks through 4 frames: clock 13 gives 13 / 4 = 3, frame
  // 3; clock 16 gives 4 % 4, frame 0.
  platform::DrawImageRotated(inputState.MouseX, inputState.MouseY, 1.0, 0.0, commonGraphics.cursor[(clock / 4) % 4], true);
}
