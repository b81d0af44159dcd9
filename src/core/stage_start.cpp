// The shell's stage-start steps that belong to the world: emptying the pools, placing the
// mech on its start point with the camera and pointer beside it, and the rule that holds
// the clear countdown.
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/stage_start.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_frame.h"
#include "stage/stage_map.h"

namespace {

constexpr int START_POINTER_RIGHT = 600;
constexpr int START_POINTER_LEFT = 40;
constexpr int START_POINTER_Y = 200;

}  // namespace

void ResetStagePools() {
  ResetEffects();
  ResetWarningMarkers();
  ResetPlayerShots();
  ResetItems();
  ResetShake();
}

void ClearPlayerMotion() {
  player.WreckCounter = 0;
  player.DeathX = 0;
  player.DeathY = 0;
}

void PlaceStageStart() {
  const StagePoint& start = stageMap.StagePoints[0];
  if (start.x < 0) return;
  int row = 0;
  double groundY = GroundBelow(start.x, start.y + 16 - player.BottomExtent, player.HalfWidth,
                               player.BottomExtent, &row, false);
  PlacePlayerAtStart(start.x, groundY);
  bool right = player.Facing >= 2;
  inputState.MouseX = right ? START_POINTER_RIGHT : START_POINTER_LEFT;
  inputState.MouseY = START_POINTER_Y;
  platform::SetMousePosition(inputState.MouseX, inputState.MouseY);
  PlaceCameraAtStart(inputState.MouseX, inputState.MouseY, player.X, player.Y);
  game.stageFrames = 0;
}

bool ClearCountdownHeld() {
  return world.ExitOpenedByBoss && world.CountedShells > 0 && ControlMode != CONTROL_FROZEN;
}
