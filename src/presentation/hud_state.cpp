#include "presentation/hud_state.h"

#include "shell/game_state.h"
#include "shell/stage_hooks.h"

HudState hud;

// A new stage starts with the panel covered and the time-up pulse off.
void ResetStageModes() {
  hud.hudBarFade = 255;
  game.timeUpPulse = 0;
}

void ResetPresentationState() { hud.fadeLevel = 0; }

void ResetHudForStageLoad() {
  hud.fadeLevel = 0;
  hud.flashLevel = 0;
  hud.alarmShown = 0;
  hud.hudCaption[0] = '\0';
  hud.trappedReveal = TRAPPED_INACTIVE;
}
