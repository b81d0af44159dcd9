// Holds the generated game data against the manifest: every file is there with the stated
// format and size, transparency follows the key-colour rules, animation frames change, and
// the generator makes the same bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generate.h"
#include "image_io.h"
#include "manifest.h"

using namespace assetgen;

namespace {

std::vector<ManifestEntry> Manifest() {
  std::vector<ManifestEntry> entries;
  std::string error;
  EXPECT_TRUE(ReadManifestDir(std::string(GT_SOURCE_DIR) + "/content/manifest", &entries, &error))
      << error;
  return entries;
}

// The kinds the build was configured to generate.
std::set<AssetKind> GeneratedKinds() {
  std::set<AssetKind> kinds;
  std::string list = GT_CONTENT_KINDS;
  if (list == "all") list = "image,sound,music,text,font";
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    AssetKind k;
    if (ParseKind(name, &k)) kinds.insert(k);
  }
  return kinds;
}

std::string GamePath(const ManifestEntry& e) { return std::string(GT_GAME_DIR) + "/" + e.path; }

bool StartsWith(const std::vector<uint8_t>& b, size_t at, const char* magic) {
  size_t n = std::strlen(magic);
  return b.size() >= at + n && std::memcmp(&b[at], magic, n) == 0;
}

// Decodes the pixels of a 24-bit BMP as written by the generator (RGBA, rows top down).
bool DecodeBmp24(const std::vector<uint8_t>& b, Picture* pic) {
  auto u32 = [&](size_t o) { return uint32_t(b[o]) | b[o + 1] << 8 | b[o + 2] << 16 | uint32_t(b[o + 3]) << 24; };
  if (b.size() < 54 || b[28] != 24) return false;
  uint32_t offset = u32(10);
  pic->width = int(u32(18));
  pic->height = int(u32(22));
  size_t row = (size_t(pic->width) * 3 + 3) & ~size_t(3);
  if (b.size() < offset + row * pic->height) return false;
  pic->rgba.resize(size_t(pic->width) * pic->height * 4);
  for (int y = 0; y < pic->height; ++y) {
    const uint8_t* src = &b[offset + row * (pic->height - 1 - y)];
    for (int x = 0; x < pic->width; ++x) {
      uint8_t* p = &pic->rgba[(size_t(y) * pic->width + x) * 4];
      p[0] = src[x * 3 + 2], p[1] = src[x * 3 + 1], p[2] = src[x * 3], p[3] = 255;
    }
  }
  return true;
}

bool IsKey(const uint8_t* p) { return p[0] == KEY_R && p[1] == KEY_G && p[2] == KEY_B; }

// Close to magenta without being the key: what antialiasing against the key leaves behind.
bool IsFringe(const uint8_t* p) {
  return !IsKey(p) && (255 - p[0]) + p[1] + (255 - p[2]) < 90;
}

bool FrameEmpty(const Picture& pic, const FrameCut& cut, int f, bool bmp) {
  int x0 = (f % cut.cols) * cut.width, y0 = (f / cut.cols) * cut.height;
  for (int y = y0; y < y0 + cut.height; ++y) {
    for (int x = x0; x < x0 + cut.width; ++x) {
      const uint8_t* p = &pic.rgba[(size_t(y) * pic.width + x) * 4];
      if (bmp ? !IsKey(p) : p[3] != 0) return false;
    }
  }
  return true;
}

bool FramesEqual(const Picture& pic, const FrameCut& cut, int a, int b) {
  int ax = (a % cut.cols) * cut.width, ay = (a / cut.cols) * cut.height;
  int bx = (b % cut.cols) * cut.width, by = (b / cut.cols) * cut.height;
  for (int y = 0; y < cut.height; ++y) {
    const uint8_t* ra = &pic.rgba[(size_t(ay + y) * pic.width + ax) * 4];
    const uint8_t* rb = &pic.rgba[(size_t(by + y) * pic.width + bx) * 4];
    if (std::memcmp(ra, rb, size_t(cut.width) * 4) != 0) return false;
  }
  return true;
}

}  // namespace

