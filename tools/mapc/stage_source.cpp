/*
 * Parses a stage's text source into a StageSource, collecting every problem as a "path:line:
 * message" string rather than stopping at the first. Lines before any bracketed section belong to
 * the header; a "[name]" line switches section, and each later line is either stored raw as a grid
 * row (terrain, decor, haikei) or stripped of its ';' comment and handed to its section's parser
 * (key, objects, backdrop). The built-in terrain legend maps single characters to collision codes
 * and tile names, and only decor and back-wall keys may reuse its characters. Parser carries the
 * source, the error list and the line number that ParseStageSource advances before each line.
 */
#include "stage_source.h"

#include <fstream>
#include <sstream>

#include "terrain_tiles.h"

namespace mapc {

namespace {

// One legend character: its collision code and tile name.
struct TerrainSymbol {
  char symbol;
  int code;
  const char* tile;  // "" = chosen by the compiler
};

// The built-in terrain legend. Codes are the collision shapes of the game.
constexpr TerrainSymbol TERRAIN_SYMBOLS[] = {
    {'.', 0, ""},   {'#', 1, ""},
    {'%', 1, "-"},  // solid without a tile: hidden behind decoration or a gate frame
    {'H', 1, "hazard_block"}, {'C', 1, "crate"}, {'G', 1, "vent_block"},
    {'P', 1, "plate_block"},  {'!', 1, "warning_block"},
    {'/', 2, ""},   {'\\', 3, ""}, {'r', 4, ""},  {'R', 5, ""}, {'L', 6, ""}, {'l', 7, ""},
    {'=', 33, ""},  {'{', 34, ""}, {'}', 35, ""},
    {'7', 18, ""},  {'F', 19, ""},
};

// Linear lookup in the legend; nullptr when the character is not a terrain character.
const TerrainSymbol* FindTerrain(char symbol) {
  for (const TerrainSymbol& t : TERRAIN_SYMBOLS) {
    if (t.symbol == symbol) return &t;
  }
  return nullptr;
}

// Shared state of one parse: the source being filled, the error list, and the 1-based number of
// the line being read, which ParseStageSource increments and Error quotes.
struct Parser {
  StageSource* source;
  std::vector<std::string>* errors;
  int line = 0;

