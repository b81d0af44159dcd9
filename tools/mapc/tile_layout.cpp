/*
 * Loads a tile sheet's name-to-index map from a text layout, one entry per line, for Find to look
 * up.
 */
#include "tile_layout.h"

#include <fstream>
#include <sstream>

namespace mapc {

int TileLayout::Find(const std::string& name) const {
  auto it = indexByName.find(name);
  return it == indexByName.end() ? -1 : it->second;
}

bool LoadTileLayout(const std::string& path, int sheetSize, TileLayout* layout, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  // The map is cleared first, so a failed read keeps only the entries before the bad line.
  layout->indexByName.clear();
  layout->sheetSize = sheetSize;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    std::string name;
    int index = -1;
    try {
      size_t used = 0;
      index = std::stoi(first, &used);
      // The whole first word must be a number: 12a stops at used 2 and is rejected.
      if (used != first.size()) index = -1;
    } catch (...) {
      index = -1;
    }
    if (index < 0 || index >= sheetSize || !(words >> name)) {
      *error = path + ":" + std::to_string(number) + ": expected a tile index below " +
               std::to_string(sheetSize) + " and a name";
      return false;
    }
    // A repeated name keeps its last index, and any words after the name are ignored.
    layout->indexByName[name] = index;
  }
  return true;
}

}  // namespace mapc
