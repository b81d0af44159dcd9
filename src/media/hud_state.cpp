#include "media/hud_state.h"

#include "base/game_state.h"

HudState hud;

// A new stage, just before it loads: the panel starts covered, and the veil a scene left,
// the flash and alarm glow, the time-up pulse, the caption and the trapped message are gone.
void ResetStageModes() {
  hud.hudBarFade = 255;
  game.timeUpPulse = 0;
  hud.fadeLevel = 0;
  hud.flashLevel = 0;
  hud.alarmShown = 0;
  hud.hudCaption[0] = '\0';
  hud.trappedReveal = TRAPPED_INACTIVE;
}

void ResetPresentationState() { hud.fadeLevel = 0; }
