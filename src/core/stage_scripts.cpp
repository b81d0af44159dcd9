// The scripted sequences of single stages: opening hops, pursuing walls of death,
// auto-scrolling runs and the flight sections.
#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/stage_display.h"
#include "core/stage_events.h"
#include "core/world_state.h"
#include "media/sound.h"
#include "player/damage.h"
#include "player/player.h"

namespace {

// In pixels per frame along AUTO_SCROLL_ANGLE; it is also the effect drift speed, and stage 37's
// smoke drifts at 1.6 times it, 20.48.
constexpr double AUTO_SCROLL_SPEED = 12.8;
constexpr int16_t AUTO_SCROLL_ANGLE = ANGLE_LEFT;  // the layers stream to the left
// The upward speed a hop gets on its first frame (VY becomes minus this).
constexpr double HOP_SPEED_LOW = 3.4;
constexpr double HOP_SPEED_HIGH = 6.8;
constexpr int16_t SCROLL_AXIS_VERTICAL = ANGLE_DOWN;
constexpr int16_t SCROLL_AXIS_HORIZONTAL = ANGLE_LEFT;
// Stored as hazardHalfSize on a hazard's first setup; a nonzero value means the setup has been
// done.
constexpr int16_t HAZARD_HALF_SIZE = 96;
constexpr int HAZARD_REACH = 2;  // the wall kills a little before its edge

// A running death countdown counts as dead, so KillByHazard never strikes a player who is already
// dying.
bool Alive() { return game.hp > 0 && game.DeathCounter == 0; }

void KillByHazard() {
  if (!Alive()) return;
  DamagePlayer(INSTANT_KILL, false);
}

// Must be called again whenever ScrollSpeed or ScrollAngle changes, because ScrollLayers reads
// only the velocity.
void SetScrollVelocity() {
  world.ScrollVX = world.ScrollSpeed * CosA(world.ScrollAngle);
  world.ScrollVY = world.ScrollSpeed * SinA(world.ScrollAngle);
}

// The mech leaps into the stage: the jump is held for a few frames, then the script lets go
// once the mech is falling.
void OpeningHop(double speed, int maxHold) {
  // Runs only while the counter is 0, which StageCounterAtStart gives stages 13, 18, 24 and 40.
  // ScriptedJump counts up to maxHold and stays there; the upward speed is set only on its first
  // frame. Once the mech is airborne and no longer rising, counter 1 ends the hop for good.
  if (world.StageCounter != 0) return;
  if (player.ScriptedJump < maxHold) ++player.ScriptedJump;
  player.BoostFrames = 0;
  player.Flame = 0;
  if (player.ScriptedJump == 1) {
    player.VY = -speed;
    player.AirState = AIR_JUMP_HELD;
  }
  if (player.AirState == AIR_AIRBORNE && player.VY >= 0) {
    world.StageCounter = 1;
    player.ScriptedJump = 0;
  }
}

// A floor of death rising (or a wall closing in) behind the player.
void FloorHazardKills() {
  // A negative hazardY means no floor. Example: hazardY 608 kills as soon as player.Y is above
  // 606.
  if (world.hazardY >= 0 && world.hazardY - HAZARD_REACH < player.Y) KillByHazard();
}

// The wreck of a player caught by the hazard rides the stream while the hazard lies under it.
void CarryWreckOnHazard() {
  // Only during a death countdown. The wreck rides ScrollVX while the hazard line is at or above
  // the ground beneath it, that is, at an equal or smaller y.
  if (game.DeathCounter == 0) return;
  int row = 0;
  double ground = GroundBelow(player.X, player.Y, player.HalfWidth, player.BottomExtent, &row, true);
  if (world.hazardY >= 0 && world.hazardY <= ground) player.X += world.ScrollVX;
}

void FirstTimeHazard(double hazard, int16_t type, int16_t axis) {
  // Setup happens once: it is skipped when the hazard already has a position or a half size. A
  // type of -1 keeps the current type; stage 24 passes the current axis, so its axis stays as it
  // is.
  if (hazard >= 0 || world.hazardHalfSize != 0) return;
  if (type >= 0) world.hazardType = type;
  world.scrollAxis = axis;
  world.hazardHalfSize = HAZARD_HALF_SIZE;
}

void Stage13And24() {
  OpeningHop(HOP_SPEED_LOW, 3);
  // Past frame 529 of stage 13 the scripted mech is pushed right at 3 pixels a frame.
  if (game.Stage == 13 && game.stageFrames > 529 && ControlMode == CONTROL_SCRIPTED) player.VX = 3;
  if (game.Stage == 24) FirstTimeHazard(world.hazardY, 27, world.scrollAxis);
}

// The machinery of stage 14 scrolls a district past; once it has come far enough a passage
// opens in the wall ahead.
void Stage14() {
  constexpr int FIRST_COLUMN = 147, LAST_COLUMN = 157, FIRST_ROW = 6, LAST_ROW = 10;
  // A negative mark means nothing is armed. The passage opens when progress is 64 past the mark,
  // for example at 164 for a mark of 100. Resetting the mark makes it fire once: it raises the
  // wave counter, which StageEvents spawns on the same frame, and empties the 11 by 5 block of
  // cells.
  if (world.StageProgressMark < 0 || world.StageProgress < world.StageProgressMark + 64) return;
  world.StageProgressMark = -1;
  ++world.WaveCounter;
  for (int column = FIRST_COLUMN; column <= LAST_COLUMN; ++column) {
    for (int row = FIRST_ROW; row <= LAST_ROW; ++row) SetCollisionCell(column, row, 0);
  }
}

void Stage18() {
  OpeningHop(HOP_SPEED_HIGH, 3);
  // Once the counter is 2 the mech stops, the exit is set to open at once, and control freezes
  // when the mech leaves the screen.
  if (world.StageCounter != 2) return;
  player.VX = 0;
  world.ExitDirection = -1;
  if (IsOffScreen(player.X, player.Y, player.VisibilityMargin)) ControlMode = CONTROL_FROZEN;
}

void Stage19And29() {
  if (game.stageFrames == 1) {
    StartAutoScroll();
    // The floor of death starts at y 608 on stage 19 and 704 on stage 29.
    world.hazardY = game.Stage == 19 ? 608 : 704;
    world.scrollAxis = SCROLL_AXIS_VERTICAL;
    if (game.Stage == 29) {
      world.StageCounter = 0;
      world.StageFlag = 0;
      world.StageValue3 = -1;
    }
  }
  // Every 960 frames, while below 8, stage 29's counter advances to at least StageValue3 + 1.
  // Example: counter 3 with StageValue3 5 becomes 6 and raises StageFlag. A result of 9 or more is
  // set back to 8 and leaves the flag unchanged.
  if (game.Stage == 29 && game.stageFrames > 0 && game.stageFrames % 960 == 0 &&
      world.StageCounter < 8) {
    ++world.StageCounter;
    if (world.StageCounter <= world.StageValue3) world.StageCounter = int16_t(world.StageValue3 + 1);
    if (world.StageCounter < 9) world.StageFlag = 1;
    else world.StageCounter = 8;
  }
  FloorHazardKills();
  CarryWreckOnHazard();
}

void Stage22And23() {
  // Only stage 23 sets hazard type 24; stage 22 keeps its type and never kills by the hazard here.
  FirstTimeHazard(world.hazardY, game.Stage == 23 ? 24 : -1, SCROLL_AXIS_VERTICAL);
  if (game.Stage == 23 && world.hazardY >= 0 && world.hazardY - HAZARD_REACH < player.Y && Alive()) {
    KillByHazard();
    player.AirState = AIR_GROUNDED;
  }
}

// The flight over the fleet: the view's window flies right with the scroll, carrying the
// mech, and the waves come as the window passes the set-A zones.
void Stage25() {
  if (game.stageFrames == 1) {
    StartAutoScroll();
    // The landing limits are saved from the saved left, right and bottom limits but from the
    // current top limit. The flight view then spans x 32 to 672.
    world.LandingLeft = int16_t(camera.SavedLeft);
    world.LandingRight = int16_t(camera.SavedRight);
    world.LandingTop = int16_t(camera.LimitTop);
    world.LandingBottom = int16_t(camera.SavedBottom);
    world.FlightWindow = 0;
    camera.LimitLeft = camera.TargetLeft = 32;
    camera.LimitRight = camera.TargetRight = 672;
    FlightMode = true;
    world.StageCounter = 0;
  }
  if (FlightMode) {
    // The window, the view's limits and the mech all move by ScrollSpeed each frame. Example:
    // after 10 frames at 12.8 the window is at 128 and the limits at 160 and 800.
    world.FlightWindow += world.ScrollSpeed;
    camera.LimitLeft = camera.TargetLeft = int(world.FlightWindow) + 32;
    camera.LimitRight = camera.TargetRight = int(world.FlightWindow) + 672;
    player.X += world.ScrollSpeed;
    if (ControlMode == CONTROL_SCRIPTED) {
      // The crouch eases toward 11 until the counter passes 1, then back toward 0 while the tilt
      // turns back to 0.
      int crouchTarget = world.StageCounter > 1 ? 0 : 11;
      player.Crouch = int16_t(ApproachInt(player.Crouch, 1, crouchTarget));
      if (world.StageCounter > 1) player.Tilt = int16_t(TurnToward(0, player.Tilt, 8));
    }
    // Set-A zones 1 to 4 are tested against the view's left limit rather than the mech, and they
    // are not spent here. Passing zone k raises the counter to k + 1, as FireTriggerZones would.
    for (int zone = 1; zone <= 4; ++zone) {
      const MapRect& z = stageMap.TriggerZones[0][zone];
      if (z.left >= 0 && camera.LimitLeft >= z.left && world.WaveCounter < zone + 1) {
        world.WaveCounter = int16_t(zone + 1);
      }
    }
    // Wave counter 5 ends the flight. From the next frame the else-branch eases the limits back to
    // the landing values in steps of 8.
    if (world.WaveCounter >= 5) {
      // Landing: the stage's own limits return and the mech walks again.
      camera.TargetLeft = world.LandingLeft;
      camera.TargetRight = world.LandingRight;
      FlightMode = false;
    }
  } else if (world.StageCounter >= 0) {
    camera.LimitLeft = ApproachInt(camera.LimitLeft, 8, world.LandingLeft);
    camera.LimitRight = ApproachInt(camera.LimitRight, 8, world.LandingRight);
    camera.LimitTop = ApproachInt(camera.LimitTop, 8, world.LandingTop);
    camera.LimitBottom = ApproachInt(camera.LimitBottom, 8, world.LandingBottom);
    camera.TargetLeft = world.LandingLeft;
    camera.TargetRight = world.LandingRight;
  }
  if (game.DeathCounter != 0) player.X += world.ScrollVX;
}

void Stage27() {
  FirstTimeHazard(world.hazardX, 25, SCROLL_AXIS_HORIZONTAL);
  bool steered = ControlMode == CONTROL_NORMAL || ControlMode == CONTROL_SCRIPTED;
  // The wall kills a steered, living player who is more than 2 pixels to its left.
  if (steered && world.hazardX >= 0 && world.hazardX - HAZARD_REACH > player.X && Alive()) {
    KillByHazard();
    player.AirState = AIR_GROUNDED;
  }
}

void Stage37() {
  // The scroll velocity and both drifts are recomputed every frame, so a change of ScrollSpeed
  // made elsewhere reaches the layers and the smoke.
  if (game.stageFrames <= 1) StartAutoScroll();
  SetScrollVelocity();
  world.EffectDriftSpeed = world.ScrollSpeed;
  stageDisplay.DriftSpeed = 1.6 * world.ScrollSpeed;
  RecomputeSmokeDrift();
}

void Stage40() {
  // The hop is held for 16 frames whether the mech is falling or not, and then the counter jumps
  // straight to 2.
  if (world.StageCounter == 0) {
    player.BoostFrames = 0;
    player.Flame = 0;
    if (player.ScriptedJump == 0) {
      player.VY = -HOP_SPEED_HIGH;
      player.AirState = AIR_JUMP_HELD;
    }
    if (++player.ScriptedJump >= 16) {
      world.StageCounter = 2;
      player.ScriptedJump = 0;
    }
  }
  // The far backdrop layer comes on once the mech passes x 4480 and is not switched off here.
  if (player.X > 4480) stageDisplay.MapbLayerOn = 1;
}

// The last climb: the view's window rises with the mech until it lands on the summit.
void Stage42() {
  RefreshMusicSlotVolume(1);
  if (game.DeathCounter != 0) {
    player.X += world.ScrollVX;
    player.Y += world.ScrollVY;
  }
  if (!FlightMode) return;
  // The start value -1 from StageCounterAtStart marks the first frame of the climb. The window
  // starts at the view's current top and rises at 1.6.
  if (world.StageCounter == -1) {
    world.FlightWindowSpeed = 1.6;
    world.FlightWindow = -camera.ScrollY;
    world.StageCounter = 0;
    player.VX = 4.8;
    player.VY = 0;
  }
  world.FlightWindow -= world.FlightWindowSpeed;
  // While the window is above 128 its speed grows by 0.05 toward 9.6. Once the window reaches 128
  // or less, it is pinned at 128, its remaining speed goes to the smoke drift and to a downward
  // effect drift, and the speed drops to 0. Example: a window at 130 with speed 3 moves to 127 and
  // is pinned.
  if (world.FlightWindow > 128) {
    world.FlightWindowSpeed = ApproachValue(world.FlightWindowSpeed, 0.05, 9.6);
  } else if (world.FlightWindowSpeed > 0) {
    world.FlightWindow = 128;
    stageDisplay.DriftSpeed += world.FlightWindowSpeed;
    RecomputeSmokeDrift();
    world.EffectDriftSpeed = world.FlightWindowSpeed;
    world.EffectDriftAngle = ANGLE_DOWN;
    world.FlightWindowSpeed = 0;
  }
  camera.LimitLeft = ApproachInt(camera.LimitLeft, 4, 128);
  camera.TargetLeft = ApproachInt(camera.TargetLeft, 4, 128);
  // The view is one play height tall under the window, and the mech rises with the window so that
  // it stays in view.
  camera.LimitTop = int(world.FlightWindow);
  camera.LimitBottom = int(world.FlightWindow) + PLAY_HEIGHT;
  player.Y -= world.FlightWindowSpeed;
  if (ControlMode == CONTROL_SCRIPTED) {
    // A negative StageValue4 brakes the scripted mech to a stop. Control returns to normal once it
    // has stopped and the climb is over.
    if (world.StageValue4 < 0) {
      player.VX = ApproachValue(player.VX, 0.1, 0);
      if (player.VX == 0) world.StageValue4 = 0;
    }
    if (world.StageValue4 == 0 && world.FlightWindowSpeed == 0) ControlMode = CONTROL_NORMAL;
  } else {
    player.Crouch = 0;
  }
  // The flame cycles through 4 to 7: 7 steps to 8, which wraps to 4.
  if (++player.Flame > 7) player.Flame = 4;
}

}  // namespace

