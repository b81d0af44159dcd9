/*
 * Answers the stage loader's per-stage questions from fixed tables: whether a difficulty reads the
 * easier map, which music row applies, and the full display record. StageBackdropSet builds one
 * local record in three passes. It starts from the defaults, then applies the row for the stage's
 * backdrop set, then the first per-stage row that names the stage, so a stage row overrides the
 * set's values. Stage lists are fixed arrays padded with 0, and StageIn never treats 0 as a stage.
 */
#include "stage/stage_tables.h"

#include <algorithm>
#include <iterator>

#include "base/angles.h"

namespace {

constexpr int MAX_STAGES_PER_ROW = 8;

// A row's stages, ended by 0.
using StageList = int[MAX_STAGES_PER_ROW];

// Stops at the first equal entry; if that entry is the 0 padding the answer is false, so stage 0
// belongs to no list.
bool StageIn(int stage, const StageList& stages) {
  for (int s : stages) {
    if (s == stage) return stage != 0;
  }
  return false;
}

// UsesEasyMap searches this list linearly, and only for difficulties 0 and 1.
constexpr int EASY_MAP_STAGES[] = {2,  3,  4,  5,  6,  8,  10, 14, 16, 18, 19, 20,
                                   23, 25, 26, 27, 30, 31, 32, 33, 34, 38, 40, 41};

struct MusicRow {
  StageList stages;
  StageMusicChoice music;
};

// Rows are tried in order and the first that lists the stage wins. A stage in none of them gets
// {-1, -1}, the same as the first row's silent stages.
const MusicRow MUSIC_ROWS[] = {
    {{1, 12, 13, 24, 28, 36, 43}, {-1, -1}},
    {{2, 6, 8}, {1, 0}},
    {{3, 4, 5, 10}, {2, 0}},
    {{14, 16}, {3, 0}},
    {{18, 20}, {4, 0}},
    {{26, 27}, {5, 0}},
    {{30, 34}, {6, 0}},
    {{31, 33}, {7, 0}},
    {{38}, {8, 0}},
    {{40, 41}, {9, 0}},
    {{19, 23, 25, 29, 37}, {10, 0}},
    {{7, 9, 15, 17, 21, 32, 39}, {11, -1}},
    {{11, 22, 35}, {12, -1}},
    {{42}, {13, -1}},
};

constexpr int CLASS0_ALT_START_WIDE = 150;
constexpr int CLASS3_ALT_START_WIDE = 568;

// In StageDisplay's field order: set 0, divisors 8, 6 and 4, no shifts, threshold 512, no drift,
// all three layers on, modes and flag 0, and the empty-band alternate starts.
constexpr StageDisplay DEFAULT_DISPLAY = {
    0, 8, 6, 4, 0, 0, 512, 0.0, 0, 1, 1, 1, 0, 0, 0, CLASS0_ALT_START, CLASS3_ALT_START,
};

struct SetRow {
  int set;
  double driftSpeed;
  int16_t driftAngle;
  int16_t frontTileThreshold;
  int16_t nearDivisor;  // 0 keeps the default
  int16_t smokeDivisor;
};

// Each set's drift and front-tile threshold. A zero divisor keeps the default, so set 1 keeps 6
// and 4 while set 13 gets 4 and 3. The -1 row serves the special backdrops.
constexpr SetRow SET_ROWS[] = {
    {1, 4.8, ANGLE_LEFT, 384, 0, 0},
    {13, 2.0, ANGLE_UP, 384, 4, 3},
    {25, 2.6, ANGLE_LEFT, 384, 4, 3},
    {37, 1.6, ANGLE_LEFT, 384, 0, 0},
    {-1, 24.0, ANGLE_LEFT, 512, 0, 0},
};

constexpr StageList SPECIAL_BACKDROP_STAGES = {19, 25, 29, 37, 42};

// Special stages are checked first, so 25 and 37 give -1 even though they sit on set boundaries.
// Otherwise stage 30 falls in set 25 and stage 12 in set 1.
int BackdropSetOf(int stage) {
  if (StageIn(stage, SPECIAL_BACKDROP_STAGES)) return -1;
  if (stage >= 37) return 37;
  if (stage >= 25) return 25;
  if (stage >= 13) return 13;
  return 1;
}

// The per-stage settings; the first row naming the stage applies.
struct StageRow {
  StageList stages;
  void (*apply)(StageDisplay& d, int stage);
};

// Only one row applies per stage, so a row's lambda must set every field that stage changes. If a
// stage were listed twice, the later row would never run.
const StageRow STAGE_ROWS[] = {
    {{3}, [](StageDisplay& d, int) {
       d.MapbDivisor = 2;
       d.Mapb2LayerOn = 0;
       d.SmokeLayerOn = 0;
     }},
    {{5}, [](StageDisplay& d, int) {
       d.MapbDivisor = 3;
       d.Mapb2Divisor = 2;
       d.Class3AltStart = CLASS3_ALT_START_WIDE;
       d.SmokeLayerOn = 0;
     }},
    {{4, 9}, [](StageDisplay& d, int) {
       d.MapbDivisor = 3;
       d.Mapb2Divisor = 2;
       d.SmokeDivisor = 2;
       d.MapbShiftX = 40;
       d.Mapb2ShiftX = 30;
       d.DriftSpeed = 0.0;
       d.DriftAngle = ANGLE_UP;
     }},
    {{8}, [](StageDisplay& d, int) {
       d.StageEffectMode = 1;
       d.Class0AltStart = CLASS0_ALT_START_WIDE;
       d.Class3AltStart = CLASS3_ALT_START_WIDE;
     }},
    {{10}, [](StageDisplay& d, int) {
       d.DriftSpeed = 1.6;
       d.DriftAngle = ANGLE_UP;
     }},
    {{14}, [](StageDisplay& d, int) { d.StageEffectMode = 14; }},
    {{18, 20, 21, 22, 23}, [](StageDisplay& d, int stage) {
       d.StageEffectMode = 1;
       d.Mapb2Divisor = 2;
       d.MapbLayerOn = 0;
       d.SmokeLayerOn = 0;
       // Stage 23 shares this row and only adds the wider class-3 start.
       if (stage == 23) d.Class3AltStart = CLASS3_ALT_START_WIDE;
     }},
    {{26, 27}, [](StageDisplay& d, int) {
       d.Mapb2Divisor = 2;
       d.MapbLayerOn = 0;
       d.SmokeLayerOn = 0;
       d.Class3AltStart = CLASS3_ALT_START_WIDE;
     }},
    {{28}, [](StageDisplay& d, int) { d.BackdropMode = 1; }},
    {{31, 32, 33}, [](StageDisplay& d, int) {
       d.MapbDivisor = 2;
       d.SmokeDivisor = 2;
       d.Mapb2LayerOn = 0;
       d.DriftAngle = ANGLE_UP;
       d.DriftSpeed = 0.8;
     }},
    {{34}, [](StageDisplay& d, int) { d.Class3AltStart = CLASS3_ALT_START_WIDE; }},
    {{38, 39}, [](StageDisplay& d, int) { d.Class0AltStart = CLASS0_ALT_START_WIDE; }},
    {{40}, [](StageDisplay& d, int) {
       d.MapbDivisor = 2;
       d.Mapb2Divisor = 2;
       d.MapbLayerOn = 0;
       d.SmokeLayerOn = 0;
     }},
    {{41}, [](StageDisplay& d, int) {
       d.MapbDivisor = 2;
       d.Mapb2LayerOn = 0;
       d.SmokeLayerOn = 0;
     }},
    {{42}, [](StageDisplay& d, int) {
       d.MapbDivisor = 4;
       d.Mapb2Divisor = 2;
       d.SmokeDivisor = 3;
       d.DriftSpeed = 0.0;
       d.DriftAngle = ANGLE_DOWN;
       d.FrontTileThreshold = 384;
       d.BackdropMode = -1;  // its far backdrop is a two-frame sky picture
       d.SmokeLayerOn = 0;
     }},
    {{43}, [](StageDisplay& d, int) { d.BackdropMode = 2; }},
};

}  // namespace

