// The game-wide variables shared by the shell, the menus, the world and the save files.
// Field widths matter: the save slots store them.
#pragma once

#include <cstdint>

enum StageExit : int32_t {
  STAGE_EXIT_NONE = 0,        // next stage, or back to the title when Stage is 0
  STAGE_EXIT_GAME_OVER = 1,   // the death counter ran out
  STAGE_EXIT_ALL_CLEAR = 2,   // stage 43 was cleared
  STAGE_EXIT_RESTART_AT = 3,  // start again at a stage chosen by a menu, or after a load
  STAGE_EXIT_RETRY = 4,       // the same stage again from its snapshot
};

constexpr int LAST_STAGE = 43;
constexpr int32_t SCORE_CAP = 99999999;
constexpr int16_t STAGE_TIME_FRAMES = 18000;  // 5:00 on the stage clock
constexpr int32_t STAGE_FRAMES_WRAP = 268435455;
constexpr int WEAPON_COUNT = 8;

// Current weapon, ammunition of the 8 firearms (-1 = not held), their levels 0..2.
struct WeaponBlock {
  int16_t current = 0;
  int16_t ammo[WEAPON_COUNT] = {};
  int16_t level[WEAPON_COUNT] = {};
};

// Taken at each stage start; a retry restores it.
struct StageSnapshot {
  int32_t score = 0;
  int32_t totalPlayFrames = 0;
  int32_t hp = 0;
  WeaponBlock weapons;
  int32_t areaDestructionScore = 0;
  int32_t areaPlayFrames = 0;
};

// Taken when an area's first stage starts; an area restart restores it.
struct AreaSnapshot {
  int32_t score = 0;
  int32_t totalPlayFrames = 0;
  int32_t hp = 0;
  WeaponBlock weapons;
};

struct GameState {
  bool running = true;
  int16_t displayRestart = 0;  // 1 = rebuild asked, 2 = rebuilt, title opens on DISPLAY
  int16_t Stage = 0;           // 1..43, 0 = no stage
  int16_t previousStage = 0;   // the stage just cleared normally (enables the autosave)
  int16_t Difficulty = 1;      // 0 EASY, 1 NORMAL, 2 HARD, 3 INSANE
  int32_t leaveStage = 0;
  int32_t exitReason = STAGE_EXIT_NONE;
  int16_t restartStage = -1;   // the stage a menu chose to start again at
  int32_t stageFrames = 0;
  int32_t clearCounter = 0;
  bool stageCleared = false;
  int32_t DeathCounter = 0;
  bool paused = false;
  int16_t pauseCursor = 0;
  bool resumeGuard = false;
  int32_t score = 0;
  int32_t areaDestructionScore = 0;  // destruction points of this area (AddScore feeds it)
  int32_t totalPlayFrames = 0;
  int32_t areaPlayFrames = 0;
  int32_t hp = 200;
  int16_t stageTimer = STAGE_TIME_FRAMES;
  int32_t timeUpPulse = 0;       // the panel's red pulse while the clock is out, 0..63
  int16_t weaponBanner = 0;      // frames left of the pick-up banner
  bool weaponBannerNew = false;  // the banner tells of a new weapon, else of an upgrade
  WeaponBlock weapons;
  StageSnapshot stageSnapshot;
  AreaSnapshot areaSnapshot;
  bool KeepAssets = false;
  bool restoreStageSnapshot = false;
  bool restoreAreaSnapshot = false;
  bool continueUsed = false;
  // High scores [difficulty][rank] and best clear times [difficulty] (frames).
  int32_t highScores[4][5] = {};
  int32_t bestTimes[4] = {};
  // Labels the HUD shows for each difficulty, padded to 6 characters; the fifth is empty.
  char difficultyLabels[5][8] = {};
};

extern GameState game;

// The live values a retry of the current stage starts again from.
inline StageSnapshot TakeStageSnapshot() {
  return StageSnapshot{game.score, game.totalPlayFrames, game.hp, game.weapons,
                       game.areaDestructionScore, game.areaPlayFrames};
}

// The gameplay pseudo-random generator: every run from the title draws the same sequence.
void SeedRandom15(uint32_t seed);
int Random15();
uint32_t Random15State();

// Stages 1, 13, 25 and 37 open an area.
bool IsAreaFirstStage(int16_t stage);
// The snapshot rules of a stage start: restore the area or stage snapshot when asked, then
// take fresh snapshots (the player's per-stage reset runs it at the top of the load).
void ApplyStageStartSnapshots();
// The end of a stage load: the restart flags have done their work.
void ClearRestartFlags();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const WeaponBlock& w) {
  v("current", w.current);
  v("ammo", w.ammo);
  v("level", w.level);
}

template <typename V>
void VisitFields(V& v, const StageSnapshot& s) {
  v("score", s.score);
  v("totalPlayFrames", s.totalPlayFrames);
  v("hp", s.hp);
  v("weapons", s.weapons);
  v("areaDestructionScore", s.areaDestructionScore);
  v("areaPlayFrames", s.areaPlayFrames);
}

template <typename V>
void VisitFields(V& v, const AreaSnapshot& s) {
  v("score", s.score);
  v("totalPlayFrames", s.totalPlayFrames);
  v("hp", s.hp);
  v("weapons", s.weapons);
}

template <typename V>
void VisitFields(V& v, const GameState& g) {
  v("running", g.running);
  v("displayRestart", g.displayRestart);
  v("Stage", g.Stage);
  v("previousStage", g.previousStage);
  v("Difficulty", g.Difficulty);
  v("leaveStage", g.leaveStage);
  v("exitReason", g.exitReason);
  v("restartStage", g.restartStage);
  v("stageFrames", g.stageFrames);
  v("clearCounter", g.clearCounter);
  v("stageCleared", g.stageCleared);
  v("DeathCounter", g.DeathCounter);
  v("paused", g.paused);
  v("pauseCursor", g.pauseCursor);
  v("resumeGuard", g.resumeGuard);
  v("score", g.score);
  v("areaDestructionScore", g.areaDestructionScore);
  v("totalPlayFrames", g.totalPlayFrames);
  v("areaPlayFrames", g.areaPlayFrames);
  v("hp", g.hp);
  v("stageTimer", g.stageTimer);
  v("timeUpPulse", g.timeUpPulse);
  v("weaponBanner", g.weaponBanner);
  v("weaponBannerNew", g.weaponBannerNew);
  v("weapons", g.weapons);
  v("stageSnapshot", g.stageSnapshot);
  v("areaSnapshot", g.areaSnapshot);
  v("KeepAssets", g.KeepAssets);
  v("restoreStageSnapshot", g.restoreStageSnapshot);
  v("restoreAreaSnapshot", g.restoreAreaSnapshot);
  v("continueUsed", g.continueUsed);
  v("highScores", g.highScores);
  v("bestTimes", g.bestTimes);
  v("difficultyLabels", g.difficultyLabels);
}
