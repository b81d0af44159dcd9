/*
 * Two stationary obstacles that write into the stage map. The breakable wall claims one cell or a
 * 2×2 block with its own collision code and sets hop markers beside it. Each active tick it checks
 * its cells and the row beneath, and collapses once either fails. The mine settles onto the
 * ground, takes the slope's angle, attaches a trip circle and marks jump cells on both sides,
 * clearing them when it blows up. Both keep their first cell in Work[0] and Work[1].
 */
#include "enemy/standard_obstacles.h"

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player_shot.h"
#include "stage/stage_map.h"
#include "stage/stage_sprites.h"

namespace {

// A code of its own lets WallStands and CollapseWall tell the wall's cells from any other solid
// cell.
constexpr int WALL_CODE = MARKED_CODE + 1;  // solid, and marked as the wall's own
constexpr int MARKER_HOP_LOW = 72;          // walkers hop the block at 60 % of a jump
constexpr int MARKER_HOP = 65;              // ... and at 80 %
constexpr int MARKER_MINE_JUMP = 71;        // walkers jump the mine at 80 %
constexpr int MARKER_JUMP = 45;
constexpr int MINE_MARKER_ROWS = 5;

// ---- Map cells: every write stays inside the map, and outside the map reads as solid ----

int CellCode(int column, int row) { return CellInsideMap(column, row) ? CollisionCodeAt(column, row) : 1; }

// Writes outside the map are dropped, so walls and mines at the map's edge need no bounds checks
// of their own.
void SetWallCell(int column, int row, int code) {
  if (CellInsideMap(column, row)) SetCollisionCell(column, row, code);
}

void SetMarker(int column, int row, int marker) {
  if (CellInsideMap(column, row)) stageMap.CellAttributes[row][column] = int16_t(marker);
}

// Gives -1 outside the map, so a mine next to the edge never finds a free marker slot there.
int MarkerAt(int column, int row) { return CellInsideMap(column, row) ? stageMap.CellAttributes[row][column] : -1; }

// A cell is empty when TileShape finds no shape for its code; outside the map the code read is 1.
bool CellEmpty(int column, int row) {
  TileLines lines;
  return !TileShape(CellCode(column, row), &lines);
}

// ---- The breakable wall ----

constexpr int AREA_PICTURE_STAGES[] = {26, 27};  // their walls use the second picture
constexpr int SECOND_PICTURE = 2;
constexpr int BIG_HP = 1024, SMALL_HP = 256;
constexpr int DEBRIS_CENTRE = 11, DEBRIS_PIECE = 12;  // effect types
constexpr double DEBRIS_SPEED = 2.0;

bool Big(const Enemy& e) { return e.Phase == 1; }
int Size(const Enemy& e) { return Big(e) ? 2 : 1; }
// The wall's first cell (its top left).
int FirstColumn(const Enemy& e) { return e.Work[0]; }
int FirstRow(const Enemy& e) { return e.Work[1]; }

void SetUpWall(Enemy& e) {
  int param = e.Frame;
  for (const int stage : AREA_PICTURE_STAGES) {
    // On stages 26 and 27 the parameter moves up by 2, to the second picture. For example, Frame 1
    // there gives 3, a big wall.
    if (game.Stage == stage) param += SECOND_PICTURE;
  }
  e.State = ENEMY_ACTIVE;
  if (param < 0 || param > 3) {
    // No such wall: an inert record that nothing sees or hits.
    e.HitClass = 0;
    e.Frame = -1;
    e.Phase = -1;
    return;
  }
  const bool big = param % 2 == 1;
  e.Phase = big ? 1 : 0;
  e.HitClass = 3;
  SetCategory(e, 1);
  e.PushStrength = 0;
  e.Age = 0;
  e.GroundFactor = 2;
  e.Angle = 0;
  int frame = big ? 1 : 0;
  // The second picture is used only if the sprite table has it; otherwise the first picture of the
  // same size is drawn.
  if (param >= SECOND_PICTURE && EnemySprites[e.Type][frame + SECOND_PICTURE] != 0) frame += SECOND_PICTURE;
  e.Frame = int16_t(frame);
  int column, row;
  CodeAtPoint(e.X, e.Y, &column, &row);
  e.Work[0] = column;
  e.Work[1] = row;
  if (big) {
    SetHp(e, BIG_HP, false);
    e.Radius = 32;
    SetHitCircle(e, 0, 16, -16, -16);
    SetHitCircle(e, 1, 16, -16, 16);
    SetHitCircle(e, 2, 16, 16, -16);
    SetHitCircle(e, 3, 16, 16, 16);
    SetHitCircle(e, 4, 32, 0, 0);
    SetBoxes(e, 32, 33, 33, -1);
    for (int dy = 0; dy < 2; ++dy) {
      for (int dx = 0; dx < 2; ++dx) SetWallCell(column + dx, row + dy, WALL_CODE);
    }
    // Walkers hop it from either side.
    for (const int side : {column - 1, column + 2}) {
      // The columns left and right of the block get the low hop marker beside its lower cell and
      // the higher one in the row below it.
      SetMarker(side, row + 1, MARKER_HOP_LOW);
      SetMarker(side, row + 2, MARKER_HOP);
    }
    // CodeAtPoint gave the top-left cell; moving 16 each way centres the record on the 2×2 block,
    // so the circles at ±16 cover its four cells.
    e.X += 16;
    e.Y += 16;
  } else {
    SetHp(e, SMALL_HP, false);
    e.Radius = 16;
    SetHitCircle(e, 0, 8, -8, -8);
    SetHitCircle(e, 1, 8, -8, 8);
    SetHitCircle(e, 2, 8, 8, -8);
    SetHitCircle(e, 3, 8, 8, 8);
    SetHitCircle(e, 4, 16, 0, 0);
    SetBoxes(e, 16, 17, 17, -1);
    SetWallCell(column, row, WALL_CODE);
    SetMarker(column - 1, row + 1, MARKER_HOP_LOW);
    SetMarker(column + 1, row + 1, MARKER_HOP_LOW);
  }
}

// Its cells still hold the wall and the ground under it still stands. A cell outside the
// map reads as solid: nothing there can open it.
bool WallStands(const Enemy& e) {
  const int n = Size(e);
  for (int dy = 0; dy < n; ++dy) {
    for (int dx = 0; dx < n; ++dx) {
      const int column = FirstColumn(e) + dx, row = FirstRow(e) + dy;
      // Cells outside the map are skipped, so only a changed code inside the map can end the wall.
      if (CellInsideMap(column, row) && CollisionCodeAt(column, row) != WALL_CODE) return false;
    }
  }
  // The row just under the wall: one empty cell beneath it is enough to bring it down.
  for (int dx = 0; dx < n; ++dx) {
    if (CellEmpty(FirstColumn(e) + dx, FirstRow(e) + n)) return false;
  }
  return true;
}

void Debris(int type, double x, double y) {
  const int angle = Random15() % ANGLE_STEPS;
  SpawnEffect(type, x, y, angle, angle, DEBRIS_SPEED, EFFECT_BAND_MIDDLE, 1.0);
}

void CollapseWall(Enemy& e) {
  const bool big = Big(e);
  // Debris is spawned only on screen; the map cells are opened either way.
  if (!IsOffScreen(e.X, e.Y, e.Radius)) {
    if (big) {
      Debris(DEBRIS_CENTRE, e.X, e.Y);
      Debris(DEBRIS_PIECE, e.X - 32, e.Y);
      Debris(DEBRIS_PIECE, e.X + 32, e.Y);
      Debris(DEBRIS_PIECE, e.X - 16, e.Y - 32);
      Debris(DEBRIS_PIECE, e.X - 16, e.Y - 32);
    } else {
      Debris(DEBRIS_PIECE, e.X, e.Y);
    }
  }
  const int n = Size(e);
  for (int dy = 0; dy < n; ++dy) {
    for (int dx = 0; dx < n; ++dx) {
      // Only the cells it still holds: another wall may stand where its cell was opened.
      if (CellCode(FirstColumn(e) + dx, FirstRow(e) + dy) == WALL_CODE) {
        SetWallCell(FirstColumn(e) + dx, FirstRow(e) + dy, 0);
      }
    }
  }
  PlaySoundEffect(big ? SE_WALL_BREAK_LARGE : SE_WALL_BREAK_MEDIUM);
  e.State = ENEMY_FREE;
}

// ---- The mine ----

constexpr double MINE_SHIFT = 11;
constexpr int TRIP_CIRCLE = 21;  // part kind
constexpr int TRIP_RADIUS = 12;
constexpr int MINE_FRAME_EVERY = 4;
constexpr int MINE_FRAMES = 4;
constexpr int SHAKE_ON_BLAST = 8;
constexpr int BLAST_TYPE = 3;
constexpr double BLAST_SCALE = 0.8;

int MineColumn(const Enemy& e) { return e.Work[0]; }
int MineRow(const Enemy& e) { return e.Work[1]; }

void SetUpMine(Enemy& e) {
  const int param = e.Frame;
  // Parameters 1 and 2 shift it 11 pixels left or right of its placed spot; any other value keeps
  // it there.
  if (param == 1) e.X -= MINE_SHIFT;
  if (param == 2) e.X += MINE_SHIFT;
  e.State = ENEMY_ACTIVE;
  e.Phase = 0;
  SetHp(e, -1, false);
  SetHitCircle(e, 0, 8, 0, 0);
  e.TerrainDown = 4;
  e.HitClass = 1;
  e.ContactDamage = 1;
  e.Radius = 8;
  e.PushStrength = 0;
  e.Crushable = 1;
  e.Frame = 0;
  // Down onto the ground, lying along its slope.
  int groundRow;
  const double ground = GroundBelow(e.X, e.Y, 0, e.TerrainDown, &groundRow, false);
  // When GroundBelow finds no ground row, the mine keeps its placed height and takes no slope
  // angle.
  if (groundRow >= 0) {
    e.Y = ground;
    int column, row;
    CodeAtPoint(e.X, e.Y + e.TerrainDown, &column, &row);
    TileLines lines;
    if (TileShape(CellCode(column, groundRow), &lines)) e.Angle = int16_t(SurfaceAngle(lines.fl, lines.fr));
  }
  // Without a trip circle from the part pool, setup stops here: no cell is stored and no jump
  // markers are set.
  if (!AttachPartB(e, 0, TRIP_CIRCLE, 0, 0, 0, nullptr, TRIP_RADIUS)) return;
  int column, row;
  CodeAtPoint(e.X, e.Y, &column, &row);
  e.Work[0] = column;
  e.Work[1] = row;
  // Walkers coming either way jump it.
  for (int dy = 1; dy <= MINE_MARKER_ROWS; ++dy) {
    for (const int side : {column - 1, column + 1}) {
      // Only cells with no marker get the jump marker, so markers already there, such as a nearby
      // wall's hop markers, are kept.
      if (MarkerAt(side, row + dy) == 0) SetMarker(side, row + dy, MARKER_MINE_JUMP);
    }
  }
}

void BlowMine(Enemy& e) {
  const double bodyY = e.Y + e.BodyOffsetY;
  StartShake(SHAKE_ON_BLAST);
  SpawnBlast(BLAST_TYPE, e.X, bodyY, 0, BLAST_SCALE);
  if (!IsOffScreen(e.X, bodyY, e.Radius)) ExplodeHit(e.X, bodyY, true);
  // Clears the same five rows on each side, but only mine-jump or plain jump markers; any other
  // marker stays in place.
  for (int dy = 1; dy <= MINE_MARKER_ROWS; ++dy) {
    for (const int side : {MineColumn(e) - 1, MineColumn(e) + 1}) {
      const int marker = MarkerAt(side, MineRow(e) + dy);
      if (marker == MARKER_MINE_JUMP || marker == MARKER_JUMP) SetMarker(side, MineRow(e) + dy, 0);
    }
  }
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  e.State = ENEMY_FREE;
}

}  // namespace

void BreakableWall(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpWall(e); break;
    case ENEMY_ACTIVE:
      // An inert wall (Phase -1) is never checked and stays. A real wall is marked destroyed the
      // tick its check fails, and collapses on the next.
      if (e.Phase >= 0 && !WallStands(e)) e.State = ENEMY_DESTROYED;
      break;
    case ENEMY_DESTROYED: CollapseWall(e); break;
    default: break;
  }
}

void Mine(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpMine(e); break;
    // Cycles four frames, each held 4 ticks: Age 13 gives 13/4 = 3, so frame 3, and Age 16 wraps
    // to frame 0.
    case ENEMY_ACTIVE: e.Frame = int16_t((e.Age / MINE_FRAME_EVERY) % MINE_FRAMES); break;
    case ENEMY_DESTROYED: BlowMine(e); break;
    default: break;
  }
}
