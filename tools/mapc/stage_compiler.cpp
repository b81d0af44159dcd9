/*
 * Compiles one stage source into FMF images: a five-layer map for each variant the source carries
 * and a two-layer backdrop. A Build per variant fills a row-major grid of Cell records from the
 * terrain text, lays the decor and haikei overlays over it, picks tiles for solid blocks from
 * their neighbours, then writes gates, start, bounds, zones, points and directives as layer-3
 * event codes and layer-4 attributes, each claimed by a named owner so a second claim fails. Every
 * check appends a message naming the stage and cell to one shared error list. Run stops before the
 * route, catalogue and reach checks when earlier steps failed, and encodes only when the list did
 * not grow; CompileStage succeeds only when no message was added anywhere.
 */
#include "stage_compiler.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "decor_anchor.h"
#include "reach_check.h"
#include "route_rules.h"
#include "stage_rules.h"
#include "terrain_tiles.h"

namespace mapc {

namespace {

// Event codes share layer 3 with collision codes: Encode writes a cell's event in place of its
// collision code, which is why PlaceEvent guards which cells may take one.
constexpr int EVENT_START = 128;
constexpr int EVENT_REQUIRED = 129;
constexpr int EVENT_BOUNDS_LOW = 130;
constexpr int EVENT_BOUNDS_HIGH = 131;
// For example a direction of 512 gives 144 + 2 = 146.
constexpr int EVENT_DIRECTED_LOW = 144;  // + direction / 256
constexpr int EVENT_POINT_BASE = 147;    // + point 1..8
constexpr int EVENT_DIRECTED_HIGH = 159;
constexpr int EVENT_PARAMETER = 160;       // + parameter 0..15
constexpr int EVENT_SOLID_PARAMETER = 176; // + parameter 0..3, the cell stays solid
constexpr int EVENT_HIGH_PARAMETER = 192;  // + parameter - 16 (16..19)
constexpr int EVENT_SOLID_REQUIRED = 113;
constexpr int EVENT_NO_WRAP_X = 240;
constexpr int EVENT_NO_WRAP_Y = 241;
// Set s's zone i takes ZONE_FIRST_CODE[s] + 2i on its top-left corner and the next code on its
// bottom-right, so set A's zone 5 uses 142 and 143.
constexpr int ZONE_FIRST_CODE[4] = {132, 196, 212, 228};
constexpr int ATTRIBUTE_AIM_RIGHT = 17;
constexpr int ATTRIBUTE_AIM_LEFT = 18;
constexpr int TILE_SHEET_TILES = 512;
constexpr int GATE_TILE = 511;
constexpr int FRONT_TILE_LIMIT = 384;  // chikei tiles below it are drawn over the actors
constexpr int NO_TILE = -1;
// Held only by code-1 cells with no named tile; ChooseSolidTiles replaces every one before Encode
// runs.
constexpr int AUTO_TILE = -2;
constexpr int NARROW_PIT_COLUMNS = 8;  // the widest pit drawn dark all across
constexpr int CHASM_FACE_COLUMNS = 1;  // the dark face below each lip of a wider chasm

// The attribute codes a key entry of kind marker may carry; ApplyMark reports any other but still
// places it.
bool IsMarkerCode(int code) {
  return (code >= 33 && code <= 45) || (code >= 49 && code <= 61) || (code >= 65 && code <= 78) ||
         (code >= 81 && code <= 94);
}

// One map cell during the build; Encode writes each layer field into its own FMF layer, and the
// owner strings let a clash name both claimants.
struct Cell {
  char symbol = '.';
  int code = 0;          // collision code of the terrain
  int tile = NO_TILE;    // terrain tile, AUTO_TILE while the neighbours decide
  int backWall = NO_TILE;
  int spawnType = -1;    // layer 2: enemy type
  int attribute = -1;    // layer 4 code
  std::string attributeOwner;
  int event = -1;        // layer 3 code other than the terrain's
  std::string eventOwner;
  bool marked = false;   // holds a mark of the key
  bool autoTile = false; // a solid block whose tile the compiler chose from its neighbours
  DecorCell decor;       // the [decor] grid's piece over the cell
};

struct Box {
  // The sides start inverted so the first Add sets all four; Empty holds until a cell with a
  // non-negative column is added.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int line = 0;
  bool Empty() const { return right < 0; }
  void Add(int c, int r) {
    left = std::min(left, c);
    top = std::min(top, r);
    right = std::max(right, c);
    bottom = std::max(bottom, r);
  }
};

// One variant's compile; the source and layouts are held by reference and must outlive it, and
// errors is the caller's list, shared with other builds.
struct Build {
  Build(const StageSource& s, const TileLayouts& l, int v, std::vector<std::string>* e, const std::string& name)
      : source(s), layouts(l), variant(v), errors(e), stageName(name), width(s.width), height(s.height) {}

