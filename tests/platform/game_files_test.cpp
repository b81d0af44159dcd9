#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/bmp_bytes.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// A w x 1 picture, every pixel grey.
std::string GreyBmp(int width) {
  return test::BmpBytes(width, 1, std::vector<uint32_t>(size_t(width), 0x808080));
}

int LoadedWidth(const char* path) {
  const int handle = platform::LoadImage(path);
  int w = 0, h = 0;
  platform::ImageSize(handle, &w, &h);
  platform::FreeImage(handle);
  return w;
}

// Two pictures whose names differ only in case: the Windows package keeps the lower-case one
// under its name and stores the other under a name of its own, listed in stored_names.txt.
// The game still asks for each by its own name and must get the right one.
TEST(GameFiles, NamesThatDifferOnlyInCaseReachTheirOwnFiles) {
  test::StartHeadlessPlatform();
  test::ScratchDirectory dir;
  dir.Write("data/stored_names.txt",
            "data/bullet/b_small.PNG\tdata/bullet/b_small.case1.PNG\r\n"
            "data/se/hit.WAV\tdata/se/hit.case1.WAV\r\n");
  dir.Write("data/bullet/b_small.png", GreyBmp(2));
  dir.Write("data/bullet/b_small.case1.PNG", GreyBmp(3));
  dir.Write("data/other.PNG", "other");
  dir.Write("data/se/hit.case1.WAV", "upper");

  struct Case {
    const char* asked;
    const char* contents;  // nullptr: the file cannot be read
  };
  const Case cases[] = {
      {"data/other.PNG", "other"},           // not listed: its own name
      {"data/se/hit.WAV", "upper"},
      {"data\\se\\hit.WAV", "upper"},        // the same name with Windows separators
      {"data/se/hit.wav", nullptr},          // the lower-case partner was never stored
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(platform::ReadDataFile(c.asked, &text), c.contents != nullptr) << c.asked;
    if (c.contents != nullptr) {
      EXPECT_EQ(text, c.contents) << c.asked;
    }
    EXPECT_EQ(platform::FileExists(c.asked), c.contents != nullptr) << c.asked;
  }
  EXPECT_EQ(LoadedWidth("data/bullet/b_small.png"), 2);
  EXPECT_EQ(LoadedWidth("data/bullet/b_small.PNG"), 3);
}

// The table belongs to the game directory it came with: another one (the Linux game, which
// holds both files under their own names) must not be looked up through it.
TEST(GameFiles, AnotherGameDirectoryBringsItsOwnNames) {
  test::StartHeadlessPlatform();
  {
    test::ScratchDirectory windowsGame;
    windowsGame.Write("data/stored_names.txt", "data/b.PNG\tdata/b.case1.PNG\n");
    windowsGame.Write("data/b.case1.PNG", "stored");
    std::string text;
    ASSERT_TRUE(platform::ReadDataFile("data/b.PNG", &text));
    EXPECT_EQ(text, "stored");
  }
  test::ScratchDirectory linuxGame;
  linuxGame.Write("data/b.PNG", "own");
  std::string text;
  ASSERT_TRUE(platform::ReadDataFile("data/b.PNG", &text));
  EXPECT_EQ(text, "own");
}

// Settings, records, saves and screenshots go beside the executable; where the player may not
// write (a game unpacked into Program Files) the game must notice before it plays.
TEST(GameFiles, AGameDirectoryThatCannotBeWrittenIsNoticed) {
  struct Case {
    const char* name;
    bool writable;
    void (*prepare)(const test::ScratchDirectory& dir);
  };
  const Case cases[] = {
      {"an empty folder", true, [](const test::ScratchDirectory&) {}},
      {"a folder with its settings", true,
       [](const test::ScratchDirectory& dir) { dir.Write("Option/screen.dat", "1\r\n"); }},
      {"Option is a file", false, [](const test::ScratchDirectory& dir) { dir.Write("Option", ""); }},
      {"a read-only folder", geteuid() == 0,  // the superuser writes anyway
       [](const test::ScratchDirectory& dir) { fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove); }},
  };
  for (const Case& c : cases) {
    test::ScratchDirectory dir;
    c.prepare(dir);
    EXPECT_EQ(platform::GameDirectoryWritable(), c.writable) << c.name;
    EXPECT_FALSE(fs::exists(dir.path() / "Option" / "write_check.tmp")) << c.name;
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
  }
  // A folder no one may write into, whoever runs the tests.
  const fs::path previous = fs::current_path();
  fs::current_path("/proc");
  EXPECT_FALSE(platform::GameDirectoryWritable());
  fs::current_path(previous);
}

}  // namespace
