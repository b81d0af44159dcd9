// The content manifest: one line per file the game loads, read by the asset generator and
// by the tests that hold the game's loading tables against it.
//
//   # comment
//   path                      kind   cut                recipe [key=value ...]   # comment
//   data/jiki/jiki.bmp        image  4,4,1,64,64        mech_body
//   data/se/menu/cursor.wav   sound  -                  menu_cursor
//
// cut = count,cols,rows,frameWidth,frameHeight for images (frames numbered row by row, the
// image is cols*w x rows*h); "-" for every other kind.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

enum class AssetKind { IMAGE, SOUND, MUSIC, TEXT, FONT };

struct FrameCut {
  int count = 0;
  int cols = 0;
  int rows = 0;
  int width = 0;   // of one frame
  int height = 0;
};

struct ManifestEntry {
  std::string path;  // relative to the game directory, exactly as the game opens it
  AssetKind kind = AssetKind::IMAGE;
  FrameCut cut;      // images only
  std::string recipe;
  std::vector<std::pair<std::string, std::string>> args;  // key=value, in line order
  std::string file;  // manifest file and line, for messages
  int line = 0;
};

const char* KindName(AssetKind kind);
bool ParseKind(const std::string& name, AssetKind* kind);

// Size of the whole image of a cut.
inline int SheetWidth(const FrameCut& c) { return c.cols * c.width; }
inline int SheetHeight(const FrameCut& c) { return c.rows * c.height; }

// The value of key=value, or fallback.
std::string Arg(const ManifestEntry& e, const std::string& key, const std::string& fallback = "");
int ArgInt(const ManifestEntry& e, const std::string& key, int fallback);

// The recipe with its arguments as one string ("font variant=1"), as the synthesisers take it.
std::string RecipeLine(const ManifestEntry& e);

// Parses one manifest file's text. fileName only labels messages. On a malformed line the
// result is false and error names the file, the line and the fault; entries then holds the
// lines read before it.
bool ParseManifest(const std::string& text, const std::string& fileName,
                   std::vector<ManifestEntry>* entries, std::string* error);

// Reads every *.txt of a directory, in file-name order, and checks that no path appears twice.
bool ReadManifestDir(const std::string& dir, std::vector<ManifestEntry>* entries,
                     std::string* error);

}  // namespace assetgen
