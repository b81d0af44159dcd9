/*
 * Checks a compiled map's facts against the rules its stage imposes, and reports each breach as a
 * RuleFailure carrying a cell (column -1 for the whole stage) and a message. CheckCatalogue walks
 * every placed enemy and gate and asks the catalogue lookups whether its type exists on the stage,
 * whether its class suits its kind and whether its parameter needs an alternate band.
 * CheckStageRules picks the STAGE_RULES rows of the stage, hands each to Check in table order,
 * then adds the exit-zone rule for stages 13..43. OpenScriptedPassages and WalkingRouteChecked
 * read the same tables to tell the route check which cells a script clears and which stages are
 * flown.
 */
#include "stage_rules.h"

#include <algorithm>
#include <cstdio>

#include "stage/stage_catalogue.h"
#include "stage/stage_map.h"
#include "terrain_tiles.h"

namespace mapc {

namespace {

// Each class spans 64 in-class types; from 192 on every type counts as class 3, however large.
constexpr int CLASS_SPAN = 64;
constexpr int FIRST_CLASS3_TYPE = 192;
constexpr int LAST_CATALOGUE_STAGE = 43;
// Cell size in pixels, used to turn cell counts and rows into the pixel figures the rules give.
constexpr int TILE = 32;

// Splits a packed spawn type into class and in-class type: 130 gives class 2, type 2, while 300
// gives class 3, type 108 rather than class 4.
int ClassOf(int type) { return type >= FIRST_CLASS3_TYPE ? 3 : type / CLASS_SPAN; }
int TypeInClass(int type) { return type >= FIRST_CLASS3_TYPE ? type - FIRST_CLASS3_TYPE : type % CLASS_SPAN; }

std::string Str(int n) { return std::to_string(n); }

// Indexed by StageArea's result when a type is missing from an area's standard set.
const char* AREA_NAMES[4] = {"the base", "the city", "the armada", "the fortress"};

// Comma-separated list of the stage's own types for which StageEnemyKind gives a kind, used in the
// unknown-type message; "none" when there are none.
std::string ListedTypes(int stage) {
  std::string list;
  for (int t = CATALOGUE_FIRST_STAGE_TYPE; t <= CATALOGUE_LAST_STAGE_TYPE; ++t) {
    if (StageEnemyKind(stage, t) != ENEMY_KIND_NONE) list += (list.empty() ? "" : ", ") + Str(t);
  }
  return list.empty() ? "none" : list;
}

// ---- the stage rules: one kind of check per row, with its numbers ----

enum RuleKind {
  HOP_START,          // a: open rows over the start for the opening hop
  WALKS_ON_RIGHT,     // a: floor cells the scripted walk finds right of the start
  SOLID_BLOCK,        // a..b columns, c..d rows: the block a script clears stands there
  MIN_SIZE,           // a columns, b rows at least
  GATE_BEFORE_EXIT,   // a gate, and the exit zone behind it
  BOSS_REQUIRED,      // a: the boss's type, placed required (it holds the gate)
  ARENA_WIDTH,        // a: the boss's type, b: pixels of floor under it at least
  FLOOR_ROW,          // a: the row the run's floor lies in
  BOTTOM_AT_LEAST,    // a: pixels the bottom bound reaches at least
  NO_FLOOR_FROM,      // a: y from which no floor may stand (the hazard's level)
  BEHAVIOUR_EXIT,     // the stage's machinery opens the exit: 'boss-exit'
  TILES_BELOW,        // a: terrain tiles must lie below it (a smaller sheet)
  SEAMLESS,           // the tile layer loops across: its edge columns join
  ZONES_A,            // a: bit mask of the set-A zones the script reads
  REQUIRED_GROUP,     // at least one required enemy
  EXIT_ABOVE_START,   // a: rows the exit lies above the start at least
  PLACES,             // a: the stage's type that must be placed
  TYPE_IN_COLUMNS,    // a: type, b..c: columns its placements lie in
};

// One table row: the stage it applies to, the check, and up to four numbers whose meaning the
// RuleKind comments give; unused numbers stay 0.
struct StageRule {
  int stage;
  RuleKind kind;
  int a, b, c, d;
};

constexpr int HOP_LOW_ROWS = 3;   // the short hop: the mech and a little air
constexpr int HOP_HIGH_ROWS = 5;  // a full jump's rise over the mech's height

// Rows are matched by stage on every call, so a stage may have any number of rows and they run in
// table order. SOLID_BLOCK rows are also read by OpenScriptedPassages, so the block a rule demands
// is the same one the route check treats as open.
constexpr StageRule STAGE_RULES[] = {
    {13, HOP_START, HOP_LOW_ROWS, 0, 0, 0},
    {13, WALKS_ON_RIGHT, 8, 0, 0, 0},
    {13, PLACES, 24, 0, 0, 0},
    {14, SOLID_BLOCK, 147, 157, 6, 10},
    {14, MIN_SIZE, 158, 0, 0, 0},
    {14, PLACES, 24, 0, 0, 0},
    {15, GATE_BEFORE_EXIT, 0, 0, 0, 0},
    {15, BOSS_REQUIRED, 24, 0, 0, 0},
    {17, GATE_BEFORE_EXIT, 0, 0, 0, 0},
    {17, BOSS_REQUIRED, 24, 0, 0, 0},
    {17, ARENA_WIDTH, 24, 1300, 0, 0},
    {18, HOP_START, HOP_HIGH_ROWS, 0, 0, 0},
    {19, FLOOR_ROW, 18, 0, 0, 0},
    {19, BOTTOM_AT_LEAST, 608, 0, 0, 0},
    {19, BEHAVIOUR_EXIT, 0, 0, 0, 0},
    {19, SEAMLESS, 0, 0, 0, 0},
    {20, PLACES, 25, 0, 0, 0},  // the crane line that sends the lifts across
    {20, TYPE_IN_COLUMNS, 24, 96, 156, 0},
    {20, TYPE_IN_COLUMNS, 25, 96, 156, 0},
    {21, GATE_BEFORE_EXIT, 0, 0, 0, 0},
    {21, BOSS_REQUIRED, 24, 0, 0, 0},
    {23, EXIT_ABOVE_START, 20, 0, 0, 0},
    {23, PLACES, 24, 0, 0, 0},
    {24, HOP_START, HOP_LOW_ROWS, 0, 0, 0},
    {25, ZONES_A, 0x1E, 0, 0, 0},
    {25, MIN_SIZE, 300, 0, 0, 0},
    {25, SEAMLESS, 0, 0, 0, 0},
    {27, ZONES_A, 0x02, 0, 0, 0},
    {27, REQUIRED_GROUP, 0, 0, 0, 0},
    {29, NO_FLOOR_FROM, 702, 0, 0, 0},
    {29, BEHAVIOUR_EXIT, 0, 0, 0, 0},
    {29, SEAMLESS, 0, 0, 0, 0},
    {32, GATE_BEFORE_EXIT, 0, 0, 0, 0},
    {32, BOSS_REQUIRED, 25, 0, 0, 0},
    {35, BEHAVIOUR_EXIT, 0, 0, 0, 0},
    {37, BEHAVIOUR_EXIT, 0, 0, 0, 0},
    {37, TILES_BELOW, 160, 0, 0, 0},
    {37, SEAMLESS, 0, 0, 0, 0},
    {39, GATE_BEFORE_EXIT, 0, 0, 0, 0},
    {39, BOSS_REQUIRED, 24, 0, 0, 0},
    {40, HOP_START, HOP_HIGH_ROWS, 0, 0, 0},
    {40, MIN_SIZE, 141, 100, 0, 0},
    {40, PLACES, 24, 0, 0, 0},
    {40, PLACES, 31, 0, 0, 0},
    {41, PLACES, 24, 0, 0, 0},
    {42, BEHAVIOUR_EXIT, 0, 0, 0, 0},
    {42, MIN_SIZE, 0, 60, 0, 0},
    {42, SEAMLESS, 0, 0, 0, 0},
};

// Stages whose exit is opened by their machinery; every other stage of 13..43 needs a zone.
constexpr int BEHAVIOUR_EXIT_STAGES[] = {19, 29, 35, 37, 42};
// Stages crossed in the air, for which WalkingRouteChecked turns off the walking-route proof.
constexpr int FLIGHT_STAGES[] = {25, 42};

// Linear search of a fixed-size int array, with N taken from the array's type so callers pass the
// array itself.
template <size_t N>
bool In(int stage, const int (&list)[N]) {
  return std::find(list, list + N, stage) != list + N;
}

// Matches an enemy by in-class type only, whatever its class, and never matches a gate.
bool IsStageType(const PlacedEnemy& e, int type) { return !e.gate && TypeInClass(e.type) == type; }

// A cell one can stand on: its code is a floor code and the cell above is open. Code's zero for
// off-map cells means the top row always has open air above it.
bool Standing(const StageFacts& f, int c, int r) { return IsFloorCode(f.Code(c, r)) && f.Code(c, r - 1) == 0; }

// The first floor row below (c, r), or -1.
int FloorBelow(const StageFacts& f, int c, int r) {
  // Scans strictly below r, so the cell (c, r) itself is never returned.
  for (int below = r + 1; below < f.height; ++below) {
    if (IsFloorCode(f.Code(c, below))) return below;
  }
  return -1;
}

// Runs one rule and appends its failures to out. Most kinds stop at their first failing cell,
// while ARENA_WIDTH and TYPE_IN_COLUMNS report every offending placement and ZONES_A every missing
// zone.
void Check(const StageFacts& f, const StageRule& rule, std::vector<RuleFailure>* out) {
  auto fail = [&](int c, int r, const std::string& text) { out->push_back({c, r, text}); };
  switch (rule.kind) {
    case HOP_START:
      // Checks a rows from the start row upward: with startRow 10 and a = 3, rows 10, 9 and 8.
      // Code reads off-map cells as open, so the r < 0 test is what makes rows above the map count
      // as blocked; such a failure is reported at row 0.
      for (int r = f.startRow; r > f.startRow - rule.a; --r) {
        if (f.Code(f.startColumn, r) != 0 || r < 0) {
          fail(f.startColumn, std::max(r, 0), "the stage opens with a hop: the start needs " + Str(rule.a) +
                                                  " open rows over its floor, and this cell is not open");
          return;
        }
      }
      break;
    case WALKS_ON_RIGHT: {
      // The floor is found below the start cell, then columns startColumn through startColumn + a
      // must all stand on that same row: with the start at column 5 and a = 8, columns 5..13.
      int floor = FloorBelow(f, f.startColumn, f.startRow);
      for (int c = f.startColumn; c <= f.startColumn + rule.a; ++c) {
        if (floor < 0 || !Standing(f, c, floor)) {
          fail(c, std::max(floor, 0), "the script walks the mech right after its hop: the start's floor must run " +
                                          Str(rule.a) + " cells on to the right");
          return;
        }
      }
      break;
    }
    case SOLID_BLOCK:
      // The block's far corner (b, d) must lie inside the map before any cell is read, so Code's
      // zero for off-map cells is not taken as a missing block; stage 14's block, columns
      // 147..157, needs at least 158 columns.
      if (f.width <= rule.b || f.height <= rule.d) {
        fail(-1, 0, "the script clears columns " + Str(rule.a) + ".." + Str(rule.b) + ", rows " + Str(rule.c) +
                        ".." + Str(rule.d) + ": the map must hold them");
        return;
      }
      for (int r = rule.c; r <= rule.d; ++r) {
        for (int c = rule.a; c <= rule.b; ++c) {
          // Every cell must be exactly code 1, the plain solid shape; a slope or another solid
          // code fails too.
          if (f.Code(c, r) != 1) {
            fail(c, r, "the script clears columns " + Str(rule.a) + ".." + Str(rule.b) + ", rows " + Str(rule.c) +
                           ".." + Str(rule.d) + ": a solid block must stand exactly there");
            return;
          }
        }
      }
      break;
    case MIN_SIZE:
      // A zero leaves that dimension unchecked, as in stage 42's row, which only asks for 60 rows.
      if (f.width < rule.a || f.height < rule.b) {
        fail(-1, 0, "the stage's machinery needs a map of at least " + Str(rule.a) + " columns and " + Str(rule.b) +
                        " rows, not " + Str(f.width) + " x " + Str(f.height));
      }
      break;
    case GATE_BEFORE_EXIT: {
      const PlacedEnemy* gate = nullptr;
      // If several gates are placed, the last one in the list is the one checked.
      for (const PlacedEnemy& e : f.enemies) {
        if (e.gate) gate = &e;
      }
      if (!gate) {
        fail(-1, 0, "the boss holds a gate shut: the stage needs a gate before its exit zone");
        return;
      }
      if (!f.hasExit) return;  // refused as a stage without an exit already
      // Bit 0 of the gate's param is its side: set, the exit box must end left of the gate's
      // column; clear, the box must start right of it.
      bool fromRight = (gate->param & 1) != 0;
      bool behind = fromRight ? f.exitBox[2] < gate->column : f.exitBox[0] > gate->column;
      if (!behind) {
        fail(gate->column, gate->row, "the exit zone must lie behind the gate, on the side away from the boss");
      }
      break;
    }
    case BOSS_REQUIRED: {
      bool found = false;
      for (const PlacedEnemy& e : f.enemies) {
        // The boss must be a non-gate of the rule's in-class type, placed required, in class 1 or
        // 2; one such placement is enough.
        if (IsStageType(e, rule.a) && e.required && (ClassOf(e.type) == 1 || ClassOf(e.type) == 2)) found = true;
      }
      if (!found) {
        fail(-1, 0, "the boss (type " + Str(rule.a) + ", class 1 or 2) must be placed 'required', so the gate waits for it");
      }
      break;
    }
    case ARENA_WIDTH:
      for (const PlacedEnemy& e : f.enemies) {
        if (!IsStageType(e, rule.a)) continue;
        int floor = FloorBelow(f, e.column, e.row);
        // Grows a run of standable cells left and right along the floor row under the boss,
        // stopping at the bounds' left and right columns.
        int left = e.column, right = e.column;
        if (floor >= 0) {
          while (Standing(f, left - 1, floor) && left - 1 >= f.bounds[0]) --left;
          while (Standing(f, right + 1, floor) && right + 1 <= f.bounds[2]) ++right;
        }
        // No floor under the boss counts as 0 px. Against stage 17's 1300 px, a run of 40 cells
        // gives 1280 and fails, while 41 cells give 1312 and pass.
        int pixels = floor < 0 ? 0 : (right - left + 1) * TILE;
        if (pixels < rule.b) {
          fail(e.column, e.row, "the boss keeps its distance across its arena: the floor under it is " + Str(pixels) +
                                    " px wide, it needs " + Str(rule.b));
        }
      }
      break;
    case FLOOR_ROW: {
      int floorCells = 0;
      for (int c = 0; c < f.width; ++c) floorCells += IsFloorCode(f.Code(c, rule.a)) ? 1 : 0;
      // At least half the row's cells must be floor: in a 100-column map, 49 fails and 50 passes.
      if (floorCells * 2 < f.width) {
        fail(-1, rule.a, "the run's floor lies in row " + Str(rule.a) + ": only " + Str(floorCells) + " of its " +
                             Str(f.width) + " cells are floor");
      }
      break;
    }
    case BOTTOM_AT_LEAST:
      // The bottom bound row ends at (bottom + 1) * 32 px, so stage 19's 608 is met by a bottom
      // row of 18 or more.
      if ((f.bounds[3] + 1) * TILE < rule.a) {
        fail(-1, f.bounds[3], "the bottom bound must reach y " + Str(rule.a) + " (the hazard's level), not " +
                                  Str((f.bounds[3] + 1) * TILE));
      }
      break;
    case NO_FLOOR_FROM:
      for (int r = 0; r < f.height; ++r) {
        // Only rows whose top y reaches a are scanned, within the bound columns; for stage 29's
        // 702 the first such row is 22, at y 704.
        if (r * TILE < rule.a) continue;
        for (int c = f.bounds[0]; c <= f.bounds[2]; ++c) {
          if (Standing(f, c, r)) {
            fail(c, r, "floor at y " + Str(r * TILE) + " lies in the hazard below y " + Str(rule.a));
            return;
          }
        }
      }
      break;
    case BEHAVIOUR_EXIT:
      if (!f.bossExit) fail(-1, 0, "the stage's machinery opens the exit: give 'boss-exit' and a 'goal'");
      break;
    case TILES_BELOW:
      for (int r = 0; r < f.height; ++r) {
        for (int c = 0; c < f.width; ++c) {
          // Tiles share the row-major layout of codes; a tile of -1 (none) is below any positive
          // limit, so empty cells pass.
          int tile = f.tiles[size_t(r) * f.width + c];
          if (tile >= rule.a) {
            fail(c, r, "terrain tile " + Str(tile) + ": the stage's terrain sheet holds only " + Str(rule.a) + " tiles");
            return;
          }
        }
      }
      break;
    case SEAMLESS:
      for (int r = 0; r < f.height; ++r) {
        // Row by row, the first and last column's collision codes must be equal so the looping
        // layer has no seam.
        if (f.Code(0, r) != f.Code(f.width - 1, r)) {
          fail(f.width - 1, r, "the terrain loops across the map: its last column must join its first (collision " +
                                   Str(f.Code(f.width - 1, r)) + " against " + Str(f.Code(0, r)) + ")");
          return;
        }
      }
      break;
    case ZONES_A:
      // Bit z of a asks for zone A z: stage 25's 0x1E has bits 1 to 4 set, so zones A1..A4 must be
      // marked, each missing one reported separately.
      for (int z = 0; z < 6; ++z) {
        if ((rule.a & (1 << z)) && !f.zoneA[z]) fail(-1, 0, "the stage's script reads zone A" + Str(z) + ": mark it");
      }
      break;
    case REQUIRED_GROUP: {
      bool any = false;
      for (const PlacedEnemy& e : f.enemies) any = any || e.required;
      if (!any) fail(-1, 0, "the stage's script waits for a required group: mark its enemies 'required'");
      break;
    }
    case EXIT_ABOVE_START:
      // The exit box's bottom row must be at least a rows above the start: with startRow 100 and a
      // = 20, exitBox[3] may be 80 at most. A stage with no exit passes here.
      if (f.hasExit && f.exitBox[3] > f.startRow - rule.a) {
        fail(f.exitBox[0], f.exitBox[3], "the stage is a climb: its exit zone must lie " + Str(rule.a) +
                                             " rows or more above the start");
      }
      break;
    case PLACES: {
      bool found = false;
      for (const PlacedEnemy& e : f.enemies) found = found || IsStageType(e, rule.a);
      if (!found) fail(-1, 0, "the stage's type " + Str(rule.a) + " (its machinery) is not placed");
      break;
    }
    case TYPE_IN_COLUMNS:
      for (const PlacedEnemy& e : f.enemies) {
        // Each placement of the type outside the inclusive columns b..c is reported on its own.
        if (IsStageType(e, rule.a) && (e.column < rule.b || e.column > rule.c)) {
          fail(e.column, e.row, "type " + Str(rule.a) + " runs only in columns " + Str(rule.b) + ".." + Str(rule.c));
        }
      }
      break;
  }
}

}  // namespace

// Reads the row-major collision grid; any cell off the map reads as 0, open, so rules may look
// past the edges without their own bounds checks.
int StageFacts::Code(int c, int r) const {
  if (c < 0 || r < 0 || c >= width || r >= height) return 0;
  return codes[size_t(r) * width + c];
}

std::vector<RuleFailure> CheckCatalogue(const StageFacts& f) {
  std::vector<RuleFailure> out;
  // Stages outside 1..43 have no catalogue and produce no failures.
  if (f.stage < 1 || f.stage > LAST_CATALOGUE_STAGE) return out;
  const std::string stage = "stage " + Str(f.stage);
  for (const PlacedEnemy& e : f.enemies) {
    const int enemyClass = ClassOf(e.type), type = TypeInClass(e.type);
    const std::string who = std::string(e.gate ? "gate '" : "enemy '") + e.symbol + "' (" + Str(enemyClass) + ":" +
                            Str(type) + "): ";
    auto fail = [&](const std::string& text) { out.push_back({e.column, e.row, who + text}); };
    // Types past the catalogue's last stage type skip the lookup and count as unknown.
    const EnemyKind kind = type > CATALOGUE_LAST_STAGE_TYPE ? ENEMY_KIND_NONE : CatalogueEnemyKind(f.stage, type);
    // An unknown type is reported once, as missing from the stage's own types or from its area's
    // standard set depending on CATALOGUE_FIRST_STAGE_TYPE, and its other checks are skipped.
    if (kind == ENEMY_KIND_NONE) {
      if (type >= CATALOGUE_FIRST_STAGE_TYPE) {
        fail(stage + " has no type " + Str(type) + " (its own types: " + ListedTypes(f.stage) + ")");
      } else {
        fail(std::string(AREA_NAMES[StageArea(f.stage)]) + " has no standard type " + Str(type));
      }
      continue;
    }
    if (kind == ENEMY_KIND_BOSS && enemyClass != 1 && enemyClass != 2) {
      fail("a boss is fought in class 1 or 2");
    }
    if (kind == ENEMY_KIND_SCENERY && enemyClass != 0) fail("scenery is drawn with the backdrop, in class 0");
    if ((kind == ENEMY_KIND_PROP || kind == ENEMY_KIND_SCENERY) && e.required) {
      fail("machinery and scenery never die, so they cannot be required");
    }
    // Parameters of 16 and up need an alternate band, which AlternateBandOpen must grant for this
    // stage and class.
    if (e.param >= 16 && !AlternateBandOpen(f.stage, enemyClass)) {
      fail(stage + " opens no alternate band for class " + Str(enemyClass) + ": parameters 16..19 need one");
    }
  }
  return out;
}

std::vector<RuleFailure> CheckStageRules(const StageFacts& f) {
  std::vector<RuleFailure> out;
  for (const StageRule& rule : STAGE_RULES) {
    if (rule.stage == f.stage) Check(f, rule, &out);
  }
  // Besides the table, every stage 13..43 not listed in BEHAVIOUR_EXIT_STAGES must have an exit
  // zone; the listed stages have a BEHAVIOUR_EXIT row instead.
  if (f.stage >= 13 && f.stage <= LAST_CATALOGUE_STAGE && !In(f.stage, BEHAVIOUR_EXIT_STAGES) && !f.hasExit) {
    out.push_back({-1, 0, "nothing on this stage opens an exit: it needs an exit zone"});
  }
  return out;
}

// Turns each SOLID_BLOCK rule of the stage into open cells in the row-major codes grid, clipped to
// width and height, so the route check sees the passage the script opens.
void OpenScriptedPassages(int stage, int width, int height, std::vector<int>* codes) {
  for (const StageRule& rule : STAGE_RULES) {
    if (rule.stage != stage || rule.kind != SOLID_BLOCK) continue;
    for (int r = rule.c; r <= rule.d && r < height; ++r) {
      for (int c = rule.a; c <= rule.b && c < width; ++c) (*codes)[size_t(r) * width + c] = 0;
    }
  }
}

// Every stage not in FLIGHT_STAGES gets the walking-route check.
bool WalkingRouteChecked(int stage) { return !In(stage, FLIGHT_STAGES); }

}  // namespace mapc
