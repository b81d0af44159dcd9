// Drawing an enemy missile. The missiles' own sheet is not among the loaded pictures yet:
// a missile shows the area's missile picture where the area has one, and the common homing
// missile's flight frames elsewhere.
#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/missile_update.h"
#include "core/camera.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "stage/stage_sprites.h"

namespace {

constexpr int32_t CLEAR_BLACKOUT = 160;
constexpr int16_t FLASH_FADE = 16;
constexpr int AREA_MISSILE_ROWS[] = {8, 9};  // StagePictures rows of the area's missiles
constexpr int AREA_MISSILE_FRAMES = 8;
constexpr int FLIGHT_FIRST_FRAME = 4;  // the common sheet: 0..3 launch, 4..7 flight
constexpr int FLIGHT_FRAMES = 4;

constexpr int RISING_MINE = 2;
constexpr int MINE_PICTURE_ROW = 4;  // StagePictures row of the spiked mine

int MissilePicture(const Missile& m) {
  if (m.Type == RISING_MINE && StagePictures[MINE_PICTURE_ROW][0] != 0) return StagePictures[MINE_PICTURE_ROW][0];
  for (int row : AREA_MISSILE_ROWS) {
    const int handle = StagePictures[row][m.Frame % AREA_MISSILE_FRAMES];
    if (handle != 0) return handle;
  }
  return commonGraphics.homing[FLIGHT_FIRST_FRAME + m.Frame % FLIGHT_FRAMES];
}

}  // namespace

void DrawMissile(Missile& m) {
  if (m.State < MISSILE_FLYING) return;
  m.Flash = ApproachShort(m.Flash, FLASH_FADE, 0);
  if (game.clearCounter > CLEAR_BLACKOUT || m.Frame < 0) return;
  if (IsOffScreen(m.X, m.Y, m.VisibilityMargin)) return;
  const int handle = MissilePicture(m);
  const double x = WorldToScreenX(m.X), y = WorldToScreenY(m.Y);
  const double angle = AngleToRadians(m.DrawAngle);
  platform::SetBrightness(m.Alpha, m.Alpha, m.Alpha);
  platform::DrawImageRotated(x, y, 1.0, angle, handle, true);
  platform::SetBrightness(255, 255, 255);
  if (m.Flash > 0) {
    platform::SetBlend(platform::BLEND_ADD, m.Flash);
    platform::DrawImageRotated(x, y, 1.0, angle, handle, true);
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
}
