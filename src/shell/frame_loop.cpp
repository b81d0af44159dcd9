/*
 * Runs a stage's frames until leaveStage is set. Each pass reads input and toggles pause. It then
 * either plays one frame (world update, HUD, clear countdown, area result, next stage) or runs one
 * frame of the pause menu. The loop and what follows it share state only through game: leaveStage,
 * Stage, exitReason, restartStage and running are set here and acted on by HandleStageExit.
 * HandleStageExit must follow RunFrameLoop. It frees the mouse, clears pause, restores the frame
 * period, offers the game-over menu, and then applies the exit.
 */
#include "shell/frame_loop.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "core/camera.h"
#include "core/hazard_overlay.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "core/world_update.h"
#include "frontend/game_over_menu.h"
#include "frontend/menu_controls.h"
#include "frontend/slot_screens.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/results.h"
#include "shell/stage_flow.h"
#include "stage/stage_assets.h"


namespace {

constexpr int32_t CLEAR_SCREEN_END = 9999;
// These are the same row positions that pause_overlay.cpp draws the menu rows with.
constexpr int16_t PAUSE_FIRST_ROW_Y = 110;
constexpr int16_t PAUSE_ROW_STEP = 28;

bool PausePressed() {
  // Each check is true only on the first frame of a press, so holding the key does not flip pause
  // every frame.
  return BoundKeyCount(KEY_PAUSE) == 1 || ActionHold(PAD_PAUSE) == 1 || KeyCount(KEY_ESCAPE) == 1;
}

bool ConfirmPressed() { return ActionHold(PAD_SHOT) == 1 || KeyCount(KEY_RETURN) == 1; }

void RestorePointer() { platform::SetMousePosition(inputState.resumeMouseX, inputState.resumeMouseY); }

void HandlePauseToggle() {
  if (!PausePressed()) return;
  game.paused = !game.paused;
  // The mouse is confined while playing and freed while paused. Unpausing puts the pointer back
  // where it was on the last played frame.
  platform::ConfineMouse(!game.paused);
  if (!game.paused) RestorePointer();
  // No pause in the last frames of a cleared stage.
  if (game.clearCounter >= 160) {
    game.paused = false;
    game.resumeGuard = false;
  }
  // Each new pause opens with the cursor on the first item.
  if (game.paused) game.pauseCursor = 0;
}

// RESET held or a closed window leaves the stage for the title.
void CheckReset(bool frameOk) {
  if (BoundKeyCount(KEY_RESET) == 0 && frameOk) return;
  // A failed EndFrame, such as a closed window, also ends the whole game. RESET alone only returns
  // to the title.
  if (!frameOk) game.running = false;
  game.leaveStage = 1;
  game.Stage = 0;
}

void PlayOneFrame() {
  game.stageFrames = (game.stageFrames + 1) % STAGE_FRAMES_WRAP;
  platform::SetDrawArea(0, 0, 640, 400);
  // Once clearCounter passes 160, the shake and the world stop updating, while the HUD and the
  // countdown go on.
  if (game.clearCounter <= 160) {
    UpdateShake();
    WorldUpdate();
  }
  // Saved on every played frame, for RestorePointer to use when the game resumes.
  inputState.resumeMouseX = platform::CurrentInput().mouseX;
  inputState.resumeMouseY = platform::CurrentInput().mouseY;
  DrawShakeBars();
  DrawHud();
  bool frameOk = EndFrame(true);

  if (AdvanceClearCountdown(ClearCountdownHeld())) {
    StopAllSoundEffects();
    if (game.Stage == 42) StopMusic();
  }
  CheckReset(frameOk);
  if (game.clearCounter > CLEAR_SCREEN_END && !game.leaveStage) {
    // Stages 12, 24 and 36 close areas (12-1)/12 = 0, (24-1)/12 = 1 and (36-1)/12 = 2.
    if (game.Stage == 12 || game.Stage == 24 || game.Stage == 36) {
      game.running = AreaResult((game.Stage - 1) / 12);
    }
    // A result left with RESET or Escape has already sent the game to the title.
    if (game.running && !game.leaveStage && game.Stage > 0) AdvanceToNextStage();
  }
  if (stageAssets.StageMusicTrack >= 0 && soundState.MusicRestart >= 0) SwitchMusicSlot(soundState.MusicRestart);
}

void LeaveForRestart(int16_t stage, StageExit reason) {
  // A restartStage of -1 is passed for a plain restart and after a load. A real stage is passed
  // only for an area restart.
  game.paused = false;
  game.resumeGuard = false;
  game.leaveStage = 1;
  game.exitReason = reason;
  game.restartStage = stage;
}

// Acts on the confirmed pause item; true when the choice leaves the frame loop.
bool ActOnPauseItem(PauseItem item) {
  switch (item) {
    case PAUSE_RESUME:
      RestorePointer();
      platform::ConfineMouse(true);
      game.paused = false;
      // Only resuming from the menu sets resumeGuard. Unpausing with the pause key leaves it
      // unchanged.
      game.resumeGuard = true;
      return false;
    case PAUSE_RESTART:
      LeaveForRestart(-1, STAGE_EXIT_RETRY);
      return true;
    case PAUSE_AREA_RESTART:
      LeaveForRestart(AreaStartStage(game.Stage), STAGE_EXIT_RESTART_AT);
      return true;
    case PAUSE_SAVE: {
      bool cancelled = true;
      game.running = SaveMenu(&cancelled);
      // A closed window during the save menu ends the loop; otherwise the pause menu stays open.
      return !game.running;
    }
    case PAUSE_LOAD: {
      bool cancelled = true;
      game.running = LoadMenu(&cancelled);
      if (!game.running) return true;
      // The loaded slot has set the stage; it starts like an area restart.
      if (!cancelled) LeaveForRestart(-1, STAGE_EXIT_RESTART_AT);
      // A cancelled load keeps the pause menu open.
      return !cancelled;
    }
    case PAUSE_RETURN:
      // Returning to the title sets no exit reason.
      game.leaveStage = 1;
      game.exitReason = STAGE_EXIT_NONE;
      game.Stage = 0;
      return true;
  }
  return false;
}

// One frame of the pause menu; true when the choice leaves the frame loop at once.
bool PauseFrame() {
  UpdatePointer();
  game.pauseCursor = MenuCursor(game.pauseCursor, int16_t(PauseItemCount()), PAUSE_FIRST_ROW_Y,
                                PAUSE_ROW_STEP, true, -1);
  // The range check covers a cursor that MenuCursor left outside 0..count-1.
  if (ConfirmPressed() && game.pauseCursor >= 0 && game.pauseCursor < PauseItemCount()) {
    if (ActOnPauseItem(PauseItemAt(game.pauseCursor))) return true;
  }
  // An item that leaves the loop returns before this, so no paused picture is drawn for that
  // frame.
  DrawPausedWorld();
  CheckReset(EndFrame(true));
  return false;
}

}  // namespace

void RunFrameLoop() {
  // Checked before every pass, so a leaveStage set during a frame ends the loop before the next
  // input read.
  while (!game.leaveStage) {
    UpdateInput(true);
    HandlePauseToggle();
    bool leaveNow = false;
    if (game.paused) {
      leaveNow = PauseFrame();
    } else {
      PlayOneFrame();
    }
    if (!game.running) {
      // Clearing Stage also ends the caller's stage loop.
      game.Stage = 0;
      break;
    }
    // A pause choice that leaves does so at once, even when it did not set leaveStage.
    if (leaveNow) break;
  }
}

void HandleStageExit(int16_t stageAtStart) {
  platform::ConfineMouse(false);
  game.paused = false;
  game.resumeGuard = false;
  frame.framePeriodMs = FRAME_PERIOD_MS;
  platform::ResetDrawArea();
  if (game.exitReason == STAGE_EXIT_GAME_OVER && game.running) {
    // The game-over menu runs only while the game is still running, and it may overwrite
    // restartStage before ApplyStageExit reads it.
    game.running = GameOverMenu(&game.restartStage);
  }
  ApplyStageExit(stageAtStart);
  // Stage assets are freed unless KeepAssets is set.
  if (!game.KeepAssets) FreeStageAssets(false);
}
