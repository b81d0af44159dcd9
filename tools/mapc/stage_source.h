// A stage source as read from its text file (format: content/stages/README.md).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace mapc {

constexpr int VARIANT_NORMAL = 1;  // map.fmf
constexpr int VARIANT_EASY = 2;    // map_e.fmf
constexpr int VARIANT_ALL = VARIANT_NORMAL | VARIANT_EASY;

enum KeyKind {
  KEY_TERRAIN,  // a terrain cell: collision code and tile
  KEY_START,    // the player's start
  KEY_ENEMY,    // a wave cell: enemy type, wave, flags
  KEY_GATE,     // a gate enemy with its spawn parameter
  KEY_ZONE,     // trigger zone: the bounding box of its cells
  KEY_EXIT,     // the exit rectangle: the bounding box of its cells
  KEY_POINT,    // stage point 1..8
  KEY_MARKER,   // walker marker (attribute code) in layer 4
  KEY_DECOR,    // terrain tile drawn over a cell (decor grid)
  KEY_BACK_WALL, // back wall tile ([haikei] grid)
};

// One key line "x = kind arguments...": what a character stands for.
struct KeyEntry {
  char symbol = 0;
  int line = 0;
  KeyKind kind = KEY_TERRAIN;
  int variants = VARIANT_ALL;  // the maps in which the entry takes effect
  char on = '.';               // terrain character under a mark
  // KEY_TERRAIN
  int code = 0;
  std::string tileName;  // empty: chosen from the neighbours (solid) or from the shape
  // KEY_ENEMY, KEY_GATE
  int type = -1;
  int wave = -1;         // 0..5: spawned when zone A<wave> is entered
  int spawnVariant = 0;  // 0 plain, 1 emerge vertically, 2 dormant
  bool required = false;
  int param = 0;
  bool housing = false;  // gate: a gate tile on the wall above the doorway
  // KEY_ZONE: set 0..3 (A..D) and index 0..5; KEY_POINT: index 1..8
  int set = 0;
  int index = 0;
  // KEY_EXIT: Angle 0, 256, 512, 768
  int direction = 0;
  // KEY_MARKER
  int attribute = 0;
  // KEY_DECOR: hung from what is above it (a chain, a cable, a lamp) instead of standing
  bool hanging = false;
};

struct BackdropRule {
  int line = 0;
  int layer = 0;  // 0 mapb, 1 mapb2
  int gridFrom = 0, gridTo = 0;
  int panoramaFrom = -1, panoramaTo = -1;  // -1: empty rows
  int shift = 0;
};

// Machinery that carries the mech (an elevator, a lift): the reach check may take the
// mech from the first cell to the second.
struct Ride {
  int line = 0;
  int fromColumn = 0, fromRow = 0, toColumn = 0, toRow = 0;
};

// A place the mech must be able to reach from the start (a boss arena): cells, inclusive.
struct Goal {
  int line = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct GridSection {
  int firstLine = 0;  // line of the first row
  std::vector<std::string> rows;
};

struct StageSource {
  std::string path;
  int stage = 0;
  std::string title;
  std::string ground = "steel";  // the ground material its solid tiles are drawn in
  int width = 0, height = 0;
  int variants = VARIANT_NORMAL;
  std::map<char, KeyEntry> key;
  GridSection terrain, decor, backWalls;
  bool boundsGiven = false;
  int bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom cells
  int aim = -1;                  // 0 right, 512 left, -1 unchanged
  bool noWrapX = false, noWrapY = false;
  int bossExit = -1;             // direction for a stage won by its boss
  std::vector<Ride> rides;
  std::vector<Goal> goals;
  int backdropWidth = 32, backdropHeight = 28;
  std::vector<BackdropRule> backdrop;
};

// Terrain characters every stage knows.
bool IsTerrainSymbol(char symbol);
// Collision code of a terrain character, and the tile name it asks for ("" = by shape).
int TerrainSymbolCode(char symbol);
const char* TerrainSymbolTile(char symbol);

// Reads a stage source. Errors name the file and line.
bool ParseStageSource(const std::string& text, const std::string& path, StageSource* source,
                      std::vector<std::string>* errors);
bool ReadStageSource(const std::string& path, StageSource* source, std::vector<std::string>* errors);

}  // namespace mapc
