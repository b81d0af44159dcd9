// Digest of the shell's state: the game-wide variables, the random generators, input and
// pointer, settings, the frame's pacing values and the sound and music requests.
#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "digest_parts.h"
#include "platform/platform.h"
#include "presentation/frame.h"
#include "presentation/sound.h"

namespace replay {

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

template <typename V>
void VisitFields(V& v, const Settings& s) {
  v("seVolume", s.seVolume);
  v("musicVolume", s.musicVolume);
  v("windowMode", s.windowMode);
  v("highResolution", s.highResolution);
  v("aspectMode", s.aspectMode);
  v("mouseSensitivity", s.mouseSensitivity);
  v("keyBinding", s.keyBinding);
  v("padBinding", s.padBinding);
}

// The clock readings and the frame rate count (lastFrameTime, framesThisSecond,
// lastFpsTime, fps) are left out: they come from the clock, which gameplay never reads.
// The canvas handle is fixed for a display build.
template <typename V>
void VisitFrameFields(V& v, const FrameState& f) {
  v("canvasActive", f.canvasActive);
  v("framePeriodMs", f.framePeriodMs);
  v("screenshotCounter", f.screenshotCounter);
  v("bindingCapture", f.bindingCapture);
}

void DigestShell(DigestBuilder& d) {
  EntryVisitor v{&d};
  d.prefix = "game.";
  VisitFields(v, game);
  v("random15", Random15State());
  v("libraryRandom", platform::RandomState());

  d.prefix = "input.";
  v("keyHold", keyHold);
  v("padHold", padHold);
  v("MouseX", MouseX);
  v("MouseY", MouseY);
  v("MouseMode", MouseMode);
  v("PadMode", PadMode);
  v("resumeMouseX", resumeMouseX);
  v("resumeMouseY", resumeMouseY);
  // Where the game last put the pointer: it warps it, and the next frames aim from there.
  const platform::InputFrame& input = platform::CurrentInput();
  v("pointerX", input.mouseX);
  v("pointerY", input.mouseY);

  d.prefix = "settings.";
  VisitFields(v, settings);
  v("balance", balance);
  v("balanceBlend", balanceBlend);
  v("balanceBlendPercent", balanceBlendPercent);

  d.prefix = "frame.";
  VisitFrameFields(v, frame);

  d.prefix = "sound.";
  v("sePercent", sePercent);
  v("seRequested", seRequested);
  v("seGuard", seGuard);
  v("musicPlayType", musicPlayType);
  v("musicSlotLevel", musicSlotLevel);
  v("currentTrack", currentTrack);
  v("musicSlotNow", musicSlotNow);
  v("MusicRestart", MusicRestart);
}

}  // namespace replay
