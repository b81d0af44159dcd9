/*
 * Holds the fixed rules behind the overlay: bar lengths, the stage-start cover timing, the alarm
 * glow's pulse, the bar cover's target and the pause menu's layout. Each rule reads the global
 * game and hud state, and UpdateAlarmGlow is the one that writes it. Callers call UpdateAlarmGlow
 * once a frame.
 */
#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "media/hud_state.h"
#include "presentation/hud.h"

namespace {

constexpr int HP_BAR_MAX = 96;
constexpr int32_t FULL_HP = 200;
constexpr int AMMO_BAR_MAX = 55;
constexpr int16_t SLOW_FADE_STAGE = 30;
constexpr int SLOW_FADE_EXTRA = 32;
constexpr int BLACK_FRAMES = 16;
constexpr int FADE_FRAMES = 32;
constexpr int16_t ALARM_STEP = 2;
constexpr int16_t ALARM_PEAK = 191;
constexpr int16_t ALARM_FLOOR = 32;
constexpr int16_t ALARM_FADE = 16;

}  // namespace

int HpBarLength(int32_t hp) {
  // 200 hit points give 96; 1 hit point computes 0 and is raised to 1.
  int length = hp * HP_BAR_MAX / FULL_HP;
  return hp > 0 && length < 1 ? 1 : length;
}

int AmmoBarLength(int32_t ammo, int32_t maximum) {
  if (maximum <= 0) return 0;
  // 10 rounds out of 50 give 11; a maximum of 0 or less gives 0.
  int length = ammo * AMMO_BAR_MAX / maximum;
  return ammo > 0 && length == 0 ? 1 : length;
}

int StageStartDelay(int16_t stage) { return stage == SLOW_FADE_STAGE ? SLOW_FADE_EXTRA : 0; }

int StageStartCover(int16_t stage, int32_t stageFrames) {
  int delay = StageStartDelay(stage);
  if (stageFrames < delay + BLACK_FRAMES) return 255;
  // For stages other than 30: frames 0–15 give 255, frame 16 gives 255, frame 47 gives 7 and frame
  // 48 gives 0. Stage 30 is the same 32 frames later.
  if (stageFrames < delay + BLACK_FRAMES + FADE_FRAMES) return (delay - stageFrames) * 8 + 383;
  return 0;
}

void UpdateAlarmGlow() {
  // While the alarm is on, the level bounces between 32 and about 193 in steps of 2.
  if (hud.alarmOn > 0) {
    hud.alarmShown = 1;
    if (hud.flashStep == 0) hud.flashStep = ALARM_STEP;
    hud.flashLevel = int16_t(hud.flashLevel + hud.flashStep);
    if (hud.flashLevel > ALARM_PEAK) hud.flashStep = -ALARM_STEP;
    if (hud.flashLevel <= ALARM_FLOOR) {
      hud.flashLevel = ALARM_FLOOR;
      hud.flashStep = ALARM_STEP;
    }
  } else if (hud.alarmShown == 1) {
    hud.flashLevel = ApproachShort(hud.flashLevel, ALARM_FADE, 0);
    hud.flashStep = 1;
  }
}

int16_t BarCoverTarget() {
  // The cover stays up during the stage-start black, during a clear and outside normal control.
  bool covered = game.stageFrames < StageStartDelay(game.Stage) + BLACK_FRAMES || game.clearCounter != 0 ||
                 ControlMode != CONTROL_NORMAL;
  return covered ? 255 : 0;
}

int PauseItemCount() { return IsSaveableStage(-1) ? 6 : 2; }

PauseItem PauseItemAt(int row) {
  // On the full menu the row is the item. On the short one, row 0 is RESUME and every other row is
  // RETURN.
  if (PauseItemCount() == 6) return PauseItem(row);
  return row == 0 ? PAUSE_RESUME : PAUSE_RETURN;
}

int PauseHelpFile(int row) {
  // A pointer over no row selects nothing and shows no help.
  if (row < 0 || row >= PauseItemCount()) return -1;
  // The help file number equals the item's value, 0..5.
  return PauseItemAt(row);
}
