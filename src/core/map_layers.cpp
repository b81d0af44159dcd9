// Drawing of the backdrops, the smoke picture and the tile layers.
#include "core/map_layers.h"

#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/stage_display.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "stage/stage_assets.h"
#include "stage/stage_map.h"

namespace {

// Backdrop tiles are 64 pixels square, which sets the visible row and column range in
// DrawBackdropGrid.
constexpr int BACKDROP_TILE = 64;
// The smoke picture repeats every 256 pixels. Each copy is drawn 192 pixels up and left of its
// grid point, and grid points from -192 past the far edge are drawn.
constexpr int SMOKE_GRID = 256;
constexpr int SMOKE_REACH = 192;
constexpr int SKY_BAND = 256;
// ForEachViewCell visits a fixed window of 21 by 14 cells, starting from the cell that holds the
// view's top-left corner.
constexpr int WINDOW_COLUMNS = 21;
constexpr int WINDOW_ROWS = 14;
constexpr int CELL_CULL = 16;
// Terrain tiles run 0 to 510 and gate pieces 511 to 528; 511 is also the gate picture itself.
constexpr int LAST_TERRAIN_TILE = 510;
constexpr int GATE_FIRST = 511;
constexpr int GATE_LAST = 528;
// Beyond 32 gates a frame, later gates are still drawn but not recorded, so their other pieces can
// draw them again.
constexpr int MAX_GATES_PER_FRAME = 32;

// Rounds toward negative infinity: FloorDiv(-1, 64) is -1 and FloorDiv(-65, 64) is -2.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Returns 0 for a size of 0 or less, so an empty map cannot cause a division by zero.
int Wrap(int a, int n) { return n > 0 ? ((a % n) + n) % n : 0; }

// Values past ±1e9 are clamped and NaN goes to -1e9, because converting such a double to int is
// undefined.
int Trunc(double v) {
  constexpr double LIMIT = 1.0e9;
  if (!(v > -LIMIT)) return -int(LIMIT);
  if (v > LIMIT) return int(LIMIT);
  return int(v);
}

// A negative BackdropSet selects the wrapped camera tests and the accumulated backdrop offsets.
bool SpecialStage() { return stageDisplay.BackdropSet < 0; }

// A divisor of 0 is treated as 1.
int Div(int d) { return d == 0 ? 1 : d; }

// One backdrop grid drawn at an offset; see the rules in DrawFarBackdrop's callers.
void DrawBackdropGrid(const int32_t (&tiles)[BACKDROP_ROWS][BACKDROP_COLUMNS], BackdropSheet sheet,
                      double offsetX, double offsetY, int shift) {
  int width = stageMap.BackdropWidth, height = stageMap.BackdropHeight;
  if (width <= 0 || height <= 0) return;
  // Any nonzero shift forces horizontal wrapping, so the widened columns find tiles.
  bool wrapX = stageMap.BackdropWrapX || shift != 0;
  bool wrapY = stageMap.BackdropWrapY;
  int firstRow = Trunc(-offsetY / BACKDROP_TILE);
  int lastRow = Trunc((-offsetY + PLAY_HEIGHT) / BACKDROP_TILE);
  int firstColumn = Trunc(-offsetX / BACKDROP_TILE);
  int lastColumn = Trunc((-offsetX + PLAY_WIDTH) / BACKDROP_TILE);
  // A shifted layer needs more columns on the side it moves away from.
  int widen = std::abs(shift) / BACKDROP_TILE + 1;
  if (shift > 0) firstColumn -= widen;
  if (shift < 0) lastColumn += widen;
  // Offsets past the left or top of the grid still count whole tiles.
  if (-offsetX < 0) --firstColumn;
  if (-offsetY < 0) --firstRow;
  for (int row = firstRow; row <= lastRow; ++row) {
    int gridRow = row;
    // Without vertical wrapping, rows above the grid are skipped and the first row below it ends
    // the loop, since rows only increase.
    if (gridRow < 0 || gridRow >= height) {
      if (!wrapY) {
        if (gridRow >= height) break;
        continue;
      }
      gridRow = Wrap(gridRow, height);
    }
    int y = Trunc(offsetY) + shake.ShakeY + BACKDROP_TILE * row;
    for (int column = firstColumn; column <= lastColumn; ++column) {
      int gridColumn = column;
      if (gridColumn < 0 || gridColumn >= width) {
        if (!wrapX) continue;
        gridColumn = Wrap(gridColumn, width);
      }
      int x = Trunc(offsetX) + shake.ShakeX + shift + BACKDROP_TILE * column;
      int centre = x + BACKDROP_TILE / 2;
      // Skips any tile whose centre lies more than 32 pixels outside the play width.
      if (centre < -32 || centre > PLAY_WIDTH + 32) continue;
      int tile = tiles[gridRow][gridColumn];
      // Negative entries are empty cells.
      if (tile < 0) continue;
      platform::DrawImage(x, y, BackdropTileHandle(sheet, tile), true);
    }
  }
}

// The sky of the last climb: one two-frame picture in three 256-pixel bands.
void DrawSkyBands(double offsetY) {
  // Three 256-pixel bands cover 768 pixels from the first visible one. Wrap(index, 2) alternates
  // the two frames, even for negative indexes: -1 gives frame 1.
  int first = FloorDiv(Trunc(-offsetY), SKY_BAND);
  for (int band = 0; band < 3; ++band) {
    int index = first + band;
    int y = Trunc(offsetY) + shake.ShakeY + SKY_BAND * index;
    platform::DrawImage(shake.ShakeX, y, BackdropTileHandle(SHEET_FAR_BACKDROP, Wrap(index, 2)),
                        true);
  }
}

// Tests the cell's centre with a 16-pixel margin, using the wrapped test on special stages.
bool CellShown(int column, int row) {
  double cx = column * TILE_SIZE + TILE_SIZE / 2, cy = row * TILE_SIZE + TILE_SIZE / 2;
  return SpecialStage() ? !IsOffScreenWrapped(cx, cy, CELL_CULL) : !IsOffScreen(cx, cy, CELL_CULL);
}

// The cells of the view, wrapping around the map; calls draw(column, row, screenX, screenY)
// for every cell whose centre is on screen.
template <typename Draw>
void ForEachViewCell(Draw draw) {
  int width = stageMap.Width, height = stageMap.Height;
  if (width <= 0 || height <= 0) return;
  bool special = SpecialStage();
  double left = special ? -camera.TileX : -camera.ScrollX;
  double top = special ? -camera.TileY : -camera.ScrollY;
  // FloorDiv keeps negative scroll on the correct cell: -1 falls in cell -1, not cell 0.
  int firstColumn = FloorDiv(Trunc(left), TILE_SIZE);
  int firstRow = FloorDiv(Trunc(top), TILE_SIZE);
  for (int r = 0; r < WINDOW_ROWS; ++r) {
    int row = Wrap(firstRow + r, height);
    for (int c = 0; c < WINDOW_COLUMNS; ++c) {
      int column = Wrap(firstColumn + c, width);
      double cx = column * TILE_SIZE + TILE_SIZE / 2;
      double cy = row * TILE_SIZE + TILE_SIZE / 2;
      if (!CellShown(column, row)) continue;
      int sx = special ? WrappedScreenX(cx, CELL_CULL) : WorldToScreenX(cx);
      int sy = special ? WrappedScreenY(cy, CELL_CULL) : WorldToScreenY(cy);
      draw(column, row, sx, sy);
    }
  }
}

// sx and sy are the cell's centre, so the image is placed half a tile up and left.
void DrawCell(BackdropSheet sheet, int tile, int sx, int sy) {
  platform::DrawImage(sx - TILE_SIZE / 2, sy - TILE_SIZE / 2, BackdropTileHandle(sheet, tile), true);
}

// A gate piece: how far (in cells) it lies below the gate's top cell, and the horizontal
// step to the column the gate is drawn from.
struct GatePiece {
  int below;
  int across;
};

// Example: in area 1, tile 527 gives below 1 and across -1, so the gate's top cell is one row up
// and one column left. Elsewhere, tiles 512 to 516 give below 1 to 5 with across 0.
bool GatePieceOf(int tile, int area, GatePiece* piece) {
  bool wide = area == 1 || area == 2;
  if (tile == GATE_FIRST) {
    *piece = {0, 0};
    return true;
  }
  if (wide) {
    if (tile >= 520 && tile <= 522) *piece = {tile - 520, 1};
    else if (tile >= 523 && tile <= 525) *piece = {tile - 523, 0};
    else if (tile >= 526 && tile <= 528) *piece = {tile - 526, -1};
    else return false;
    return true;
  }
  if (tile >= 512 && tile <= 516) {
    *piece = {tile - 511, 0};
    return true;
  }
  return false;
}

}  // namespace