bool UsesEasyMap(int stage, int difficulty) {
  // Difficulties above 1 never use the easy map, even for listed stages.
  if (difficulty > 1) return false;
  return std::find(std::begin(EASY_MAP_STAGES), std::end(EASY_MAP_STAGES), stage) !=
         std::end(EASY_MAP_STAGES);
}

StageMusicChoice StageMusic(int stage) {
  for (const MusicRow& row : MUSIC_ROWS) {
    if (StageIn(stage, row.stages)) return row.music;
  }
  return {-1, -1};
}

StageDisplay StageBackdropSet(int stage) {
  StageDisplay display = DEFAULT_DISPLAY;
  display.BackdropSet = int16_t(BackdropSetOf(stage));
  for (const SetRow& row : SET_ROWS) {
    // The set values are distinct, so at most one row matches.
    if (row.set != display.BackdropSet) continue;
    display.DriftSpeed = row.driftSpeed;
    display.DriftAngle = row.driftAngle;
    display.FrontTileThreshold = row.frontTileThreshold;
    if (row.nearDivisor) display.Mapb2Divisor = row.nearDivisor;
    if (row.smokeDivisor) display.SmokeDivisor = row.smokeDivisor;
  }
  for (const StageRow& row : STAGE_ROWS) {
    if (StageIn(stage, row.stages)) {
      row.apply(display, stage);
      // Without the break, a later row naming the same stage would also apply.
      break;
    }
  }
  return display;
}
