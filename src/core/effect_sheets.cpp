// The pictures of the effect types: the common effect sheets, loaded with every display
// build, and the area's and stage's own sheets that stage loading fills.

#include "core/effects.h"
#include "media/asset_catalog.h"
#include "stage/stage_sprites.h"

namespace {

enum SheetId {
  BAK0, BAK1, BAK2, BAK3, BAK5, BAK6, BAK7, HIBANA, BAKKAABE, BAKKAABE2, BAKKAABE3,
  BAK13, BAK14, BAK15, BAK18, BAK19, BAK20, VER, HOUKAI0, HOUKAI1, HOUKAI2, BITEFF, BITEFF2,
  HOMING_K, PARTI, HITEFF_B, HITEFF, BLADEEFF, BOSS_DEATH, YAKKYOU1, YAKKYOU2, YAKKYOU3,
  YAKKYOU4, SHEET_COUNT
};

// Each sheet's frames as the common graphics catalog loaded them, and how many there are.
struct SheetFrames {
  const int* handles;
  int count;
};

const CommonGraphics& g = commonGraphics;
const SheetFrames SHEETS[SHEET_COUNT] = {
    {g.bak[0], 12},          {g.bak[1], 12},          {g.bak[2], 12},          {g.bak[3], 12},
    {g.bakSmoke[0], 6},      {g.bakSmoke[1], 6},      {g.bakSmoke[2], 6},      {g.hibana, 12},
    {g.bakkaabe[0], 12},     {g.bakkaabe[1], 12},     {g.bakkaabe[2], 12},     {g.bakDebris[0], 6},
    {g.bakDebris[1], 6},     {g.bakDebris[2], 6},     {g.bakImpact[0], 6},     {g.bakImpact[1], 6},
    {g.bakImpact[2], 6},     {g.ver, 6},              {g.houkai[0], 4},        {g.houkai[1], 4},
    {g.houkai[2], 4},        {g.biteff, 6},           {g.biteff2, 6},          {g.homingSmoke, 8},
    {g.blastFlash, 9},       {g.hiteffShielded, 6},   {g.hiteff, 6},           {g.bladeEff, 6},
    {&g.bossDeath, 1},       {&g.yakkyou[0], 1},      {&g.yakkyou[1], 1},      {&g.yakkyou[2], 1},
    {&g.yakkyou[3], 1},
};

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

int EffectFrameHandle(int type, int frame) {
  if (type < 0 || type >= EFFECT_TYPE_COUNT || frame < 0) return 0;
  const TypePictures& pictures = PICTURES[type];
  if (pictures.areaSheet) return frame < EFFECT_ROW_FRAMES ? StageEffectSheets[type][frame] : 0;
  for (const Run& run : pictures.runs) {
    if (run.sheet < 0) break;
    if (frame < run.count) {
      int index = run.first + frame;
      return index < SHEETS[run.sheet].count ? SHEETS[run.sheet].handles[index] : 0;
    }
    frame -= run.count;
  }
  return 0;
}
