/*
 * Checks the files the manifest lists as text: each must be printable ASCII with CR LF line ends
 * and read whole through the game's line reader, and the scene scripts, pause pages, trapped
 * message, staff roll and balance table must keep the line counts, widths and layouts asserted
 * here. TextManifest finds the files, RawLines splits their bytes exactly as written, and
 * GameLines reads them the way the game does, so a difference between the two line counts shows
 * where the game would stop early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// data path -> source path of every text line of the manifest
std::map<std::string, std::string> TextManifest() {
  std::map<std::string, std::string> out;
  // If the manifest does not open, getline fails at once and the map comes back empty, which the
  // first test's ASSERT_FALSE turns into a failure.
  std::ifstream in(std::string(GT_SOURCE_DIR) + "/content/manifest/text.txt");
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing '#' comment; with no '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string path, kind, cut, source;
    // Blank or comment-only lines have fewer than four words, so the extraction fails and they are
    // skipped; a path listed twice keeps its last source.
    if (words >> path >> kind >> cut >> source && kind == "text") out[path] = source;
  }
  return out;
}

std::string Source(const std::string& relative) { return std::string(GT_SOURCE_DIR) + "/" + relative; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a file as they were written (CR LF stripped), including any empty ones.
std::vector<std::string> RawLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  // For "a\r\n\r\nb" this gives {"a", "", "b"}: inner empty lines are kept, while a file ending in
  // CR LF gives no trailing empty line because pos then equals the size.
  while (pos < bytes.size()) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    // Stepping two past end skips the CR LF; after a last line without one, pos passes the size
    // and the loop ends.
    pos = end + 2;
  }
  return lines;
}

// The game reads these files a line at a time and stops at the first empty line, so a
// stray blank line would silently cut a script short.
std::vector<std::string> GameLines(const std::string& source, int maxLines) {
  std::vector<std::string> lines;
  EXPECT_TRUE(platform::ReadDataLines(source.c_str(), 63, maxLines, true, &lines));
  return lines;
}

TEST(TextFiles, EveryFileIsAsciiWithCrLfAndReadsWhole) {
  std::map<std::string, std::string> manifest = TextManifest();
  ASSERT_FALSE(manifest.empty());
  for (const auto& [path, source] : manifest) {
    SCOPED_TRACE(path);
    std::string bytes = ReadBytes(Source(source));
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      // Only bytes 32 to 126 plus CR and LF pass, so a tab or any byte above 126 fails.
      ASSERT_TRUE((c >= 32 && c < 127) || c == '\r' || c == '\n') << "byte " << i;
      if (c == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
      }
      if (c == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
      }
    }
    // The last line must end in CR LF too.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::vector<std::string> raw = RawLines(bytes);
    if (path == "data/balance.txt") continue;  // read by line number, not up to a blank
    // RawLines keeps empty lines while the game stops at the first one, so equal counts mean
    // nothing is cut off.
    EXPECT_EQ(GameLines(Source(source), 1000).size(), raw.size()) << "a blank line ends it early";
  }
}

TEST(TextFiles, SceneScriptsFitTheScenePlayer) {
  std::map<std::string, std::string> manifest = TextManifest();
  const char* scripts[] = {"demo1", "demo6", "demo11", "demo13", "demo18", "demo22", "demo25",
                           "demo27", "demo35", "demo37", "demo40", "demo42", "demo43_1", "demo43_2"};
  for (const char* name : scripts) {
    std::string path = std::string("data/demo/") + name + ".txt";
    SCOPED_TRACE(path);
    ASSERT_TRUE(manifest.count(path));
    std::vector<std::string> raw = RawLines(ReadBytes(Source(manifest[path])));
    EXPECT_GE(raw.size(), 5u);
    EXPECT_LE(raw.size(), 120u);
    for (const std::string& line : raw) EXPECT_LE(line.size(), 63u) << line;
  }
}

TEST(TextFiles, PauseHelpAndTrappedMessageFitTheirBoxes) {
  std::map<std::string, std::string> manifest = TextManifest();
  struct Case {
    std::string path;
    size_t maxLines;
  };
  std::vector<Case> cases;
  for (int i = 1; i <= 6; ++i) cases.push_back({"data/demo/PauseMenu" + std::to_string(i) + ".txt", 4});
  cases.push_back({"data/demo/trapped.txt", 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(manifest.count(c.path));
    std::vector<std::string> raw = RawLines(ReadBytes(Source(manifest[c.path])));
    EXPECT_GE(raw.size(), 1u);
    EXPECT_LE(raw.size(), c.maxLines);
    for (const std::string& line : raw) EXPECT_LE(line.size(), 63u) << line;
  }
}

TEST(TextFiles, StaffRollHasOneMarkerAndABitmapFontSecondSection) {
  std::map<std::string, std::string> manifest = TextManifest();
  ASSERT_TRUE(manifest.count("data/end/staff.txt"));
  std::vector<std::string> raw = RawLines(ReadBytes(Source(manifest["data/end/staff.txt"])));
  EXPECT_LE(raw.size(), 115u);
  int marker = -1;
  for (size_t i = 0; i < raw.size(); ++i) {
    EXPECT_LE(raw[i].size(), 63u);
    const std::string& l = raw[i];
    // The marker is "+++" at zero-based columns 36 to 38; only one may exist.
    if (l.size() >= 39 && l[36] == '+' && l[37] == '+' && l[38] == '+') {
      EXPECT_EQ(marker, -1) << "a second marker at line " << i;
      marker = int(i);
    }
  }
  // The marker may not be the first line, and at least one line must follow it.
  ASSERT_GT(marker, 0);
  ASSERT_LT(marker + 1, int(raw.size()));
  // after the marker the bitmap font draws: upper case, digits, punctuation up to '`'
  for (size_t i = size_t(marker) + 1; i < raw.size(); ++i)
    for (char c : raw[i]) {
      // Lower case is folded to upper by subtracting 32, so the allowed range 32 to 96 runs from
      // space to '`'.
      char u = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
      EXPECT_TRUE(u >= 32 && u <= 96) << "line " << i << " has '" << c << "'";
    }
}

TEST(TextFiles, BalanceTableHoldsTheDefaultsOnTheirLines) {
  std::map<std::string, std::string> manifest = TextManifest();
  ASSERT_TRUE(manifest.count("data/balance.txt"));
  std::vector<std::string> raw = RawLines(ReadBytes(Source(manifest["data/balance.txt"])));
  ASSERT_EQ(raw.size(), 38u);
  const int DEFAULTS[4][6] = {{6859, 5500, 4500, 550, 700, 850},
                              {3610, 2560, 1900, 700, 800, 900},
                              {1900, 1600, 1300, 850, 900, 950},
                              {1000, 1000, 1000, 1000, 1000, 1000}};
  for (int column = 0; column < 6; ++column)
    for (int row = 0; row < 4; ++row) {
      int line = 1 + 6 * column + row;
      SCOPED_TRACE(line);
      EXPECT_EQ(std::atoi(raw[size_t(line)].c_str()), DEFAULTS[row][column]);
    }
  EXPECT_EQ(std::atoi(raw[37].c_str()), 55);
  // atoi gives 0 for text that does not start with a number, so each heading line must not begin
  // with digits.
  for (int ignored : {0, 5, 6, 11, 12, 17, 18, 23, 24, 29, 30, 35, 36})
    EXPECT_EQ(std::atoi(raw[size_t(ignored)].c_str()), 0) << "line " << ignored << " is a heading";
  for (const std::string& line : raw) EXPECT_LE(line.size(), 80u);
}

}  // namespace
