// Holds the generated game data against the manifest: every file is there with the stated
// format and size, transparency follows the key-colour rules, animation frames change, and
// the generator makes the same bytes again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generate.h"
#include "image_io.h"
#include "manifest.h"
#include "project_manifest.h"
#include "support/skip.h"

using namespace assetgen;

namespace {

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

bool ImagesGenerated() { return GeneratedKinds().count(AssetKind::IMAGE) > 0; }
constexpr const char* NO_IMAGES = "the build does not generate pictures (GT_CONTENT_KINDS=" GT_CONTENT_KINDS ")";

std::string GamePath(const ManifestEntry& e) { return std::string(GT_GAME_DIR) + "/" + e.path; }

bool StartsWith(const std::vector<uint8_t>& b, size_t at, const char* magic) {
  size_t n = std::strlen(magic);
  return b.size() >= at + n && std::memcmp(&b[at], magic, n) == 0;
}

// Reads a picture file the way the game does (SDL_image) into RGBA rows.
bool DecodeWithGameReader(const std::string& path, Picture* pic) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return false;
  pic->width = rgba->w;
  pic->height = rgba->h;
  pic->rgba.resize(size_t(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&pic->rgba[size_t(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

// The generator's own picture of an entry (what it encoded), made once per test run.
const Generated& Regenerated(const ManifestEntry& e) {
  static std::map<std::string, Generated> made;
  auto it = made.find(e.path);
  if (it == made.end()) {
    Generated g;
    std::string error;
    EXPECT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &g, &error)) << e.path << ": " << error;
    it = made.emplace(e.path, std::move(g)).first;
  }
  return it->second;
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
  std::set<std::string> notGenerated;
  int checked = 0;
  for (const ManifestEntry& e : test::ProjectManifest()) {
    if (!kinds.count(e.kind)) {
      notGenerated.insert(KindName(e.kind));
      continue;
    }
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
          EXPECT_TRUE(bytes[28] == 8 || bytes[28] == 24) << "8-bit or 24-bit BMP expected";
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
  if (!notGenerated.empty()) {
    std::string names;
    for (const std::string& name : notGenerated) names += " " + name;
    GT_SKIP("only partly run: the build does not generate these kinds:" + names);
  }
}

// Read back as the game reads them, the files hold exactly the generator's pictures. BMP
// sprites are keyed: a pixel is either exactly the key or a colour well away from it. PNGs
// keep soft edges, but a fully clear pixel carries the key colour and no visible one is
// tinted toward magenta.
TEST(ContentFiles, PicturesReadBackExactlyWithoutMagentaFringes) {
  if (!ImagesGenerated()) GT_SKIP(NO_IMAGES);
  for (const ManifestEntry& e : test::ProjectManifest()) {
    if (e.kind != AssetKind::IMAGE) continue;
    SCOPED_TRACE(e.path);
    Picture read;
    ASSERT_TRUE(DecodeWithGameReader(GamePath(e), &read)) << IMG_GetError();
    const Picture& made = Regenerated(e).picture;
    ASSERT_EQ(read.width, made.width);
    ASSERT_EQ(read.height, made.height);
    bool bmp = FormatOfPath(e.path) == ImageFormat::BMP;
    int differ = 0, fringe = 0, clearNotKey = 0;
    for (size_t i = 0; i < made.rgba.size(); i += 4) {
      const uint8_t* m = &made.rgba[i];
      const uint8_t* r = &read.rgba[i];
      if (std::memcmp(m, r, bmp ? 3 : 4) != 0) ++differ;
      if (m[3] == 0 && !IsKey(m)) ++clearNotKey;
      if (m[3] > 0 && IsFringe(m)) ++fringe;
    }
    EXPECT_EQ(differ, 0) << "pixels read back differently";
    EXPECT_EQ(fringe, 0);
    EXPECT_EQ(clearNotKey, 0);
  }
}

TEST(ContentFiles, AnimationFramesChangeFromFrameToFrame) {
  if (!ImagesGenerated()) GT_SKIP(NO_IMAGES);
  for (const ManifestEntry& e : test::ProjectManifest()) {
    if (e.kind != AssetKind::IMAGE || e.cut.count < 2 || Arg(e, "tiles") == "1") continue;
    SCOPED_TRACE(e.path);
    bool bmp = FormatOfPath(e.path) == ImageFormat::BMP;
    const Picture& pic = Regenerated(e).picture;
    for (int f = 1; f < e.cut.count; ++f) {
      if (FrameEmpty(pic, e.cut, f, bmp)) continue;  // unused glyphs
      EXPECT_FALSE(FramesEqual(pic, e.cut, f - 1, f)) << "frame " << f << " repeats " << f - 1;
    }
  }
}

// The build's files came from another process; drawing them again here must give the same
// bytes (no clock, no unseeded randomness, no dependence on the order of the workers).
TEST(ContentFiles, GeneratingAgainGivesIdenticalBytes) {
  if (!ImagesGenerated()) GT_SKIP(NO_IMAGES);
  std::set<std::string> recipes;
  int compared = 0;
  for (const ManifestEntry& e : test::ProjectManifest()) {
    // One sheet of every image recipe, the smaller ones, keeps the test quick.
    if (e.kind != AssetKind::IMAGE || recipes.count(e.recipe)) continue;
    if (SheetWidth(e.cut) * SheetHeight(e.cut) > 600 * 600) continue;
    recipes.insert(e.recipe);
    SCOPED_TRACE(e.path);
    const Generated& first = Regenerated(e);
    Generated second;
    std::string error;
    ASSERT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &second, &error)) << error;
    std::vector<uint8_t> built;
    ASSERT_TRUE(ReadWholeFile(GamePath(e), &built));
    EXPECT_TRUE(first.bytes == second.bytes);
    EXPECT_TRUE(first.bytes == built) << "differs from the build's file";
    ++compared;
  }
  EXPECT_GT(compared, 20);
}
