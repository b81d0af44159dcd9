// The pictures the menus load while they are open: the title set (backgrounds, logo, noise,
// row backgrounds, arrow buttons) and the slot-screen set (background, scroll buttons, the
// overwrite dialog). Each screen loads its set on entry and frees it on leaving; the cut of
// each picture is the one the asset catalog lists for the screens.
#pragma once

#include <cstdint>

constexpr int MAX_PICTURE_FRAMES = 4;

enum TitlePicture {
  PIC_MENU_ROW, PIC_MENU_ROW_SELECTED, PIC_CONFIG_BACK, PIC_LOGO, PIC_LOGO_GLITCH, PIC_NOISE,
  PIC_TITLE_BACK, PIC_TITLE_OVERLAY, PIC_ARROW_LEFT, PIC_ARROW_RIGHT, TITLE_PICTURE_COUNT,
};

enum SlotPicture { PIC_SLOT_BACK, PIC_SCROLL_UP, PIC_SCROLL_DOWN, PIC_DIALOG, SLOT_PICTURE_COUNT };

extern const char* const TITLE_PICTURES[TITLE_PICTURE_COUNT];
extern const char* const SLOT_PICTURES[SLOT_PICTURE_COUNT];

struct PictureSet {
  int count = 0;
  int handles[TITLE_PICTURE_COUNT][MAX_PICTURE_FRAMES] = {};
};

extern PictureSet titlePictures;
extern PictureSet slotPictures;

void LoadTitlePictures();
void LoadSlotPictures();
void FreePictures(PictureSet* set);
// A frame of a picture, 0 when it is missing (drawing 0 does nothing).
int Picture(const PictureSet& set, int id, int frame = 0);

// The mouse cursor sprite centred on the pointer, animated by a frame clock.
void DrawMenuPointer(int32_t clock);
