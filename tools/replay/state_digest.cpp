#include "state_digest.h"

#include "platform/platform.h"
#include "player/play_modes.h"
#include "shell/frame.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace replay {
namespace {

void DigestWeapons(DigestBuilder& d, const char* name, const WeaponBlock& w) {
  Hasher h;
  h.Value(w.current);
  for (int16_t a : w.ammo) h.Value(a);
  for (int16_t l : w.level) h.Value(l);
  d.Hash(name, h);
}

void DigestShell(DigestBuilder& d) {
  d.prefix = "game.";
  d.Field("running", game.running);
  d.Field("Stage", game.Stage);
  d.Field("previousStage", game.previousStage);
  d.Field("Difficulty", game.Difficulty);
  d.Field("leaveStage", game.leaveStage);
  d.Field("exitReason", game.exitReason);
  d.Field("restartStage", game.restartStage);
  d.Field("stageFrames", game.stageFrames);
  d.Field("clearCounter", game.clearCounter);
  d.Field("stageCleared", game.stageCleared);
  d.Field("DeathCounter", game.DeathCounter);
  d.Field("paused", game.paused);
  d.Field("pauseCursor", game.pauseCursor);
  d.Field("resumeGuard", game.resumeGuard);
  d.Field("score", game.score);
  d.Field("areaDestructionScore", game.areaDestructionScore);
  d.Field("totalPlayFrames", game.totalPlayFrames);
  d.Field("areaPlayFrames", game.areaPlayFrames);
  d.Field("hp", game.hp);
  d.Field("stageTimer", game.stageTimer);
  DigestWeapons(d, "weapons", game.weapons);
  DigestWeapons(d, "stageSnapshot.weapons", game.stageSnapshot.weapons);
  DigestWeapons(d, "areaSnapshot.weapons", game.areaSnapshot.weapons);
  d.Field("KeepAssets", game.KeepAssets);
  d.Field("restoreStageSnapshot", game.restoreStageSnapshot);
  d.Field("restoreAreaSnapshot", game.restoreAreaSnapshot);
  d.Field("continueUsed", game.continueUsed);
  d.Field("random15", Random15State());
  d.Field("libraryRandom", platform::RandomState());
  d.prefix = "input.";
  d.Field("MouseX", MouseX);
  d.Field("MouseY", MouseY);
  d.Field("MouseMode", MouseMode);
  d.Field("PadMode", PadMode);
  d.Field("ControlMode", ControlMode);
  d.Field("FlightMode", FlightMode);
}

}  // namespace

std::vector<DigestEntry> DigestGameState() {
  std::vector<DigestEntry> entries;
  DigestBuilder d{&entries, ""};
  DigestShell(d);
  return entries;
}

}  // namespace replay
