// The game directory as the player's machine holds it: names a case-blind file system
// cannot keep apart, and whether the game may write beside itself.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/platform_internal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* STORED_NAMES_FILE = "data/stored_names.txt";

// The table of the working directory it was read in: tests and drivers move between game
// directories, and each brings its own table (or none).
struct StoredNames {
  bool read = false;
  fs::path directory;
  std::map<std::string, std::string> byName;
};

StoredNames& Table() {
  static StoredNames table;
  std::error_code error;
  fs::path here = fs::current_path(error);
  if (!table.read || here != table.directory) {
    table = StoredNames{true, here, {}};
    std::ifstream file(STORED_NAMES_FILE, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const size_t tab = line.find('\t');
      if (tab != std::string::npos) table.byName[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  return table;
}

}  // namespace

namespace internal {

std::string StoredPath(const char* path) {
  std::string name(path);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  const auto& byName = Table().byName;
  auto found = byName.find(name);
  return found == byName.end() ? std::string(path) : found->second;
}

}  // namespace internal

bool GameDirectoryWritable() {
  const std::string probe = "Option/write_check.tmp";
  if (!WriteFileAtomic(probe.c_str(), "")) return false;
  std::error_code error;
  fs::remove(probe, error);
  return true;
}

}  // namespace platform
