/*
 * Builds the global stageMap from two FMF files: the backdrop map fills the two backdrop grids,
 * and the stage map fills tile, spawn, collision and attribute grids plus wave lists, stage
 * points, trigger zones and bounds. BuildStageGrids checks size and wave-group counts before
 * ClearStageMap, so a rejected stage map leaves the earlier grids in place. Each cell is scanned
 * in a fixed order: the three tile layers, attribute layer 4, event layer 3, then CleanAttribute.
 * That order matters because layer 3 adds hundreds and thousands onto the code layer 4 left there.
 */
#include "stage/stage_map.h"

#include <cstdio>

#include "base/angles.h"
#include "base/game_state.h"
#include "stage/stage_tables.h"

StageMap stageMap;

namespace {

// Layer 3 codes from 48 up. Codes outside every range do nothing.
enum EventAction {
  EVENT_REQUIRED,        // the cell's enemy counts toward the required kills
  EVENT_BOUNDS_LOW,      // stage bounds left and top
  EVENT_BOUNDS_HIGH,     // stage bounds right and bottom
  EVENT_ZONE,            // trigger zone corner: even codes left/top, odd codes right/bottom
  EVENT_DIRECTED_LOW,    // exit rectangle left/top and its direction
  EVENT_DIRECTED_HIGH,   // exit rectangle right/bottom
  EVENT_POINT,           // stage point 1..8
  EVENT_PARAMETER,       // spawn parameter (thousands)
};

struct EventRange {
  int first, last;
  EventAction action;
  // For points and parameters this is subtracted from the code; for zones it is the trigger set
  // 0..3 instead.
  int base;  // the code that gives parameter 0, zone 0 or point 1; the zone's set
};

// Worked codes: 150 sets StagePoints[150 - 147], point 3; 165 adds (165 - 160) * 1000 = 5000; 184
// adds (184 - 172) * 1000 = 12000; 192 adds 16000. Codes in no range, such as 156..158 or
// 188..191, do nothing.
constexpr EventRange EVENT_RANGES[] = {
    {129, 129, EVENT_REQUIRED, 0},
    {130, 130, EVENT_BOUNDS_LOW, 0},
    {131, 131, EVENT_BOUNDS_HIGH, 0},
    {132, 143, EVENT_ZONE, 0},
    {144, 147, EVENT_DIRECTED_LOW, 144},
    {148, 155, EVENT_POINT, 147},
    {159, 159, EVENT_DIRECTED_HIGH, 0},
    {160, 175, EVENT_PARAMETER, 160},
    {176, 179, EVENT_PARAMETER, 176},
    {180, 181, EVENT_PARAMETER, 176},
    {182, 183, EVENT_PARAMETER, 182},
    {184, 185, EVENT_PARAMETER, 172},
    {186, 187, EVENT_PARAMETER, 178},
    {192, 195, EVENT_PARAMETER, 176},
    {196, 207, EVENT_ZONE, 1},
    {212, 223, EVENT_ZONE, 2},
    {228, 239, EVENT_ZONE, 3},
};

// The first code of each trigger set's range; each range's twelve codes give six zones of two
// corners each.
constexpr int ZONE_FIRST_CODE[TRIGGER_SET_COUNT] = {132, 196, 212, 228};

// Layer 4 codes that reshape the cell's attribute for walkers (markers).
bool IsShapeCode(int code) {
  return (code >= 33 && code <= 45) || (code >= 49 && code <= 61) || (code >= 65 && code <= 78) ||
         (code >= 81 && code <= 94);
}

bool IsWaveCode(int code) {
  return (code >= 1 && code <= 6) || (code >= 9 && code <= 14) || (code >= 25 && code <= 30);
}

// Codes 1..6, 9..14 and 25..30 all map onto groups 0..5, e.g. 3, 11 and 27 all give group 2.
int WaveGroupOf(int code) { return (code - 1) % 8; }

// Column 3, row 2 gives (112, 80), the middle of the 32-pixel cell.
StagePoint CellCentre(int column, int row) {
  return {double(column * TILE_SIZE + TILE_SIZE / 2), double(row * TILE_SIZE + TILE_SIZE / 2)};
}

// Takes the first free entry; ClearStageMap frees every entry, and WaveGroupsFit has already
// checked each group's count.
void JoinWaveGroup(int group, int column, int row) {
  for (WaveCell& entry : stageMap.WaveCells[group]) {
    if (entry.column < 0) {
      entry.column = int16_t(column);
      entry.row = int16_t(row);
      return;
    }
  }
}

// A value that does not convert (sheet column 16 or more) is used raw, so layer 4 codes work in
// either form.
void ApplyAttributeCode(int column, int row, const FmfMap& map) {
  int32_t raw = map.Cell(LAYER_ATTRIBUTES, column, row);
  int32_t code = raw;
  if (!ConvertTileValue(raw, &code)) code = raw;
  int16_t& attribute = stageMap.CellAttributes[row][column];
  if (IsWaveCode(code)) {
    // The wave code is added, not assigned, keeping whatever the cell already held.
    attribute = int16_t(attribute + code);
    JoinWaveGroup(WaveGroupOf(code), column, row);
  } else if (code == 17) {
    stageMap.InitialAim = ANGLE_RIGHT;
  } else if (code == 18) {
    stageMap.InitialAim = ANGLE_LEFT;
  } else if (IsShapeCode(code)) {
    attribute = int16_t(code);
  }
}

void SetZoneCorner(int set, int code, int column, int row) {
  // Code 205 in set 1 (first code 196) gives zone (205 - 196) / 2 = 4; the offset 9 is odd, so it
  // sets right and bottom, which include the whole cell.
  MapRect& zone = stageMap.TriggerZones[set][(code - ZONE_FIRST_CODE[set]) / 2];
  if ((code - ZONE_FIRST_CODE[set]) % 2 == 0) {
    zone.left = column * TILE_SIZE;
    zone.top = row * TILE_SIZE;
  } else {
    zone.right = column * TILE_SIZE + TILE_SIZE;
    zone.bottom = row * TILE_SIZE + TILE_SIZE;
  }
}

void ApplyEventRange(const EventRange& range, int code, int column, int row) {
  int16_t& attribute = stageMap.CellAttributes[row][column];
  switch (range.action) {
    case EVENT_REQUIRED:
      attribute = int16_t(attribute + 100);
      break;
    case EVENT_BOUNDS_LOW:
      stageMap.StageBounds.left = column * TILE_SIZE;
      stageMap.StageBounds.top = row * TILE_SIZE;
      break;
    case EVENT_BOUNDS_HIGH:
      stageMap.StageBounds.right = column * TILE_SIZE + TILE_SIZE;
      stageMap.StageBounds.bottom = row * TILE_SIZE + TILE_SIZE;
      break;
    case EVENT_ZONE:
      SetZoneCorner(range.base, code, column, row);
      break;
    case EVENT_DIRECTED_LOW:
      stageMap.DirectedZone.left = column * TILE_SIZE;
      stageMap.DirectedZone.top = row * TILE_SIZE;
      // Codes 144..147 give 0..3 quarter turns.
      stageMap.DirectedZone.direction = int16_t((code - range.base) * ANGLE_QUARTER);
      break;
    case EVENT_DIRECTED_HIGH:
      stageMap.DirectedZone.right = column * TILE_SIZE + TILE_SIZE;
      stageMap.DirectedZone.bottom = row * TILE_SIZE + TILE_SIZE;
      break;
    case EVENT_POINT:
      stageMap.StagePoints[code - range.base] = CellCentre(column, row);
      break;
    case EVENT_PARAMETER:
      attribute = int16_t(attribute + (code - range.base) * 1000);
      break;
  }
}

// A layer 3 cell that does not convert holds no event. Codes below 48 are collision codes, 113 is
// a solid cell whose enemy is required, and codes from 48 up go to the first matching range.
void ApplyEventCode(int column, int row, const FmfMap& map) {
  int32_t code;
  if (!ConvertTileValue(map.Cell(LAYER_EVENTS, column, row), &code)) return;
  if (code == 128) {
    stageMap.StagePoints[0] = CellCentre(column, row);
  } else if (code == 240) {
    stageMap.BackdropWrapX = 0;
  } else if (code == 241) {
    stageMap.BackdropWrapY = 0;
  } else if (code == 113) {
    SetCollisionCell(column, row, 1);
    stageMap.CellAttributes[row][column] = int16_t(stageMap.CellAttributes[row][column] + 100);
  } else if (code < 48) {
    SetCollisionCell(column, row, code);
  } else {
    // Parameter codes 176..179 also make the cell solid: spawners that sit inside walls.
    if (code >= 176 && code <= 179) SetCollisionCell(column, row, 1);
    for (const EventRange& range : EVENT_RANGES) {
      if (code >= range.first && code <= range.last) {
        ApplyEventRange(range, code, column, row);
        break;
      }
    }
  }
}

// The hundreds and thousands from layer 3 do not belong on a walker marker.
void CleanAttribute(int column, int row) {
  int16_t& attribute = stageMap.CellAttributes[row][column];
  // E.g. shape 40 with a required mark and parameter 5 reads 5140, and 5140 % 100 = 40 restores
  // 40; wave code 3 plus 100 keeps 103, since 3 is not a shape code.
  int code = attribute % 100;
  if (IsShapeCode(code)) attribute = int16_t(code);
}

void ScanCell(const FmfMap& map, int column, int row, int area) {
  int32_t tile;
  if (ConvertTileValue(map.Cell(LAYER_BACK_WALLS, column, row), &tile)) {
    stageMap.HaikeiTiles[row][column] = tile;
  }
  if (ConvertTileValue(map.Cell(LAYER_TERRAIN, column, row), &tile)) {
    stageMap.ChikeiTiles[row][column] = tile;
    // The stamp writes cells to the right and below that the scan has not reached yet; a later
    // cell that holds its own terrain tile replaces the stamped piece.
    if (tile == GATE_TILE) GateStamp(column, row, area);
  }
  if (ConvertTileValue(map.Cell(LAYER_SPAWN, column, row), &tile)) {
    // Spawn tiles are stored one lower, so tile 0 becomes -1, the cleared value.
    stageMap.SpawnTypes[row][column] = tile - 1;
  }
  ApplyAttributeCode(column, row, map);
  ApplyEventCode(column, row, map);
  CleanAttribute(column, row);
}

// Wave group sizes must fit before the scan fills them.
bool WaveGroupsFit(const FmfMap& map) {
  // Repeats ApplyAttributeCode's conversion so the counts match what the scan will add, and fails
  // at a group's 601st cell.
  int counts[WAVE_GROUP_COUNT] = {};
  for (uint32_t row = 0; row < map.Height(); ++row) {
    for (uint32_t column = 0; column < map.Width(); ++column) {
      int32_t raw = map.Cell(LAYER_ATTRIBUTES, column, row);
      int32_t code = raw;
      if (!ConvertTileValue(raw, &code)) code = raw;
      if (IsWaveCode(code) && ++counts[WaveGroupOf(code)] > WAVE_GROUP_CAPACITY) return false;
    }
  }
  return true;
}

}  // namespace

