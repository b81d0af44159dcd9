// Writes FMF map files: the 20-byte header, then the layers row by row, little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapc {

// A cell value whose low byte is 16 or more reads as empty in every tile layer.
constexpr uint16_t FMF_EMPTY_CELL = 0xFFFF;

struct FmfImage {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t tileWidth = 32;
  uint8_t tileHeight = 32;
  uint8_t bitsPerCell = 16;  // 8 or 16
  std::vector<std::vector<uint16_t>> layers;  // each width * height cells, row 0 first

  void Reset(uint32_t w, uint32_t h, int layerCount, uint16_t fill);
  uint16_t& At(int layer, uint32_t x, uint32_t y) { return layers[layer][size_t(y) * width + x]; }
  uint16_t At(int layer, uint32_t x, uint32_t y) const { return layers[layer][size_t(y) * width + x]; }
};

// The cell value that names tile `index` of a 16-wide sheet: sheet row in the high
// byte, sheet column in the low byte.
uint16_t TileCellValue(int index);

// The file's bytes. 8-bit images store the low byte of each cell.
std::string EncodeFmf(const FmfImage& image);
// Writes the file through a temporary file and a rename, creating its directory.
bool WriteFmfFile(const std::string& path, const FmfImage& image, std::string* error);

}  // namespace mapc