void StartAutoScroll() {
  world.ScrollSpeed = AUTO_SCROLL_SPEED;
  world.ScrollAngle = AUTO_SCROLL_ANGLE;
  SetScrollVelocity();
  world.EffectDriftSpeed = AUTO_SCROLL_SPEED;
  world.EffectDriftAngle = AUTO_SCROLL_ANGLE;
  // Stage 37 gets divisors 4 and 3 and a smoke drift of 20.48; the other auto-scrolling stages get
  // 8 and 2 and keep their own drift.
  bool last = game.Stage == 37;
  stageDisplay.MapbDivisor = last ? 4 : 8;
  stageDisplay.Mapb2Divisor = last ? 3 : 2;
  stageDisplay.SmokeDivisor = 2;
  if (last) {
    stageDisplay.DriftSpeed = 1.6 * AUTO_SCROLL_SPEED;
    RecomputeSmokeDrift();
  }
}

// Every other stage starts at -1, which stage 7 leaves untouched and stage 42 uses to mark its
// climb's setup.
int16_t StageCounterAtStart(int stage) {
  // The stages that open with a hop wait for it with their counter at 0.
  return stage == 13 || stage == 18 || stage == 24 || stage == 40 ? 0 : -1;
}

void RunStageScript() {
  switch (game.Stage) {
    case 7:
      // Stage 7's counter stays still until something makes it positive, and then it counts up
      // once a frame.
      if (world.StageCounter > 0) ++world.StageCounter;
      break;
    case 13:
    case 24: Stage13And24(); break;
    case 14: Stage14(); break;
    case 18: Stage18(); break;
    case 19:
    case 29: Stage19And29(); break;
    case 22:
    case 23: Stage22And23(); break;
    case 25: Stage25(); break;
    case 27: Stage27(); break;
    case 37: Stage37(); break;
    case 40: Stage40(); break;
    case 42: Stage42(); break;
    default: break;
  }
}
