/*
 * Builds a small playing field for each player test. SetUp resets the game, input, world, shot and
 * item state, installs the default key and pad bindings, and starts stage 2 on the FlatGround map
 * with the mech at (320, 300). Frame runs one world frame in a fixed order and ends by centring
 * the camera on the mech again. Because of that, PointAt and the other input helpers, which write
 * into the next input frame through In(), always work relative to a mech at the middle of the
 * view.
 */
#include "player/player_fixture.h"

#include "base/angles.h"
#include "base/state_record.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "base/settings.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/solids.h"
#include "core/test_map.h"
#include "core/world_state.h"
#include "player/arsenal.h"
#include "player/items.h"
#include "player/player.h"
#include "player/player_draw.h"
#include "player/player_frame.h"
#include "player/player_shot.h"
#include "player/weapons.h"
#include "shell/stage_flow.h"
#include "stage/stage_map.h"
#include "support/harness.h"

namespace test {

std::vector<std::string> FlatGround() {
  return {
      "####################", "#..................#", "#..................#",
      "#..................#", "#..................#", "#..................#",
      "#..................#", "#..................#", "#..................#",
      "#..................#", "#..................#", "#..................#",
      "####################", "####################",
  };
}

platform::InputFrame& PlayerField::NextInput() { return test::NextInput(); }

void PlayerField::SetUp() {
  StartHeadlessPlatform();
  state::ResetGameState();
  ClearInput();
  ResetInputCounters();
  BuildAngleTables();
  // Default bindings make the KEY_ constants in the header reach the right actions.
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
  // The stage number is set before the resets, and ResetPlayerForStage is passed it.
  game.Stage = 2;
  NewGameReset();
  inputState.PadMode = false;
  ResetWorldState();
  ResetPlatformTable();
  ResetShake();
  ResetPlayerRecord();
  ResetPlayerShots();
  ResetItems();
  ResetPlayerForStage(game.Stage);
  UseMap(FlatGround(), 320, 300);
}

void PlayerField::UseMap(const std::vector<std::string>& rows, double x, double y) {
  BuildTestMap(rows);
  SetCameraLimits(0, stageMap.Width * TILE_SIZE, 0, stageMap.Height * TILE_SIZE);
  int row = -1;
  // Finds the floor under (x, y) for the mech's width and bottom extent. The row it reports is not
  // used.
  double ground = GroundBelow(x, y, player.HalfWidth, player.BottomExtent, &row, false);
  PlacePlayerAtStart(x, ground);
  // Scrolls so that the mech sits at screen (320, 200), clamped to the map's limits.
  camera.ScrollX = ClampScrollX(320 - player.X);
  camera.ScrollY = ClampScrollY(200 - player.Y);
  // Control begins once the stage's opening frames have passed.
  game.stageFrames = 100;
}

void PlayerField::Frame() {
  UpdateInput(true);
  game.stageFrames++;
  PlayerFrameStart();
  UpdateItems();
  DrawPlayer();
  // The shot pool is updated in two ranges, 0 to 96 and 97 to 192, with the front item pass drawn
  // between them.
  UpdatePlayerShots(0, 96);
  DrawItemsFront();
  UpdatePlayerShots(97, 192);
  PlayerFrameControl();
  // The camera follows only after control has moved the mech, so the next frame's screen positions
  // are measured from the mech's new place.
  camera.ScrollX = ClampScrollX(320 - player.X);
  camera.ScrollY = ClampScrollY(200 - player.Y);
}

void PlayerField::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void PlayerField::Fire(bool down) {
  if (down) {
    // Mouse button bit 1 fires and bit 2 swings the blade.
    In().mouseButtons |= 1;
  } else {
    In().mouseButtons &= ~1;
  }
}

void PlayerField::Blade(bool down) {
  if (down) {
    In().mouseButtons |= 2;
  } else {
    In().mouseButtons &= ~2;
  }
}

void PlayerField::PointAt(int x, int y) {
  In().mouseX = x;
  In().mouseY = y;
}

void PlayerField::Arm(int weapon, int level) {
  GiveWeapon(weapon, level);
  game.weapons.current = int16_t(weapon);
  // Called after the weapon becomes current.
  ApplyBarrelLength();
}

}  // namespace test
