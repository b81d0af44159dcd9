/*
 * Turns an FmfImage into FMF bytes and puts them on disk. Reset gives every layer width * height
 * cells of one fill value, and At indexes those cells row by row. EncodeFmf emits the tag "FMF_"
 * and then three little-endian 32-bit fields: the data size, the width and the height. Four
 * one-byte fields follow, and then every layer in order. WriteFmfFile writes those bytes to path
 * plus ".tmp" and renames that file over the target.
 */
#include "fmf_writer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace mapc {

namespace {

void PutU32(std::string& out, uint32_t v) {
  // The lowest byte goes first: 320 (0x140) goes out as 40 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

void FmfImage::Reset(uint32_t w, uint32_t h, int layerCount, uint16_t fill) {
  width = w;
  height = h;
  layers.assign(size_t(layerCount), std::vector<uint16_t>(size_t(w) * h, fill));
}

// A row-major index in a 16-wide sheet: index 37 is row 2, column 5, giving 0x0205.
uint16_t TileCellValue(int index) { return uint16_t(((index / 16) << 8) | (index % 16)); }

std::string EncodeFmf(const FmfImage& image) {
  int cellBytes = image.bitsPerCell == 8 ? 1 : 2;
  // This counts cell bytes only, not the 20-byte header. For example, 3 layers of 20x15 cells at
  // 16 bits give 3 * 300 * 2 = 1800.
  uint32_t dataSize = uint32_t(image.layers.size() * image.width * image.height * cellBytes);
  std::string out = "FMF_";
  PutU32(out, dataSize);
  PutU32(out, image.width);
  PutU32(out, image.height);
  out.push_back(char(image.tileWidth));
  out.push_back(char(image.tileHeight));
  // The tile sizes and the layer count each go out as one byte, so each must fit in 0..255.
  out.push_back(char(image.layers.size()));
  out.push_back(char(image.bitsPerCell));
  for (const std::vector<uint16_t>& layer : image.layers) {
    for (uint16_t cell : layer) {
      out.push_back(char(cell & 0xFF));
      // With 8 bits per cell only the low byte is written, so the sheet row that TileCellValue
      // puts in the high byte is lost.
      if (cellBytes == 2) out.push_back(char(cell >> 8));
    }
  }
  return out;
}

bool WriteFmfFile(const std::string& path, const FmfImage& image, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // A failure to create the directory lands in ec and is not checked here; it shows up later as
  // fopen failing.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string bytes = EncodeFmf(image);
  std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose flushes buffered data, so its result counts toward ok along with the fwrite result.
  if (file) ok = std::fclose(file) == 0 && ok;
  if (ok) {
    // The rename happens only after a complete write and close, so a partly written file never
    // replaces the map at path.
    fs::rename(temporary, target, ec);
    ok = !ec;
  }
  if (!ok) {
    // On any failure the temporary file is removed; an error from the remove itself is ignored.
    fs::remove(temporary, ec);
    if (error) *error = "cannot write " + path;
  }
  return ok;
}

}  // namespace mapc
