#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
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
  const int rowBytes = (PICTURE_W * 3 + 3) / 4 * 4;
  std::vector<uint32_t> pixels(size_t(PICTURE_W * PICTURE_H), 0xFF00FFu);
  for (const Dot& d : dots) pixels[size_t(d.y * PICTURE_W + d.x)] = d.rgb;
  std::string b(54, '\0');
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(10, 54);
  put32(14, 40);
  put32(18, PICTURE_W);
  put32(22, PICTURE_H);
  b[26] = 1;
  b[28] = 24;
  for (int y = PICTURE_H - 1; y >= 0; --y) {  // bottom row first
    std::string row(size_t(rowBytes), '\0');
    for (int x = 0; x < PICTURE_W; ++x) {
      const uint32_t p = pixels[size_t(y * PICTURE_W + x)];
      row[size_t(3 * x)] = char(p);
      row[size_t(3 * x + 1)] = char(p >> 8);
      row[size_t(3 * x + 2)] = char(p >> 16);
    }
    b += row;
  }
  put32(2, uint32_t(b.size()));
  return b;
}

std::vector<uint32_t> Pixels(int canvas) {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  EXPECT_TRUE(platform::ReadTargetPixels(canvas, &pixels, &w, &h));
  return pixels;
}

// A large, mostly see-through picture is drawn in pieces, leaving out its empty blocks. The
// result must match, pixel for pixel, what drawing each visible pixel on its own gives.
TEST(SparsePicture, DrawsExactlyWhatItsVisiblePixelsGive) {
  test::StartHeadlessPlatform();
  test::ScratchDirectory dir;
  // Dots on block corners and edges, a run across three blocks, the far corner.
  std::vector<Dot> dots = {{0, 0, 0x102030},     {31, 31, 0xFFFFFF},  {32, 32, 0x00FF00},
                           {63, 0, 0xFF0000},    {64, 95, 0x0000FF},  {199, 149, 0x808080},
                           {150, 40, 0xABCDEF}};
  for (int x = 20; x < 110; ++x) dots.push_back({x, 70, uint32_t(0x400000 + x)});
  dir.Write("data/sparse.bmp", SparseBmp(dots));
  const int picture = platform::LoadImage("data/sparse.bmp");
  ASSERT_NE(picture, 0);

  struct Case {
    const char* name;
    platform::BlendMode blend;
    int level;
    // Draws the whole picture with its top-left at (x, y).
    std::function<void(int x, int y)> draw;
    Area shown;  // the part of the picture that draw shows
  };
  const Case cases[] = {
      {"whole, see-through", platform::BLEND_NONE, 255,
       [&](int x, int y) { platform::DrawImage(x, y, picture, true); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"whole, half blended", platform::BLEND_ALPHA, 128,
       [&](int x, int y) { platform::DrawImage(x, y, picture, true); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"whole, added", platform::BLEND_ADD, 200,
       [&](int x, int y) { platform::DrawImage(x, y, picture, false); }, {0, 0, PICTURE_W, PICTURE_H}},
      {"upright turn of nothing", platform::BLEND_ALPHA, 255,
       [&](int x, int y) {
         platform::DrawImageRotated(x + PICTURE_W / 2.0, y + PICTURE_H / 2.0, 1.0, 0.0, picture, true);
       },
       {0, 0, PICTURE_W, PICTURE_H}},
      {"a region off the block grid", platform::BLEND_ALPHA, 200,
       [&](int x, int y) { platform::DrawImageRegion(x + 21, y + 9, 21, 9, 170, 130, picture, true); },
       {21, 9, 170, 130}},
  };
  const uint32_t background = 0x336699;
  const int first = platform::CreateCanvas(260, 200);
  const int second = platform::CreateCanvas(260, 200);
  for (const Case& c : cases) {
    for (int canvas : {first, second}) {
      platform::SetDrawTarget(canvas);
      platform::SetBlend(platform::BLEND_NONE, 255);
      platform::FillTarget(background);
    }
    platform::SetBlend(c.blend, c.level);
    platform::SetDrawTarget(first);
    c.draw(13, 27);
    platform::SetDrawTarget(second);
    for (const Dot& d : dots) {
      const bool shown = d.x >= c.shown.x && d.x < c.shown.x + c.shown.w && d.y >= c.shown.y &&
                         d.y < c.shown.y + c.shown.h;
      if (shown) platform::DrawImageRegion(13 + d.x, 27 + d.y, d.x, d.y, 1, 1, picture, true);
    }
    platform::SetBlend(platform::BLEND_NONE, 255);
    platform::SetDrawTarget(0);
    const std::vector<uint32_t> drawn = Pixels(first), expected = Pixels(second);
    ASSERT_EQ(drawn.size(), expected.size());
    int wrong = 0;
    for (size_t i = 0; i < drawn.size(); ++i) wrong += drawn[i] != expected[i];
    EXPECT_EQ(wrong, 0) << c.name;
    // The drawing did something: not every pixel is the background.
    int changed = 0;
    for (uint32_t p : drawn) changed += (p & 0xFFFFFFu) != background;
    EXPECT_GT(changed, 50) << c.name;
  }
  platform::FreeImage(first);
  platform::FreeImage(second);
  platform::FreeImage(picture);
}

}  // namespace
