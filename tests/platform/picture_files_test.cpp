/*
 * Feeds LoadImage and LoadImageFrames a series of picture files and checks which load and at what
 * size. The PNG cases start from one valid file and overwrite single big-endian fields at fixed
 * offsets through Put32. The BMP cases come from Bmp, which writes the header fields
 * little-endian. Every case is written under the same .bmp name, loaded, checked and freed.
 * Cutting frames must succeed exactly when the picture is at least 2 wide.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "support/harness.h"

namespace {

// A 2x1 RGB picture: a magenta pixel and a blue one.
const std::string VALID_PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02"
    "\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xf0\xdf\xbe\xff\x05\x00"
    "\x0c\xc0\x03\xb5\x6a\xcc\xb7\xb3\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    72);
// These are byte offsets into VALID_PNG, and Put32 overwrites four bytes there in big-endian
// order.
constexpr size_t PNG_WIDTH_AT = 16;
constexpr size_t PNG_IDAT_LENGTH_AT = 33;

// Writes v's four bytes at b[at..at+3] without a bounds check, so at+4 must not pass the size;
// little-endian 54 gives 36 00 00 00.
void Put32(std::string* b, size_t at, uint32_t v, bool bigEndian) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = char(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
}

// An uncompressed BMP of the given header values, its rows padded to four bytes.
std::string Bmp(int32_t width, int32_t height, uint16_t bits, uint32_t headerSize = 40) {
  const int64_t rows = height < 0 ? -int64_t(height) : height;  // INT32_MIN has no int negation
  // This is width*3 rounded up to a multiple of 4: width 3 gives 9 and then 12, width 2 gives 8,
  // and width 0 or less gives 0.
  const int rowBytes = ((width > 0 ? width : 0) * 3 + 3) / 4 * 4;
  // The 14-byte file header and the 40-byte info header start zero-filled. The headerSize field
  // may claim another size while 40 bytes are still written.
  std::string b(14 + 40, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32(&b, 10, 54, false);
  Put32(&b, 14, headerSize, false);
  Put32(&b, 18, uint32_t(width), false);
  Put32(&b, 22, uint32_t(height), false);
  b[26] = 1;
  b[28] = char(bits);
  b[29] = char(bits >> 8);
  // Pixel bytes, each 0x40, are appended only up to 64 rows. The 5000-row and INT32_MIN cases
  // therefore carry a header alone and must be refused on the header.
  if (rows <= 64) b += std::string(size_t(rowBytes * rows), '\x40');
  // The file size at offset 2 is written last, after the pixel bytes are appended.
  Put32(&b, 2, uint32_t(b.size()), false);
  return b;
}

TEST(PictureFiles, OnlySoundBmpAndPngFilesLoad) {
  test::StartHeadlessPlatform();
  test::ScratchDirectory dir;
  struct Case {
    const char* name;
    std::string bytes;
    int width;  // 0: refused
    int height;
  };
  // The width field becomes 100000, and the chunk length becomes far larger than the 72-byte file.
  // The last 12 bytes are dropped.
  std::string wide = VALID_PNG;
  Put32(&wide, PNG_WIDTH_AT, 100000, true);
  std::string overrun = VALID_PNG;
  Put32(&overrun, PNG_IDAT_LENGTH_AT, 0x7fff0000, true);  // sent the decoder reading for ever
  const std::string withoutEnd = VALID_PNG.substr(0, VALID_PNG.size() - 12);
  const Case cases[] = {
      {"png", VALID_PNG, 2, 1},
      {"png wider than any picture", wide, 0, 0},
      {"png chunk longer than the file", overrun, 0, 0},
      {"png cut short", withoutEnd, 0, 0},
      {"bmp", Bmp(2, 2, 24), 2, 2},
      {"bmp drawn top down", Bmp(3, -2, 24), 3, 2},
      {"bmp without width", Bmp(0, 2, 24), 0, 0},
      {"bmp taller than any picture", Bmp(2, 5000, 24), 0, 0},
      {"bmp of the most negative height", Bmp(2, INT32_MIN, 24), 0, 0},
      {"bmp of an unknown depth", Bmp(2, 2, 7), 0, 0},
      {"bmp with an unknown header", Bmp(2, 2, 24, 20), 0, 0},
      {"bmp header past the file", Bmp(2, 2, 24, 4000), 0, 0},
      {"another format by its contents", "P6\n2 2\n255\n" + std::string(12, '\x7f'), 0, 0},
      {"empty", "", 0, 0},
  };
  for (const Case& c : cases) {
    // Every case, PNG and P6 included, goes under data/picture.bmp, so the loader must decide by
    // contents and not by the name.
    dir.Write("data/picture.bmp", c.bytes);
    const int handle = platform::LoadImage("data/picture.bmp");
    int w = 0, h = 0;
    if (c.width == 0) {
      EXPECT_EQ(handle, 0) << c.name;
    } else {
      ASSERT_NE(handle, 0) << c.name;
      EXPECT_TRUE(platform::ImageSize(handle, &w, &h));
      EXPECT_EQ(w, c.width) << c.name;
      EXPECT_EQ(h, c.height) << c.name;
    }
    // Refused cases free handle 0 here.
    platform::FreeImage(handle);
    int frames[2] = {-1, -1};
    // Frames are expected only for cases of width 2 or more; every refused case has width 0. The
    // frames are freed whatever the result.
    EXPECT_EQ(platform::LoadImageFrames("data/picture.bmp", 2, 2, 1, 1, 1, frames), c.width >= 2) << c.name;
    for (int f : frames) platform::FreeImage(f);
  }
  EXPECT_EQ(platform::LoadImage("data/missing.png"), 0);
}

}  // namespace
