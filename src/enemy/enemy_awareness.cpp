// What an enemy knows of the mech and which way its body is turned: the awareness phases,
// the look along its line of sight, and the four- and six-step facing animations.
#include <cstdlib>

#include "base/angles.h"
#include "core/camera.h"
#include "core/collision.h"
#include "enemy/enemy_actions.h"
#include "player/player.h"

namespace {

constexpr int16_t FIRST_SIGHT_FRAMES = 80;  // phase 0 after noticing the mech
constexpr int16_t FRESH_SIGHTING = 1600;    // AwarenessTimer right after noticing
constexpr int16_t TURN_PATIENCE = 64;       // frames an idle enemy lets the mech stay behind it

// One animation: its two end frames.
struct FacingSteps {
  int16_t left, right;
};
constexpr FacingSteps FOUR_STEPS{0, 3};
constexpr FacingSteps SIX_STEPS{0, 5};

int StepEvery(int every) { return every <= 0 ? 1 : every; }

bool StepFrame(const Enemy& enemy, int every) { return enemy.Age % StepEvery(every) == 0; }

// Picks the goal of a chasing turn of the animation value `facing`.
void ChooseGoal(Enemy& enemy, int16_t facing, FacingSteps ends, bool urgent) {
  if (enemy.FacingGoal < 0) enemy.FacingGoal = facing;
  const bool mechLeft = player.X < enemy.X;
  const bool mechRight = player.X > enemy.X;
  if (AwarenessPhase(enemy) == 2 || urgent) {
    // It has lost the mech (or is busy): it turns by its own motion, and only turns to the
    // mech after standing with it behind for a while.
    const bool behind = (mechLeft && facing == ends.right) || (mechRight && facing == ends.left);
    if (enemy.VelX == 0 && behind && ++enemy.TurnCounter > TURN_PATIENCE) {
      enemy.FacingGoal = facing == ends.right ? ends.left : ends.right;
      enemy.TurnCounter = 0;
    }
    if (enemy.VelX < 0 && facing == ends.right) enemy.FacingGoal = ends.left;
    if (enemy.VelX > 0 && facing == ends.left) enemy.FacingGoal = ends.right;
  } else {
    if (mechLeft && facing == ends.right) enemy.FacingGoal = ends.left;
    if (mechRight && facing == ends.left) enemy.FacingGoal = ends.right;
  }
}

// Four-step facing from six-step facing: the two middle pairs share a turning frame.
int16_t Facing4Of(int16_t facing6) {
  static constexpr int16_t FROM_SIX[6] = {0, 1, 1, 2, 2, 3};
  return FROM_SIX[facing6 < 0 ? 0 : facing6 > 5 ? 5 : facing6];
}

}  // namespace

int AwarenessPhase(const Enemy& enemy) {
  if (enemy.AwarenessTimer > FRESH_SIGHTING - FIRST_SIGHT_FRAMES) return 0;
  if (enemy.AwarenessTimer <= 0) return 2;
  return 1;
}

void LookForPlayer(Enemy& enemy, int fieldOfView, int facingAngle) {
  const double eyeX = enemy.X;
  const double eyeY = enemy.Y + enemy.BodyOffsetY;
  const double targetX = HitCircleX(0);
  const double targetY = HitCircleY(0);
  const int a = AngleTo(eyeX, eyeY, targetX, targetY);
  if (enemy.Awareness == AWARENESS_UNAWARE) {
    if (IsOffScreen(eyeX, eyeY, enemy.ActiveMargin)) return;
    if (std::abs(AngleDeltaInt(a, facingAngle)) > fieldOfView) return;
  } else {
    // Aware enemies only keep the mech while they see it this frame.
    enemy.Awareness = AWARENESS_SEARCHING;
    if (IsOffScreen(eyeX, eyeY, 0)) return;
  }
  if (!PathBlocked(a, eyeX, eyeY, targetX, targetY)) Notice(enemy);
}

void TurnFacing4(Enemy& enemy, bool urgent, int every) {
  if (PlayerAlive()) ChooseGoal(enemy, enemy.Facing4, FOUR_STEPS, urgent);
  else if (enemy.FacingGoal < 0) enemy.FacingGoal = enemy.Facing4;
  if (StepFrame(enemy, every)) enemy.Facing4 = int16_t(ApproachInt(enemy.Facing4, 1, enemy.FacingGoal));
}

void TurnFacing6(Enemy& enemy, bool urgent, int every) {
  ChooseGoal(enemy, enemy.Facing6, SIX_STEPS, urgent);
  if (StepFrame(enemy, every)) enemy.Facing6 = int16_t(ApproachInt(enemy.Facing6, 1, enemy.FacingGoal));
}

void UpdateFacing4(Enemy& enemy, bool chase, bool urgent, int every) {
  if (chase) {
    TurnFacing4(enemy, urgent, every);
  } else if (enemy.Facing4 == 1 || enemy.Facing4 == 2) {
    enemy.FacingGoal = enemy.Facing4 > 1 ? FOUR_STEPS.right : FOUR_STEPS.left;
    if (StepFrame(enemy, every)) enemy.Facing4 = int16_t(ApproachInt(enemy.Facing4, 1, enemy.FacingGoal));
  }
  enemy.Frame = enemy.Facing4;
}

void UpdateFacing6(Enemy& enemy, bool chase, bool urgent, int every) {
  if (chase) {
    TurnFacing6(enemy, urgent, every);
    enemy.Facing4 = Facing4Of(enemy.Facing6);
  } else if (enemy.Facing6 > SIX_STEPS.left && enemy.Facing6 < SIX_STEPS.right) {
    enemy.FacingGoal = enemy.Facing6 > 2 ? SIX_STEPS.right : SIX_STEPS.left;
    if (StepFrame(enemy, every)) enemy.Facing6 = int16_t(ApproachInt(enemy.Facing6, 1, enemy.FacingGoal));
    enemy.Facing4 = Facing4Of(enemy.Facing6);
  }
  enemy.Frame = enemy.Facing6;
}

void SnapFacing6(Enemy& enemy) {
  enemy.Facing6 = enemy.Facing4 > 1 ? SIX_STEPS.right : SIX_STEPS.left;
  enemy.Frame = enemy.Facing6;
}

void FaceToward(Enemy& enemy, double x) {
  enemy.FacingX = x < enemy.X ? -1 : 1;
  if (enemy.FacingX * enemy.BlockedDirection == -1 || enemy.Airborne) enemy.BlockedDirection = 0;
}