bool ConvertTileValue(int32_t value, int32_t* tile) {
  // Value 515 (0x0203) gives column 3 and row 2, so tile 2 * 16 + 3 = 35. Division truncates
  // toward zero, so -1 gives column -1 and row 0 and converts to -1.
  int32_t column = value % 256;
  if (column >= 16) return false;
  *tile = (value / 256) * 16 + column;
  return true;
}

void SetCollisionCell(int column, int row, int code) {
  if (column < 0 || column >= MAP_MAX_COLUMNS || row < 0 || row >= MAP_MAX_ROWS) return;
  // Code 1005 is tested as 5 and stored as 1005; 1048 is tested as 48 and dropped.
  int tested = code >= 1000 ? code - 1000 : code;
  if (tested < 48) stageMap.CollisionCodes[row][column] = int16_t(code);
}

int StageArea(int stage) {
  if (stage >= 37) return 3;
  if (stage >= 25) return 2;
  if (stage >= 13) return 1;
  return 0;
}

void GateStamp(int column, int row, int area) {
  auto put = [](int c, int r, int piece) {
    // Bounded by stageMap.Width and Height, so they must be set first, as BuildStageGrids does.
    if (c >= 0 && c < stageMap.Width && r >= 0 && r < stageMap.Height) {
      stageMap.ChikeiTiles[r][c] = piece;
    }
  };
  // Areas 1 and 2 stamp a 3 x 3 block from the gate's row down; other areas fill pieces 512..516
  // into the five cells below the gate.
  if (area == 1 || area == 2) {
    // A 3 x 3 block: the gate tile with its frame to the left, below and to the right.
    constexpr int PIECES[3][3] = {{520, 521, 522}, {GATE_TILE, 524, 525}, {526, 527, 528}};
    for (int dx = -1; dx <= 1; ++dx) {
      // PIECES is indexed by column offset, then row, so the middle column keeps the gate tile on
      // top with 524 and 525 below it.
      for (int dy = 0; dy < 3; ++dy) put(column + dx, row + dy, PIECES[dx + 1][dy]);
    }
  } else {
    // A column of six: the gate tile and five pieces below it.
    for (int dy = 1; dy <= 5; ++dy) put(column, row + dy, 511 + dy);
  }
}

