/*
 * Reads the manifest, which is every .txt file in one directory taken in sorted name order, with
 * each non-blank line giving path, kind, cut, recipe and key=value arguments. ReadManifestDir
 * lists and reads the files, and ParseManifest splits each line and checks it against the KINDS
 * table for path shape, ending and cut. The result is one flat list in which each output path
 * appears once, and Arg, ArgInt and RecipeLine read fields back out of an entry.
 */
#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace assetgen {

namespace {

struct KindInfo {
  AssetKind kind;
  const char* name;
  const char* extensions;  // accepted endings, lower case, separated by '|'; empty = any
};

// KindName, ParseKind, CheckPath and ParseManifest all search this table to link a kind to its
// manifest word and accepted endings.
const KindInfo KINDS[] = {
    {AssetKind::IMAGE, "image", ".bmp|.png"},
    {AssetKind::SOUND, "sound", ".wav"},
    {AssetKind::MUSIC, "music", ".ogg"},
    {AssetKind::TEXT, "text", ""},
    {AssetKind::FONT, "font", ".ttf"},
};

// Frames larger than this are a typing error, not art.
constexpr int MAX_SHEET_SIDE = 4096;

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Drops a comment: a '#' at the start or after white space starts one.
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // A '#' inside a word, as in "a#b", is kept as text.
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}

bool ParseInt(const std::string& s, int* value) {
  // Digits only, with no sign, and at most six characters so the value stays below 1,000,000 and
  // cannot overflow. An empty string fails.
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

// There must be exactly five comma-separated fields: a comma after each of the first four and none
// after the fifth, so both "1,2,3,4" and "1,2,3,4,5,6" fail. Example: "6,3,2,32,32" passes because
// 6 frames fit in 3*2 cells.
bool ParseCut(const std::string& text, FrameCut* cut, std::string* why) {
  int v[5];
  size_t start = 0;
  for (int i = 0; i < 5; ++i) {
    size_t comma = text.find(',', start);
    bool last = i == 4;
    if (last != (comma == std::string::npos)) {
      *why = "cut must be count,cols,rows,width,height";
      return false;
    }
    std::string part = text.substr(start, last ? std::string::npos : comma - start);
    if (!ParseInt(part, &v[i]) || v[i] < 1) {
      *why = "cut must be five positive whole numbers count,cols,rows,width,height";
      return false;
    }
    // After the fifth field, comma is npos and start wraps to 0, but start is not used again.
    start = comma + 1;
  }
  *cut = {v[0], v[1], v[2], v[3], v[4]};
  if (cut->count > cut->cols * cut->rows) {
    *why = "cut has more frames than cols*rows";
    return false;
  }
  // The sheet size comes from SheetWidth and SheetHeight, and each side must not exceed
  // MAX_SHEET_SIDE.
  if (SheetWidth(*cut) > MAX_SHEET_SIDE || SheetHeight(*cut) > MAX_SHEET_SIDE) {
    *why = "cut makes an image larger than 4096 pixels";
    return false;
  }
  return true;
}

bool CheckPath(const std::string& path, const KindInfo& kind, std::string* why) {
  // The path is never empty here, because ParseManifest takes it from a whitespace-split word.
  if (path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find("//") != std::string::npos || path.back() == '/') {
    *why = "path must be relative with single '/' separators";
    return false;
  }
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part == "." || part == "..") {
      *why = "path must not contain '.' or '..'";
      return false;
    }
  }
  // The ending is compared case-insensitively against each '|'-separated choice, and an empty
  // list, as for text, accepts any ending.
  std::string ext = kind.extensions;
  if (ext.empty()) return true;
  std::string lower = Lower(path);
  std::stringstream exts(ext);
  std::string one;
  while (std::getline(exts, one, '|')) {
    if (EndsWith(lower, one)) return true;
  }
  *why = std::string("a ") + kind.name + " path must end in " + ext;
  return false;
}

}  // namespace

const char* KindName(AssetKind kind) {
  for (const KindInfo& k : KINDS) {
    if (k.kind == kind) return k.name;
  }
  // A value missing from KINDS gives "?".
  return "?";
}

bool ParseKind(const std::string& name, AssetKind* kind) {
  for (const KindInfo& k : KINDS) {
    // Matching is exact and case-sensitive.
    if (name == k.name) {
      *kind = k.kind;
      return true;
    }
  }
  return false;
}

