// The bridge spans of stages 6 to 8: a girder span laid over a gap in a deck or across a
// crevasse. While it stands its deck is part of the map (a walkway the mech and the soldiers
// walk on, that can be jumped up through). Shot to pieces it shudders a moment, so a mech on
// it can step off, then its deck cells open and it falls away in pieces, taking whatever
// stands on it down with it. It only ever covers a gap a running jump clears.
#include "enemy/stage06.h"

#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "parts/stage06_parts.h"
#include "stage/stage_map.h"

namespace {

constexpr int BREAKABLE = 1;  // enemy blasts and heavy walkers break it too
constexpr int CELL = 32;
constexpr int HALF_WIDTH = 128, HALF_HEIGHT = 32;
constexpr int COLUMNS = 2 * HALF_WIDTH / CELL;
constexpr int ROAD_BELOW_TOP = 8;
constexpr int DECK_CODE = MARKED_CODE + 33;  // a walkway, marked as the span's own
constexpr int SPAN_HP = 360;
constexpr int GIVE_WAY_FRAMES = 45;
constexpr double FALL_ACCEL = 0.3, FALL_TOP_SPEED = 12;
constexpr int TILT_STEP = 3;
constexpr double GONE_BELOW = 320;  // below the view by this much it is freed
constexpr int16_t BREAK_SHAKE = 14;

enum SpanPhase : int16_t { STANDING = 0, GIVING_WAY = 1 };

// Work[0], Work[1]: the first column and the row of its deck cells; Work[2]: frames giving
// way; Work[3]: its tilt direction as it falls.
int FirstColumn(const Enemy& e) { return e.Work[0]; }
int DeckRow(const Enemy& e) { return e.Work[1]; }

// Lays (or opens) the deck: only empty cells are written, and only its own are opened.
void SetDeckCells(const Enemy& e, bool laid) {
  for (int dx = 0; dx < COLUMNS; ++dx) {
    const int column = FirstColumn(e) + dx, row = DeckRow(e);
    if (!CellInsideMap(column, row)) continue;
    const int code = CollisionCodeAt(column, row);
    if (laid && code == 0) SetCollisionCell(column, row, DECK_CODE);
    if (!laid && code == DECK_CODE) SetCollisionCell(column, row, 0);
  }
}

void SetUp(Enemy& e) {
  const int param = e.Frame;
  e.State = ENEMY_ACTIVE;
  if (!SetCategory(e, BREAKABLE)) return;
  SetHp(e, SPAN_HP, true);
  e.HitClass = 3;  // shots hit it; the mech stands on its deck cells, not its body
  // The map marks the deck's fourth cell: the span fills eight columns, its road surface
  // level with the top of the marked cell (the picture's road lies a little below its top
  // edge, under the guard rail).
  e.X += CELL / 2;
  e.Y += CELL / 2;
  e.Work[0] = int(std::floor((e.X - HALF_WIDTH) / CELL));
  e.Work[1] = int(std::floor((e.Y - HALF_HEIGHT) / CELL));
  e.Y -= ROAD_BELOW_TOP;
  e.Frame = int16_t(param % 2);  // the plain girder or the railed far half
  for (int i = 0; i < 4; ++i) SetHitCircle(e, i, 30, -96 + 64 * i, 8);
  e.Radius = 192;
  e.ActiveMargin = -1;  // never retired: its deck cells would stay without it
  e.PushStrength = 0;
  SetDeckCells(e, true);
  // Two truss legs and the cabled pier cap under its middle: the pieces it breaks into.
  if (!AttachPartA(e, 0, BRIDGE_PIECE, -80, 64, 0, nullptr, BRIDGE_TRUSS)) return;
  if (!AttachPartA(e, 1, BRIDGE_PIECE, 80, 64, 0, nullptr, BRIDGE_TRUSS)) return;
  AttachPartA(e, 2, BRIDGE_PIECE, 0, 64, 0, nullptr, BRIDGE_PIER_CAP);
}

// Shot through: it stops taking hits and shudders, shedding sparks, before it goes.
void StartGivingWay(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  e.HitClass = 0;
  e.Phase = GIVING_WAY;
  e.Work[2] = 0;
  StartShake(4);
  PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
}

void Break(Enemy& e) {
  SetDeckCells(e, false);
  e.State = ENEMY_DYING;  // its pieces break off and fall on their own
  e.BodyOffsetY = 0;
  e.VelY = 0;
  e.Work[3] = (Random15() & 1) ? 1 : -1;
  StartShake(BREAK_SHAKE);
  PlaySoundEffect(SE_WALL_BREAK_LARGE);
  if (IsOffScreen(e.X, e.Y, e.Radius)) return;
  ExplodeMediumA(e.X, e.Y, true);
  for (int i = 0; i < 6; ++i) {
    const double x = e.X - HALF_WIDTH + 24 + i * 42;
    SpawnEffect(i % 2 == 0 ? EFFECT_FRAGMENT_LARGE : EFFECT_FRAGMENT_MEDIUM, x, e.Y, Random15() & 1023,
                640 + int(Random15() % 256), 2.5, EFFECT_BAND_MIDDLE, 1.0);
  }
}

void GiveWay(Enemy& e) {
  ++e.Work[2];
  e.BodyOffsetY = int16_t((e.Work[2] / 2) % 2 == 0 ? -2 : 2);
  if (e.Work[2] % 6 == 0 && !IsOffScreen(e.X, e.Y, e.Radius)) {
    const double x = e.X - HALF_WIDTH + double(Random15() % (2 * HALF_WIDTH));
    SpawnEffect(EFFECT_FALLING_SPARK, x, e.Y + HALF_HEIGHT, Random15() & 1023, 256, 1.5, EFFECT_BAND_MIDDLE, 1.0);
  }
  if (e.Work[2] % 15 == 0) PlaySoundEffect(SE_WALL_BREAK_SMALL);
  if (e.Work[2] >= GIVE_WAY_FRAMES) Break(e);
}

void Fall(Enemy& e) {
  e.VelY = std::fmin(e.VelY + FALL_ACCEL, FALL_TOP_SPEED);
  e.Y += e.VelY;
  e.Angle = int16_t((e.Angle + TILT_STEP * e.Work[3]) & 1023);
  if (e.Y - e.Radius > camera.ScrollY + PLAY_HEIGHT + GONE_BELOW) e.State = ENEMY_FREE;
}

}  // namespace

void Stage06Type24(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e); break;
    case ENEMY_ACTIVE:
      if (e.Phase == GIVING_WAY) GiveWay(e);
      break;
    case ENEMY_DESTROYED: StartGivingWay(e); break;
    case ENEMY_DYING: Fall(e); break;
    default: break;
  }
}
