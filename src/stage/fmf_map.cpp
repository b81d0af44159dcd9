/*
 * Loads a tile map from a file or a byte buffer, keeping a fixed-size header and the layer bytes
 * after it. Load reads the whole file and passes it to LoadFromBytes, which checks the "FMF_" tag
 * and the declared sizes before copying; both clear any earlier map first. The accessors read the
 * stored header and return nullptr or -1 when nothing is loaded or an index is out of range.
 */
#include "stage/fmf_map.h"

#include <cstdio>
#include <cstring>

namespace {

// Little-endian: bytes 01 00 00 00 give 1.
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Bytes the header's layers occupy. 64-bit so that a hostile header cannot wrap it.
uint64_t LayerBytesNeeded(const uint8_t* header) {
  uint64_t cellBytes = header[19] == 8 ? 1 : 2;
  return uint64_t(ReadU32(header + 8)) * ReadU32(header + 12) * header[18] * cellBytes;
}

}  // namespace

bool FmfMap::LoadFromBytes(const uint8_t* bytes, size_t size) {
  Free();
  if (size < size_t(FMF_HEADER_SIZE) || std::memcmp(bytes, "FMF_", 4) != 0) return false;
  uint32_t dataSize = ReadU32(bytes + 4);
  // Size is at least the header here, so the subtraction cannot underflow.
  if (uint64_t(size) - FMF_HEADER_SIZE < dataSize) return false;
  // Example: a 10 x 5 map with 2 layers whose header byte 19 is not 8 needs 10*5*2*2 = 200 bytes.
  if (dataSize < LayerBytesNeeded(bytes)) return false;
  std::memcpy(header, bytes, FMF_HEADER_SIZE);
  data.assign(bytes + FMF_HEADER_SIZE, bytes + FMF_HEADER_SIZE + dataSize);
  return true;
}

bool FmfMap::Load(const char* path) {
  Free();
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  std::vector<uint8_t> bytes;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(size_t(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  std::fclose(file);
  return ok && LoadFromBytes(bytes.data(), bytes.size());
}

void FmfMap::Free() {
  std::memset(header, 0, sizeof header);
  // Swapping with an empty vector also releases the capacity.
  std::vector<uint8_t>().swap(data);
}

uint32_t FmfMap::Width() const { return ReadU32(header + 8); }
uint32_t FmfMap::Height() const { return ReadU32(header + 12); }

const uint8_t* FmfMap::LayerData(uint8_t layer) const {
  if (data.empty() || layer >= LayerCount()) return nullptr;
  // Layers lie back to back, each Width x Height cells.
  return data.data() + size_t(layer) * Width() * Height() * CellBytes();
}

int32_t FmfMap::Cell(uint8_t layer, uint32_t x, uint32_t y) const {
  const uint8_t* cells = LayerData(layer);
  if (!cells || x >= Width() || y >= Height()) return -1;
  size_t index = size_t(y) * Width() + x;
  if (CellBytes() == 1) return cells[index];
  return int32_t(cells[index * 2]) | (int32_t(cells[index * 2 + 1]) << 8);
}