TEST(ContentFiles, EveryGeneratedFileHasTheStatedFormatAndSize) {
  std::set<AssetKind> kinds = GeneratedKinds();
  int checked = 0;
  for (const ManifestEntry& e : Manifest()) {
    if (!kinds.count(e.kind)) continue;
    SCOPED_TRACE(e.path);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(GamePath(e), &bytes)) << "missing " << GamePath(e);
    ++checked;
    switch (e.kind) {
      case AssetKind::IMAGE: {
        ImageFormat format;
        int w = 0, h = 0;
        ASSERT_TRUE(ImageHeaderSize(bytes, &format, &w, &h)) << "neither BMP nor PNG";
        EXPECT_EQ(format, FormatOfPath(e.path));
        EXPECT_EQ(w, SheetWidth(e.cut));
        EXPECT_EQ(h, SheetHeight(e.cut));
        if (format == ImageFormat::BMP) {
          EXPECT_EQ(bytes[28], 24) << "24-bit BMP expected";
        }
        break;
      }
      case AssetKind::SOUND:
        EXPECT_TRUE(StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"));
        break;
      case AssetKind::MUSIC:
        EXPECT_TRUE(StartsWith(bytes, 0, "OggS"));
        break;
      case AssetKind::TEXT:
      case AssetKind::FONT: {
        std::string source = e.kind == AssetKind::TEXT ? std::string(GT_SOURCE_DIR) + "/" + e.recipe : e.recipe;
        std::vector<uint8_t> original;
        ASSERT_TRUE(ReadWholeFile(source, &original));
        EXPECT_EQ(bytes, original);
        break;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// BMP sprites are keyed: a pixel is either exactly the key or a colour well away from it.
// PNGs keep soft edges, but a fully clear pixel carries the key colour and no visible one
// is tinted toward magenta.
TEST(ContentFiles, TransparencyLeavesNoMagentaFringes) {
  if (!GeneratedKinds().count(AssetKind::IMAGE)) GTEST_SKIP() << "images not generated";
  for (const ManifestEntry& e : Manifest()) {
    if (e.kind != AssetKind::IMAGE) continue;
    SCOPED_TRACE(e.path);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(GamePath(e), &bytes));
    Generated g;
    std::string error;
    if (FormatOfPath(e.path) == ImageFormat::BMP) {
      ASSERT_TRUE(DecodeBmp24(bytes, &g.picture));
    } else {
      // The generator's own picture of a PNG is what it encoded.
      ASSERT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &g, &error)) << error;
    }
    int fringe = 0, clearNotKey = 0;
    for (size_t i = 0; i < g.picture.rgba.size(); i += 4) {
      const uint8_t* p = &g.picture.rgba[i];
      if (p[3] == 0 && !IsKey(p)) ++clearNotKey;
      if (p[3] > 0 && IsFringe(p)) ++fringe;
    }
    EXPECT_EQ(fringe, 0);
    EXPECT_EQ(clearNotKey, 0);
  }
}

TEST(ContentFiles, AnimationFramesChangeFromFrameToFrame) {
  if (!GeneratedKinds().count(AssetKind::IMAGE)) GTEST_SKIP() << "images not generated";
  for (const ManifestEntry& e : Manifest()) {
    if (e.kind != AssetKind::IMAGE || e.cut.count < 2 || Arg(e, "tiles") == "1") continue;
    SCOPED_TRACE(e.path);
    bool bmp = FormatOfPath(e.path) == ImageFormat::BMP;
    Generated g;
    std::string error;
    ASSERT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &g, &error)) << error;
    for (int f = 1; f < e.cut.count; ++f) {
      if (FrameEmpty(g.picture, e.cut, f, bmp)) continue;  // free tiles and unused glyphs
      EXPECT_FALSE(FramesEqual(g.picture, e.cut, f - 1, f)) << "frame " << f << " repeats " << f - 1;
    }
  }
}

// The build's files came from another process; drawing them again here must give the same
// bytes (no clock, no unseeded randomness, no dependence on the order of the workers).
TEST(ContentFiles, GeneratingAgainGivesIdenticalBytes) {
  if (!GeneratedKinds().count(AssetKind::IMAGE)) GTEST_SKIP() << "images not generated";
  std::set<std::string> recipes;
  int compared = 0;
  for (const ManifestEntry& e : Manifest()) {
    // One sheet of every image recipe, the smaller ones, keeps the test quick.
    if (e.kind != AssetKind::IMAGE || recipes.count(e.recipe)) continue;
    if (SheetWidth(e.cut) * SheetHeight(e.cut) > 600 * 600) continue;
    recipes.insert(e.recipe);
    SCOPED_TRACE(e.path);
    Generated first, second;
    std::string error;
    ASSERT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &first, &error)) << error;
    ASSERT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &second, &error)) << error;
    std::vector<uint8_t> built;
    ASSERT_TRUE(ReadWholeFile(GamePath(e), &built));
    EXPECT_TRUE(first.bytes == second.bytes);
    EXPECT_TRUE(first.bytes == built) << "differs from the build's file";
    ++compared;
  }
  EXPECT_GT(compared, 20);
}