// Example: ScrollX 300 with a divisor of 4 gives 75.0.
double BackdropOffsetX(bool near) {
  if (SpecialStage()) return near ? camera.NearBackdropX : camera.FarBackdropX;
  return camera.ScrollX / Div(near ? stageDisplay.Mapb2Divisor : stageDisplay.MapbDivisor);
}

double BackdropOffsetY(bool near) {
  if (SpecialStage()) return near ? camera.NearBackdropY : camera.FarBackdropY;
  return camera.ScrollY / Div(near ? stageDisplay.Mapb2Divisor : stageDisplay.MapbDivisor);
}

void DrawFarBackdrop() {
  if (!stageDisplay.MapbLayerOn) return;
  // A negative mode draws the sky bands instead, ignoring the X offset and the shift.
  if (stageDisplay.BackdropMode < 0) {
    DrawSkyBands(BackdropOffsetY(false));
    return;
  }
  DrawBackdropGrid(stageMap.MapbTiles, SHEET_FAR_BACKDROP, BackdropOffsetX(false),
                   BackdropOffsetY(false), stageDisplay.MapbShiftX);
}

void DrawNearBackdrop() {
  if (!stageDisplay.Mapb2LayerOn) return;
  DrawBackdropGrid(stageMap.Mapb2Tiles, SHEET_NEAR_BACKDROP, BackdropOffsetX(true),
                   BackdropOffsetY(true), stageDisplay.Mapb2ShiftX);
}

