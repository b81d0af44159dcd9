/*
 * Checks three things against a headless platform: how AspectX maps an x into the picture's aspect
 * band, how a screen shot is taken, and how frames are paced on the virtual clock. The screen-shot
 * tests work through input. Shoot feeds a key press to UpdateInput, EndFrame then writes the next
 * free ScreenShots/SSnnnn.bmp, and frame.screenshotCounter moves past that file. The settings and
 * frame globals are shared between tests, so each test sets or restores what it relies on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/input.h"
#include "base/settings.h"
#include "media/frame.h"
#include "platform/platform.h"
#include "support/harness.h"

namespace {

TEST(AspectX, SqueezesThePictureIntoTheMiddle) {
  // Mode 0 leaves x alone. The other modes fit offset + x × (width − 2·offset) / width. For
  // example, high resolution with mode 2 gives 128 + 512 × 768 / 1024 = 512 and 128 + 1024 × 768 /
  // 1024 = 896.
  struct Case { bool high; int aspect; int x; int expected; };
  const Case cases[] = {
      {false, 0, 0, 0},    {false, 0, 640, 640},
      {false, 1, 0, 53},   {false, 1, 640, 587},   // 16:10 at 640: 534 pixels wide
      {false, 2, 0, 80},   {false, 2, 640, 560},
      {true, 1, 0, 85},    {true, 1, 1024, 939},
      {true, 2, 0, 128},   {true, 2, 1024, 896},   // 16:9 at 1024: 128..896
      {true, 2, 512, 512},
  };
  // settings is global, so it is copied here and put back at the end; otherwise the changed
  // resolution and aspect would reach later tests.
  Settings saved = settings;
  for (const Case& c : cases) {
    settings.highResolution = c.high;
    settings.aspectMode = int16_t(c.aspect);
    EXPECT_EQ(AspectX(c.x), c.expected) << c.high << " " << c.aspect << " " << c.x;
  }
  settings = saved;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartHeadlessPlatform();
    test::ClearInput();
    ResetInputCounters();
    // Default bindings and a closed binding page make each test start from the same state,
    // whatever earlier tests left in the globals.
    for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
    frame.bindingCapture = false;
  }
  // Presses the SCREEN SHOT key for one frame and ends the frame.
  void Shoot() {
    test::NextInput().keys[25] = 1;
    UpdateInput(true);
    EndFrame(true);
    // Releasing the key and updating again means the next Shoot starts from a released key, not a
    // held one.
    test::NextInput().keys[25] = 0;
    UpdateInput(true);
  }
  test::ScratchDirectory dir;
};

TEST_F(ScreenshotTest, NamesAreNumberedWithFourDigits) {
  EXPECT_EQ(ScreenshotName(7), "ScreenShots/SS0007.bmp");
  EXPECT_EQ(ScreenshotName(12345), "ScreenShots/SS12345.bmp");
}

TEST_F(ScreenshotTest, TakesAPictureAndAdvancesTheCounter) {
  // The file is named from the counter before it advances: 3 gives SS0003.bmp and leaves the
  // counter at 4.
  frame.screenshotCounter = 3;
  platform::FillTarget(platform::Rgb(10, 200, 30));
  Shoot();
  EXPECT_EQ(frame.screenshotCounter, 4);
  std::string bmp = dir.Read("ScreenShots/SS0003.bmp");
  // 54 bytes is the size of the BMP file and info headers. The fields read below are little-endian
  // at their standard offsets: width at 18, height at 22, bit count at 28 and pixel data offset at
  // 10.
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  auto u32 = [&](size_t at) { return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8 |
                                     uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 3])) << 24; };
  EXPECT_EQ(u32(18), 640u);
  EXPECT_EQ(u32(22), 480u);
  EXPECT_EQ(uint8_t(bmp[28]), 24) << "24 bits per pixel";
  size_t pixel = u32(10);
  // Pixels are stored blue, green, red, so byte 1 of the first pixel is the green 200 that was
  // filled.
  EXPECT_EQ(uint8_t(bmp[pixel + 1]), 200) << "the picture as drawn (BGR)";
}

TEST_F(ScreenshotTest, NeverOverwritesAnEarlierShot) {
  dir.Write("ScreenShots/SS0000.bmp", "mine");
  dir.Write("ScreenShots/SS0001.bmp", "mine too");
  // SS0000 and SS0001 already exist, so the shot is written as SS0002 and the counter ends one
  // past it, at 3.
  frame.screenshotCounter = 0;
  Shoot();
  EXPECT_EQ(dir.Read("ScreenShots/SS0000.bmp"), "mine");
  EXPECT_EQ(dir.Read("ScreenShots/SS0001.bmp"), "mine too");
  EXPECT_TRUE(std::filesystem::exists("ScreenShots/SS0002.bmp"));
  EXPECT_EQ(frame.screenshotCounter, 3);
}

TEST_F(ScreenshotTest, ANegativeCounterOrAnOpenBindingPageTakesNothing) {
  // A counter of −1 turns shooting off. With the binding page open the key is also ignored.
  // Neither case creates the ScreenShots directory.
  frame.screenshotCounter = -1;
  Shoot();
  EXPECT_EQ(frame.screenshotCounter, -1);
  frame.screenshotCounter = 0;
  frame.bindingCapture = true;
  Shoot();
  EXPECT_EQ(frame.screenshotCounter, 0);
  EXPECT_FALSE(std::filesystem::exists("ScreenShots"));
}

TEST(FramePacing, EachFrameTakesExactlyOnePeriodOnTheVirtualClock) {
  test::StartHeadlessPlatform();
  // One frame ends before the clock is read, so the first call's pacing stays out of the
  // measurement; 100 frames taking 1700 ms means 17 ms each.
  EndFrame(false);
  uint32_t start = platform::NowMs();
  for (int i = 0; i < 100; ++i) EndFrame(false);
  EXPECT_EQ(platform::NowMs() - start, 1700u);
}

}  // namespace
