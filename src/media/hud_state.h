// The variables of the overlay drawn over the playing field. Stage code, enemies, bullets
// and item pickups write them; DrawHud reads them once a frame.
#pragma once

#include <cstdint>

constexpr int HUD_CAPTION_BYTES = 64;
constexpr int32_t TRAPPED_INACTIVE = -64;
constexpr int32_t TRAPPED_START = -63;

struct HudState {
  int16_t fadeLevel = 0;     // black veil over everything; scenes leave 255, the stage load 0
  int16_t flashLevel = 0;    // white flash, or the red alarm glow while an alarm runs
  int16_t flashStep = 0;     // the alarm glow's pulse step
  int16_t alarmOn = 0;       // an alarm is sounding
  int32_t alarmShown = 0;    // 1 once the HUD has shown the alarm; cleared when it ends
  double alarmX = 0.0;       // world position of the alarm's source
  double alarmY = 0.0;
  int16_t hudBarFade = 255;  // black cover over the panel and the top strip
  bool bossGaugeOn = false;
  int16_t bossGauge = 0;     // 0..150
  char hudCaption[HUD_CAPTION_BYTES] = {};
  int32_t trappedReveal = TRAPPED_INACTIVE;  // bytes of the trapped message shown so far
};

extern HudState hud;

// A new stage: the HUD's bar fade and time-up pulse start over.
void ResetStageModes();
// A new session: the HUD's fade starts over.
void ResetPresentationState();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const HudState& h) {
  v("fadeLevel", h.fadeLevel);
  v("flashLevel", h.flashLevel);
  v("flashStep", h.flashStep);
  v("alarmOn", h.alarmOn);
  v("alarmShown", h.alarmShown);
  v("alarmX", h.alarmX);
  v("alarmY", h.alarmY);
  v("hudBarFade", h.hudBarFade);
  v("bossGaugeOn", h.bossGaugeOn);
  v("bossGauge", h.bossGauge);
  v("hudCaption", h.hudCaption);
  v("trappedReveal", h.trappedReveal);
}
