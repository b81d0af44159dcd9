// The pictures of the effect types: the common effect sheets, loaded with every display
// build, and the area's and stage's own sheets that stage loading fills.

#include "core/effects.h"
#include "platform/platform.h"
#include "stage/stage_sprites.h"

namespace {

struct SheetFile {
  const char* path;
  int count, columns, rows, width, height;  // count 1 with size 0: the whole picture
};

enum SheetId {
  BAK0, BAK1, BAK2, BAK3, BAK5, BAK6, BAK7, HIBANA, BAKKAABE, BAKKAABE2, BAKKAABE3,
  BAK13, BAK14, BAK15, BAK18, BAK19, BAK20, VER, HOUKAI0, HOUKAI1, HOUKAI2, BITEFF, BITEFF2,
  HOMING_K, PARTI, HITEFF_B, HITEFF, BLADEEFF, BOSS_DEATH, YAKKYOU1, YAKKYOU2, YAKKYOU3,
  YAKKYOU4, SHEET_COUNT
};

constexpr SheetFile SHEETS[SHEET_COUNT] = {
    {"data/effect/bak0.png", 12, 3, 4, 200, 200},
    {"data/effect/bak1.png", 12, 3, 4, 128, 128},
    {"data/effect/bak2.png", 12, 3, 4, 80, 80},
    {"data/effect/bak3.png", 12, 3, 4, 48, 48},
    {"data/effect/bak5.bmp", 6, 1, 6, 39, 39},
    {"data/effect/bak6.bmp", 6, 1, 6, 24, 24},
    {"data/effect/bak7.bmp", 6, 1, 6, 24, 24},
    {"data/effect/hibana.png", 12, 2, 6, 51, 26},
    {"data/effect/bakkaabe.png", 12, 3, 4, 256, 256},
    {"data/effect/bakkaabe2.png", 12, 3, 4, 128, 128},
    {"data/effect/bakkaabe3.png", 12, 3, 4, 64, 64},
    {"data/effect/bak13.bmp", 6, 3, 2, 96, 96},
    {"data/effect/bak14.bmp", 6, 3, 2, 64, 64},
    {"data/effect/bak15.bmp", 6, 3, 2, 48, 48},
    {"data/effect/bak18.png", 6, 3, 2, 32, 32},
    {"data/effect/bak19.png", 6, 3, 2, 64, 64},
    {"data/effect/bak20.png", 6, 3, 2, 48, 48},
    {"data/effect/ver.png", 6, 3, 2, 80, 80},
    {"data/effect/houkai0.bmp", 4, 4, 1, 64, 64},
    {"data/effect/houkai1.bmp", 4, 4, 1, 48, 48},
    {"data/effect/houkai2.bmp", 4, 4, 1, 24, 24},
    {"data/effect/biteff.bmp", 6, 3, 2, 64, 32},
    {"data/effect/biteff2.bmp", 6, 3, 2, 64, 32},
    {"data/effect/homing_k.png", 8, 4, 2, 32, 32},
    {"data/effect/parti.png", 9, 3, 3, 200, 200},
    {"data/effect/hiteff_b.bmp", 6, 3, 2, 64, 64},
    {"data/effect/hiteff.bmp", 6, 3, 2, 64, 64},
    {"data/effect/bladeeff.png", 6, 3, 2, 128, 64},
    {"data/effect/boss_death.png", 1, 1, 1, 0, 0},
    {"data/effect/yakkyou1.bmp", 1, 1, 1, 0, 0},
    {"data/effect/yakkyou2.bmp", 1, 1, 1, 0, 0},
    {"data/effect/yakkyou3.bmp", 1, 1, 1, 0, 0},
    {"data/effect/yakkyou4.bmp", 1, 1, 1, 0, 0},
};

constexpr int MAX_SHEET_FRAMES = 12;
int sheetHandles[SHEET_COUNT][MAX_SHEET_FRAMES] = {};

// A type's animation is one or two runs of sheet frames laid end to end.
struct Run {
  int sheet;  // -1: none
  int first, count;
};

struct TypePictures {
  Run runs[4];
  bool areaSheet;  // the pictures come from the area's or stage's own sheets
};

constexpr Run NONE = {-1, 0, 0};

constexpr TypePictures PICTURES[EFFECT_TYPE_COUNT] = {
    {{{BAK0, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAK1, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAK2, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAK3, 0, 12}, NONE, NONE, NONE}, false},
    {{{BOSS_DEATH, 0, 1}, NONE, NONE, NONE}, false},
    {{{BAK5, 0, 6}, NONE, NONE, NONE}, false},
    {{{BAK6, 0, 6}, NONE, NONE, NONE}, false},
    {{{BAK7, 0, 6}, NONE, NONE, NONE}, false},
    // Casings: the frame picks the calibre.
    {{{YAKKYOU1, 0, 1}, {YAKKYOU2, 0, 1}, {YAKKYOU3, 0, 1}, {YAKKYOU4, 0, 1}}, false},
    {{{HIBANA, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAKKAABE, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAKKAABE2, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAKKAABE3, 0, 12}, NONE, NONE, NONE}, false},
    {{{BAK13, 0, 6}, NONE, NONE, NONE}, false},
    {{{BAK14, 0, 6}, NONE, NONE, NONE}, false},
    {{{BAK15, 0, 6}, NONE, NONE, NONE}, false},
    {{NONE, NONE, NONE, NONE}, true},
    {{NONE, NONE, NONE, NONE}, true},
    {{{BAK18, 0, 6}, NONE, NONE, NONE}, false},
    {{{BAK19, 0, 6}, NONE, NONE, NONE}, false},
    {{{BAK20, 0, 6}, NONE, NONE, NONE}, false},
    {{{VER, 0, 6}, NONE, NONE, NONE}, false},  // unseen at frame 11 while it flies
    {{{HOUKAI0, 0, 4}, NONE, NONE, NONE}, false},
    {{{HOUKAI1, 0, 4}, NONE, NONE, NONE}, false},
    {{{HOUKAI2, 0, 4}, NONE, NONE, NONE}, false},
    // Still bursts on frames 0..5, moving ones on 6..11.
    {{{BITEFF, 0, 6}, {BITEFF2, 0, 6}, NONE, NONE}, false},
    {{{HOMING_K, 0, 8}, NONE, NONE, NONE}, false},
    {{{PARTI, 0, 9}, NONE, NONE, NONE}, false},
    {{{HITEFF_B, 0, 6}, NONE, NONE, NONE}, false},
    // Shot hits on frames 0..5, blade hits on 6..10.
    {{{HITEFF, 0, 6}, {BLADEEFF, 0, 5}, NONE, NONE}, false},
    {{NONE, NONE, NONE, NONE}, true},
    {{NONE, NONE, NONE, NONE}, true},
    {{NONE, NONE, NONE, NONE}, true},
};

}  // namespace

void LoadEffectSheets() {
  for (int i = 0; i < SHEET_COUNT; ++i) {
    const SheetFile& f = SHEETS[i];
    if (f.width == 0) {
      sheetHandles[i][0] = platform::LoadImage(f.path);
    } else {
      platform::LoadImageFrames(f.path, f.count, f.columns, f.rows, f.width, f.height, sheetHandles[i]);
    }
  }
}

void FreeEffectSheets() {
  for (auto& sheet : sheetHandles) {
    for (int& handle : sheet) {
      platform::FreeImage(handle);
      handle = 0;
    }
  }
}

int EffectFrameHandle(int type, int frame) {
  if (type < 0 || type >= EFFECT_TYPE_COUNT || frame < 0) return 0;
  const TypePictures& pictures = PICTURES[type];
  if (pictures.areaSheet) return frame < EFFECT_ROW_FRAMES ? StageEffectSheets[type][frame] : 0;
  for (const Run& run : pictures.runs) {
    if (run.sheet < 0) break;
    if (frame < run.count) return sheetHandles[run.sheet][run.first + frame];
    frame -= run.count;
  }
  return 0;
}
