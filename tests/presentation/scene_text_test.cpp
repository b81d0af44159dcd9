/*
 * Tests the scene text helpers. ShiftJisPrefixLength cuts a line to a byte limit without splitting
 * a Shift JIS double-byte character. ReadTextLines loads a script file through that cut, and
 * SceneVisibleLines works out which typed lines show, at what y, and how many bytes of each.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "presentation/scene_text.h"
#include "support/harness.h"

namespace {

TEST(SceneTextTest, LinesAreCutWithoutSplittingACharacter) {
  const std::string kana = "\x82\xA0";  // one double-byte character
  struct Case {
    const char* name;
    std::string text;
    int expected;
  };
  // \x82 is a lead byte that takes the next byte with it; \xB1 is not, so it counts as one byte. A
  // lead byte with nothing after it counts alone.
  const Case cases[] = {
      {"a long single-byte line is cut at 63", std::string(70, 'a'), 63},
      {"a character that would end at byte 64 is left out", std::string(62, 'a') + kana, 62},
      {"a character ending at byte 63 stays", std::string(61, 'a') + kana + "b", 63},
      {"half-width kana are single bytes", std::string(63, '\xB1') + "c", 63},
      {"a lead byte at the very end stands alone", "ab\x82", 3},
      {"a short line is whole", "HELLO", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftJisPrefixLength(c.text.data(), int(c.text.size()), 63), c.expected) << c.name;
  }
}

TEST(SceneTextTest, ReadingStopsAtTheFirstEmptyLine) {
  test::ScratchDirectory scratch;
  std::string longLine = std::string(62, 'x') + "\x82\xA0" + "tail";
  // CRLF endings are stripped. The 66-byte second line is cut to 62 bytes because its double-byte
  // character would end past 63. The blank line ends the read, so AFTER THE GAP is never stored.
  scratch.Write("data/demo/demo1.txt", "FIRST\r\n" + longLine + "\r\nTHIRD\r\n\r\nAFTER THE GAP\r\n");
  char lines[SCENE_LINES_MAX][TEXT_LINE_BYTES];
  // Filled with 'z' so that the check on lines[3] shows the reader zeroes the slots it does not
  // fill.
  std::memset(lines, 'z', sizeof lines);
  ASSERT_EQ(ReadTextLines("data/demo/demo1.txt", lines, SCENE_LINES_MAX), 3);
  EXPECT_STREQ(lines[0], "FIRST");
  EXPECT_EQ(std::string(lines[1]), std::string(62, 'x'));
  EXPECT_STREQ(lines[2], "THIRD");
  EXPECT_STREQ(lines[3], "") << "unused lines are zeroed";

  EXPECT_EQ(ReadTextLines("data/demo/missing.txt", lines, SCENE_LINES_MAX), 0);

  std::string many;
  for (int i = 0; i < 130; ++i) many += "LINE " + std::to_string(i) + "\n";
  scratch.Write("data/demo/demo6.txt", many);
  EXPECT_EQ(ReadTextLines("data/demo/demo6.txt", lines, SCENE_LINES_MAX), SCENE_LINES_MAX);
  EXPECT_STREQ(lines[SCENE_LINES_MAX - 1], "LINE 119");
}

// "line:y:bytes" of every line that shows, bytes -1 for whole lines.
std::string Views(int32_t reveal, int lineCount) {
  SceneLineView views[SCENE_LINES_MAX];
  int count = SceneVisibleLines(reveal, lineCount, views);
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (!out.empty()) out += ' ';
    out += std::to_string(views[i].line) + ":" + std::to_string(views[i].y) + ":" + std::to_string(views[i].bytes);
  }
  return out;
}

TEST(SceneTextTest, TypedLinesAndScrolling) {
  struct Case {
    const char* name;
    int32_t reveal;
    int lineCount;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing typed yet", 0, 3, "0:60:0"},
      {"two lines done, the third typing", 130, 3, "0:60:-1 1:80:-1 2:100:2"},
      {"every line done", 200, 3, "0:60:-1 1:80:-1 2:100:-1"},
      {"no script shows nothing", 66, 0, ""},
      {"the 14th line types at y 320 without scrolling", 13 * 64 + 10, 20,
       "0:60:-1 1:80:-1 2:100:-1 3:120:-1 4:140:-1 5:160:-1 6:180:-1 7:200:-1 8:220:-1 9:240:-1 "
       "10:260:-1 11:280:-1 12:300:-1 13:320:10"},
      {"after line 14 the text moves up and the first line disappears", 14 * 64, 20,
       "1:60:-1 2:80:-1 3:100:-1 4:120:-1 5:140:-1 6:160:-1 7:180:-1 8:200:-1 9:220:-1 10:240:-1 "
       "11:260:-1 12:280:-1 13:300:-1 14:320:0"},
      {"a finished 20-line script keeps its last 13 lines", 20 * 64 + 40, 20,
       "7:60:-1 8:80:-1 9:100:-1 10:120:-1 11:140:-1 12:160:-1 13:180:-1 14:200:-1 15:220:-1 "
       "16:240:-1 17:260:-1 18:280:-1 19:300:-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Views(c.reveal, c.lineCount), c.expected) << c.name;
}

}  // namespace
