// The foundry lift of stage 5: a wide steel deck in a shaft at the side of the climbing hall.
// Up at the gallery level the deck closes the gap in the gallery's floor (its cells are
// written into the map, so the way on is whole while it is up): a mech that climbs the
// walkways can walk across it. It starts there. A mech that waits on the hall floor calls it
// down (the gap opens again); it comes down to its pit, stopping short rather than come down
// on the mech, and a mech that stands on it is carried back up.
#include "enemy/stage05.h"

#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

constexpr int PLATFORM = 2;  // the category the mech and walkers stand on
constexpr int CELL = 32;
constexpr int HALF_WIDTH = 192, HALF_HEIGHT = 32;
constexpr int COLUMNS = 2 * HALF_WIDTH / CELL, ROWS = 2 * HALF_HEIGHT / CELL;
constexpr int HATCH_CODE = MARKED_CODE + 1;  // solid, and marked as the lift's own
constexpr int SOLID = 1;
constexpr double RISE_SPEED = 3.0, SINK_SPEED = 2.0;
constexpr int BOARD_MARGIN = 16;     // the mech is aboard this far in from either end
constexpr double FEET_SLACK = 4;     // its feet this close to the deck
constexpr int BRACE_FRAMES = 30;     // a clank and a shudder before it goes up
constexpr int CALL_FRAMES = 90;      // the mech waits on the floor this long before it comes
constexpr double CALL_REACH = 640;   // from this far across the hall
constexpr int MAX_RISE_ROWS = 40;
constexpr double STOP_SHORT = 64;  // it halts this far over a mech standing in its shaft
constexpr int16_t RATTLE = 1;

enum LiftPhase : int16_t { AT_FOOT = 0, BRACING = 1, RISING = 2, AT_TOP = 3, SINKING = 4 };

// WorkReal[0]: its centre's height on the floor; WorkReal[1]: at the gallery (equal when it
// found no landing and stays put). Work[0]: frames in the phase; Work[1]: the side whose
// landing it rises to (-1 left, +1 right).
int& PhaseFrames(Enemy& e) { return e.Work[0]; }

void EnterPhase(Enemy& e, LiftPhase phase) {
  e.Phase = phase;
  PhaseFrames(e) = 0;
  e.BodyOffsetY = 0;
}

int LeftColumn(const Enemy& e) { return int(std::floor((e.X - HALF_WIDTH) / CELL)); }
int TopRow(const Enemy& e) { return int(std::floor((e.Y - HALF_HEIGHT) / CELL)); }

// Outside the map reads as solid.
int CodeOf(int column, int row) { return CellInsideMap(column, row) ? StripMark(CollisionCodeAt(column, row)) : SOLID; }

// The gallery level: the first height above the floor where the cell beside the lift's end
// is a ledge (solid, open above it). The deck then lies level with that ledge.
double FindTop(const Enemy& e) {
  const int column = e.Work[1] < 0 ? LeftColumn(e) - 1 : LeftColumn(e) + COLUMNS;
  const int footRow = TopRow(e);
  for (int row = footRow - 1; row > footRow - MAX_RISE_ROWS && row > 0; --row) {
    if (!CellInsideMap(column, row)) break;
    if (CodeOf(column, row) == SOLID && CodeOf(column, row - 1) != SOLID) return row * CELL + HALF_HEIGHT;
  }
  return e.Y;
}

// Closes (or opens) the gap of the gallery floor the deck fills at the top: only empty cells
// are written, and only its own are opened again.
void SetHatch(const Enemy& e, bool closed) {
  for (int dy = 0; dy < ROWS; ++dy) {
    for (int dx = 0; dx < COLUMNS; ++dx) {
      const int column = LeftColumn(e) + dx, row = TopRow(e) + dy;
      if (!CellInsideMap(column, row)) continue;
      const int code = CollisionCodeAt(column, row);
      if (closed && code == 0) SetCollisionCell(column, row, HATCH_CODE);
      if (!closed && code == HATCH_CODE) SetCollisionCell(column, row, 0);
    }
  }
}

bool Aboard(const Enemy& e) {
  if (game.DeathCounter != 0) return false;
  const double feet = player.Y + player.BottomExtent;
  return std::fabs(player.X - e.X) <= HALF_WIDTH - BOARD_MARGIN && std::fabs(feet - (e.Y - HALF_HEIGHT)) <= FEET_SLACK;
}

