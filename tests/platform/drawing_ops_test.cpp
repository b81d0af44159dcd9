// Every family of drawing the game uses, drawn into a small area of the back buffer and read
// back pixel by pixel: copies and their blends, brightness, the draw area, stretched, turned
// and quadrilateral pictures, and shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/bmp_bytes.h"
#include "support/harness.h"

namespace {

// This is the see-through key. Drawn with the transparent flag its pixels leave the target as it
// was; drawn without the flag they come out black.
constexpr uint32_t MAGENTA = 0xFF00FF;
// SetUp fills the back buffer with this colour, and tests compare against it to tell undrawn
// pixels from drawn ones.
constexpr uint32_t BACKGROUND = 0x336699;

std::string Bmp(int w, int h, const std::vector<uint32_t>& pixels) { return test::BmpBytes(w, h, pixels); }

// Each test starts with the headless platform drawing to target 0, state reset and the buffer
// filled with BACKGROUND. Every handle pushed to pictures_ is freed in TearDown.
class DrawingOps : public ::testing::Test {
 protected:
  // The target is set to 0 and Reset runs before the fill, so no blend, brightness or draw area
  // left from an earlier test shapes the fill.
  void SetUp() override {
    test::StartHeadlessPlatform();
    platform::SetDrawTarget(0);
    Reset();
    platform::FillTarget(BACKGROUND);
  }
  // Frees pictures, canvases and frames alike, since tests push all of them to pictures_. It then
  // restores defaults and blacks out the buffer.
  void TearDown() override {
    for (int handle : pictures_) platform::FreeImage(handle);
    Reset();
    platform::FillTarget(0);
  }
  // Tests call this right after a blended or brightened draw, so that the next draw in a loop
  // starts from the defaults.
  static void Reset() {
    platform::ResetDrawArea();
    platform::SetBlend(platform::BLEND_NONE, 255);
    platform::SetBrightness(255, 255, 255);
    platform::SetSmoothScaling(false);
  }
  // Every picture overwrites the same file before loading. A zero handle is reported as a failure
  // but is still returned and recorded.
  int Picture(int w, int h, const std::vector<uint32_t>& pixels) {
    dir_.Write("data/picture.bmp", Bmp(w, h, pixels));
    const int handle = platform::LoadImage("data/picture.bmp");
    EXPECT_NE(handle, 0);
    pictures_.push_back(handle);
    return handle;
  }
  // Reads the whole target 0 on each call and indexes rows by the reported width, so (2,1) is
  // pixels[w+2]. The point must lie inside the buffer.
  static uint32_t At(int x, int y) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(platform::ReadTargetPixels(0, &pixels, &w, &h));
    return pixels[size_t(y * w + x)];
  }
  // The row y from x1 to x2 (exclusive) of the back buffer.
  static std::vector<uint32_t> Row(int x1, int x2, int y) {
    // x2 <= x1 gives an empty row.
    std::vector<uint32_t> pixels, row;
    int w = 0, h = 0;
    EXPECT_TRUE(platform::ReadTargetPixels(0, &pixels, &w, &h));
    for (int x = x1; x < x2; ++x) row.push_back(pixels[size_t(y * w + x)]);
    return row;
  }

  // Holds the data/ files that Picture writes.
  test::ScratchDirectory dir_;
  std::vector<int> pictures_;
};