  const StageSource& source;
  const TileLayouts& layouts;
  int variant;
  std::vector<std::string>* errors;
  std::string stageName;
  int width, height;
  std::vector<Cell> cells;
  std::vector<std::pair<int, int>> starts;
  // Indexed by set (0..3, A..D) and zone number 0..5.
  Box zones[4][6];
  Box exitBox;
  int exitDirection = -1;
  // Indexed by point number 1..8; slot 0 is not read.
  std::vector<std::pair<int, int>> points[9];
  struct Gate {
    int column, row;
    const KeyEntry* entry;
  };
  std::vector<Gate> gates;
  // Indexed by wave 0..5; CheckWaves reads the first cell of each for its messages.
  std::vector<std::pair<int, int>> waveCells[6];
  std::vector<PlacedEnemy> placed;
  // Left, top, right, bottom in cells; Run sets right and bottom to the last column and row before
  // the source may replace all four.
  int bounds[4] = {0, 0, 0, 0};

  // Row-major: cell (c, r) sits at r * width + c; the assert only guards debug builds.
  Cell& At(int c, int r) {
    assert(Inside(c, r));
    return cells[size_t(r) * width + c];
  }
  bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < width && r < height; }

  // Yields e.g. "stage03: cell (4, 7): " before the rule; Fail only formats the cell, so a column
  // past the map can be named.
  void Fail(int c, int r, const std::string& rule) {
    char where[48];
    std::snprintf(where, sizeof where, "cell (%d, %d): ", c, r);
    errors->push_back(stageName + ": " + where + rule);
  }
  void FailStage(const std::string& rule) { errors->push_back(stageName + ": " + rule); }

  // A name of digits only is an index into the sheet and is bounds-checked; any other name is
  // looked up in the layout. Either failure is reported and gives NO_TILE.
  int TileIndex(const TileLayout& layout, const std::string& name, int c, int r) {
    int index = -1;
    bool numeric = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
    if (numeric) index = std::stoi(name);
    else index = layout.Find(name);
    if (numeric && index >= layout.sheetSize) {
      Fail(c, r, "tile index " + name + " lies outside its sheet of " + std::to_string(layout.sheetSize));
      return NO_TILE;
    }
    if (index < 0) Fail(c, r, "no tile named '" + name + "' in the sheet layout");
    return index < 0 ? NO_TILE : index;
  }

  // In order: "-" clears the tile, a named tile wins, a code-1 cell with no name waits for
  // ChooseSolidTiles, and any other code takes its shape tile from the stage's ground set, or none
  // when the code has no shape.
  void SetTerrain(Cell& cell, int code, const std::string& tileName, int c, int r) {
    cell.code = code;
    if (tileName == "-") cell.tile = NO_TILE;
    else if (!tileName.empty()) cell.tile = TileIndex(layouts.terrain, tileName, c, r);
    else if (code == 1) cell.tile = AUTO_TILE;
    else {
      const char* name = ShapeTileName(code);
      cell.tile = name ? TileIndex(layouts.terrain, GroundTileName(source.ground, name), c, r) : NO_TILE;
    }
  }

  // True when each of the four neighbours inside the map is code 1; a neighbour off the map counts
  // as solid.
  bool Buried(int c, int r) {
    static const int D[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& d : D) {
      int nc = c + d[0], nr = r + d[1];
      if (Inside(nc, nr) && At(nc, nr).code != 1) return false;
    }
    return true;
  }

  // Layer 3 holds both the cell's collision and its event; an event may share a solid cell
  // only through the codes that keep it solid, or where nothing can ever touch the cell.
  void PlaceEvent(int c, int r, int code, const std::string& owner) {
    Cell& cell = At(c, r);
    if (cell.event >= 0) {
      Fail(c, r, owner + " and " + cell.eventOwner + " both need the cell's event code");
      return;
    }
    // Only an open cell, or a solid cell walled in on all four sides, may give up its collision
    // code to an event.
    if (cell.code != 0 && !(cell.code == 1 && Buried(c, r))) {
      Fail(c, r, owner + " needs the event layer, but the terrain there has collision code " +
                     std::to_string(cell.code) + "; move it into open space or bury it in solid ground");
      return;
    }
    cell.event = code;
    cell.eventOwner = owner;
  }

  // Codes 113 and 176..179 keep the cell solid, so they may share it with the terrain.
  void PlaceSolidEvent(int c, int r, int code, const std::string& owner) {
    Cell& cell = At(c, r);
    if (cell.event >= 0) {
      Fail(c, r, owner + " and " + cell.eventOwner + " both need the cell's event code");
      return;
    }
    // No terrain check: these codes keep the cell solid, so the collision is not lost.
    cell.event = code;
    cell.eventOwner = owner;
  }

  void PlaceAttribute(int c, int r, int code, const std::string& owner) {
    Cell& cell = At(c, r);
    if (cell.attribute >= 0) {
      Fail(c, r, owner + " and " + cell.attributeOwner + " both need the cell's attribute code");
      return;
    }
    cell.attribute = code;
    cell.attributeOwner = owner;
  }

