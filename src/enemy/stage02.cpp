#include "enemy/stage02.h"

#include <algorithm>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/tracked_carrier.h"
#include "media/sound.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

constexpr int DOOR_HP = 320;
constexpr int CELL = 32;
constexpr int DOOR_COLUMNS = 2, DOOR_ROWS = 4;  // 64 x 128, its foot on the floor of its cell
constexpr int DOOR_CODE = MARKED_CODE + 1;      // solid, and marked as the door's own
constexpr int BREAKABLE = 1;                    // enemy blasts break it too
constexpr int16_t COLLAPSE_SHAKE = 12;

// Its cells: the door's two columns, from the floor of its map cell up four rows.
int FirstColumn(const Enemy& e) { return e.MapColumn; }
int TopRow(const Enemy& e) { return e.MapRow - (DOOR_ROWS - 1); }

// Writes the door into (or out of) the terrain; a cell outside the map is never written, and
// a cell the door did not make is left as it is.
void SetDoorCells(const Enemy& e, bool shut) {
  for (int dy = 0; dy < DOOR_ROWS; ++dy) {
    for (int dx = 0; dx < DOOR_COLUMNS; ++dx) {
      const int column = FirstColumn(e) + dx, row = TopRow(e) + dy;
      if (!CellInsideMap(column, row)) continue;
      const int code = CollisionCodeAt(column, row);
      if (shut && code == 0) SetCollisionCell(column, row, DOOR_CODE);
      if (!shut && code == DOOR_CODE) SetCollisionCell(column, row, 0);
    }
  }
}

void SetUp(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  SetCategory(e, BREAKABLE);
  SetHp(e, DOOR_HP, true);
  e.HitClass = 3;  // shots hit it; the mech stops against its cells, not its body
  e.X += CELL / 2;
  e.Y += CELL / 2 - DOOR_ROWS * CELL / 2;
  SetHitCircle(e, 0, 32, 0, -32);
  SetHitCircle(e, 1, 32, 0, 32);
  e.Frame = 0;
  e.Radius = 80;
  e.ActiveMargin = -1;  // never retired: its cells would stay shut without it
  e.PushStrength = 0;
  SetDoorCells(e, true);
}

void Collapse(Enemy& e) {
  SetDoorCells(e, false);
  if (!IsOffScreen(e.X, e.Y, e.Radius)) {
    ExplodeMediumA(e.X, e.Y, true);
    for (int i = 0; i < 4; ++i) {
      SpawnEffect(EFFECT_FRAGMENT_LARGE, e.X, e.Y - 48 + 32 * i, Random15() & 1023, 640 + int(Random15() % 256), 3.0,
                  EFFECT_BAND_MIDDLE, 1.0);
    }
  }
  StartShake(COLLAPSE_SHAKE);
  PlaySoundEffect(SE_WALL_BREAK_LARGE);
  e.State = ENEMY_FREE;
}

// ---- The tracked carrier ----

constexpr int PLATFORM = 2;  // the category the mech stands on
constexpr int WHEEL_FIRST_FRAME = 0;
constexpr double RIDE_SPEED = 2.0, RIDE_PICKUP = 0.04, RIDE_BRAKE = 0.1;
constexpr int SOUND_TRACKS = FIRST_STAGE_SOUND;
constexpr double RIDER_HEADROOM = 72;  // it never carries the mech under a roof it would not clear

constexpr double DECK_CATCH = 8;  // the mech's feet this close over the deck still land on it

bool MechAboard(const Enemy& e) { return e.PlatformEntry >= 0 && player.StandingOn == e.PlatformEntry; }

// The deck carries the mech only from above: a mech beside the hull walks past in front of it
// and jumps up onto it, so the carrier never walls off the road to the pits.
void DeckFromAboveOnly(Enemy& e) {
  const double deckTop = e.Y - TRACK_DECK;
  const bool over = player.Y + player.BottomExtent <= deckTop + DECK_CATCH;
  e.TerrainHalfWidth = int16_t(over ? TRACK_HALF_WIDTH - 2 : 0);
}

void RunRideCarrier(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    if (!SetUpTrackedCarrier(e, WHEEL_FIRST_FRAME)) return;
    if (!SetCategory(e, PLATFORM)) return;
    FaceDrive(e, +1);
    // Its foot on the floor of its map cell.
    e.Y += CELL / 2 - TRACK_TREAD;
    e.LastSeenX = e.X;
    e.LastSeenY = e.Y;
    DeckFromAboveOnly(e);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  // It moves off gently once the mech is on its deck and stops when the mech gets off.
  const bool aboard = MechAboard(e);
  if (aboard && e.Work[0] == 0) PlaySoundEffect(SOUND_TRACKS);
  e.Work[0] = aboard ? 1 : 0;
  double speed = aboard ? std::min(e.VelX + RIDE_PICKUP, RIDE_SPEED) : std::max(e.VelX - RIDE_BRAKE, 0.0);
  if (!DriveTracks(e, speed, RIDER_HEADROOM)) e.VelX = 0;
  DeckFromAboveOnly(e);
}

}  // namespace

void Stage02Type26(Enemy& e) { RunRideCarrier(e); }

void Stage02Type27(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e); break;
    case ENEMY_DESTROYED: Collapse(e); break;
    default: break;
  }
}