std::string Arg(const ManifestEntry& e, const std::string& key, const std::string& fallback) {
  // When a key repeats, the first occurrence wins.
  for (const auto& [k, v] : e.args) {
    if (k == key) return v;
  }
  return fallback;
}

int ArgInt(const ManifestEntry& e, const std::string& key, int fallback) {
  std::string v = Arg(e, key);
  // An optional leading minus is accepted. Anything ParseInt rejects, such as "+3", "1.5" or seven
  // digits, silently gives the fallback, while "-12" gives -12.
  if (v.empty()) return fallback;
  bool negative = v[0] == '-';
  int n = 0;
  if (!ParseInt(negative ? v.substr(1) : v, &n)) return fallback;
  return negative ? -n : n;
}

std::string RecipeLine(const ManifestEntry& e) {
  // The recipe followed by " key=value" for each argument, in manifest order.
  std::string s = e.recipe;
  for (const auto& [k, v] : e.args) s += " " + k + "=" + v;
  return s;
}

bool ParseManifest(const std::string& text, const std::string& fileName,
                   std::vector<ManifestEntry>* entries, std::string* error) {
  std::stringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // A trailing '\r' is dropped so that CRLF files parse the same way.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::stringstream fields(StripComment(raw));
    std::vector<std::string> f;
    std::string word;
    while (fields >> word) f.push_back(word);
    if (f.empty()) continue;

    auto fail = [&](const std::string& why) {
      *error = fileName + ":" + std::to_string(lineNo) + ": " + why + " (line: \"" + raw + "\")";
      return false;
    };
    // Parsing stops at the first bad line with file:line and the raw text. Entries already parsed
    // stay appended to entries.
    if (f.size() < 4) return fail("expected path, kind, cut and recipe");

    ManifestEntry e;
    e.path = f[0];
    e.file = fileName;
    e.line = lineNo;
    if (!ParseKind(f[1], &e.kind)) return fail("unknown kind '" + f[1] + "'");
    // This lookup always succeeds, because ParseKind found the kind in the same table.
    const KindInfo* kind = nullptr;
    for (const KindInfo& k : KINDS) {
      if (k.kind == e.kind) kind = &k;
    }
    std::string why;
    if (!CheckPath(e.path, *kind, &why)) return fail(why);
    if (e.kind == AssetKind::IMAGE) {
      if (!ParseCut(f[2], &e.cut, &why)) return fail(why);
    } else if (f[2] != "-") {
      return fail(std::string("a ") + kind->name + " line takes '-' as its cut");
    }
    e.recipe = f[3];
    if (e.recipe.find('=') != std::string::npos) return fail("recipe name expected before key=value");
    for (size_t i = 4; i < f.size(); ++i) {
      size_t eq = f[i].find('=');
      // The key must be non-empty, while the value may be empty or contain further '='.
      if (eq == std::string::npos || eq == 0) return fail("argument '" + f[i] + "' is not key=value");
      e.args.emplace_back(f[i].substr(0, eq), f[i].substr(eq + 1));
    }
    entries->push_back(std::move(e));
  }
  return true;
}

bool ReadManifestDir(const std::string& dir, std::vector<ManifestEntry>* entries,
                     std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(dir, ec)) {
    // Only regular files whose extension is exactly ".txt", case-sensitive, are read.
    if (item.is_regular_file() && item.path().extension() == ".txt") files.push_back(item.path());
  }
  if (ec) {
    *error = dir + ": cannot list the manifest directory: " + ec.message();
    return false;
  }
  if (files.empty()) {
    *error = dir + ": no manifest files (*.txt)";
    return false;
  }
  // Sorting by name makes the entry order, and with it the contact sheet order, the same on every
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Reaching end of file is expected, and any other stream failure counts as a read error.
    if (!in.good() && !in.eof()) {
      *error = file.string() + ": cannot read";
      return false;
    }
    if (!ParseManifest(text.str(), file.filename().string(), entries, error)) return false;
  }
  // Duplicate paths are checked across all files after parsing, and the error names both
  // locations.
  std::map<std::string, const ManifestEntry*> seen;
  for (const ManifestEntry& e : *entries) {
    auto [it, fresh] = seen.emplace(e.path, &e);
    if (!fresh) {
      *error = e.file + ":" + std::to_string(e.line) + ": " + e.path + " is already listed at " +
               it->second->file + ":" + std::to_string(it->second->line);
      return false;
    }
  }
  return true;
}

}  // namespace assetgen