  // The spawn, placed list, attribute and wave cell are recorded before the flag checks, so a
  // refused enemy still claims its attribute.
  void ApplyEnemy(int c, int r, const KeyEntry& e, bool gate = false) {
    Cell& cell = At(c, r);
    cell.spawnType = e.type;
    placed.push_back({c, r, e.symbol, e.type, e.required, e.param, gate});
    // Wave 0..5 plus this offset gives attributes 1..6, 9..14 or 25..30; for example wave 2 with
    // spawnVariant 1 gives 11.
    static const int VARIANT_OFFSET[3] = {1, 9, 25};
    PlaceAttribute(c, r, e.wave + VARIANT_OFFSET[e.spawnVariant], "enemy '" + std::string(1, e.symbol) + "'");
    waveCells[e.wave].push_back({c, r});
    std::string owner = "enemy '" + std::string(1, e.symbol) + "'";
    if (e.required && e.param > 0) {
      Fail(c, r, owner + ": a cell carries either the required flag or a spawn parameter, not both");
      return;
    }
    // Scenery and helpers (class 0) are never fought: required, they would hold a gate for ever.
    if (e.required && e.type >= 0 && e.type < 64) {
      Fail(c, r, owner + ": class 0 is never fought, so it cannot be required");
      return;
    }
    // A solid cell can take only the solid-keeping codes: required becomes 113, parameter 1..3
    // becomes 177..179.
    bool solid = cell.code == 1;
    if (e.required) {
      if (solid) PlaceSolidEvent(c, r, EVENT_SOLID_REQUIRED, owner);
      else PlaceEvent(c, r, EVENT_REQUIRED, owner);
    } else if (e.param > 0) {
      // For example parameter 2 in a solid cell gives 178, parameter 5 in open space 165, and
      // parameter 17 in open space 193; parameter 0 writes no event.
      if (solid && e.param <= 3) PlaceSolidEvent(c, r, EVENT_SOLID_PARAMETER + e.param, owner);
      else if (solid) Fail(c, r, owner + ": a spawn parameter above 3 cannot sit in a solid cell");
      else if (e.param < 16) PlaceEvent(c, r, EVENT_PARAMETER + e.param, owner);
      else PlaceEvent(c, r, EVENT_HIGH_PARAMETER + e.param - 16, owner);
    }
  }

  // The cell counts as marked even when the entry is refused, so FindFreeCell never hands it to a
  // directive.
  void ApplyMark(int c, int r, const KeyEntry& e) {
    Cell& cell = At(c, r);
    cell.marked = true;
    std::string name(1, e.symbol);
    switch (e.kind) {
      case KEY_TERRAIN: SetTerrain(cell, e.code, e.tileName, c, r); break;
      case KEY_START: starts.push_back({c, r}); break;
      case KEY_ENEMY: ApplyEnemy(c, r, e); break;
      // The copy drops the required flag so the gate places no required event; the stored pointer
      // refers to the source's key entry, read later for the gate's form and housing.
      case KEY_GATE: {
        KeyEntry gate = e;
        gate.required = false;
        ApplyEnemy(c, r, gate, true);
        gates.push_back({c, r, &e});
        break;
      }
      // Each marked cell grows its zone's box; line keeps the key line of the last cell.
      case KEY_ZONE: zones[e.set][e.index].Add(c, r); zones[e.set][e.index].line = e.line; break;
      // All exit cells form one box; after a clash is reported the later direction stands.
      case KEY_EXIT:
        exitBox.Add(c, r);
        if (exitDirection >= 0 && exitDirection != e.direction) Fail(c, r, "two exit directions");
        exitDirection = e.direction;
        break;
      case KEY_POINT: points[e.index].push_back({c, r}); break;
      case KEY_MARKER:
        if (!IsMarkerCode(e.attribute)) {
          Fail(c, r, "marker " + std::to_string(e.attribute) + " is not a walker marker code");
        }
        PlaceAttribute(c, r, e.attribute, "marker '" + name + "'");
        break;
      case KEY_DECOR:
      // These kinds belong in the overlay grids, which ReadOverlay reads.
      case KEY_BACK_WALL: Fail(c, r, "'" + name + "' is a decor or haikei symbol, not a terrain mark"); break;
    }
  }

