#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/bmp_bytes.h"
#include "support/harness.h"

namespace {

struct Dot {
  int x, y;
  uint32_t rgb;
};

struct Area {
  int x, y, w, h;
};

constexpr int PICTURE_W = 200;
constexpr int PICTURE_H = 150;

// A 24-bit BMP, magenta (see-through) but for the given dots.
std::string SparseBmp(const std::vector<Dot>& dots) {
  std::vector<uint32_t> pixels(size_t(PICTURE_W * PICTURE_H), 0xFF00FFu);
  for (const Dot& d : dots) pixels[size_t(d.y * PICTURE_W + d.x)] = d.rgb;
  return test::BmpBytes(PICTURE_W, PICTURE_H, pixels);
}

struct Picture {
  const char* name;
  std::vector<Dot> dots;
};

// A large, mostly see-through picture is drawn in pieces that leave out its empty blocks; a
// wholly opaque one is copied unblended. Either must give, pixel for pixel, what drawing each
// visible pixel on its own gives.
TEST(SparsePicture, DrawsExactlyWhatItsVisiblePixelsGive) {
  test::StartHeadlessPlatform();
  test::ScratchDirectory dir;
  // Dots on block corners and edges, a run across three blocks, the far corner.
  Picture sparse = {"sparse", {{0, 0, 0x102030}, {31, 31, 0xFFFFFF}, {32, 32, 0x00FF00}, {63, 0, 0xFF0000},
                               {64, 95, 0x0000FF}, {199, 149, 0x808080}, {150, 40, 0xABCDEF}}};
  for (int x = 20; x < 110; ++x) sparse.dots.push_back({x, 70, uint32_t(0x400000 + x)});
  Picture opaque = {"opaque", {}};
  for (int y = 0; y < PICTURE_H; ++y) {
    for (int x = 0; x < PICTURE_W; ++x) opaque.dots.push_back({x, y, uint32_t(x * 0x010000 + y * 0x000101)});
  }

  struct Case {
    const char* name;
    platform::BlendMode blend;
    int level;
    // Draws the whole picture with its top-left at (x, y).
    std::function<void(int picture, int x, int y)> draw;
    Area shown;  // the part of the picture that draw shows
  };
  const Case cases[] = {
      {"whole, see-through", platform::BLEND_NONE, 255,
       [](int picture, int x, int y) { platform::DrawImage(x, y, picture, true); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"whole, half blended", platform::BLEND_ALPHA, 128,
       [](int picture, int x, int y) { platform::DrawImage(x, y, picture, true); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"whole, blended at full strength", platform::BLEND_ALPHA, 255,
       [](int picture, int x, int y) { platform::DrawImage(x, y, picture, false); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"whole, added", platform::BLEND_ADD, 200,
       [](int picture, int x, int y) { platform::DrawImage(x, y, picture, false); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"upright turn of nothing", platform::BLEND_ALPHA, 255,
       [](int picture, int x, int y) {
         platform::DrawImageRotated(x + PICTURE_W / 2.0, y + PICTURE_H / 2.0, 1.0, 0.0, picture, true);
       },
       {0, 0, PICTURE_W, PICTURE_H}},
      {"a region off the block grid", platform::BLEND_ALPHA, 200,
       [](int picture, int x, int y) { platform::DrawImageRegion(x + 21, y + 9, 21, 9, 170, 130, picture, true); },
       {21, 9, 170, 130}},
  };
  const uint32_t background = 0x336699;
  constexpr int W = 260, H = 200;
  // The reference is drawn on a canvas, where nothing is left out or copied unblended.
  const int reference = platform::CreateCanvas(W, H);
  for (const Picture& picture : {sparse, opaque}) {
    dir.Write("data/picture.bmp", SparseBmp(picture.dots));
    const int handle = platform::LoadImage("data/picture.bmp");
    ASSERT_NE(handle, 0);
    for (const Case& c : cases) {
      for (int target : {0, reference}) {
        platform::SetDrawTarget(target);
        platform::SetBlend(platform::BLEND_NONE, 255);
        platform::FillTarget(background);
      }
      platform::SetBlend(c.blend, c.level);
      platform::SetDrawTarget(0);
      c.draw(handle, 13, 27);
      platform::SetDrawTarget(reference);
      for (const Dot& d : picture.dots) {
        const bool shown = d.x >= c.shown.x && d.x < c.shown.x + c.shown.w && d.y >= c.shown.y &&
                           d.y < c.shown.y + c.shown.h;
        if (shown) platform::DrawImageRegion(13 + d.x, 27 + d.y, d.x, d.y, 1, 1, handle, true);
      }
      platform::SetBlend(platform::BLEND_NONE, 255);
      platform::SetDrawTarget(0);
      std::vector<uint32_t> drawn, expected;
      int w = 0, h = 0, ew = 0, eh = 0;
      ASSERT_TRUE(platform::ReadTargetPixels(0, &drawn, &w, &h));
      ASSERT_TRUE(platform::ReadTargetPixels(reference, &expected, &ew, &eh));
      int wrong = 0, changed = 0;
      for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
          const uint32_t p = drawn[size_t(y * w + x)];
          wrong += p != expected[size_t(y * W + x)];
          changed += p != background;
        }
      }
      EXPECT_EQ(wrong, 0) << picture.name << ": " << c.name;
      EXPECT_GT(changed, 50) << picture.name << ": " << c.name << " drew something";
    }
    platform::FreeImage(handle);
  }
  platform::FreeImage(reference);
}

}  // namespace
