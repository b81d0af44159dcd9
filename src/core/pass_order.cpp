// The order of a frame's passes. The backdrop mode moves the backdrops against the actors,
// the stage effect mode moves the class-0 enemies against the backdrops, and the stage
// effect flag (set by stage machinery) sends class-1 enemies and the back effects behind
// the map. Whatever the modes, every pool, band and layer runs exactly once a frame.
#include "core/world_update.h"

namespace {

struct PassList {
  WorldPass* out;
  int count = 0;
  void Add(WorldPass pass) {
    if (count < PASS_COUNT) out[count++] = pass;
  }
};

}  // namespace

int BuildPassOrder(int backdropMode, int stageEffectMode, bool stageEffectFlag,
                   WorldPass out[PASS_COUNT]) {
  PassList list{out};
  const bool mapFirst = backdropMode < 1;  // the backdrops and the map go behind the actors
  const bool class0Behind = stageEffectMode == 14;

  list.Add(PASS_FAR_BACKDROP);
  if (stageEffectMode == 0) list.Add(PASS_CLASS0_NORMAL);
  if (backdropMode < 0) list.Add(PASS_SMOKE);
  if (mapFirst) list.Add(PASS_NEAR_BACKDROP);
  if (stageEffectMode == 0) list.Add(PASS_CLASS0_FLAGGED);
  if (stageEffectMode == 1) {
    list.Add(PASS_CLASS0_NORMAL);
    list.Add(PASS_CLASS0_FLAGGED);
  }
  if (stageEffectFlag) {
    if (backdropMode == 0) list.Add(PASS_SMOKE);
    list.Add(PASS_CLASS1);
    list.Add(PASS_EFFECTS_BACK);
  }
  if (mapFirst) {
    if (backdropMode == 0 && !stageEffectFlag) list.Add(PASS_SMOKE);
    if (class0Behind) {
      list.Add(PASS_CLASS0_NORMAL);
      list.Add(PASS_CLASS0_FLAGGED);
    }
    list.Add(PASS_BACK_WALLS_AND_TERRAIN_BEHIND);
    list.Add(PASS_ITEMS);
  }
  list.Add(PASS_EFFECT_DRIFT);
  if (!stageEffectFlag) {
    list.Add(PASS_EFFECTS_BACK);
    list.Add(PASS_CLASS1);
  }
  list.Add(PASS_MISSILES_LOW);
  list.Add(PASS_PLAYER);
  list.Add(PASS_CLASS2);
  list.Add(PASS_MISSILES_HIGH);
  list.Add(PASS_BULLETS_LOW);
  list.Add(PASS_BULLETS_HIGH);
  list.Add(PASS_BULLET_CLEAR_TIMER);
  list.Add(PASS_SHOTS_LOW);
  list.Add(PASS_STAGE_CLOCK);
  // Class-3 enemies (both bands) and the middle effects: before the late backdrops, or after
  // them when the backdrops are drawn over the actors.
  if (backdropMode < 2) {
    list.Add(PASS_CLASS3_NORMAL);
    list.Add(PASS_CLASS3_FLAGGED);
    list.Add(PASS_EFFECTS_MIDDLE);
  }
  if (!mapFirst) {
    list.Add(PASS_NEAR_BACKDROP);
    list.Add(PASS_SMOKE);
    if (class0Behind) {
      list.Add(PASS_CLASS0_NORMAL);
      list.Add(PASS_CLASS0_FLAGGED);
    }
    list.Add(PASS_BACK_WALLS_AND_TERRAIN_BEHIND);
    list.Add(PASS_ITEMS);
  }
  if (backdropMode == 2) {
    list.Add(PASS_CLASS3_NORMAL);
    list.Add(PASS_CLASS3_FLAGGED);
    list.Add(PASS_EFFECTS_MIDDLE);
  }
  list.Add(PASS_TERRAIN_IN_FRONT);
  list.Add(PASS_EFFECTS_FRONT);
  list.Add(PASS_ITEMS_FRONT);
  list.Add(PASS_HAZARD_OVERLAY);
  list.Add(PASS_SHOTS_HIGH);
  list.Add(PASS_WEAPON_LABEL);
  list.Add(PASS_WARNING_MARKERS);
  return list.count;
}
