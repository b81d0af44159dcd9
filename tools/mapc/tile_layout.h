// Tile names of a sheet layout (content/tiles/*_layout.txt): "index name description".
#pragma once

#include <map>
#include <string>

namespace mapc {

struct TileLayout {
  std::map<std::string, int> indexByName;
  int sheetSize = 512;

  // The tile's index, or -1 when the layout has no such name.
  int Find(const std::string& name) const;
};

// Reads a layout file. False with a message naming the line when a line is malformed or
// an index lies outside the sheet.
bool LoadTileLayout(const std::string& path, int sheetSize, TileLayout* layout, std::string* error);

}  // namespace mapc