  void Error(const std::string& message) {
    errors->push_back(source->path + ":" + std::to_string(line) + ": " + message);
  }
};

// Accepts only a word that stoi reads entirely: "12" gives true, "12x" stops early and fails, and
// a non-number or out-of-range number throws and fails.
bool ParseInt(const std::string& word, int* value) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    *value = std::stoi(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

// "a-b" or "a" as an inclusive range.
bool ParseRange(const std::string& word, int* from, int* to) {
  // The dash is searched from index 1 so a leading minus is a sign: "4-19" is 4..19, "-3" is
  // -3..-3 and "-3-5" is -3..5. Whether from <= to is left to the caller.
  size_t dash = word.find('-', 1);
  if (dash == std::string::npos) {
    if (!ParseInt(word, from)) return false;
    *to = *from;
    return true;
  }
  return ParseInt(word.substr(0, dash), from) && ParseInt(word.substr(dash + 1), to);
}

// The four directions in steps of 256; any other word gives -1, which callers report as an error.
int DirectionAngle(const std::string& word) {
  if (word == "right") return 0;
  if (word == "down") return 256;
  if (word == "left") return 512;
  if (word == "up") return 768;
  return -1;
}

// Enemy types: a spawn type number (class x 64 + type, 192 and up = class 3), or
// "class:type".
bool ParseEnemyType(const std::string& word, int* type) {
  size_t colon = word.find(':');
  // A plain number must lie in 0..510; "class:type" allows class 0..3 and type 0..63 and packs
  // them as class * 64 + type, so "3:8" gives 200.
  if (colon == std::string::npos) return ParseInt(word, type) && *type >= 0 && *type <= 510;
  int enemyClass = 0, inClass = 0;
  if (!ParseInt(word.substr(0, colon), &enemyClass) || !ParseInt(word.substr(colon + 1), &inClass)) {
    return false;
  }
  if (enemyClass < 0 || enemyClass > 3 || inClass < 0 || inClass > 63) return false;
  *type = enemyClass * 64 + inClass;
  return true;
}

// Class 1, in-class type 12: packed type 76, kept for a gate unless its 'type' option replaces it.
constexpr int GATE_TYPE = 64 + 12;  // a class-1 gate

// Parses "x = kind args..." into a KeyEntry: the kind's required first argument, then options in
// any order. The entry is stored under its character only when every check passes; any error
// returns early without storing it.
void ParseKeyLine(Parser& p, const std::string& text) {
  std::istringstream words(text);
  std::string symbolWord, equals, kind;
  if (!(words >> symbolWord >> equals >> kind) || symbolWord.size() != 1 || equals != "=") {
    p.Error("a key line reads 'x = kind ...'");
    return;
  }
  KeyEntry e;
  e.symbol = symbolWord[0];
  e.line = p.line;
  // A character may be defined once; the second definition is refused and the first kept.
  if (p.source->key.count(e.symbol)) {
    p.Error(std::string("'") + e.symbol + "' is defined twice");
    return;
  }
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  // Reports a missing argument i and returns false, so each kind can bail out in one line.
  auto need = [&](size_t i, const char* what) {
    if (i < args.size()) return true;
    p.Error(std::string(kind) + ": missing " + what);
    return false;
  };
  size_t next = 0;
  if (kind == "terrain") {
    e.kind = KEY_TERRAIN;
    if (!need(0, "a terrain character or collision code")) return;
    // A single character is tried against the legend first, so "#" gives code 1 along with its
    // tile name; otherwise the argument must be a number 0..47.
    const TerrainSymbol* t = args[0].size() == 1 ? FindTerrain(args[0][0]) : nullptr;
    if (t) {
      e.code = t->code;
      e.tileName = t->tile;
    } else if (!ParseInt(args[0], &e.code) || e.code < 0 || e.code > 47) {
      p.Error("terrain: '" + args[0] + "' is neither a terrain character nor a code 0..47");
      return;
    }
    next = 1;
  } else if (kind == "start") {
    e.kind = KEY_START;
  } else if (kind == "enemy" || kind == "gate") {
    e.kind = kind == "enemy" ? KEY_ENEMY : KEY_GATE;
    if (e.kind == KEY_ENEMY) {
      if (!need(0, "an enemy type") ) return;
      if (!ParseEnemyType(args[0], &e.type)) {
        p.Error("enemy: bad type '" + args[0] + "' (0..510 or class:type)");
        return;
      }
      next = 1;
    } else {
      e.type = GATE_TYPE;
    }
  } else if (kind == "zone") {
    e.kind = KEY_ZONE;
    if (!need(0, "a zone name A0..D5")) return;
    const std::string& z = args[0];
    if (z.size() != 2 || z[0] < 'A' || z[0] > 'D' || z[1] < '0' || z[1] > '5') {
      p.Error("zone: '" + z + "' is not one of A0..D5");
      return;
    }
    e.set = z[0] - 'A';
    e.index = z[1] - '0';
    next = 1;
  } else if (kind == "exit") {
    e.kind = KEY_EXIT;
    if (!need(0, "a direction")) return;
    e.direction = DirectionAngle(args[0]);
    if (e.direction < 0) {
      p.Error("exit: direction is right, down, left or up");
      return;
    }
    next = 1;
  } else if (kind == "point") {
    e.kind = KEY_POINT;
    if (!need(0, "a point number") || !ParseInt(args[0], &e.index) || e.index < 1 || e.index > 8) {
      p.Error("point: number 1..8");
      return;
    }
    next = 1;
  } else if (kind == "marker") {
    e.kind = KEY_MARKER;
    if (!need(0, "an attribute code") || !ParseInt(args[0], &e.attribute)) return;
    next = 1;
  } else if (kind == "front" || kind == "back" || kind == "haikei") {
    e.kind = kind == "haikei" ? KEY_BACK_WALL : KEY_DECOR;
    if (!need(0, "a tile name")) return;
    e.tileName = args[0];
    next = 1;
  } else {
    p.Error("unknown kind '" + kind + "'");
    return;
  }
  // Options common to the kinds.
  for (size_t i = next; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "easy") {
      e.variants = VARIANT_EASY;
    } else if (a == "normal") {
      e.variants = VARIANT_NORMAL;
    } else if (a == "on" && i + 1 < args.size() && args[i + 1].size() == 1 &&
               FindTerrain(args[i + 1][0])) {
      e.on = args[++i][0];
    } else if (a == "tile" && i + 1 < args.size() && e.kind == KEY_TERRAIN) {
      e.tileName = args[++i];
    } else if (a == "wave" && i + 1 < args.size() && (e.kind == KEY_ENEMY || e.kind == KEY_GATE)) {
      if (!ParseInt(args[++i], &e.wave) || e.wave < 0 || e.wave > 5) {
        p.Error("wave: number 0..5 (zone A0..A5 starts it)");
        return;
      }
    } else if (a == "emerge" && e.kind == KEY_ENEMY) {
      e.spawnVariant = 1;
    } else if (a == "dormant" && e.kind == KEY_ENEMY) {
      e.spawnVariant = 2;
    } else if (a == "required" && e.kind == KEY_ENEMY) {
      e.required = true;
    } else if (a == "param" && i + 1 < args.size() && e.kind == KEY_ENEMY) {
      if (!ParseInt(args[++i], &e.param) || e.param < 0 || e.param > 19) {
        p.Error("param: number 0..19");
        return;
      }
    } else if (e.kind == KEY_GATE && (a == "from-left" || a == "from-right")) {
      // Gate options build the gate's param as bits: bit 0 for from-right (cleared by from-left),
      // 4 for opening and 8 for nonlocking. 'arrows' replaces the whole param with 2, so bits
      // given before it are dropped and bits after it are added to 2.
      e.param = (e.param & ~1) | (a == "from-right" ? 1 : 0);
    } else if (e.kind == KEY_GATE && a == "opening") {
      e.param |= 4;
    } else if (e.kind == KEY_GATE && a == "nonlocking") {
      e.param |= 8;
    } else if (e.kind == KEY_GATE && a == "arrows") {
      e.param = 2;  // the arrow marker form: no shutter
    } else if (a == "hanging" && e.kind == KEY_DECOR) {
      e.hanging = true;
    } else if (e.kind == KEY_GATE && a == "housing") {
      e.housing = true;
    } else if (e.kind == KEY_GATE && a == "type" && i + 1 < args.size()) {
      if (!ParseEnemyType(args[++i], &e.type)) {
        p.Error("gate: bad type");
        return;
      }
    } else {
      p.Error("unexpected '" + a + "' for " + kind);
      return;
    }
  }
  // The wave option only stores 0..5, so a negative wave here means the entry's default was never
  // replaced.
  if ((e.kind == KEY_ENEMY || e.kind == KEY_GATE) && e.wave < 0) {
    p.Error(kind + ": an enemy needs 'wave N', or it never appears");
    return;
  }
  // Legend characters always mean terrain in the grid, so only decor and back-wall keys may reuse
  // one.
  if (e.kind != KEY_DECOR && e.kind != KEY_BACK_WALL && IsTerrainSymbol(e.symbol)) {
    p.Error(std::string("'") + e.symbol + "' is a terrain character; marks need another character");
    return;
  }
  p.source->key[e.symbol] = e;
}

// Header lines fill single fields of the source; each checks its own value and reports one error.
void ParseHeaderLine(Parser& p, const std::string& text) {
  std::istringstream words(text);
  std::string word;
  words >> word;
  StageSource& s = *p.source;
  if (word == "stage") {
    if (!(words >> s.stage) || s.stage < 1 || s.stage > 99) p.Error("stage: a number 1..99");
  } else if (word == "title") {
    // The title is the rest of the line after leading blanks, inner spaces included.
    std::getline(words >> std::ws, s.title);
  } else if (word == "ground") {
    if (!(words >> s.ground) || !IsGroundStyle(s.ground)) {
      std::string all;
      for (const char* g : GROUND_STYLES) all += std::string(all.empty() ? "" : ", ") + g;
      p.Error("ground: one of " + all);
    }
  } else if (word == "size") {
    if (!(words >> s.width >> s.height) || s.width < 1 || s.height < 1) p.Error("size: columns rows");
  } else if (word == "variants") {
    // The set is rebuilt from the words on this line, and must include normal.
    s.variants = 0;
    for (std::string v; words >> v;) {
      if (v == "normal") s.variants |= VARIANT_NORMAL;
      else if (v == "easy") s.variants |= VARIANT_EASY;
      else p.Error("variants: normal and/or easy");
    }
    if (!(s.variants & VARIANT_NORMAL)) p.Error("variants: the normal map is always written");
  } else {
    p.Error("unknown header line '" + word + "'");
  }
}

void ParseObjectLine(Parser& p, const std::string& text) {
  std::istringstream words(text);
  std::string word;
  words >> word;
  StageSource& s = *p.source;
  // 'bounds map' clears boundsGiven; four numbers set it only when all four read, otherwise an
  // error is reported and boundsGiven stays false.
  if (word == "bounds") {
    std::string first;
    words >> first;
    if (first == "map") {
      s.boundsGiven = false;
      return;
    }
    s.boundsGiven = ParseInt(first, &s.bounds[0]) && bool(words >> s.bounds[1] >> s.bounds[2] >> s.bounds[3]);
    if (!s.boundsGiven) p.Error("bounds: 'map' or left top right bottom (cells)");
  } else if (word == "aim") {
    std::string d;
    words >> d;
    if (d == "right") s.aim = 0;
    else if (d == "left") s.aim = 512;
    else p.Error("aim: left or right");
  } else if (word == "nowrap") {
    for (std::string axis; words >> axis;) {
      if (axis == "x") s.noWrapX = true;
      else if (axis == "y") s.noWrapY = true;
      else p.Error("nowrap: x and/or y");
    }
  } else if (word == "boss-exit") {
    std::string d;
    words >> d;
    // The angle is stored as is, so a bad word leaves -1 in bossExit along with the error.
    s.bossExit = DirectionAngle(d);
    if (s.bossExit < 0) p.Error("boss-exit: right, down, left or up");
  } else if (word == "goal") {
    Goal g;
    g.line = p.line;
    // A goal is a cell box that must not be inverted: left <= right and top <= bottom.
    if (!(words >> g.left >> g.top >> g.right >> g.bottom) || g.left > g.right || g.top > g.bottom) {
      p.Error("goal: left top right bottom (cells)");
      return;
    }
    s.goals.push_back(g);
  } else if (word == "ride") {
    Ride r;
    r.line = p.line;
    std::string arrow;
    // The arrow must be a separate word, as in "3 4 -> 9 4".
    if (!(words >> r.fromColumn >> r.fromRow >> arrow >> r.toColumn >> r.toRow) || arrow != "->") {
      p.Error("ride: column row -> column row");
      return;
    }
    s.rides.push_back(r);
  } else {
    p.Error("unknown object line '" + word + "'");
  }
}

void ParseBackdropLine(Parser& p, const std::string& text) {
  std::istringstream words(text);
  std::string word;
  words >> word;
  StageSource& s = *p.source;
  // 'size' sets the backdrop's dimensions; every other line is a layer rule.
  if (word == "size") {
    if (!(words >> s.backdropWidth >> s.backdropHeight) || s.backdropWidth < 1 || s.backdropHeight < 1) {
      p.Error("size: columns rows");
    }
    return;
  }
  BackdropRule rule;
  rule.line = p.line;
  if (word == "mapb") rule.layer = 0;
  else if (word == "mapb2") rule.layer = 1;
  else {
    p.Error("backdrop lines start with size, mapb or mapb2");
    return;
  }
  std::string rows, equals, panorama;
  // Grid rows must form a range with from <= to; a panorama of '-' leaves the rule's panorama rows
  // as constructed.
  if (!(words >> rows >> equals >> panorama) || equals != "=" ||
      !ParseRange(rows, &rule.gridFrom, &rule.gridTo) || rule.gridFrom > rule.gridTo) {
    p.Error(word + ": grid rows = panorama rows (e.g. 'mapb 4-19 = 0-15')");
    return;
  }
  if (panorama != "-" && !ParseRange(panorama, &rule.panoramaFrom, &rule.panoramaTo)) {
    p.Error(word + ": panorama rows 'a-b', 'a' or '-' for empty");
    return;
  }
  // A single panorama row may fill any number of grid rows; a range must match the grid range row
  // for row: 'mapb 4-19 = 0-15' spans 15 and 15 and passes, while 4-19 = 0-10 fails.
  if (rule.panoramaFrom != rule.panoramaTo && rule.panoramaTo - rule.panoramaFrom != rule.gridTo - rule.gridFrom) {
    p.Error(word + ": a range of panorama rows must be as long as the grid rows");
    return;
  }
  std::string option;
  // At most one option, 'shift N', may follow; anything else, or a missing number, is an error.
  if (words >> option) {
    if (option != "shift" || !(words >> rule.shift)) {
      p.Error(word + ": unexpected '" + option + "'");
      return;
    }
  }
  s.backdrop.push_back(rule);
}

// Cuts the text at its first ';' and trims blanks at both ends; a line of only blanks or comment
// becomes empty.
std::string StripComment(const std::string& text) {
  size_t semicolon = text.find(';');
  std::string t = semicolon == std::string::npos ? text : text.substr(0, semicolon);
  size_t end = t.find_last_not_of(" \t\r");
  size_t start = t.find_first_not_of(" \t");
  return end == std::string::npos ? std::string() : t.substr(start, end - start + 1);
}

}  // namespace

// -1 and "" mark a character outside the legend, though "" is also the tile of legend characters
// whose tile the compiler chooses.
bool IsTerrainSymbol(char symbol) { return FindTerrain(symbol) != nullptr; }
int TerrainSymbolCode(char symbol) {
  const TerrainSymbol* t = FindTerrain(symbol);
  return t ? t->code : -1;
}
const char* TerrainSymbolTile(char symbol) {
  const TerrainSymbol* t = FindTerrain(symbol);
  return t ? t->tile : "";
}

// Resets source and fills it line by line. Only errors added during this call decide the result,
// so a caller may pass a list that already holds other files' errors.
bool ParseStageSource(const std::string& text, const std::string& path, StageSource* source,
                      std::vector<std::string>* errors) {
  *source = StageSource();
  source->path = path;
  size_t before = errors->size();
  Parser p{source, errors};
  std::istringstream in(text);
  std::string section = "header";
  std::string raw;
  while (std::getline(in, raw)) {
    ++p.line;
    // Files are read in binary, so a CRLF line's trailing CR is dropped here before any parsing.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The grid target comes from the section in force before this line; a section line itself is
    // handled next and skipped with continue.
    GridSection* grid = section == "terrain" ? &source->terrain
                        : section == "decor"  ? &source->decor
                        : section == "haikei" ? &source->backWalls
                                              : nullptr;
    std::string line = StripComment(raw);
    if (!line.empty() && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      // An unknown section is reported but still becomes current, so its lines match no parser and
      // are skipped silently.
      if (section != "key" && section != "terrain" && section != "decor" && section != "haikei" &&
          section != "objects" && section != "backdrop") {
        p.Error("unknown section [" + section + "]");
      }
      GridSection* next = section == "terrain" ? &source->terrain
                          : section == "decor" ? &source->decor
                          : section == "haikei" ? &source->backWalls
                                                : nullptr;
      // firstLine records the source line number of the grid's first row, the line after the
      // bracket.
      if (next) next->firstLine = p.line + 1;
      continue;
    }
    // A grid row is the raw line up to its first space or tab, so a line that starts with a blank,
    // or is empty, adds an empty row; empty rows inside the grid stay, and only trailing ones are
    // removed below.
    if (grid) {
      // A line that starts with ';' is a comment (a column ruler); a grid row runs up to
      // its first blank and the rest of the line is a comment.
      if (!raw.empty() && raw[0] == ';') continue;
      size_t end = raw.find_first_of(" \t");
      grid->rows.push_back(raw.substr(0, end));
      continue;
    }
    // Header, key, objects and backdrop lines ignore blank and comment-only lines.
    if (line.empty()) continue;
    if (section == "header") ParseHeaderLine(p, line);
    else if (section == "key") ParseKeyLine(p, line);
    else if (section == "objects") ParseObjectLine(p, line);
    else if (section == "backdrop") ParseBackdropLine(p, line);
  }
  // Trailing empty grid rows are not part of the map.
  for (GridSection* g : {&source->terrain, &source->decor, &source->backWalls}) {
    while (!g->rows.empty() && g->rows.back().empty()) g->rows.pop_back();
  }
  // A missing stage or size is checked once, after the whole file, and reported with the path
  // only.
  if (source->stage == 0) errors->push_back(path + ": the header needs 'stage N'");
  if (source->width == 0) errors->push_back(path + ": the header needs 'size columns rows'");
  return errors->size() == before;
}

bool ReadStageSource(const std::string& path, StageSource* source, std::vector<std::string>* errors) {
  // Opened in binary so the text reaches the parser unchanged; an unreadable path adds one error
  // and returns false without touching source.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors->push_back(path + ": cannot be read");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseStageSource(text.str(), path, source, errors);
}

}  // namespace mapc
