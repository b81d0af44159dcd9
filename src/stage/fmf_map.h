// The reader of FMF map files: a 20-byte header ("FMF_", data size, width, height,
// tile width and height, layer count, bits per cell) followed by the layers, each
// height rows of width cells. All integers are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int FMF_HEADER_SIZE = 20;

struct FmfMap {
  uint8_t header[FMF_HEADER_SIZE] = {};
  std::vector<uint8_t> data;  // empty when nothing is held

  // Reads a whole file. Fails (and holds nothing) when the file cannot be opened, the
  // header is short or lacks the magic, or the data block is shorter than the size the
  // header states or than its layers need.
  bool Load(const char* path);
  // The same checks on bytes already in memory (the whole file).
  bool LoadFromBytes(const uint8_t* bytes, size_t size);
  void Free();

  uint32_t Width() const;
  uint32_t Height() const;
  uint8_t LayerCount() const { return header[18]; }
  uint8_t BitsPerCell() const { return header[19]; }
  // Bytes per cell: 1 when the header says 8 bits, 2 for any other value.
  int CellBytes() const { return BitsPerCell() == 8 ? 1 : 2; }
  // Start of a layer's cells, or nullptr when nothing is held or the layer is missing.
  const uint8_t* LayerData(uint8_t layer) const;
  // The cell at column x, row y of a layer; -1 outside the map or for a missing layer
  // (negative coordinates wrap to huge unsigned values and are outside as well).
  int32_t Cell(uint8_t layer, uint32_t x, uint32_t y) const;
};
