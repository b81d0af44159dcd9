// DrawHud: the overlay of one played or paused frame, drawn over the world in a fixed order.
#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "media/asset_catalog.h"
#include "media/bitmap_text.h"
#include "media/hud_state.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/hud_parts.h"
#include "presentation/scene_text.h"

namespace {

// A clear counter past 160 means the stage-clear screen has gone black.
constexpr int32_t CLEAR_BLACKOUT = 160;
constexpr int32_t CLEAR_SCREEN_JUMP = 9920;
constexpr int ALARM_RADIUS = 960;
constexpr int16_t TRAPPED_STAGE = 3;
const uint32_t BLACK = platform::Rgb(0, 0, 0);
const uint32_t WHITE = platform::Rgb(255, 255, 255);

// Alpha 0 or below draws nothing, and 255 or above draws opaque. The box spans the full width from
// y1 to y2.
void Veil(uint32_t rgb, int alpha, int y1 = 0, int y2 = 480) {
  if (alpha <= 0) return;
  platform::SetBlend(alpha >= 255 ? platform::BLEND_NONE : platform::BLEND_ALPHA, alpha);
  platform::DrawBox(0, y1, 640, y2, rgb, true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawAlarmGlow() {
  // The red glow is added only while an alarm is shown and the flash level is positive. Once the
  // clear screen is black, it stops.
  if (game.clearCounter > CLEAR_BLACKOUT || hud.flashLevel <= 0 || hud.alarmShown != 1) return;
  platform::SetBlend(platform::BLEND_ADD, hud.flashLevel);
  platform::DrawCircle(WorldToScreenX(hud.alarmX), WorldToScreenY(hud.alarmY), ALARM_RADIUS,
                       platform::Rgb(234, 0, 0), true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawBossGauge() {
  if (!hud.bossGaugeOn) return;
  platform::DrawBox(485, 383, 635, 395, platform::Rgb(47, 47, 71), true);
  // The gauge fills g pixels from x 485 in a box 150 wide. At g 150 the colour is (105, 255, 155).
  int g = hud.bossGauge;
  if (g > 0) platform::DrawBox(485, 383, 485 + g, 395, platform::Rgb(255 - g, 105 + g, 155), true);
  platform::DrawImage(396, 378, commonGraphics.bossGaugeFrame, true);
  platform::DrawImage(404, 379, commonGraphics.bossGauge, true);
}

// The message of the stage where the mech is shut in, typed out like a scene.
void DrawTrappedMessage() {
  // Values above TRAPPED_INACTIVE show the window; only positive values type text.
  if (game.Stage != TRAPPED_STAGE || hud.trappedReveal <= TRAPPED_INACTIVE) return;
  platform::SetBlend(platform::BLEND_ALPHA, 128);
  platform::DrawImage(0, 0, commonGraphics.trappedWindow, true);
  platform::SetBlend(platform::BLEND_NONE, 255);
  if (hud.trappedReveal > 0) {
    int typing = hud.trappedReveal / TEXT_LINE_BYTES;
    int lineCount = trappedLength / TEXT_LINE_BYTES;
    for (int i = 0; i <= typing && i < lineCount && i < TRAPPED_LINES; ++i) {
      int bytes = i < typing ? -1 : hud.trappedReveal % TEXT_LINE_BYTES;
      DrawTextLine(45, 55 + 20 * i, trappedLines[i], bytes, WHITE);
    }
  }
  // Advances 2 bytes each drawn frame and stops one line past the end of the text.
  if (hud.trappedReveal < trappedLength + TEXT_LINE_BYTES) hud.trappedReveal += 2;
}

void DrawWeaponBanner() {
  if (game.weaponBanner <= 0) return;
  // The banner lasts one drawn frame per count.
  --game.weaponBanner;
  DrawText(121, 76, game.weaponBannerNew ? "  YOU GOT A NEW WEAPON!   " : "YOU GOT A UPGRADED WEAPON!", 1);
}

void DrawBarCover() {
  // The cover moves 16 a frame toward 255 or 0, so it takes 16 frames to fully cover or clear.
  hud.hudBarFade = int16_t(ApproachInt(hud.hudBarFade, 16, BarCoverTarget()));
  Veil(BLACK, hud.hudBarFade, 400, 480);
  Veil(BLACK, hud.hudBarFade, 0, 36);
}

void DrawMouseCursor() {
  if (!inputState.MouseMode) return;
  // The cursor's picture is centred on the pointer.
  platform::DrawImageRotated(inputState.MouseX, inputState.MouseY, 1.0, 0.0, commonGraphics.cursor[(game.stageFrames / 4) % 4], true);
}

}  // namespace

void DrawHud() {
  platform::SetBlend(platform::BLEND_NONE, 255);
  DrawAlarmGlow();
  platform::ResetDrawArea();
  // Once the clear screen is black, none of the rest of the overlay is drawn.
  if (game.clearCounter > CLEAR_BLACKOUT) {
    platform::DrawBox(0, 0, 640, 480, BLACK, true);
    // The next stage follows about 80 frames after the screen went black.
    if (game.clearCounter < CLEAR_SCREEN_JUMP) game.clearCounter = CLEAR_SCREEN_JUMP;
    return;
  }
  DrawBossGauge();
  Veil(BLACK, StageStartCover(game.Stage, game.stageFrames));
  UpdateAlarmGlow();
  DrawTrappedMessage();
  // A fade takes priority; the white flash shows only when no alarm is being shown.
  if (hud.fadeLevel > 0) {
    Veil(BLACK, hud.fadeLevel);
  } else if (hud.flashLevel > 0 && hud.alarmShown == 0) {
    Veil(WHITE, hud.flashLevel);
  }
  DrawAimSight(commonGraphics.aimSight);
  DrawSmallText(450, 375, hud.hudCaption, 1);
  DrawWeaponBanner();
  PanelPictures panel;
  panel.frame = commonGraphics.panelFrame;
  panel.glass = commonGraphics.panelGlass;
  panel.cursor = commonGraphics.panelCursor;
  panel.weaponIcons = commonGraphics.weaponStatus;
  DrawHudPanel(panel);
  DrawScoreLine();
  DrawBarCover();
  // The pause menu and mouse cursor are drawn only while paused.
  if (!game.paused) return;
  DrawPauseOverlay();
  DrawMouseCursor();
}
