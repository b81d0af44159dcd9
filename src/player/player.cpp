/*
 * Holds the single mech record and the shared per-frame work record, and derives from them the
 * body's sink, the hit circle centres and the alive test. The hit circles switch to the death spot
 * while a death counter runs. A stage start resets motion, pose, weapons and the frame work,
 * applies the start snapshots, then runs the loadout hook last. PlacePlayerAtStart then sets the
 * position and facing.
 */
#include "player/player.h"

#include <cmath>

#include "base/game_state.h"
#include "player/arsenal.h"
#include "player/player_frame.h"
#include "player/weapons.h"

Player player;
PlayerFrameWork playerFrame;

void ResetPlayerRecord() { player = Player{}; }

int PlayerSink() {
  // Integer halves: crouch 10 with squat 19 gives 10 + 9 = 19. Without a crouch, BodyBob plus half
  // the squat is truncated toward zero.
  if (player.Crouch > 0) return player.Crouch + player.LandingSquat / 2;
  return int(std::trunc(player.BodyBob + player.LandingSquat / 2));
}

double HitCircleX(int i) {
  double base = game.DeathCounter != 0 ? player.DeathX : player.X;
  return base + player.HitOffsetX[i];
}

double HitCircleY(int i) {
  double base = game.DeathCounter != 0 ? player.DeathY : player.Y;
  // HitSink scales the sink per circle (head 2, middle 1, feet 0, halved). A sink of 5 lowers the
  // head circle by 5 and the middle by 5 * 1 / 2 = 2, and leaves the feet in place.
  return base + player.HitOffsetY[i] + PlayerSink() * player.HitSink[i] / 2;
}

bool PlayerAlive() { return game.hp > 0 && game.DeathCounter == 0; }

// Facing values 1 and 2 occur mid-turn; 1 still counts as left.
bool PlayerFacesLeft() { return player.Facing < 2; }

void ResetPlayerForStage([[maybe_unused]] int16_t stage) {
  game.DeathCounter = 0;
  player.X = player.Y = 0;
  player.LagX8 = player.LagX32 = 0;
  player.VX = player.VY = 0;
  player.AirState = AIR_GROUNDED;
  player.ScriptedJump = 0;
  player.ScriptedVulnerable = false;
  player.BoostFrames = 0;
  player.Flame = 0;
  player.JumpAnim = 0;
  player.StandingOn = -1;
  player.BottomExtent = 32;
  player.Invulnerable = 0;
  player.Aim = 0;
  player.Tilt = 0;
  player.KnockSpeed = 0;
  player.KnockAngle = 0;
  player.PushX = 0;
  player.Bob = 3;
  player.BobStep = 0;
  game.stageTimer = STAGE_TIME_FRAMES;
  player.LegAngleA = ANGLE_DOWN;
  player.LegAngleB = ANGLE_UP;
  player.LegFrameA = 6;
  player.LegFrameB = 7;
  player.Facing = FACING_RIGHT;
  player.ArmSwing = 48;
  player.FlightPose = 0;
  player.LandingSquat = 0;
  player.WeaponFlash = 0;
  // A crouch left over from a death would hold the new stage's first frames low.
  player.Crouch = 0;
  playerFrame = PlayerFrameWork{};
  ResetWeaponsForStage();
  ApplyStageStartSnapshots();
  // Runs after the weapon reset and snapshots, so whatever it gives is not undone by them.
  if (stageStartLoadout != nullptr) stageStartLoadout();
}

void PlacePlayerAtStart(double x, double groundY) {
  player.X = player.LagX8 = player.LagX32 = x;
  player.Y = groundY;
  bool right = AimPointsRight();
  player.Facing = right ? FACING_RIGHT : FACING_LEFT;
  // TurnCounter 16 corresponds to fully right and 0 to fully left, so no turn animation plays at
  // the start.
  player.TurnCounter = right ? 16 : 0;
  player.ArmSwing = right ? 48 : -48;
  ApplyBarrelLength();
}