void ClearStageMap() {
  for (int row = 0; row < MAP_MAX_ROWS; ++row) {
    for (int column = 0; column < MAP_MAX_COLUMNS; ++column) {
      stageMap.HaikeiTiles[row][column] = -1;
      stageMap.ChikeiTiles[row][column] = -1;
      stageMap.SpawnTypes[row][column] = -1;
      stageMap.CollisionCodes[row][column] = 0;
      stageMap.CellAttributes[row][column] = 0;
    }
  }
  for (auto& group : stageMap.WaveCells) {
    for (WaveCell& entry : group) entry = {-1, -1};
  }
  for (StagePoint& point : stageMap.StagePoints) point = {-1.0, -1.0};
  for (auto& set : stageMap.TriggerZones) {
    for (MapRect& zone : set) zone = {-1, -1, -1, -1};
  }
  stageMap.StageBounds = {0, 0, 0, 0};
  stageMap.DirectedZone = {0, 0, 0, 0, -1};
  stageMap.InitialAim = -1;
  // Wrapping is on by default; event codes 240 and 241 turn it off per axis.
  stageMap.BackdropWrapX = 1;
  stageMap.BackdropWrapY = 1;
}

bool BuildBackdropGrids(const FmfMap& map) {
  // These grids hold raw layer 0 and 1 values, not converted tiles; cells past the map's size stay
  // -1.
  if (map.Width() > uint32_t(BACKDROP_COLUMNS) || map.Height() > uint32_t(BACKDROP_ROWS)) return false;
  stageMap.BackdropWidth = int16_t(map.Width());
  stageMap.BackdropHeight = int16_t(map.Height());
  for (int row = 0; row < BACKDROP_ROWS; ++row) {
    for (int column = 0; column < BACKDROP_COLUMNS; ++column) {
      stageMap.MapbTiles[row][column] = -1;
      stageMap.Mapb2Tiles[row][column] = -1;
    }
  }
  for (int row = 0; row < stageMap.BackdropHeight; ++row) {
    for (int column = 0; column < stageMap.BackdropWidth; ++column) {
      stageMap.MapbTiles[row][column] = map.Cell(0, column, row);
      stageMap.Mapb2Tiles[row][column] = map.Cell(1, column, row);
    }
  }
  return true;
}