  // Missing rows and short rows read as '.'; rows past the height are reported but not read.
  void ReadTerrain() {
    const GridSection& grid = source.terrain;
    if (int(grid.rows.size()) > height) {
      FailStage("the terrain has " + std::to_string(grid.rows.size()) + " rows, more than the size's " +
                std::to_string(height));
    }
    for (int r = 0; r < height; ++r) {
      const std::string row = r < int(grid.rows.size()) ? grid.rows[r] : std::string();
      // Reported once per row, at the first column past the edge.
      if (int(row.size()) > width) Fail(width, r, "the terrain row is longer than the map width");
      for (int c = 0; c < width; ++c) {
        char symbol = c < int(row.size()) ? row[c] : '.';
        Cell& cell = At(c, r);
        cell.symbol = symbol;
        if (IsTerrainSymbol(symbol)) {
          SetTerrain(cell, TerrainSymbolCode(symbol), TerrainSymbolTile(symbol), c, r);
          continue;
        }
        auto it = source.key.find(symbol);
        if (it == source.key.end()) {
          Fail(c, r, std::string("unknown character '") + symbol + "'");
          continue;
        }
        const KeyEntry& e = it->second;
        // A key symbol first takes the terrain of its 'on' symbol, so the ground stays even in a
        // variant that leaves the mark out.
        SetTerrain(cell, TerrainSymbolCode(e.on), TerrainSymbolTile(e.on), c, r);
        if (e.variants & variant) ApplyMark(c, r, e);
      }
    }
  }

  // '.' leaves a cell alone. A decor piece replaces the terrain tile and records whether its tile
  // lies below FRONT_TILE_LIMIT for CheckAnchors; a haikei piece sets the back wall. Running
  // before ChooseSolidTiles means a decor tile on a solid block is kept, since only cells still
  // holding AUTO_TILE are chosen.
  void ReadOverlay(const GridSection& grid, KeyKind kind) {
    for (int r = 0; r < int(grid.rows.size()); ++r) {
      const std::string& row = grid.rows[r];
      for (int c = 0; c < int(row.size()); ++c) {
        char symbol = row[c];
        if (symbol == '.') continue;
        if (!Inside(c, r)) {
          // The first piece outside the map ends the whole overlay, not just its row.
          Fail(c, r, "the overlay lies outside the map");
          return;
        }
        auto it = source.key.find(symbol);
        if (it == source.key.end() || it->second.kind != kind) {
          Fail(c, r, std::string("'") + symbol + "' is not a " + (kind == KEY_DECOR ? "decor" : "haikei") +
                         " symbol of the key");
          continue;
        }
        if (!(it->second.variants & variant)) continue;
        const TileLayout& layout = kind == KEY_DECOR ? layouts.terrain : layouts.backWalls;
        int tile = TileIndex(layout, it->second.tileName, c, r);
        if (kind == KEY_DECOR) {
          At(c, r).tile = tile;
          At(c, r).decor = {symbol, tile >= 0 && tile < FRONT_TILE_LIMIT, it->second.hanging};
        }
        else At(c, r).backWall = tile;
      }
    }
  }

  // Off the map counts as closed, so blocks at the map's edge show no open face there.
  bool Closed(int c, int r, Edge side) {
    if (!Inside(c, r)) return true;
    return EdgeIsSolid(At(c, r).code, side);
  }

