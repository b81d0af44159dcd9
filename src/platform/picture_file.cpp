// The first look at a picture file, before a decoder sees it: the game's pictures are BMP
// and PNG files of moderate size, and a damaged or hostile file must fail to load rather
// than hang the loader or ask it for gigabytes.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/platform_internal.h"

namespace platform::internal {
namespace {

// Four times the largest picture the game draws, each way.
constexpr int64_t MAX_PICTURE_SIDE = 4096;
constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";

uint32_t BigEndian32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
         uint32_t(uint8_t(b[at + 3]));
}

uint32_t LittleEndian32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t LittleEndian16(const std::string& b, size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

bool SideFits(int64_t side) { return side > 0 && side <= MAX_PICTURE_SIDE; }

// The header first, then every chunk up to IEND inside the file: a chunk that claims more
// bytes than the file holds sends the decoder reading past its end.
bool PngLooksSound(const std::string& b) {
  size_t at = 8;
  bool first = true;
  while (at + 12 <= b.size()) {
    const uint32_t length = BigEndian32(b, at);
    if (length > b.size() - at - 12) return false;
    const std::string type = b.substr(at + 4, 4);
    if (first) {
      if (type != "IHDR" || length != 13) return false;
      if (!SideFits(BigEndian32(b, at + 8)) || !SideFits(BigEndian32(b, at + 12))) return false;
      first = false;
    }
    if (type == "IEND") return true;
    at += 12 + size_t(length);
  }
  return false;
}

bool BmpLooksSound(const std::string& b) {
  if (b.size() < 26) return false;
  const uint32_t headerSize = LittleEndian32(b, 14);
  const uint32_t pixelOffset = LittleEndian32(b, 10);
  int64_t width = 0, height = 0;
  int bits = 0;
  if (headerSize == 12) {
    width = LittleEndian16(b, 18);
    height = LittleEndian16(b, 20);
    bits = LittleEndian16(b, 24);
  } else if (headerSize >= 40 && headerSize <= b.size() - 14) {
    width = int32_t(LittleEndian32(b, 18));
    height = int32_t(LittleEndian32(b, 22));  // negative: rows from the top down
    bits = LittleEndian16(b, 28);
  } else {
    return false;
  }
  if (height < 0) height = -height;
  const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  return knownDepth && SideFits(width) && SideFits(height) && pixelOffset <= b.size();
}

PictureKind CheckPictureFile(const std::string& bytes) {
  if (bytes.compare(0, 8, PNG_SIGNATURE, 8) == 0) return PngLooksSound(bytes) ? PictureKind::PNG : PictureKind::NONE;
  if (bytes.compare(0, 2, "BM") == 0) return BmpLooksSound(bytes) ? PictureKind::BMP : PictureKind::NONE;
  return PictureKind::NONE;
}

}  // namespace

PictureKind ReadPictureFile(const char* path, std::string* bytes) {
  // No picture of the game comes near this: the largest possible one, uncompressed.
  constexpr uintmax_t MAX_FILE_BYTES = uintmax_t(MAX_PICTURE_SIDE * MAX_PICTURE_SIDE * 4 + 4096);
  std::error_code error;
  const std::string stored = StoredPath(path);
  const uintmax_t size = std::filesystem::file_size(stored, error);
  if (error || size > MAX_FILE_BYTES || !ReadDataFile(stored.c_str(), bytes)) return PictureKind::NONE;
  return CheckPictureFile(*bytes);
}

}  // namespace platform::internal