bool BuildStageGrids(const FmfMap& map, int area) {
  if (map.Width() > uint32_t(MAP_MAX_COLUMNS) || map.Height() > uint32_t(MAP_MAX_ROWS) ||
      !WaveGroupsFit(map)) {
    return false;
  }
  // Clearing only after every check passes keeps the previous map intact on rejection.
  ClearStageMap();
  stageMap.Width = int16_t(map.Width());
  stageMap.Height = int16_t(map.Height());
  for (int row = 0; row < stageMap.Height; ++row) {
    for (int column = 0; column < stageMap.Width; ++column) ScanCell(map, column, row, area);
  }
  return true;
}

void StageMapPath(int stage, const char* file, char* path, int pathSize) {
  // Stage 7 with map.fmf gives data_noenc/map/stage07/map.fmf.
  std::snprintf(path, size_t(pathSize), "data_noenc/map/stage%02d/%s", stage, file);
}

// One FmfMap is reused and freed between the loads; failedFile gets the path that failed to read
// or build.
bool LoadStageMapFiles(const char* backdropPath, const char* stagePath, int area, std::string* failedFile) {
  FmfMap map;
  if (!map.Load(backdropPath) || !BuildBackdropGrids(map)) {
    if (failedFile != nullptr) *failedFile = backdropPath;
    return false;
  }
  map.Free();
  if (!map.Load(stagePath) || !BuildStageGrids(map, area)) {
    if (failedFile != nullptr) *failedFile = stagePath;
    return false;
  }
  return true;
}

bool LoadStageMaps(int stage, std::string* failedFile) {
  // The longest path, data_noenc/map/stageNN/mapbg.fmf, has 32 characters for a two-digit stage.
  char backdropPath[64];
  char stagePath[64];
  StageMapPath(stage, "mapbg.fmf", backdropPath, sizeof backdropPath);
  StageMapPath(stage, UsesEasyMap(stage, game.Difficulty) ? "map_e.fmf" : "map.fmf", stagePath,
               sizeof stagePath);
  return LoadStageMapFiles(backdropPath, stagePath, StageArea(stage), failedFile);
}