  // A side is open where the neighbour's facing edge is not solid; a block with air above and
  // solid elsewhere gets the tile SolidTileName(true, false, false, false) names.
  void ChooseSolidTiles() {
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        Cell& cell = At(c, r);
        if (cell.tile != AUTO_TILE) continue;
        bool up = !Closed(c, r - 1, EDGE_BOTTOM);
        bool down = !Closed(c, r + 1, EDGE_TOP);
        bool left = !Closed(c - 1, r, EDGE_RIGHT);
        bool right = !Closed(c + 1, r, EDGE_LEFT);
        cell.tile = TileIndex(layouts.terrain, GroundTileName(source.ground, SolidTileName(up, down, left, right)), c, r);
        // Marks the tile as the compiler's choice, which MarkDeadlyDrops may swap for a lip.
        cell.autoTile = true;
      }
    }
  }

  // Only left, right and bottom of the bounds are passed; the route rules take no top.
  TerrainGrid Grid() const {
    TerrainGrid grid;
    grid.width = width;
    grid.height = height;
    grid.codes.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) grid.codes[i] = cells[i].code;
    grid.left = bounds[0];
    grid.right = bounds[2];
    grid.bottom = bounds[3];
    return grid;
  }

  // A deadly drop is marked where the map leaves its cells to the compiler: the last ground
  // gets a hazard lip and a warning post, and the drop below it is drawn dark, so it never
  // reads as the backdrop.
  void MarkDeadlyDrops(const TerrainGrid& grid) {
    // Find gives a negative index for a name the layout lacks; the lip and post tiles are then
    // skipped.
    const int lipTile[2] = {layouts.terrain.Find("pit_lip_left"), layouts.terrain.Find("pit_lip_right")};
    const int postTile[2] = {layouts.terrain.Find("pit_post_left"), layouts.terrain.Find("pit_post_right")};
    const int chasm = layouts.backWalls.Find("chasm"), chasmTop = layouts.backWalls.Find("chasm_top");
    for (const PitLip& lip : FindPitLips(grid)) {
      int s = lip.side < 0 ? 0 : 1;
      Cell& ground = At(lip.column, lip.row);
      // Only a tile the compiler chose becomes a lip; a tile the map names is kept.
      if (ground.autoTile && lipTile[s] >= 0) ground.tile = lipTile[s];
      // Ground in the map's top row has no cell above it to carry the post.
      if (lip.row > 0) {
        Cell& above = At(lip.column, lip.row - 1);
        // The post goes only into an open cell with no tile of its own.
        if (above.tile == NO_TILE && above.code == 0 && postTile[s] >= 0) above.tile = postTile[s];
      }
      // Counts the falling columns beside the lip inside the bounds: a lip at column 10 with side
      // +1, columns 11..14 falling out and ground at 15, gives 4, all drawn dark; a 12-wide chasm
      // darkens only column 11.
      int width = 0;
      for (int pit = lip.column + lip.side; pit >= grid.left && pit <= grid.right && FallsOut(grid, pit, lip.row);
           pit += lip.side) {
        ++width;
      }
      // A pit the mech jumps is dark all across; over a wide chasm, where the view looks far
      // down into the backdrop, only the face below the lip is drawn going down into the dark.
      int darkColumns = width <= NARROW_PIT_COLUMNS ? width : CHASM_FACE_COLUMNS;
      for (int i = 1; i <= darkColumns; ++i) {
        int pit = lip.column + lip.side * i;
        // From the lip's row down to the map's bottom, the top cell taking chasm_top; a back wall
        // the map names is kept.
        for (int r = lip.row; r < height; ++r) {
          Cell& dark = At(pit, r);
          if (dark.backWall == NO_TILE) dark.backWall = r == lip.row ? chasmTop : chasm;
        }
      }
    }
  }

  // Lips are drawn, not reported; blind drops and edge ledges are reported.
  void CheckRouteRules() {
    TerrainGrid grid = Grid();
    // The route rules read codes down to the bounds, so bounds past the map skip them.
    if (bounds[3] >= height || bounds[2] >= width) return;
    MarkDeadlyDrops(grid);
    for (const BlindDrop& d : FindBlindDrops(grid)) {
      Fail(d.column, d.row,
           "walking off this ledge drops the mech " + std::to_string(d.landingRow - d.row) +
               " rows, deeper than a standing mech sees, onto floor that ends " + std::to_string(d.floorCells) +
               " cells on in a deadly drop; give the landing more floor or make the drop shallower");
    }
    // The route limit is the jump peak scaled by ROUTE_STRIDE; ledges between that and the peak
    // are reported.
    double peak = HighestJumpPeak();
    for (const EdgeLedge& e : FindEdgeLedges(grid, peak * ROUTE_STRIDE, peak)) {
      Fail(e.column, e.row,
           "a ledge " + std::to_string(e.rise) + " px above the floor at cell (" + std::to_string(e.floorColumn) +
               ", " + std::to_string(e.floorRow) + "): only the very top of the highest jump (" +
               std::to_string(int(peak)) + " px) reaches it; lower it or put it out of reach");
    }
  }

  // Codes and decor go in the same row-major order as the cells.
  void CheckAnchors() {
    DecorAnchorInput input{width, height, {}, {}};
    for (const Cell& cell : cells) {
      input.codes.push_back(cell.code);
      input.decor.push_back(cell.decor);
    }
    for (const std::string& failure : CheckDecorAnchors(input)) errors->push_back(stageName + ": " + failure);
  }

  // A shutter needs the gate cell and the cells above and below open (code 0); a cell off the map
  // fails too. The housing takes GATE_TILE two rows up, over whatever tile was there.
  void PlaceGates() {
    for (const Gate& g : gates) {
      std::string owner = "gate '" + std::string(1, g.entry->symbol) + "'";
      if (g.entry->param == 2) continue;  // the arrow form has no shutter
      for (int dr = -1; dr <= 1; ++dr) {
        if (!Inside(g.column, g.row + dr) || At(g.column, g.row + dr).code != 0) {
          Fail(g.column, g.row + dr, owner + ": the doorway (the gate cell and the cells above and below it) must be open");
        }
      }
      if (g.entry->housing) {
        if (!Inside(g.column, g.row - 2)) Fail(g.column, g.row - 2, owner + ": no room for the housing");
        else At(g.column, g.row - 2).tile = GATE_TILE;
      }
    }
  }

  // The top-left corner takes the low code and the bottom-right the high; a box below 2 x 2 is
  // reported but still placed, and a one-cell box also clashes with itself.
  void PlaceBox(const Box& box, int lowCode, int highCode, const std::string& owner) {
    if (box.right - box.left + 1 < 2) Fail(box.left, box.top, owner + " is narrower than 2 cells");
    if (box.bottom - box.top + 1 < 2) Fail(box.left, box.top, owner + " is lower than 2 cells");
    PlaceEvent(box.left, box.top, lowCode, owner);
    PlaceEvent(box.right, box.bottom, highCode, owner);
  }

  void PlaceRegions() {
    static const char SET_NAMES[] = "ABCD";
    for (int set = 0; set < 4; ++set) {
      for (int i = 0; i < 6; ++i) {
        const Box& z = zones[set][i];
        if (z.Empty()) continue;
        std::string name = std::string("zone ") + SET_NAMES[set] + std::to_string(i);
        // For example zone A3 takes 138 and 139.
        PlaceBox(z, ZONE_FIRST_CODE[set] + 2 * i, ZONE_FIRST_CODE[set] + 2 * i + 1, name);
      }
    }
    if (!exitBox.Empty()) {
      PlaceBox(exitBox, EVENT_DIRECTED_LOW + exitDirection / 256, EVENT_DIRECTED_HIGH, "the exit zone");
    }
    for (int p = 1; p <= 8; ++p) {
      // Only the first mark of a point is placed; the second is named in the report.
      if (points[p].size() > 1) Fail(points[p][1].first, points[p][1].second, "point " + std::to_string(p) + " is marked twice");
      if (!points[p].empty()) {
        PlaceEvent(points[p][0].first, points[p][0].second, EVENT_POINT_BASE + p, "point " + std::to_string(p));
      }
    }
  }

  // Scans row-major from the top left for the first open cell with no event and no mark;
  // PlaceDirective marks it, so the next directive takes another cell.
  bool FindFreeCell(int* column, int* row) {
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        const Cell& cell = At(c, r);
        if (cell.code == 0 && cell.event < 0 && !cell.marked) {
          *column = c;
          *row = r;
          return true;
        }
      }
    }
    return false;
  }

  void PlaceDirective(int code, const std::string& owner) {
    int c, r;
    if (!FindFreeCell(&c, &r)) {
      FailStage(owner + " needs one free open cell and the map has none");
      return;
    }
    PlaceEvent(c, r, code, owner);
    At(c, r).marked = true;
  }

  // Bounds must be two corners inside the map with left < right and top < bottom, spanning at
  // least 20 x 13 cells. Only the first start point is used.
  void PlaceStartAndBounds() {
    if (source.boundsGiven) std::copy(source.bounds, source.bounds + 4, bounds);
    if (!Inside(bounds[0], bounds[1]) || !Inside(bounds[2], bounds[3]) || bounds[0] >= bounds[2] ||
        bounds[1] >= bounds[3]) {
      Fail(bounds[0], bounds[1], "the stage bounds (codes 130/131) must be two corners inside the map");
    } else {
      if (bounds[2] - bounds[0] + 1 < 20 || bounds[3] - bounds[1] + 1 < 13) {
        Fail(bounds[0], bounds[1], "the stage bounds are smaller than the 20 x 13 cell view");
      }
      PlaceEvent(bounds[0], bounds[1], EVENT_BOUNDS_LOW, "the stage bounds");
      PlaceEvent(bounds[2], bounds[3], EVENT_BOUNDS_HIGH, "the stage bounds");
    }
    if (starts.empty()) {
      FailStage("no start point (code 128): mark one cell with a key entry of kind 'start'");
      return;
    }
    if (starts.size() > 1) Fail(starts[1].first, starts[1].second, "a second start point");
    int c = starts[0].first, r = starts[0].second;
    if (At(c, r).code != 0) Fail(c, r, "the start point lies inside terrain");
    PlaceEvent(c, r, EVENT_START, "the start point");
    bool ground = false;
    // Any floor code anywhere below in the start's column counts as ground.
    for (int below = r + 1; below < height && !ground; ++below) ground = IsFloorCode(At(c, below).code);
    if (!ground) Fail(c, r, "no ground under the start point");
    if (source.aim >= 0) {
      // Aim 0 faces right; any other non-negative aim faces left.
      PlaceAttribute(c, r, source.aim == 0 ? ATTRIBUTE_AIM_RIGHT : ATTRIBUTE_AIM_LEFT, "the initial aim");
    }
  }

  // Each wave in use needs set-A zone of the same number and at most MAX_WAVE_CELLS cells; any
  // wave at all also needs zone A0.
  void CheckWaves() {
    bool anyWave = false;
    for (int w = 0; w < 6; ++w) {
      if (waveCells[w].empty()) continue;
      anyWave = true;
      const auto& first = waveCells[w].front();
      if (zones[0][w].Empty()) {
        Fail(first.first, first.second, "wave " + std::to_string(w) + " has no set-A trigger zone A" + std::to_string(w));
      }
      if (waveCells[w].size() > size_t(MAX_WAVE_CELLS)) {
        const auto& over = waveCells[w][MAX_WAVE_CELLS];
        Fail(over.first, over.second, "wave " + std::to_string(w) + " holds more than 600 cells");
      }
    }
    if (anyWave && zones[0][0].Empty()) FailStage("the stage has waves but no set-A zone A0");
  }

  // The stage's catalogue and the needs of its scripts and machinery.
  void CheckStageNeeds() {
    // Reached only when earlier steps added no message, so a start point exists and starts[0] is
    // valid.
    StageFacts facts;
    facts.stage = source.stage;
    facts.width = width;
    facts.height = height;
    for (const Cell& cell : cells) {
      facts.codes.push_back(cell.code);
      facts.tiles.push_back(cell.tile);
    }
    facts.startColumn = starts[0].first;
    facts.startRow = starts[0].second;
    std::copy(bounds, bounds + 4, facts.bounds);
    facts.hasExit = !exitBox.Empty();
    facts.exitBox[0] = exitBox.left;
    facts.exitBox[1] = exitBox.top;
    facts.exitBox[2] = exitBox.right;
    facts.exitBox[3] = exitBox.bottom;
    facts.bossExit = source.bossExit >= 0;
    for (int z = 0; z < 6; ++z) facts.zoneA[z] = !zones[0][z].Empty();
    facts.enemies = placed;
    for (const auto& failures : {CheckCatalogue(facts), CheckStageRules(facts)}) {
      for (const RuleFailure& f : failures) {
        // A negative column marks a stage-wide failure with no cell.
        if (f.column < 0) FailStage(f.rule);
        else Fail(f.column, f.row, f.rule);
      }
    }
  }

  // Layers: 0 back wall, 1 tile, 2 spawn type plus one, 3 event or else collision code, 4
  // attribute; anything unset stays FMF_EMPTY_CELL.
  FmfImage Encode() {
    FmfImage image;
    image.Reset(uint32_t(width), uint32_t(height), 5, FMF_EMPTY_CELL);
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        const Cell& cell = At(c, r);
        if (cell.backWall >= 0) image.At(0, c, r) = TileCellValue(cell.backWall);
        if (cell.tile >= 0) image.At(1, c, r) = TileCellValue(cell.tile);
        if (cell.spawnType >= 0) image.At(2, c, r) = TileCellValue(cell.spawnType + 1);
        int event = cell.event >= 0 ? cell.event : cell.code;
        if (event > 0) image.At(3, c, r) = TileCellValue(event);
        if (cell.attribute >= 0) image.At(4, c, r) = TileCellValue(cell.attribute);
      }
    }
    return image;
  }

  // The order matters: tiles exist before anchors and lips, events after terrain, and the route,
  // catalogue and reach checks only once the placements passed.
  bool Run(FmfImage* out) {
    size_t before = errors->size();
    cells.assign(size_t(width) * height, Cell());
    // The default bounds cover the whole map.
    bounds[2] = width - 1;
    bounds[3] = height - 1;
    ReadTerrain();
    ReadOverlay(source.decor, KEY_DECOR);
    ReadOverlay(source.backWalls, KEY_BACK_WALL);
    ChooseSolidTiles();
    CheckAnchors();
    PlaceGates();
    PlaceStartAndBounds();
    PlaceRegions();
    if (source.noWrapX) PlaceDirective(EVENT_NO_WRAP_X, "nowrap x");
    if (source.noWrapY) PlaceDirective(EVENT_NO_WRAP_Y, "nowrap y");
    if (source.bossExit >= 0) PlaceDirective(EVENT_DIRECTED_LOW + source.bossExit / 256, "boss-exit");
    if (exitBox.Empty() && source.bossExit < 0) {
      FailStage("no exit: mark an exit zone, or give 'boss-exit' for a stage won by its boss");
    }
    if (exitBox.Empty() && source.goals.empty()) {
      FailStage("a stage won by its boss needs a 'goal' (its arena) that the mech must reach");
    }
    CheckWaves();
    // The later checks need a start point and valid bounds, so they wait for a clean pass.
    if (errors->size() != before) return false;
    CheckRouteRules();
    CheckStageNeeds();
    if (errors->size() != before) return false;
    ReachInput reach;
    reach.width = width;
    reach.height = height;
    reach.codes.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) reach.codes[i] = cells[i].code;
    // Passages a script opens count as open for the reach check only; the encoded codes are
    // unchanged.
    OpenScriptedPassages(source.stage, width, height, &reach.codes);
    reach.startColumn = starts[0].first;
    reach.startRow = starts[0].second;
    reach.bounds = {bounds[0], bounds[1], bounds[2], bounds[3]};
    if (!exitBox.Empty()) reach.goals.push_back({exitBox.left, exitBox.top, exitBox.right, exitBox.bottom});
    for (const Goal& g : source.goals) reach.goals.push_back({g.left, g.top, g.right, g.bottom});
    reach.rides = source.rides;
    reach.stride = ROUTE_STRIDE;
    std::string unreachable;
    // Goals are the exit box and each source goal; the check runs only for stages
    // WalkingRouteChecked selects.
    if (WalkingRouteChecked(source.stage) && !CheckReach(reach, &unreachable)) FailStage(unreachable);
    if (errors->size() != before) return false;
    *out = Encode();
    return true;
  }
};

