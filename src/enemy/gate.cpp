#include "enemy/gate.h"

#include <algorithm>

#include "base/angle_steps.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

constexpr int MARKER_PARAM = 2;      // an invisible marker that only shows the arrows
constexpr double OPEN_RISE = 96;     // three cells
constexpr double OPENING_SPEED = 2;  // pixels a frame
constexpr double SHUTTING_SPEED = 16;
constexpr double PASSED_BY = 32;     // how far the mech must be through before it shuts
constexpr int VIEW_WIDTH = 640;
constexpr int SOLID = 1;
constexpr int ARROW_LEFT_KIND = 0, ARROW_RIGHT_KIND = 1;

enum GatePhase : int16_t { WAITING = 0, OPENING = 1, OPEN = 2, SHUTTING = 3, SHUT = 4 };

// Work[0]: side (0: it bounds the view on its right, the mech comes from the left; 1: the
// mirror); Work[1]: 1 when it locks the camera; Work[2]: 1 on the first frame of a move;
// Work[3]: the stage's kill count when it was set up; WorkReal[0] and [1]: closed and open y.
int Side(const Enemy& e) { return e.Work[0]; }
bool Locking(const Enemy& e) { return e.Work[1] != 0; }

double ViewLeft() { return -camera.ScrollX; }
double ViewRight() { return -camera.ScrollX + VIEW_WIDTH; }

void SpawnArrows(const Enemy& e) {
  SpawnWarningMarker(ARROW_LEFT_KIND, e.X, e.Y, 0, e.Slot, -1, false, false);
  SpawnWarningMarker(ARROW_RIGHT_KIND, e.X, e.Y, 0, e.Slot, -1, false, false);
}

void SetColumn(const Enemy& e, int code) {
  for (int row = e.MapRow - 1; row <= e.MapRow + 1; ++row) SetCollisionCell(e.MapColumn, row, code);
}

void SetMovingBoxes(Enemy& e, bool moving) {
  if (moving) {
    SetBoxes(e, 16, 48, 48, -1);
  } else {
    SetBoxes(e, 0, 0, 0, 0);
  }
}

// While it waits, a locking gate holds the view on the mech's side of it.
void HoldView(const Enemy& e) {
  const int x = int(e.X);
  if (Side(e) == 0) {
    camera.TargetRight = std::max(std::min(camera.TargetRight, x), camera.TargetLeft + VIEW_WIDTH);
    camera.LimitRight = int(std::max(double(camera.TargetRight), ViewRight()));
  } else {
    camera.TargetLeft = std::min(std::max(camera.TargetLeft, x), camera.TargetRight - VIEW_WIDTH);
    camera.LimitLeft = int(std::min(double(camera.TargetLeft), ViewLeft()));
  }
}

// Once shut behind the mech, the view may no longer go back past it.
void HoldViewBehind(const Enemy& e) {
  const int x = int(e.X);
  if (Side(e) == 0) {
    camera.TargetLeft = std::min(x, camera.TargetRight - VIEW_WIDTH);
    camera.LimitLeft = int(std::min(double(camera.TargetLeft), ViewLeft()));
  } else {
    camera.TargetRight = std::max(x, camera.TargetLeft + VIEW_WIDTH);
    camera.LimitRight = int(std::max(double(camera.TargetRight), ViewRight()));
  }
}

void SetUp(Enemy& e) {
  const int p = e.Frame;
  e.Phase = (p / 4) % 2 == 1 ? OPENING : WAITING;
  e.Work[0] = p % 2;
  e.Work[1] = p / 4 < 2;
  e.Work[3] = int32_t(world.KillSerial);
  if (p == MARKER_PARAM) {
    e.Frame = -1;
    e.HitClass = 0;
  } else {
    e.Frame = game.Stage == 26 || game.Stage == 27 ? 1 : 0;
    SetBoxes(e, 16, 48, 48, -1);
    if (!SetCategory(e, 2)) return;  // no room on the platform table: the gate is gone
  }
  e.State = ENEMY_ACTIVE;
  SetHp(e, -1, false);  // a shield: shots stop on it with a spark
  e.GroundFactor = 0;
  e.Radius = 48;
  e.ActiveMargin = -1;
  e.WorkReal[0] = e.Y;
  e.WorkReal[1] = e.Y - OPEN_RISE;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  if (e.Phase == WAITING) SetColumn(e, SOLID);
  SetMovingBoxes(e, e.Phase != WAITING);
}

void RunMarker(Enemy& e) {
  if (e.Work[2] == 0 && !IsOffScreen(e.X, e.Y, 1)) {
    e.Work[2] = 1;
    SpawnArrows(e);
  }
}

}  // namespace

void Gate(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    SetUp(e);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (e.HitClass == 0) {
    RunMarker(e);
    return;
  }
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  switch (e.Phase) {
    case WAITING:
      if (Locking(e)) HoldView(e);
      // Only a kill made after this gate was set up opens it: an earlier gate's last kill
      // must not open the next one early.
      if (world.RequiredKills == 0 && world.KillSerial != uint32_t(e.Work[3])) {
        world.KillRegistered = false;
        e.Phase = OPENING;
        e.Work[2] = 0;
        SpawnArrows(e);
      }
      break;
    case OPENING:
      if (e.Work[2] == 0) {
        e.Work[2] = 1;
        PlaySoundEffect(SE_GATE_OPEN);
        if (Locking(e) && Side(e) == 0) camera.TargetRight = stageMap.StageBounds.right;
        if (Locking(e) && Side(e) == 1) camera.TargetLeft = stageMap.StageBounds.left;
        SetColumn(e, 0);
        SetMovingBoxes(e, true);
      }
      e.Y = ApproachValue(e.Y, OPENING_SPEED, e.WorkReal[1]);
      if (e.Y == e.WorkReal[1]) {
        e.Phase = OPEN;
        SetMovingBoxes(e, false);
      }
      break;
    case OPEN: {
      const bool passed = Side(e) == 0 ? player.X >= e.X + PASSED_BY : player.X <= e.X - PASSED_BY;
      if (passed) {
        e.Phase = SHUTTING;
        e.Work[2] = 0;
      }
      break;
    }
    case SHUTTING:
      if (e.Work[2] == 0) {
        e.Work[2] = 1;
        PlaySoundEffect(SE_GATE_CLOSE);
        if (Locking(e)) HoldViewBehind(e);
        SetMovingBoxes(e, true);
      }
      e.Y = ApproachValue(e.Y, SHUTTING_SPEED, e.WorkReal[0]);
      if (e.Y == e.WorkReal[0]) {
        e.Phase = SHUT;
        SetColumn(e, SOLID);
        SetMovingBoxes(e, false);
      }
      break;
    default:
      break;
  }
}
