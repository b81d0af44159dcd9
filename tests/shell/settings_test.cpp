/*
 * Tests LoadSettings and SaveSettings, which keep the global settings in text files under Option/,
 * one value per file. Also tests LoadBalance, which reads data/balance.txt into balanceTable and
 * derives its blended table. Each value is checked on load. A missing file, unreadable text or a
 * value the menus could not set keeps the default. screen.dat packs window mode, resolution and
 * aspect into one decimal code, which ScreenCode and ApplyScreenCode convert both ways. Tests
 * write files into a scratch directory and call the loaders directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/settings.h"
#include "support/harness.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Settings{} before each test gives every field its default, so loading a single file shows
  // exactly which field it changed.
  void SetUp() override { settings = Settings{}; }
  test::ScratchDirectory dir;
};

TEST_F(SettingsTest, MissingFilesGiveTheDefaults) {
  settings.seVolume = 40;
  LoadSettings();
  EXPECT_EQ(settings.seVolume, 40) << "a volume without a file keeps what it held";
  EXPECT_EQ(settings.musicVolume, 0);
  EXPECT_FALSE(settings.windowMode);
  EXPECT_FALSE(settings.highResolution);
  EXPECT_EQ(settings.aspectMode, 0);
  EXPECT_EQ(settings.mouseSensitivity, 5);
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) EXPECT_EQ(settings.keyBinding[i], DEFAULT_KEY_BINDING[i]);
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) EXPECT_EQ(settings.padBinding[i], DEFAULT_PAD_BINDING[i]);
}

TEST_F(SettingsTest, ScreenCodesDecode) {
  struct Case { const char* text; bool window, high; int aspect; };
  // The units digit is window mode when not 0, the tens digit is high resolution, and the hundreds
  // digit is the aspect from 0 to 2. So 211 is a window at high resolution with aspect 2. Text
  // after the number is ignored.
  const Case cases[] = {
      {"0", false, false, 0},   {"1", true, false, 0},    {"10", false, true, 0},
      {"11", true, true, 0},    {"110", false, true, 1},  {"111", true, true, 1},
      {"210", false, true, 2},  {"211", true, true, 2},
      {"5", true, false, 0},    // any non-zero units digit means a window
      {"311", true, true, 0},   // no fourth aspect: 4:3
      {"-11", false, false, 0}, // not a display code at all
      {"211 trailing words", true, true, 2},
  };
  for (const Case& c : cases) {
    settings = Settings{};
    dir.Write("Option/screen.dat", c.text);
    LoadSettings();
    EXPECT_EQ(settings.windowMode, c.window) << c.text;
    EXPECT_EQ(settings.highResolution, c.high) << c.text;
    EXPECT_EQ(settings.aspectMode, c.aspect) << c.text;
  }
}

TEST_F(SettingsTest, ScreenCodeRoundTripsEveryMenuValue) {
  // For the eight codes the menu offers, ApplyScreenCode followed by ScreenCode gives the same
  // code back: aspect × 100 + high × 10 + window.
  for (int code : {0, 1, 10, 11, 110, 111, 210, 211}) {
    Settings s;
    ApplyScreenCode(code, &s);
    EXPECT_EQ(ScreenCode(s), code);
  }
}

// Values the menus could never set fall back to the defaults.
TEST_F(SettingsTest, OutOfRangeValuesKeepTheDefault) {
  struct VolumeCase { const char* text; int expected; };
  // Volumes above 100 are rejected and keep 0; surrounding spaces and a trailing CRLF are
  // accepted.
  const VolumeCase volumeCases[] = {{"100000", 0}, {"101", 0}, {"100", 100}, {"  35\r\n", 35}};
  for (const VolumeCase& c : volumeCases) {
    settings = Settings{};
    dir.Write("Option/volumese.dat", c.text);
    LoadSettings();
    EXPECT_EQ(settings.seVolume, c.expected) << c.text;
  }
  struct IntCase { const char* file; const char* text; int expected; int32_t* field; };
  // Each case points at the field it checks. The pointers stay valid because settings is a global
  // that is reassigned in place.
  const IntCase intCases[] = {
      {"Option/mouse.dat", "0", 5, &settings.mouseSensitivity},
      {"Option/mouse.dat", "11", 5, &settings.mouseSensitivity},
      {"Option/mouse.dat", "10", 10, &settings.mouseSensitivity},
      {"Option/mouse.dat", " 7xyz", 7, &settings.mouseSensitivity},
      {"Option/mouse.dat", "fast", 5, &settings.mouseSensitivity},
      {"Option/mouse.dat", "", 5, &settings.mouseSensitivity},
      {"Option/confKey3.dat", "208", 208, &settings.keyBinding[3]},
      {"Option/confKey3.dat", "13", 31, &settings.keyBinding[3]},   // no key has that name
      {"Option/confKey3.dat", "300", 31, &settings.keyBinding[3]},
      {"Option/confKey3.dat", "-1", 31, &settings.keyBinding[3]},
      {"Option/confPad0.dat", "11", 11, &settings.padBinding[0]},
      {"Option/confPad0.dat", "12", 4, &settings.padBinding[0]},
      {"Option/confPad0.dat", "3", 4, &settings.padBinding[0]},
      {"Option/confPad6.dat", "99999999999999999999", 7, &settings.padBinding[6]},
  };
  for (const IntCase& c : intCases) {
    // Option is emptied first so a file from the previous case is not loaded again alongside this
    // one.
    std::filesystem::remove_all("Option");
    settings = Settings{};
    dir.Write(c.file, c.text);
    LoadSettings();
    EXPECT_EQ(*c.field, c.expected) << c.file << " = \"" << c.text << "\"";
  }
}

TEST_F(SettingsTest, SaveWritesEveryFileWithCrLfAndReadsBack) {
  // Loading into an empty directory first fills in the defaults, so every file SaveSettings writes
  // holds a known value.
  LoadSettings();
  settings.seVolume = 70;
  settings.musicVolume = 55;
  settings.windowMode = true;
  settings.highResolution = true;
  settings.aspectMode = 2;
  settings.mouseSensitivity = 3;
  settings.keyBinding[KEY_JUMP] = 44;
  settings.padBinding[PAD_BLADE] = 11;
  SaveSettings();

  int files = 0;
  // Every file in Option must end in CRLF. 29 files are expected in all, and screen.dat holds 211
  // for window, high resolution and aspect 2.
  for (const auto& entry : std::filesystem::directory_iterator("Option")) {
    std::string text = dir.Read("Option/" + entry.path().filename().string());
    EXPECT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 29);
  EXPECT_EQ(dir.Read("Option/screen.dat"), "211\r\n");

  // The written files are read back into a reset Settings to show each changed value survives the
  // round trip.
  Settings saved = settings;
  settings = Settings{};
  LoadSettings();
  EXPECT_EQ(settings.seVolume, saved.seVolume);
  EXPECT_EQ(settings.musicVolume, saved.musicVolume);
  EXPECT_EQ(ScreenCode(settings), ScreenCode(saved));
  EXPECT_EQ(settings.mouseSensitivity, 3);
  EXPECT_EQ(settings.keyBinding[KEY_JUMP], 44);
  EXPECT_EQ(settings.padBinding[PAD_BLADE], 11);
}

class BalanceTest : public ::testing::Test {
 protected:
  test::ScratchDirectory dir;
};

std::string BalanceFile(int easyColumn0, int blendPercent) {
  std::string text;
  for (int line = 0; line < 38; ++line) {
    if (line == 1) text += std::to_string(easyColumn0);
    else if (line == 37) text += std::to_string(blendPercent);
    else text += "----";
    text += "\r\n";
  }
  return text;
}

TEST_F(BalanceTest, MissingFileKeepsDefaultsAndBlendsWith55Percent) {
  LoadBalance();
  // Without the file the built-in table is kept. Each blend cell fits 1000 + (balance − 1000) ×
  // percent / 100, so the 1000 at [3][0] blends to 1000 whatever the percent.
  EXPECT_EQ(balanceTable.balance[0][0], 6859);
  EXPECT_EQ(balanceTable.balanceBlendPercent, 55);
  EXPECT_EQ(balanceTable.balanceBlend[0][0], 4222);  // 1000 + 5859 x 0.55
  EXPECT_EQ(balanceTable.balanceBlend[3][0], 1000);
  EXPECT_EQ(balanceTable.balanceBlend[1][3], 835);   // 1000 + (700 - 1000) x 0.55
}

TEST_F(BalanceTest, LinesFillTheirColumnsAndPercent) {
  dir.Write("data/balance.txt", BalanceFile(8000, 100));
  LoadBalance();
  EXPECT_EQ(balanceTable.balance[0][0], 8000);
  EXPECT_EQ(balanceTable.balance[1][0], 3610) << "heading lines leave their cells alone";
  EXPECT_EQ(balanceTable.balanceBlendPercent, 100);
  // At 100 percent the blend equals the table itself.
  EXPECT_EQ(balanceTable.balanceBlend[0][0], 8000);
}

TEST_F(BalanceTest, ZeroOrNegativeFactorsAndShortFilesKeepDefaults) {
  dir.Write("data/balance.txt", BalanceFile(0, 55));
  LoadBalance();
  // Zero and negative factors are refused, so the cell keeps its 6859.
  EXPECT_EQ(balanceTable.balance[0][0], 6859);
  dir.Write("data/balance.txt", BalanceFile(-5, 55));
  LoadBalance();
  EXPECT_EQ(balanceTable.balance[0][0], 6859);
  dir.Write("data/balance.txt", "x\r\n7000\r\n");  // two lines only
  LoadBalance();
  EXPECT_EQ(balanceTable.balance[0][0], 7000);
  EXPECT_EQ(balanceTable.balance[1][0], 3610);
  EXPECT_EQ(balanceTable.balanceBlendPercent, 55);
}

}  // namespace
