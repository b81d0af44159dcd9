/*
 * Names the files behind every effect id and loads them through soundDevice. Ids 0..48 come from a
 * fixed list in id order and are loaded by LoadCommonSounds. Ids 49..55 come from table rows
 * shared by one or more stages, found by StageSoundsFor. LoadStageSounds frees the previous
 * stage's ids, loads the new files under data/se/ and stores each percent. Both loaders end with
 * ApplySeVolumes, so device volumes include the effects setting.
 */
#include "media/sound_catalog.h"

#include <string>

#include "media/sound.h"
#include "platform/platform.h"

// Position is the effect id, so inserting a file shifts every later id; ids 0..2 are the menu
// cursor, ok and cancel sounds.
const char* const COMMON_SOUND_FILES[COMMON_SOUND_COUNT] = {
    "data/se/menu/cursor.wav",       "data/se/menu/ok.wav",         "data/se/menu/cancel.wav",
    "data/se/jiki/jump.wav",         "data/se/jiki/vernia.wav",     "data/se/jiki/landing.wav",
    "data/se/jiki/change.wav",       "data/se/jiki/hokyu.wav",      "data/se/jiki/damage.wav",
    "data/se/jiki/death.wav",        "data/se/jiki/handgun.wav",    "data/se/jiki/rifle.wav",
    "data/se/jiki/shotgun.wav",      "data/se/jiki/granade.wav",    "data/se/jiki/granade_baku.wav",
    "data/se/jiki/rocket.wav",       "data/se/jiki/missile.wav",    "data/se/jiki/laser.wav",
    "data/se/jiki/rail.wav",         "data/se/jiki/blade.wav",      "data/se/jiki/repair.wav",
    "data/se/hit.wav",               "data/se/bladehit.wav",        "data/se/enemy_death0.wav",
    "data/se/enemy_death1.wav",      "data/se/enemy_death2.wav",    "data/se/boss_death.wav",
    "data/se/enemy_shot0.wav",       "data/se/enemy_shot1.wav",     "data/se/enemy_shot2.wav",
    "data/se/missile.wav",           "data/se/gre_launch.wav",      "data/se/gre_baku.wav",
    "data/se/enemy_charge.wav",      "data/se/enemy_beam0.wav",     "data/se/enemy_beam1.wav",
    "data/se/enemy_beam2.wav",       "data/se/enemy_walk0.wav",     "data/se/enemy_walk1.wav",
    "data/se/enemy_walk2.wav",       "data/se/enemy_walk3.wav",     "data/se/quake0.wav",
    "data/se/quake1.wav",            "data/se/robo_down.wav",       "data/se/kabehoukai0.wav",
    "data/se/kabehoukai1.wav",       "data/se/kabehoukai2.wav",     "data/se/gate_open.wav",
    "data/se/gate_close.wav",
};

