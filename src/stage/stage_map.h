// The current stage's map: tile grids, collision and attribute codes, wave lists, stage
// points, trigger zones and bounds, rebuilt from the stage's FMF files on every stage load
// and read by drawing, collision, camera, player and enemy code during play.
#pragma once

#include <cstdint>
#include <string>

#include "stage/fmf_map.h"

constexpr int TILE_SIZE = 32;
constexpr int MAP_MAX_COLUMNS = 400;
constexpr int MAP_MAX_ROWS = 100;
constexpr int BACKDROP_COLUMNS = 32;
constexpr int BACKDROP_ROWS = 28;
constexpr int WAVE_GROUP_COUNT = 6;
constexpr int WAVE_GROUP_CAPACITY = 600;
constexpr int STAGE_POINT_COUNT = 9;
constexpr int TRIGGER_SET_COUNT = 4;   // A, B, C, D
constexpr int TRIGGER_ZONE_COUNT = 6;  // per set
constexpr int TILE_SHEET_SIZE = 512;   // back wall and terrain sheets
constexpr int BACKDROP_SHEET_SIZE = 256;

// Stage map layers.
constexpr int LAYER_BACK_WALLS = 0;
constexpr int LAYER_TERRAIN = 1;
constexpr int LAYER_SPAWN = 2;
constexpr int LAYER_EVENTS = 3;
constexpr int LAYER_ATTRIBUTES = 4;

// Terrain tile of a gate: the loader stamps the gate's pieces around it.
constexpr int GATE_TILE = 511;

struct WaveCell {
  int16_t column;  // -1 marks a free entry
  int16_t row;
};

struct MapRect {
  int32_t left, right, top, bottom;
};

struct StagePoint {
  double x, y;
};

struct DirectedRect {
  int32_t left, right, top, bottom;
  int16_t direction;  // Angle 0, 256, 512 or 768; -1 none
};

struct StageMap {
  int16_t Width;
  int16_t Height;
  int32_t HaikeiTiles[MAP_MAX_ROWS][MAP_MAX_COLUMNS];
  int32_t ChikeiTiles[MAP_MAX_ROWS][MAP_MAX_COLUMNS];
  int32_t SpawnTypes[MAP_MAX_ROWS][MAP_MAX_COLUMNS];
  int16_t CollisionCodes[MAP_MAX_ROWS][MAP_MAX_COLUMNS];
  int16_t CellAttributes[MAP_MAX_ROWS][MAP_MAX_COLUMNS];
  WaveCell WaveCells[WAVE_GROUP_COUNT][WAVE_GROUP_CAPACITY];
  int16_t BackdropWidth;
  int16_t BackdropHeight;
  int32_t MapbTiles[BACKDROP_ROWS][BACKDROP_COLUMNS];
  int32_t Mapb2Tiles[BACKDROP_ROWS][BACKDROP_COLUMNS];
  StagePoint StagePoints[STAGE_POINT_COUNT];  // 0 = the player's start
  MapRect TriggerZones[TRIGGER_SET_COUNT][TRIGGER_ZONE_COUNT];
  MapRect StageBounds;  // the camera copies these into its limits at stage start
  DirectedRect DirectedZone;
  // Aim the map asks for at the start (0 right, 512 left); -1 leaves the player's aim as it is.
  int16_t InitialAim;
  uint8_t BackdropWrapX;
  uint8_t BackdropWrapY;
};

extern StageMap stageMap;

// A map cell value names a tile on a sheet of 16 tiles per row: high byte = sheet row,
// low byte = sheet column. Returns false for an empty cell (column 16 or more); -1 (a
// cell outside the map) converts to -1.
bool ConvertTileValue(int32_t value, int32_t* tile);

// Writes a collision code into the grid when the code (less 1000 for marked codes) is a
// shape code below 48; other codes and cells outside the grid are ignored.
void SetCollisionCell(int column, int row, int code);

// The stage's area 0..3 from its number (1..12 -> 0, ..., 37..43 -> 3).
int StageArea(int stage);

// Writes the pieces of a gate whose tile 511 stands at (column, row) into ChikeiTiles.
void GateStamp(int column, int row, int area);

// Empties every grid, list, point and zone, and sets the wrap flags.
void ClearStageMap();
// Rebuilds the backdrop grids from a mapbg map. False when it exceeds 32 x 28 cells.
bool BuildBackdropGrids(const FmfMap& map);
// Rebuilds the stage grids from a stage map. False (with the stage map untouched) when the
// map exceeds 400 x 100 cells or one wave group holds more than 600 cells.
bool BuildStageGrids(const FmfMap& map, int area);

// The path of one of a stage's map files ("map.fmf", "map_e.fmf", "mapbg.fmf"), relative
// to the game directory.
void StageMapPath(int stage, const char* file, char* path, int pathSize);
// Reads a backdrop map and then a stage map into the stage map. False when a file cannot
// be read or is rejected; after a bad stage map the backdrop grids are already rebuilt.
bool LoadStageMapFiles(const char* backdropPath, const char* stagePath, int area,
                       std::string* failedFile = nullptr);
// The stage's mapbg.fmf, then map_e.fmf or map.fmf as the difficulty chooses.
bool LoadStageMaps(int stage, std::string* failedFile = nullptr);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const WaveCell& c) {
  v("column", c.column);
  v("row", c.row);
}

template <typename V>
void VisitFields(V& v, const MapRect& r) {
  v("left", r.left);
  v("right", r.right);
  v("top", r.top);
  v("bottom", r.bottom);
}

template <typename V>
void VisitFields(V& v, const StagePoint& p) {
  v("x", p.x);
  v("y", p.y);
}

template <typename V>
void VisitFields(V& v, const DirectedRect& r) {
  v("left", r.left);
  v("right", r.right);
  v("top", r.top);
  v("bottom", r.bottom);
  v("direction", r.direction);
}
