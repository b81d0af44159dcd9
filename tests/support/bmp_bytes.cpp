/*
 * Builds an uncompressed 24-bit BMP in memory: a 54-byte header, then the rows bottom first, each
 * pixel stored as blue, green, red.
 */
#include "support/bmp_bytes.h"

namespace test {

std::string BmpBytes(int w, int h, const std::vector<uint32_t>& pixels) {
  // Rows pad to four bytes: w = 5 gives 15 bytes, rounded up to 16.
  const int rowBytes = (w * 3 + 3) / 4 * 4;
  std::string b(54, '\0');
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  b[26] = 1;
  b[28] = 24;
  for (int y = h - 1; y >= 0; --y) {  // the file holds the bottom row first
    std::string row(size_t(rowBytes), '\0');
    for (int x = 0; x < w; ++x) {
      const uint32_t p = pixels[size_t(y * w + x)];
      row[size_t(3 * x)] = char(p);
      row[size_t(3 * x + 1)] = char(p >> 8);
      row[size_t(3 * x + 2)] = char(p >> 16);
    }
    b += row;
  }
  put32(2, uint32_t(b.size()));
  return b;
}

}  // namespace test
