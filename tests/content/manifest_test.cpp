/*
 * Tests the asset manifest parser. Each line holds a relative path, a kind, a cut written as
 * count,cols,rows,width,height, and a recipe name with key=value arguments; sound and text lines
 * use '-' as the cut. A bad line must fail with a message that names the file and line, gives the
 * reason and quotes the line. Good lines keep comments, CRLF endings and path case as the cases
 * show. Reading a directory of manifests must reject a path listed twice and name both places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "manifest.h"

using assetgen::AssetKind;
using assetgen::ManifestEntry;

namespace {

// A line the parser must refuse, paired with a fragment its error message must contain.
struct Rejected {
  const char* text;
  const char* why;  // part of the expected message
};

// Each case puts one bad line on line 3, after a comment and a good line.
const Rejected REJECTED[] = {
    {"data/a.bmp image 4,4,1,64 mech", "count,cols,rows,width,height"},
    {"data/a.bmp image 4,4,1,64,64,1 mech", "count,cols,rows,width,height"},
    {"data/a.bmp image 4,4,0,64,64 mech", "positive"},
    {"data/a.bmp image 5,2,2,64,64 mech", "more frames"},
    {"data/a.bmp image 1,1,1,5000,10 mech", "4096"},
    {"data/a.bmp picture 1,1,1,8,8 mech", "unknown kind"},
    {"data/a.wav sound 1,1,1,8,8 blip", "'-'"},
    {"data/a.bmp image 1,1,1,8,8", "expected path, kind, cut and recipe"},
    {"data/a.gif image 1,1,1,8,8 mech", "must end in"},
    {"data/a.bmp sound - blip", "must end in"},
    {"/data/a.bmp image 1,1,1,8,8 mech", "relative"},
    {"data/../a.bmp image 1,1,1,8,8 mech", "'..'"},
    {"data\\a.bmp image 1,1,1,8,8 mech", "relative"},
    {"data/a.bmp image 1,1,1,8,8 mech variant", "key=value"},
    {"data/a.bmp image 1,1,1,8,8 size=2", "recipe name"},
};

}  // namespace

TEST(Manifest, RejectsMalformedLinesNamingFileAndLine) {
  for (const Rejected& r : REJECTED) {
    std::string text = std::string("# header\ndata/ok.png image 1,1,1,8,8 fine\n") + r.text + "\n";
    std::vector<ManifestEntry> entries;
    std::string error;
    EXPECT_FALSE(assetgen::ParseManifest(text, "graphics_x.txt", &entries, &error)) << r.text;
    EXPECT_NE(error.find("graphics_x.txt:3:"), std::string::npos) << error;
    EXPECT_NE(error.find(r.why), std::string::npos) << error;
    EXPECT_NE(error.find(r.text), std::string::npos) << "the message quotes the line: " << error;
  }
}

TEST(Manifest, ReadsEntriesWithCommentsArgumentsAndCaseOfPaths) {
  const char* text =
      "# path kind cut recipe\n"
      "\n"
      "data/b_real_small.png   image  12,4,3,112,64  bullet size=2 glow=1   # trailing comment\n"
      "data/b_real_small.PNG   image  1,1,1,8,8      bullet\r\n"
      "data/se/menu/ok.wav     sound  -              menu_ok pitch=#3\n"
      "data/demo/demo1.txt     text   -              content/text/demo/demo1.txt\n";
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(assetgen::ParseManifest(text, "m.txt", &entries, &error)) << error;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].path, "data/b_real_small.png");
  // Paths that differ only in case are kept as separate entries.
  EXPECT_EQ(entries[1].path, "data/b_real_small.PNG");
  EXPECT_EQ(entries[0].cut.count, 12);
  EXPECT_EQ(entries[0].cut.cols, 4);
  EXPECT_EQ(entries[0].cut.rows, 3);
  // Sheet size is cols times width by rows times height: 4 x 112 = 448 and 3 x 64 = 192.
  EXPECT_EQ(assetgen::SheetWidth(entries[0].cut), 448);
  EXPECT_EQ(assetgen::SheetHeight(entries[0].cut), 192);
  EXPECT_EQ(assetgen::RecipeLine(entries[0]), "bullet size=2 glow=1");
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_EQ(entries[1].recipe, "bullet");  // the CR of a CRLF line is not part of it
  // A '#' inside a value is not a comment.
  EXPECT_EQ(assetgen::Arg(entries[2], "pitch"), "#3");
  EXPECT_EQ(entries[2].kind, AssetKind::SOUND);
  EXPECT_EQ(entries[3].recipe, "content/text/demo/demo1.txt");
}

TEST(Manifest, DirectoryRejectsAPathListedTwice) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "gt_manifest_twice";
  // Removing the directory first clears files left by an earlier run, so only the two files
  // written here are read.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "a.txt") << "data/x.bmp image 1,1,1,8,8 one\n";
  std::ofstream(dir / "b.txt") << "# other family\ndata/y.bmp image 1,1,1,8,8 two\ndata/x.bmp image 1,1,1,8,8 three\n";
  std::vector<ManifestEntry> entries;
  std::string error;
  EXPECT_FALSE(assetgen::ReadManifestDir(dir.string(), &entries, &error));
  EXPECT_NE(error.find("b.txt:3"), std::string::npos) << error;
  EXPECT_NE(error.find("a.txt:1"), std::string::npos) << error;
  fs::remove_all(dir);
}
