// The pictures of the effect types: the common effect sheets, loaded with every display
// build, and the area's and stage's own sheets that stage loading fills.

#include "core/effects.h"
#include "media/asset_catalog.h"
#include "stage/stage_sprites.h"

namespace {

// Turns an effect type and an animation frame into a picture handle, with 0 meaning draw nothing.
// SHEETS holds each common sheet's handles and frame count in SheetId order, and PICTURES holds
// each type's runs of those sheets in type order. A type's frames walk through its runs one after
// another. Types flagged as area sheets read the stage's own table instead.
enum SheetId {
  SHEET_LARGE_EXPLOSION, SHEET_MEDIUM_EXPLOSION, SHEET_SMALL_EXPLOSION, SHEET_SPARK_BURST,
  SHEET_HEAVY_SMOKE, SHEET_SMOKE_PUFF, SHEET_SMOKE_PUFF_2, SHEET_FALLING_SPARK,
  SHEET_STRUCTURE_BLAST_LARGE, SHEET_STRUCTURE_BLAST_MEDIUM, SHEET_STRUCTURE_BLAST_SMALL,
  SHEET_BURNING_DEBRIS_LARGE, SHEET_BURNING_DEBRIS_MEDIUM, SHEET_BURNING_DEBRIS_SMALL,
  SHEET_SHOT_IMPACT, SHEET_IMPACT_LARGE, SHEET_IMPACT_MEDIUM, SHEET_THRUSTER_WASH,
  SHEET_FRAGMENTS_LARGE, SHEET_FRAGMENTS_MEDIUM, SHEET_FRAGMENTS_SMALL, SHEET_ENERGY_BURST,
  SHEET_MOVING_ENERGY_BURST, SHEET_HOMING_SMOKE, SHEET_BLAST_FLASH, SHEET_HIT_SHIELDED,
  SHEET_HIT_VULNERABLE, SHEET_BLADE_SPARK, SHEET_BOSS_DEATH, SHEET_CARTRIDGE_1, SHEET_CARTRIDGE_2,
  SHEET_CARTRIDGE_3, SHEET_CARTRIDGE_4, SHEET_COUNT
};

// Each sheet's frames as the common graphics catalog loaded them, and how many there are.
struct SheetFrames {
  // Points into the common graphics catalog; count bounds every index read through it.
  const int* handles;
  int count;
};

const CommonGraphics& g = commonGraphics;
const SheetFrames SHEETS[SHEET_COUNT] = {
    {g.explosions[0], 12},      {g.explosions[1], 12},      {g.explosions[2], 12},
    {g.explosions[3], 12},      {g.smokePuffs[0], 6},       {g.smokePuffs[1], 6},
    {g.smokePuffs[2], 6},       {g.fallingSpark, 12},       {g.structureBlasts[0], 12},
    {g.structureBlasts[1], 12}, {g.structureBlasts[2], 12}, {g.burningDebris[0], 6},
    {g.burningDebris[1], 6},    {g.burningDebris[2], 6},    {g.impacts[0], 6},
    {g.impacts[1], 6},          {g.impacts[2], 6},          {g.thrusterWash, 6},
    {g.fragments[0], 4},        {g.fragments[1], 4},        {g.fragments[2], 4},
    {g.energyBursts, 6},        {g.movingEnergyBursts, 6},  {g.homingSmoke, 8},
    {g.blastFlash, 9},          {g.hitShielded, 6},         {g.hitVulnerable, 6},
    {g.bladeEff, 6},            {&g.bossDeath, 1},          {&g.cartridges[0], 1},
    {&g.cartridges[1], 1},      {&g.cartridges[2], 1},      {&g.cartridges[3], 1},
};

// A type's animation is one or two runs of sheet frames laid end to end.
struct Run {
  // A negative sheet ends the type's list of runs.
  int sheet;  // -1: none
  // first is the offset into the sheet; count is how many animation frames this run covers.
  int first, count;
};

struct TypePictures {
  // Unused runs are NONE.
  Run runs[4];
  bool areaSheet;  // the pictures come from the area's or stage's own sheets
};

constexpr Run NONE = {-1, 0, 0};

// Rows must stay in effect type order. For type 29 at frame 8, the first run covers 6 frames, so
// the lookup moves to the blade sheet at index 2. For the cartridge at frame 2, the third run
// gives the third casing sheet.
constexpr TypePictures PICTURES[EFFECT_TYPE_COUNT] = {
    {{{SHEET_LARGE_EXPLOSION, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_MEDIUM_EXPLOSION, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_SMALL_EXPLOSION, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_SPARK_BURST, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_BOSS_DEATH, 0, 1}, NONE, NONE, NONE}, false},
    {{{SHEET_HEAVY_SMOKE, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_SMOKE_PUFF, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_SMOKE_PUFF_2, 0, 6}, NONE, NONE, NONE}, false},
    // Casings: the frame picks the calibre.
    {{{SHEET_CARTRIDGE_1, 0, 1}, {SHEET_CARTRIDGE_2, 0, 1}, {SHEET_CARTRIDGE_3, 0, 1},
      {SHEET_CARTRIDGE_4, 0, 1}},
     false},
    {{{SHEET_FALLING_SPARK, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_STRUCTURE_BLAST_LARGE, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_STRUCTURE_BLAST_MEDIUM, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_STRUCTURE_BLAST_SMALL, 0, 12}, NONE, NONE, NONE}, false},
    {{{SHEET_BURNING_DEBRIS_LARGE, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_BURNING_DEBRIS_MEDIUM, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_BURNING_DEBRIS_SMALL, 0, 6}, NONE, NONE, NONE}, false},
    {{NONE, NONE, NONE, NONE}, true},
    {{NONE, NONE, NONE, NONE}, true},
    {{{SHEET_SHOT_IMPACT, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_IMPACT_LARGE, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_IMPACT_MEDIUM, 0, 6}, NONE, NONE, NONE}, false},
    {{{SHEET_THRUSTER_WASH, 0, 6}, NONE, NONE, NONE}, false},  // unseen at frame 11 while it flies
    {{{SHEET_FRAGMENTS_LARGE, 0, 4}, NONE, NONE, NONE}, false},
    {{{SHEET_FRAGMENTS_MEDIUM, 0, 4}, NONE, NONE, NONE}, false},
    {{{SHEET_FRAGMENTS_SMALL, 0, 4}, NONE, NONE, NONE}, false},
    // Still bursts on frames 0..5, moving ones on 6..11.
    {{{SHEET_ENERGY_BURST, 0, 6}, {SHEET_MOVING_ENERGY_BURST, 0, 6}, NONE, NONE}, false},
    {{{SHEET_HOMING_SMOKE, 0, 8}, NONE, NONE, NONE}, false},
    {{{SHEET_BLAST_FLASH, 0, 9}, NONE, NONE, NONE}, false},
    {{{SHEET_HIT_SHIELDED, 0, 6}, NONE, NONE, NONE}, false},
    // Shot hits on frames 0..5, blade hits on 6..10.
    {{{SHEET_HIT_VULNERABLE, 0, 6}, {SHEET_BLADE_SPARK, 0, 5}, NONE, NONE}, false},
    {{NONE, NONE, NONE, NONE}, true},
    {{NONE, NONE, NONE, NONE}, true},
    {{NONE, NONE, NONE, NONE}, true},
};

}  // namespace

int EffectFrameHandle(int type, int frame) {
  if (type < 0 || type >= EFFECT_TYPE_COUNT || frame < 0) return 0;
  const TypePictures& pictures = PICTURES[type];
  // Area types take row type of the stage's sheets, bounded by EFFECT_ROW_FRAMES rather than by a
  // run.
  if (pictures.areaSheet) return frame < EFFECT_ROW_FRAMES ? StageEffectSheets[type][frame] : 0;
  for (const Run& run : pictures.runs) {
    if (run.sheet < 0) break;
    // The frame is measured from the start of this run once earlier runs' counts have been
    // subtracted.
    if (frame < run.count) {
      int index = run.first + frame;
      // A run that claims more frames than its sheet holds gives 0 for the excess.
      return index < SHEETS[run.sheet].count ? SHEETS[run.sheet].handles[index] : 0;
    }
    frame -= run.count;
  }
  // Frames past the last run give nothing. The jet wash starts at frame 11, and its single
  // six-frame run leaves 5, so it stays unseen until it lands.
  return 0;
}