// Each rule fills backdrop rows gridFrom..gridTo on its layer; the panorama row stays fixed when
// from equals to, else steps with the grid row, and a negative panoramaFrom clears the row. Any
// bad row or tile ends the whole backdrop.
void BuildBackdrop(const StageSource& source, const std::string& stageName, FmfImage* image,
                   std::vector<std::string>* errors) {
  if (source.backdropWidth > MAX_BACKDROP_COLUMNS || source.backdropHeight > MAX_BACKDROP_ROWS) {
    errors->push_back(stageName + ": the backdrop is " + std::to_string(source.backdropWidth) + " x " +
                      std::to_string(source.backdropHeight) + " cells, more than 32 x 28");
    return;
  }
  image->Reset(uint32_t(source.backdropWidth), uint32_t(source.backdropHeight), 2, FMF_EMPTY_CELL);
  for (const BackdropRule& rule : source.backdrop) {
    for (int row = rule.gridFrom; row <= rule.gridTo; ++row) {
      if (row < 0 || row >= source.backdropHeight) {
        char where[48];
        std::snprintf(where, sizeof where, "backdrop cell (0, %d): ", row);
        errors->push_back(stageName + ": " + where + "row outside the backdrop");
        return;
      }
      int panoramaRow = rule.panoramaFrom < 0 ? -1
                        : rule.panoramaFrom == rule.panoramaTo ? rule.panoramaFrom
                                                               : rule.panoramaFrom + row - rule.gridFrom;
      for (int column = 0; column < source.backdropWidth; ++column) {
        // The double modulo keeps a negative shift in 0..15: shift -3 at column 0 gives 13.
        int tile = panoramaRow < 0 ? -1 : panoramaRow * 16 + ((column + rule.shift) % 16 + 16) % 16;
        if (tile >= BACKDROP_SHEET_TILES) {
          char where[48];
          std::snprintf(where, sizeof where, "backdrop cell (%d, %d): ", column, row);
          errors->push_back(stageName + ": " + where + "tile index " + std::to_string(tile) +
                            " lies outside the 256-tile backdrop sheet");
          return;
        }
        image->At(rule.layer, uint32_t(column), uint32_t(row)) = tile < 0 ? FMF_EMPTY_CELL : uint16_t(tile);
      }
    }
  }
}

}  // namespace

