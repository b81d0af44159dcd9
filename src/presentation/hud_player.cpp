// The parts of the overlay that follow the mech: the aiming sight at the pointer and the
// weapon label beside it.
#include <cstdio>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "media/bitmap_text.h"
#include "media/hud_state.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/weapons.h"
#include "presentation/hud.h"
#include "presentation/hud_parts.h"

namespace {

// One suffix per weapon level, indexed by level.
constexpr const char* LEVEL_SUFFIX[WEAPON_LEVELS] = {" LEVEL1", " LEVEL2", " LEVEL3"};

}  // namespace

void DrawAimSight(int sight) {
  // The sight is hidden in pad mode, when Aim is negative, in any other control mode, while dying
  // or clearing, in a stage's first two frames and after the stage is cleared.
  if (inputState.PadMode || player.Aim < 0 || ControlMode != CONTROL_NORMAL || game.DeathCounter != 0 ||
      game.clearCounter != 0 || game.stageFrames <= 1 || game.stageCleared) {
    return;
  }
  const WeaponState& w = weaponState;
  int16_t a = player.MouseAngle;
  // Pointing left mirrors the barrel and shoulder offsets.
  bool left = a > ANGLE_DOWN && a <= ANGLE_UP;
  // The barrel offset is rotated by the aim angle. For x, the shoulder offset is then rotated by
  // the mech's tilt; y uses only the barrel offset.
  double x1 = RotateOffsetX(inputState.resumeMouseX, 0, left ? -w.BarrelSide : w.BarrelSide, a);
  int x = int(RotateOffsetX(x1, left ? w.ShoulderAlong : -w.ShoulderAlong, w.ShoulderSide, player.Tilt));
  int y = int(RotateOffsetY(inputState.resumeMouseY, 0, left ? w.BarrelSide : -w.BarrelSide, a));
  platform::DrawImageRotated(x, y, 1.0, AngleToRadians(a), sight, true);
}

void DrawWeaponLabel() {
  const WeaponBlock& block = game.weapons;
  int current = block.current;
  if (current < 0 || current >= WEAPON_COUNT) return;
  int level = block.level[current];
  // The label is hidden while the bar cover is still up, during a weapon switch, or when the
  // weapon has no ammunition.
  if (ControlMode != CONTROL_NORMAL || game.DeathCounter != 0 || hud.hudBarFade > 0 ||
      weaponState.SwitchState != SWITCH_READY || block.ammo[current] < 1 || level < 0 || level >= WEAPON_LEVELS) {
    return;
  }
  char label[32];
  std::snprintf(label, sizeof label, "%s%s", WEAPON_NAMES[current], LEVEL_SUFFIX[level]);
  // The handgun shows only its name, one row lower at y 376.
  if (current == WEAPON_HANDGUN) {
    DrawSmallText(8, 376, label, 1);
    return;
  }
  DrawSmallText(8, 360, label, 1);
  char count[24];
  // For example, "12/50": current ammunition over the weapon's maximum.
  std::snprintf(count, sizeof count, "%d/%d", block.ammo[current], MAX_AMMO[current]);
  DrawText(8, 376, count, 1);
}
