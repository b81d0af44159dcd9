// The map file reader against the compiler's writer, and against broken files.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fmf_writer.h"
#include "stage/fmf_map.h"

namespace {

// Fills every layer with a value unique in the image: layer x 1000 + row x 100 + column + 1, so
// layer 1, row 2, column 3 holds 1204. The +1 keeps every cell above zero. The bit depth is set
// after Reset.
mapc::FmfImage Numbered(uint32_t w, uint32_t h, int layers, uint8_t bits) {
  mapc::FmfImage image;
  image.Reset(w, h, layers, 0);
  image.bitsPerCell = bits;
  for (int l = 0; l < layers; ++l) {
    for (uint32_t y = 0; y < h; ++y) {
      for (uint32_t x = 0; x < w; ++x) image.At(l, x, y) = uint16_t(l * 1000 + y * 100 + x + 1);
    }
  }
  return image;
}

bool LoadBytes(FmfMap& map, const std::string& bytes) {
  // The reader is given the string's bytes and length directly; no file is involved.
  return map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(FmfMap, ReadsEveryCellTheWriterWrote) {
  mapc::FmfImage image = Numbered(7, 5, 5, 16);
  FmfMap map;
  // Writer output goes straight into the reader, so any layout mismatch between the two shows
  // here.
  ASSERT_TRUE(LoadBytes(map, mapc::EncodeFmf(image)));
  EXPECT_EQ(map.Width(), 7u);
  EXPECT_EQ(map.Height(), 5u);
  EXPECT_EQ(map.LayerCount(), 5);
  for (int l = 0; l < 5; ++l) {
    for (uint32_t y = 0; y < 5; ++y) {
      for (uint32_t x = 0; x < 7; ++x) ASSERT_EQ(map.Cell(uint8_t(l), x, y), image.At(l, x, y)) << l << " " << x << " " << y;
    }
  }
}

TEST(FmfMap, SixteenBitCellsReadUnsigned) {
  mapc::FmfImage image = Numbered(2, 1, 1, 16);
  // 0xFFFF must come back as 65535. If it were sign-extended, it would read as the -1 that marks a
  // cell outside the map.
  image.At(0, 1, 0) = 0xFFFF;
  FmfMap map;
  ASSERT_TRUE(LoadBytes(map, mapc::EncodeFmf(image)));
  EXPECT_EQ(map.Cell(0, 1, 0), 65535);
}

TEST(FmfMap, EightBitCellsAreOneByteEach) {
  // The second layer of an 8-bit 3 x 2 map starts 6 bytes into the data, not 12.
  mapc::FmfImage image = Numbered(3, 2, 2, 8);
  std::string bytes = mapc::EncodeFmf(image);
  // 3 x 2 cells times 2 layers at one byte each makes 12 data bytes after the header.
  ASSERT_EQ(bytes.size(), size_t(FMF_HEADER_SIZE + 12));
  FmfMap map;
  ASSERT_TRUE(LoadBytes(map, bytes));
  for (uint32_t y = 0; y < 2; ++y) {
    for (uint32_t x = 0; x < 3; ++x) {
      // Numbered values exceed 255 (layer 1 starts at 1001), so each 8-bit cell is expected to
      // hold the low byte of what was written.
      EXPECT_EQ(map.Cell(0, x, y), image.At(0, x, y) & 0xFF);
      EXPECT_EQ(map.Cell(1, x, y), image.At(1, x, y) & 0xFF);
    }
  }
  EXPECT_EQ(map.LayerData(1), map.LayerData(0) + 6);
}

TEST(FmfMap, BitDepthsOtherThanEightUseTwoBytes) {
  for (uint8_t bits : {0, 4, 12, 32}) {
    mapc::FmfImage image = Numbered(2, 2, 1, 16);
    std::string bytes = mapc::EncodeFmf(image);
    // Overwrites header byte 19 with a depth other than 8. The cells written at 16 bits must still
    // read back as two bytes each.
    bytes[19] = char(bits);
    FmfMap map;
    ASSERT_TRUE(LoadBytes(map, bytes)) << int(bits);
    EXPECT_EQ(map.Cell(0, 1, 1), image.At(0, 1, 1)) << int(bits);
  }
}

TEST(FmfMap, CellOutsideTheMapOrLayersIsMinusOne) {
  FmfMap map;
  ASSERT_TRUE(LoadBytes(map, mapc::EncodeFmf(Numbered(4, 3, 2, 16))));
  struct Case {
    int layer;
    int64_t x, y;
  };
  // In order: x equal to the width, y equal to the height, layer 2 of a two-layer map, layer 255,
  // then negative x and y. Those turn into huge values once cast to uint32_t, as does the far x.
  const Case cases[] = {{0, 4, 0}, {0, 0, 3}, {2, 0, 0}, {255, 0, 0}, {0, -1, 0}, {1, 0, -1}, {0, 1000000, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(map.Cell(uint8_t(c.layer), uint32_t(c.x), uint32_t(c.y)), -1) << c.layer << " " << c.x << " " << c.y;
  }
  EXPECT_EQ(map.LayerData(2), nullptr);
  // The last real cell, layer 1 at (3, 2), still reads, so the -1 results above come from the
  // bounds and not from a broken load.
  EXPECT_NE(map.Cell(1, 3, 2), -1);
}

TEST(FmfMap, RejectsBrokenFilesAndHoldsNothing) {
  std::string good = mapc::EncodeFmf(Numbered(4, 3, 5, 16));
  // Writes `v` little-endian at byte offset `at` of a copy: 5 at offset 8 becomes the bytes 05 00
  // 00 00.
  auto withU32 = [&](size_t at, uint32_t v) {
    std::string b = good;
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    return b;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"short header", good.substr(0, 19)},
      {"wrong magic", "FMF-" + good.substr(4)},
      {"lower-case magic", "fmf_" + good.substr(4)},
      {"data shorter than its stated size", good.substr(0, good.size() - 1)},
      {"stated size shorter than the layers need", withU32(4, uint32_t(good.size() - 21))},
      {"width that needs more data", withU32(8, 5)},
      {"height that needs more data", withU32(12, 0x40000000)},
      {"stated size larger than the file", withU32(4, 0xFFFFFFFF)},
  };
  for (const Case& c : cases) {
    FmfMap map;
    ASSERT_TRUE(LoadBytes(map, good));
    // Each bad load follows a good one on the same object, so a failure must also drop the map
    // loaded before it.
    EXPECT_FALSE(LoadBytes(map, c.bytes)) << c.what;
    EXPECT_EQ(map.LayerData(0), nullptr) << c.what;
    EXPECT_EQ(map.Cell(0, 0, 0), -1) << c.what;
  }
}

TEST(FmfMap, LoadsFromDiskAndFailsOnAMissingFile) {
  // The process id keeps test runs that happen side by side out of each other's folders.
  std::string dir = testing::TempDir() + "fmf_map_test_" + std::to_string(getpid());
  std::string path = dir + "/nested/map.fmf";
  mapc::FmfImage image = Numbered(3, 3, 5, 16);
  std::string error;
  // The path sits in a folder that does not exist yet, so the write is expected to create it.
  ASSERT_TRUE(mapc::WriteFmfFile(path, image, &error)) << error;
  // No temporary file may be left beside the written map.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  FmfMap map;
  ASSERT_TRUE(map.Load(path.c_str()));
  EXPECT_EQ(map.Cell(4, 2, 2), image.At(4, 2, 2));
  // A failed load from disk also drops the map loaded before it.
  EXPECT_FALSE(map.Load((dir + "/missing.fmf").c_str()));
  EXPECT_EQ(map.LayerData(0), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