void DrawSmokeLayer() {
  int picture = SmokePicture();
  if (!stageDisplay.SmokeLayerOn || picture == 0) return;
  // Example: SmokeX 300 with no shake gives ox 44. The grid point at -212 is skipped, so the first
  // copy lands at 44 - 192 = -148.
  int ox = Wrap(Trunc(camera.SmokeX) + shake.ShakeX, SMOKE_GRID);
  int oy = Wrap(Trunc(camera.SmokeY) + shake.ShakeY, SMOKE_GRID);
  for (int gy = oy - SMOKE_GRID; gy <= PLAY_HEIGHT + SMOKE_REACH; gy += SMOKE_GRID) {
    if (gy < -SMOKE_REACH) continue;
    for (int gx = ox - SMOKE_GRID; gx <= PLAY_WIDTH + SMOKE_REACH; gx += SMOKE_GRID) {
      if (gx < -SMOKE_REACH) continue;
      platform::DrawImage(gx - SMOKE_REACH, gy - SMOKE_REACH, picture, true);
    }
  }
}

void DrawBackWallsAndTerrainBehind() {
  ForEachViewCell([](int column, int row, int sx, int sy) {
    int tile = stageMap.HaikeiTiles[row][column];
    if (tile >= 0) DrawCell(SHEET_BACK_WALLS, tile, sx, sy);
  });
  int threshold = stageDisplay.FrontTileThreshold;
  // Terrain tiles below the threshold are drawn in front, so a threshold of 512 or more leaves
  // nothing for this pass.
  if (threshold >= 512) return;
  ForEachViewCell([threshold](int column, int row, int sx, int sy) {
    int tile = stageMap.ChikeiTiles[row][column];
    if (tile >= threshold && tile <= LAST_TERRAIN_TILE) DrawCell(SHEET_TERRAIN, tile, sx, sy);
  });
}

void DrawTerrainInFront() {
  int threshold = stageDisplay.FrontTileThreshold;
  int area = StageArea(game.Stage);
  // Each gate is drawn once, by the topmost of its pieces the view shows.
  int drawnGates[MAX_GATES_PER_FRAME][2];
  int gateCount = 0;
  ForEachViewCell([&](int column, int row, int sx, int sy) {
    int tile = stageMap.ChikeiTiles[row][column];
    if (tile < 0) return;
    // This is the complement of the behind pass: terrain tiles 0 to 510 below the threshold.
    if (tile < threshold && tile <= LAST_TERRAIN_TILE) {
      DrawCell(SHEET_TERRAIN, tile, sx, sy);
      return;
    }
    GatePiece piece;
    // Terrain at or above the threshold also reaches this check, and GatePieceOf rejects it
    // because it is below 511.
    if (tile > GATE_LAST || !GatePieceOf(tile, area, &piece)) return;
    int gateColumn = column + piece.across, gateRow = row - piece.below;
    if (piece.below > 0 && CellShown(column, row - 1)) return;
    // Pieces of an already drawn gate point to the same top cell and stop here.
    for (int i = 0; i < gateCount; ++i) {
      if (drawnGates[i][0] == gateColumn && drawnGates[i][1] == gateRow) return;
    }
    if (gateCount < MAX_GATES_PER_FRAME) {
      drawnGates[gateCount][0] = gateColumn;
      drawnGates[gateCount][1] = gateRow;
      ++gateCount;
    }
    // The top-left of the gate's top cell, found by stepping from this cell's centre by the
    // piece's offsets.
    int gx = sx + (gateColumn - column) * TILE_SIZE - TILE_SIZE / 2;
    int gy = sy + (gateRow - row) * TILE_SIZE - TILE_SIZE / 2;
    int handle = BackdropTileHandle(SHEET_TERRAIN, GATE_FIRST);
    if (area == 1 || area == 2) {
      // The wide gates use the picture at twice the size, 32 pixels up and left.
      platform::DrawImageStretched(gx - TILE_SIZE, gy - TILE_SIZE, gx + TILE_SIZE, gy + TILE_SIZE,
                                   handle, true);
    } else {
      platform::DrawImage(gx, gy, handle, true);
    }
  });
}