namespace {

// A row of the stage table: the stages that share it (0-terminated) and their effects.
struct StageSoundRow {
  // Unused entries are 0 and end the list, so a stage numbered 0 can never match.
  int8_t stages[8];
  StageSound sounds[STAGE_SOUND_COUNT];
};

// An empty id still carries 100, and LoadStageSounds stores that percent for unused ids.
constexpr StageSound NONE = {nullptr, 100};

constexpr StageSound S(const char* file, int16_t percent = 100) { return {file, percent}; }

// Paths are relative to data/se/. Some rows name common files: stage 6 loads quake0.wav again at
// 50, under its own id. A stage in no row, such as 3, gets seven empty ids.
const StageSoundRow STAGE_ROWS[] = {
    {{1}, {S("stage1/bokan.wav"), S("stage1/elevator.wav"), S("stage1/tructer.wav"), NONE, NONE, NONE, NONE}},
    {{12, 13, 24, 36}, {S("stage1/bokan.wav"), S("stage1/elevator.wav"), NONE, NONE, NONE, NONE, NONE}},
    {{2}, {S("stage1/tructer.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{4, 9, 10, 40},
     {S("stage4/gear_start.wav"), S("stage4/gear.wav"), S("stage4/gear_stop.wav"), NONE, NONE, NONE, NONE}},
    {{5}, {S("stage5/don.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{6},
     {S("quake0.wav", 50), S("enemy_beam0.wav", 50), S("enemy_death2.wav", 50), S("tekijet.wav", 50), NONE,
      NONE, NONE}},
    {{8},
     {S("stage8/kuzure.wav"), S("stage8/kabehoukai0.wav"), S("stage5/don.wav", 80), NONE, NONE, NONE, NONE}},
    {{34}, {S("stage8/kuzure.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{11},
     {S("stage11/dashstart.wav"), S("stage11/dash.wav"), S("stage11/dashstop.wav"), S("stage11/pile.wav"),
      NONE, NONE, NONE}},
    {{15}, {S("stage15/wire.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{18},
     {S("stage18/alarm.wav"), S("stage18/yuka.wav"), S("stage18/saw.wav"), S("stage1/tructer.wav"), NONE,
      NONE, NONE}},
    {{20}, {S("stage18/alarm.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{19}, {S("stage19/resha.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{22}, {S("stage22/shokushu1.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{23}, {S("stage23/fire.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{31, 33}, {S("stage23/fire.wav"), S("stage5/don.wav"), S("stage15/wire.wav"), NONE, NONE, NONE, NONE}},
    {{25}, {S("stage25/stg.wav"), S("stage25/hasshin.wav"), NONE, NONE, NONE, NONE, NONE}},
    {{29}, {S("stage25/stg.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{30}, {S("stage25/stg.wav"), S("stage5/don.wav"), NONE, NONE, NONE, NONE, NONE}},
    {{37},
     {S("stage25/stg.wav"), S("jiki/rifle.wav", 70), S("enemy_death2.wav", 50), S("stage32/blade.wav"),
      S("stage37/beam.wav", 50), S("enemy_death1.wav", 50), NONE}},
    {{42},
     {S("stage25/stg.wav"), S("stage25/hasshin.wav"), S("stage4/gear_start.wav"), S("stage4/gear.wav"),
      S("stage4/gear_stop.wav"), S("tekijet.wav"), S("stage32/transform.wav")}},
    {{26}, {S("stage26/movearm.wav"), S("stage26/arm.wav"), S("stage26/stoparm.wav"), NONE, NONE, NONE, NONE}},
    {{27}, {S("stage27/jet.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{32}, {S("stage32/transform.wav"), S("stage32/blade.wav"), NONE, NONE, NONE, NONE, NONE}},
    {{38}, {S("tekijet.wav"), NONE, NONE, NONE, NONE, NONE, NONE}},
    {{43}, {S("stage43/houkai.wav"), S("stage43/jet.wav"), NONE, NONE, NONE, NONE, NONE}},
};

}  // namespace

void StageSoundsFor(int stage, StageSound out[STAGE_SOUND_COUNT]) {
  // Cleared first, so an unmatched stage returns all empty instead of whatever the caller's array
  // held.
  for (int k = 0; k < STAGE_SOUND_COUNT; ++k) out[k] = NONE;
  for (const StageSoundRow& row : STAGE_ROWS)
    for (int8_t s : row.stages) {
      if (s == 0) break;
      if (s != stage) continue;
      for (int k = 0; k < STAGE_SOUND_COUNT; ++k) out[k] = row.sounds[k];
      // The first row naming the stage wins, and later rows are not searched.
      return;
    }
}

void LoadCommonSounds() {
  for (int id = 0; id < COMMON_SOUND_COUNT; ++id) {
    seHandles[id] = soundDevice.loadSound ? soundDevice.loadSound(COMMON_SOUND_FILES[id], SOUND_BUFFERS) : 0;
    soundState.sePercent[id] = 100;
  }
  // Runs from id 0 to the last id, so ids 49..55 are rescaled too.
  ApplySeVolumes(0, false);
}

void FreeStageSounds() {
  for (int id = FIRST_STAGE_SOUND; id < SOUND_EFFECT_COUNT; ++id) FreeSoundEffect(id);
}

void LoadStageSounds(int stage) {
  // Freed first, so ids the new stage leaves empty keep handle 0 instead of the previous stage's
  // sounds.
  FreeStageSounds();
  StageSound sounds[STAGE_SOUND_COUNT];
  StageSoundsFor(stage, sounds);
  for (int k = 0; k < STAGE_SOUND_COUNT; ++k) {
    int id = FIRST_STAGE_SOUND + k;
    soundState.sePercent[id] = sounds[k].percent;
    if (sounds[k].file == nullptr || soundDevice.loadSound == nullptr) continue;
    // For example, "stage1/bokan.wav" opens data/se/stage1/bokan.wav.
    std::string path = std::string("data/se/") + sounds[k].file;
    seHandles[id] = soundDevice.loadSound(path.c_str(), SOUND_BUFFERS);
  }
  // Only the stage ids are scaled here: stage 8's don.wav at 80, with an effects volume of 50,
  // becomes 40, or 102 on the device.
  ApplySeVolumes(FIRST_STAGE_SOUND, false);
}