// The mech waits on the hall floor (or in the lift's pit), not on the walkways above it.
bool MechCalls(const Enemy& e) {
  const double floorDeck = e.WorkReal[0] - HALF_HEIGHT;
  return game.DeathCounter == 0 && player.Y + player.BottomExtent > floorDeck - CELL &&
         std::fabs(player.X - e.X) <= CALL_REACH;
}

// Hopping on the deck does not call off the brace: only stepping off it does.
bool OverDeck(const Enemy& e) {
  const double feet = player.Y + player.BottomExtent;
  return game.DeathCounter == 0 && std::fabs(player.X - e.X) <= HALF_WIDTH - BOARD_MARGIN &&
         feet <= e.Y - HALF_HEIGHT + FEET_SLACK;
}

// The mech stands in the shaft just under the deck: the lift must not come down on it.
bool MechUnder(const Enemy& e) {
  const double headroom = (player.Y - player.TopExtent) - (e.Y + HALF_HEIGHT);
  return std::fabs(player.X - e.X) < HALF_WIDTH + player.HalfWidth && headroom > -HALF_HEIGHT &&
         headroom < STOP_SHORT;
}

void SetUp(Enemy& e) {
  const int param = e.Frame;
  e.State = ENEMY_ACTIVE;
  e.Frame = 0;
  SetHp(e, -1, false);
  e.Radius = HALF_WIDTH;
  SetBoxes(e, HALF_WIDTH, HALF_HEIGHT, HALF_HEIGHT, -1);
  if (!SetCategory(e, PLATFORM)) return;  // no room on the platform table: the lift is gone
  // The map marks the deck's sixth column in the bottom row of its pit: it fills twelve
  // columns and two rows, its deck level with the floor around the pit.
  e.X += CELL / 2;
  e.Y -= CELL / 2;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  e.ActiveMargin = -1;  // never retired: the gallery's floor depends on it
  e.PushStrength = 0;
  e.Work[1] = param == 1 ? 1 : -1;
  e.WorkReal[0] = e.Y;
  e.WorkReal[1] = FindTop(e);
  EnterPhase(e, AT_FOOT);
  if (e.WorkReal[1] < e.WorkReal[0]) {
    e.Y = e.LastSeenY = e.WorkReal[1];
    EnterPhase(e, AT_TOP);
    SetHatch(e, true);
  }
}

void Run(Enemy& e) {
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  ++PhaseFrames(e);
  switch (e.Phase) {
    case AT_FOOT:
      if (Aboard(e) && e.WorkReal[1] < e.WorkReal[0]) {
        EnterPhase(e, BRACING);
        PlaySoundEffect(SE_GATE_CLOSE);
      }
      break;
    case BRACING:
      if (!OverDeck(e)) {
        EnterPhase(e, AT_FOOT);
        break;
      }
      e.BodyOffsetY = int16_t((PhaseFrames(e) / 2) % 2 == 0 ? -RATTLE : RATTLE);
      if (PhaseFrames(e) >= BRACE_FRAMES && Aboard(e)) {
        EnterPhase(e, RISING);
        StartShake(4);
        PlaySoundEffect(SE_QUAKE_SHORT);
      }
      break;
    case RISING:
      e.Y = std::fmax(e.Y - RISE_SPEED, e.WorkReal[1]);
      if (e.Y <= e.WorkReal[1]) {
        EnterPhase(e, AT_TOP);
        SetHatch(e, true);
        StartShake(6);
        PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
      }
      break;
    case AT_TOP:
      if (!MechCalls(e)) PhaseFrames(e) = 0;
      if (PhaseFrames(e) >= CALL_FRAMES) {
        SetHatch(e, false);
        EnterPhase(e, SINKING);
        PlaySoundEffect(SE_GATE_OPEN);
      }
      break;
    case SINKING:
      if (MechUnder(e)) break;  // it waits until the shaft under it is clear
      e.Y = std::fmin(e.Y + SINK_SPEED, e.WorkReal[0]);
      if (e.Y >= e.WorkReal[0]) {
        EnterPhase(e, AT_FOOT);
        StartShake(4);
        PlaySoundEffect(SE_WALL_BREAK_SMALL);
      }
      break;
    default: EnterPhase(e, AT_FOOT); break;
  }
}

}  // namespace

void Stage05Type24(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    SetUp(e);
    return;
  }
  if (e.State == ENEMY_ACTIVE) Run(e);
}