// Each channel within `slack` of the expected colour.
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int slack) {
  // Checks red, green and blue in turn by shifting 16, 8 and 0. 0x7F0080 against 0x80007F differs
  // by at most 1 per channel, so it passes with slack 1.
  for (int shift : {16, 8, 0}) {
    if (std::abs(int((actual >> shift) & 255) - int((expected >> shift) & 255)) > slack) {
      return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

// One opaque picture pixel over one background pixel, in every blend the game uses.
TEST_F(DrawingOps, BlendsAndBrightnessGiveTheirColours) {
  struct Case {
    const char* name;
    uint32_t under, picture;
    platform::BlendMode blend;
    int level;
    int bright[3];
    uint32_t expected;
    int slack;
  };
  // Worked values. Alpha 128 gives 255*128/255 = 128 (0x80) red and about 127 (0x7F) of the blue
  // left. Add saturates, since 0xC8+0x64 = 300 is held at 255. Add at 128 gives 0x10 +
  // 0x80*128/255 ≈ 0x50, within 1 of 0x51. Brightness (128,255,64) on C8,64,FF gives 64,64,40.
  // Brightness 128 then alpha 128 on white gives about 0x40.
  const Case cases[] = {
      {"plain copy", 0x0000FF, 0xC86432, platform::BLEND_NONE, 255, {255, 255, 255}, 0xC86432, 0},
      {"alpha at 128 is halfway", 0x0000FF, 0xFF0000, platform::BLEND_ALPHA, 128, {255, 255, 255}, 0x80007F, 1},
      {"alpha at 0 leaves the target", 0x123456, 0xFFFFFF, platform::BLEND_ALPHA, 0, {255, 255, 255}, 0x123456, 0},
      {"add saturates at 255", 0xC86400, 0x64C8FF, platform::BLEND_ADD, 255, {255, 255, 255}, 0xFFFFFF, 0},
      {"add at a level adds that share", 0x101010, 0x808080, platform::BLEND_ADD, 128, {255, 255, 255}, 0x515151, 1},
      {"brightness multiplies per channel", 0x0000FF, 0xC864FF, platform::BLEND_NONE, 255, {128, 255, 64}, 0x646440,
       1},
      {"brightness and alpha together", 0x000000, 0xFFFFFF, platform::BLEND_ALPHA, 128, {128, 128, 128}, 0x404040,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads a new 1x1 picture, and all of them are freed in TearDown.
    const int picture = Picture(1, 1, {c.picture});
    platform::SetBlend(platform::BLEND_NONE, 255);
    // Box ends are exclusive (see ShapesCoverTheirPixels), so 0..3 covers both (1,1) and (2,1),
    // the two pixels checked.
    platform::DrawBox(0, 0, 4, 4, c.under, true);
    platform::SetBlend(c.blend, c.level);
    platform::SetBrightness(c.bright[0], c.bright[1], c.bright[2]);
    platform::DrawImage(1, 1, picture, true);
    Reset();
    EXPECT_TRUE(Near(At(1, 1), c.expected, c.slack));
    // An exact match shows that the 1x1 draw touched only its own pixel.
    EXPECT_EQ(At(2, 1), c.under) << "the pixel beside is untouched";
  }
}

// Magenta is the see-through key: drawn transparent it shows the target, drawn opaque it is
// black, and it never reaches the screen as magenta.
TEST_F(DrawingOps, KeyedCopyLeavesNoMagenta) {
  const int picture = Picture(4, 1, {MAGENTA, 0xFF0000, MAGENTA, 0x0000FF});
  // Transparent: the magenta pixels at x 10 and 12 show BACKGROUND.
  platform::DrawImage(10, 10, picture, true);
  EXPECT_EQ(Row(10, 14, 10), (std::vector<uint32_t>{BACKGROUND, 0xFF0000, BACKGROUND, 0x0000FF}));
  // Opaque: the same magenta pixels become 0x000000.
  platform::DrawImage(10, 11, picture, false);
  EXPECT_EQ(Row(10, 14, 11), (std::vector<uint32_t>{0x000000, 0xFF0000, 0x000000, 0x0000FF}));
  // Blended and added, the key adds nothing either.
  platform::SetBlend(platform::BLEND_ADD, 255);
  platform::DrawImage(10, 12, picture, true);
  Reset();
  // (10,12) is the key pixel. Added at full level, it leaves the background exactly as it was.
  EXPECT_EQ(At(10, 12), BACKGROUND);
}

TEST_F(DrawingOps, DrawAreaStopsEveryDrawingAtItsEdge) {
  const int picture = Picture(2, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000});
  // Each drawing reaches well past 18..21 on every side. The 2x2 picture at scale 30 spans 60
  // pixels, the circle has radius 30 and the 9-wide diagonal line passes through (18,18) and
  // (21,21). Without the draw area, the outside pixels checked below would turn red.
  const std::vector<std::pair<const char*, std::function<void()>>> drawings = {
      {"box", [] { platform::DrawBox(0, 0, 40, 40, 0xFF0000, true); }},
      {"picture", [picture] { platform::DrawImageStretched(0, 0, 40, 40, picture, true); }},
      {"turned picture", [picture] { platform::DrawImageRotated(20, 20, 30.0, 0.3, picture, true); }},
      {"circle", [] { platform::DrawCircle(20, 20, 30, 0xFF0000, true); }},
      {"thick line", [] { platform::DrawLine(0, 0, 40, 40, 0xFF0000, 9); }},
  };
  for (const auto& [name, draw] : drawings) {
    SCOPED_TRACE(name);
    // The buffer is refilled for each drawing so that each one is checked alone.
    platform::FillTarget(BACKGROUND);
    // Judging by the checks, the area is end-exclusive: 18 and 21 are inside, while 17 and 22 are
    // outside.
    platform::SetDrawArea(18, 18, 22, 22);
    draw();
    Reset();
    EXPECT_EQ(At(18, 18), 0xFF0000u);
    EXPECT_EQ(At(21, 21), 0xFF0000u);
    for (const auto& [x, y] : {std::pair{17, 18}, {18, 17}, {22, 21}, {21, 22}}) {
      EXPECT_EQ(At(x, y), BACKGROUND) << "outside at " << x << "," << y;
    }
  }
  // Filling the whole target ignores the draw area.
  platform::SetDrawArea(0, 0, 1, 1);
  platform::FillTarget(0x00FF00);
  Reset();
  // (300,200) lies far outside the 1x1 area, yet it turns green.
  EXPECT_EQ(At(300, 200), 0x00FF00u);
}

TEST_F(DrawingOps, StretchedPicturesScaleAndMirror) {
  const int picture = Picture(3, 1, {0xFF0000, 0x00FF00, 0x0000FF});
  constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;
  struct Case {
    const char* name;
    int x1, x2;
    std::vector<uint32_t> row;
  };
  const Case cases[] = {
      {"same size", 0, 3, {R, G, B}},
      {"twice as wide", 0, 6, {R, R, G, G, B, B}},
      {"mirrored", 3, 0, {B, G, R}},
      {"mirrored twice as wide", 6, 0, {B, B, G, G, R, R}},
  };
  for (const Case& c : cases) {
    platform::FillTarget(BACKGROUND);
    // The picture is shifted 5 away from the edge, and y 5..6 gives one row. With x1 > x2 it is
    // mirrored: "mirrored twice as wide" spans 11 down to 5, so x 5..10 read B,B,G,G,R,R.
    platform::DrawImageStretched(c.x1 + 5, 5, c.x2 + 5, 6, picture, true);
    EXPECT_EQ(Row(5, 5 + int(c.row.size()), 5), c.row) << c.name;
    // The pixel just past the span stays BACKGROUND, which shows the right end is exclusive.
    EXPECT_EQ(At(5 + int(c.row.size()), 5), BACKGROUND) << c.name << " ends where it should";
  }
}

// A 3x3 picture marked red in its top-left corner, turned on screen.
TEST_F(DrawingOps, TurnedPicturesMoveTheirMarkedCorner) {
  const uint32_t W = 0xFFFFFF, R = 0xFF0000;
  const int picture = Picture(3, 3, {R, W, W, W, W, W, W, W, W});
  struct Case {
    const char* name;
    double angle;
    bool mirror;
    int markX, markY;  // where the red corner lands; the box spans 10..12
  };
  // acos(0) is pi/2, so angles are in radians.
  const double quarter = std::acos(0.0);
  // Mirroring comes before the turn. Mirrored alone, red goes top-right (12,10); a quarter turn
  // clockwise then moves it to bottom-right (12,12).
  const Case cases[] = {
      {"upright", 0.0, false, 10, 10},
      {"a quarter turn clockwise", quarter, false, 12, 10},
      {"half a turn", 2 * quarter, false, 12, 12},
      {"a quarter turn back", -quarter, false, 10, 12},
      {"mirrored", 0.0, true, 12, 10},
      {"mirrored, a quarter turn", quarter, true, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FillTarget(BACKGROUND);
    // A centre of 11.5 at scale 1 places the 3x3 picture on pixels 10..12.
    platform::DrawImageRotated(11.5, 11.5, 1.0, c.angle, picture, true, c.mirror);
    int reds = 0;
    // Scans a 5x5 block that includes a one-pixel ring. The ring must stay background, and all
    // nine inner pixels must be drawn: no gaps and no overflow at these exact angles.
    for (int y = 9; y <= 13; ++y) {
      for (int x = 9; x <= 13; ++x) {
        const uint32_t p = At(x, y);
        reds += p == R;
        const bool inside = x >= 10 && x <= 12 && y >= 10 && y <= 12;
        EXPECT_EQ(p == BACKGROUND, !inside) << x << "," << y;
      }
    }
    // Exactly one red pixel shows that the corner neither smears nor spreads.
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(At(c.markX, c.markY), R);
  }
}

// A frame cut from a sheet never shows its neighbour, however it is turned or scaled.
TEST_F(DrawingOps, TurnedFramesKeepToTheirOwnPixels) {
  // In this 4x2 sheet the left two columns are red and the right two are blue.
  dir_.Write("data/sheet.bmp", Bmp(4, 2, {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF,
                                          0x0000FF}));
  int frames[2] = {0, 0};
  ASSERT_TRUE(platform::LoadImageFrames("data/sheet.bmp", 2, 2, 1, 2, 2, frames));
  // The frames are pushed to pictures_ so that TearDown frees them.
  pictures_.insert(pictures_.end(), {frames[0], frames[1]});
  // frames[0] must be the red half, since any blue counted below would come from its neighbour.
  // Scales of 10 and 8 by 5 magnify the edge samples.
  platform::DrawImageRotated(50, 50, 10.0, 0.4, frames[0], true);
  platform::DrawImageRotatedPivot(100, 50, 2, 1, 8.0, 5.0, 0.0, frames[0], true, true);
  int blue = 0, red = 0;
  for (int y = 20; y < 80; ++y) {
    for (const uint32_t p : Row(20, 130, y)) {
      blue += p == 0x0000FF;
      red += p == 0xFF0000;
    }
  }
  EXPECT_EQ(blue, 0);
  // Drawn at scale 10, the 2x2 frame alone covers about 400 pixels. The count shows that both
  // draws reached the screen.
  EXPECT_GT(red, 400);
}

// A quad laid on an upright rectangle maps the picture as a stretch onto it does.
TEST_F(DrawingOps, QuadOnARectangleMatchesTheStretch) {
  std::vector<uint32_t> pixels;
  // Pixel 5, at (1,1), is the magenta key. The others vary, for example pixel 3 is 0x2D2D2D and
  // pixel 12 is 0xB4B4B4.
  for (int i = 0; i < 16; ++i) pixels.push_back(i == 5 ? MAGENTA : uint32_t(0x0F0F0F * i + 0x100000 * (i % 3)));
  const int picture = Picture(4, 4, pixels);
  platform::DrawImageStretched(10, 10, 22, 18, picture, true);
  // These corners trace the same 12x8 rectangle as the stretch, moved right by 30.
  platform::DrawImageQuad(40, 10, 52, 10, 52, 18, 40, 18, picture, true);
  // The rows and columns include a one-pixel margin, so both must also stop at the same edges.
  for (int y = 9; y <= 18; ++y) EXPECT_EQ(Row(9, 23, y), Row(39, 53, y)) << "row " << y;
  // Blended at a level, both halves of the quad are blended once.
  platform::FillTarget(0);
  platform::SetBlend(platform::BLEND_ALPHA, 128);
  platform::DrawImageQuad(40, 10, 52, 10, 52, 18, 40, 18, picture, true);
  Reset();
  // The stretch is 3 screen pixels per column and 2 per row. So (41,17) samples pixel 12 and
  // (50,11) samples pixel 3. One blend at 128 over black halves each channel, 0xB4B4B4 to
  // 0x5A5A5A, while a second blend would move further toward the picture's colour.
  EXPECT_TRUE(Near(At(41, 17), pixels[12] >> 1 & 0x7F7F7F, 1));
  EXPECT_TRUE(Near(At(50, 11), pixels[3] >> 1 & 0x7F7F7F, 1));
}

TEST_F(DrawingOps, ShapesCoverTheirPixels) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::vector<std::pair<int, int>> on, off;
  };
  // Box ends are exclusive: 10..13 fills x 10..12, and the outline 10..15 ends at 14. The circle
  // covers points at distance 3, such as (20,17) and (23,20), but not (24,20) or (23,23) at about
  // 4.24. The 4-wide line along y 20 covers y 18..21.
  const Case cases[] = {
      {"filled box", [] { platform::DrawBox(10, 10, 13, 12, 0xFF0000, true); }, {{10, 10}, {12, 11}},
       {{13, 10}, {10, 12}, {9, 10}}},
      {"outlined box", [] { platform::DrawBox(10, 10, 15, 15, 0xFF0000, false); }, {{10, 10}, {14, 14}, {14, 10}},
       {{12, 12}, {15, 15}}},
      {"filled circle", [] { platform::DrawCircle(20, 20, 3, 0xFF0000, true); }, {{20, 17}, {23, 20}, {20, 20}},
       {{23, 23}, {24, 20}}},
      {"circle outline", [] { platform::DrawCircle(20, 20, 3, 0xFF0000, false); }, {{20, 17}, {17, 20}},
       {{20, 20}}},
      {"thin line with both ends", [] { platform::DrawLine(10, 10, 14, 12, 0xFF0000); }, {{10, 10}, {14, 12}},
       {{15, 12}, {10, 12}}},
      {"thick line", [] { platform::DrawLine(10, 20, 30, 20, 0xFF0000, 4); }, {{12, 18}, {28, 21}},
       {{20, 23}, {20, 16}}},
      {"pixel", [] { platform::DrawPixel(7, 8, 0xFF0000); }, {{7, 8}}, {{8, 8}, {7, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FillTarget(BACKGROUND);
    c.draw();
    for (const auto& [x, y] : c.on) EXPECT_EQ(At(x, y), 0xFF0000u) << x << "," << y;
    for (const auto& [x, y] : c.off) EXPECT_EQ(At(x, y), BACKGROUND) << x << "," << y;
  }
  // An added outline adds each of its pixels once, the corners too.
  platform::FillTarget(0);
  platform::SetBlend(platform::BLEND_ADD, 255);
  platform::DrawBox(10, 10, 15, 15, 0x404040, false);
  Reset();
  // The buffer is black and 0x404040 is added. A corner drawn twice would read 0x808080.
  EXPECT_EQ(At(10, 10), 0x404040u);
  EXPECT_EQ(At(14, 14), 0x404040u);
}

// A canvas is a picture of its own: drawn into, then drawn onto the back buffer.
TEST_F(DrawingOps, CanvasesHoldWhatIsDrawnIntoThem) {
  const int canvas = platform::CreateCanvas(8, 8);
  ASSERT_NE(canvas, 0);
  pictures_.push_back(canvas);
  platform::SetDrawTarget(canvas);
  platform::DrawBox(2, 2, 4, 4, 0x00FF00, true);
  platform::SetDrawTarget(0);
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(platform::ReadTargetPixels(canvas, &pixels, &w, &h));
  EXPECT_EQ(w, 8);
  EXPECT_EQ(pixels[0], 0u) << "a canvas starts black";
  // Index 2*8+3 is canvas pixel (3,2), which lies in the box 2..3.
  EXPECT_EQ(pixels[size_t(2 * 8 + 3)], 0x00FF00u);
  platform::DrawImage(30, 30, canvas, true);
  // Canvas pixel (3,3) lands at (33,33). Canvas pixel (0,0) is black, not the key, so it is drawn
  // over BACKGROUND at (30,30).
  EXPECT_EQ(At(33, 33), 0x00FF00u);
  EXPECT_EQ(At(30, 30), 0x000000u);
  // Drawing switched off draws nothing at all.
  platform::SetDrawingEnabled(false);
  platform::DrawBox(30, 30, 38, 38, 0xFFFFFF, true);
  platform::SetDrawingEnabled(true);
  // The white box would have covered (30,30); it is still black.
  EXPECT_EQ(At(30, 30), 0x000000u);
}

}  // namespace
