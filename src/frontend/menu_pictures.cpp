#include "frontend/menu_pictures.h"

#include "platform/platform.h"

const PictureSpec TITLE_PICTURES[TITLE_PICTURE_COUNT] = {
    {"data/menu_bg.png", 1, 1, 1, 0, 0},
    {"data/menu_bg_.png", 1, 1, 1, 0, 0},
    {"data/demo/demoback1.bmp", 1, 1, 1, 0, 0},
    {"data/titlelogo.png", 1, 1, 1, 0, 0},
    {"data/titlelogo_b.png", 1, 1, 1, 0, 0},
    {"data/noise.bmp", 4, 2, 2, 160, 80},
    {"data/titleback.bmp", 1, 1, 1, 0, 0},
    {"data/ast.bmp", 1, 1, 1, 0, 0},
    {"data/select.png", 2, 2, 1, 32, 32},
    {"data/selectR.png", 2, 2, 1, 32, 32},
};

const PictureSpec SLOT_PICTURES[SLOT_PICTURE_COUNT] = {
    {"data/demo/demoback1.bmp", 1, 1, 1, 0, 0},
    {"data/selectU.bmp", 2, 2, 1, 32, 32},
    {"data/selectD.bmp", 2, 2, 1, 32, 32},
    {"data/save_select.bmp", 1, 1, 1, 0, 0},
    {"data/dialog_sav.png", 1, 1, 1, 0, 0},
};

PictureSet titlePictures;
PictureSet slotPictures;

namespace {

void LoadPictures(PictureSet* set, const PictureSpec* specs, int count) {
  FreePictures(set);
  set->specs = specs;
  set->count = count;
  for (int id = 0; id < count; ++id) {
    const PictureSpec& spec = specs[id];
    if (spec.frames == 1) {
      set->handles[id][0] = platform::LoadImage(spec.path);
    } else {
      platform::LoadImageFrames(spec.path, spec.frames, spec.cols, spec.rows, spec.w, spec.h,
                                set->handles[id]);
    }
  }
}

}  // namespace

void LoadTitlePictures() { LoadPictures(&titlePictures, TITLE_PICTURES, TITLE_PICTURE_COUNT); }

void LoadSlotPictures() { LoadPictures(&slotPictures, SLOT_PICTURES, SLOT_PICTURE_COUNT); }

void FreePictures(PictureSet* set) {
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