// Both sheets hold up to 512 tiles; the haikei layout loads only after the chikei layout succeeds.
bool LoadTileLayouts(const std::string& folder, TileLayouts* layouts, std::string* error) {
  return LoadTileLayout(folder + "/chikei_layout.txt", TILE_SHEET_TILES, &layouts->terrain, error) &&
         LoadTileLayout(folder + "/haikei_layout.txt", TILE_SHEET_TILES, &layouts->backWalls, error);
}

// The name reads e.g. "stage07". An oversized map is refused before anything is built; otherwise
// the backdrop, the normal map and any easy map are all built so every message is gathered. Run
// writes its image only on success.
bool CompileStage(const StageSource& source, const TileLayouts& layouts, CompiledStage* out,
                  std::vector<std::string>* errors) {
  size_t before = errors->size();
  char name[16];
  std::snprintf(name, sizeof name, "stage%02d", source.stage);
  std::string stageName = name;
  if (source.width > MAX_MAP_COLUMNS || source.height > MAX_MAP_ROWS) {
    errors->push_back(stageName + ": the map is " + std::to_string(source.width) + " x " +
                      std::to_string(source.height) + " cells, more than 400 x 100");
    return false;
  }
  out->stage = source.stage;
  BuildBackdrop(source, stageName, &out->backdrop, errors);
  Build normal(source, layouts, VARIANT_NORMAL, errors, stageName);
  normal.Run(&out->map);
  out->hasEasy = (source.variants & VARIANT_EASY) != 0;
  if (out->hasEasy) {
    Build easy(source, layouts, VARIANT_EASY, errors, stageName + " (easy map)");
    easy.Run(&out->easyMap);
  }
  return errors->size() == before;
}

// Writes map.fmf, map_e.fmf when the stage has an easy map, then mapbg.fmf, stopping at the first
// failed write.
bool WriteCompiledStage(const CompiledStage& stage, const std::string& gameDir, std::string* error) {
  char folder[64];
  std::snprintf(folder, sizeof folder, "/data_noenc/map/stage%02d/", stage.stage);
  std::string base = gameDir + folder;
  if (!WriteFmfFile(base + "map.fmf", stage.map, error)) return false;
  if (stage.hasEasy && !WriteFmfFile(base + "map_e.fmf", stage.easyMap, error)) return false;
  return WriteFmfFile(base + "mapbg.fmf", stage.backdrop, error);
}

}  // namespace mapc
