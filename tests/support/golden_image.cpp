/*
 * Compares the back buffer with a PNG fixture in the source tree, or rewrites the fixture when
 * GT_UPDATE_GOLDEN is 1. On a missing fixture or a mismatch, the drawing is saved under the build
 * tree. The message then sets the library versions recorded beside the fixtures against the
 * versions now linked. The versions file is written only when its text changes. The file also
 * checks for the game's data folder and links it into a scratch directory.
 */
#include "support/golden_image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <pixman.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/platform.h"

namespace test {
namespace {

std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(GT_SOURCE_DIR) / "tests" / "fixtures" / (name + ".png");
}

std::filesystem::path VersionsPath() {
  return std::filesystem::path(GT_SOURCE_DIR) / "tests" / "fixtures" / "golden_versions.txt";
}

// The header is part of the recorded text, so RecordVersions compares whole files.
constexpr const char* VERSIONS_HEADER =
    "# The libraries the golden pictures in this folder were drawn with, written when\n"
    "# GT_UPDATE_GOLDEN=1 rewrites them. A picture that no longer matches names those that changed.\n";

std::string Version(int major, int minor, int patch) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

std::string Version(const SDL_version& v) { return Version(v.major, v.minor, v.patch); }

// name -> version of the "name version" lines of a versions file; comments are skipped.
std::map<std::string, std::string> ParseVersions(const std::string& text) {
  std::map<std::string, std::string> versions;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, version;
    if (words >> name >> version) versions[name] = version;
  }
  return versions;
}

// A file that cannot be opened reads as empty text, which DescribeVersionChange reports as no
// record.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Records the current versions beside the fixtures unless they are what is there already.
bool RecordVersions() {
  const std::string text = std::string(VERSIONS_HEADER) + LibraryVersions();
  // An unchanged file is not rewritten.
  if (ReadText(VersionsPath()) == text) return true;
  return platform::WriteFileAtomic(VersionsPath().c_str(), text);
}

// The mismatch message's note on the libraries.
std::string VersionNote() {
  std::string note = "\n";
  note += DescribeVersionChange(ReadText(VersionsPath()), LibraryVersions());
  return note;
}

std::filesystem::path ActualPath(const std::string& name) {
  return std::filesystem::path(GT_BINARY_DIR) / "golden_actual" / (name + ".png");
}

// Pixels are 0xRRGGBB and are written as red, green, blue bytes. Rows are addressed by pitch,
// since a surface row may hold padding.
bool WritePng(const std::filesystem::path& path, const std::vector<uint32_t>& pixels, int w, int h) {
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return false;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      const uint32_t rgb = pixels[size_t(y) * w + x];
      row[3 * x] = uint8_t(rgb >> 16);
      row[3 * x + 1] = uint8_t(rgb >> 8);
      row[3 * x + 2] = uint8_t(rgb);
    }
  }
  const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool ReadPng(const std::filesystem::path& path, std::vector<uint32_t>* pixels, int* w, int* h) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (loaded == nullptr) return false;
  // Whatever format the PNG holds is converted to RGB24 first, so every row reads three bytes per
  // pixel.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return false;
  *w = rgb->w;
  *h = rgb->h;
  pixels->assign(size_t(rgb->w) * rgb->h, 0);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
    for (int x = 0; x < rgb->w; ++x) {
      (*pixels)[size_t(y) * rgb->w + x] = platform::Rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
  }
  SDL_FreeSurface(rgb);
  return true;
}

}  // namespace

bool GameDataAvailable() {
  // The game data counts as present when data/font.png exists.
  return std::filesystem::exists(std::filesystem::path(GT_GAME_DIR) / "data" / "font.png");
}

void LinkGameData(const ScratchDirectory& dir) {
  std::filesystem::create_directory_symlink(std::filesystem::path(GT_GAME_DIR) / "data", dir.path() / "data");
}

std::string LibraryVersions() {
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  std::string text = "SDL " + Version(sdl) + "\n";
  text += "SDL_image " + Version(*IMG_Linked_Version()) + "\n";
  text += "SDL_ttf " + Version(*TTF_Linked_Version()) + "\n";
  // SDL_ttf tells FreeType's version once its FreeType library is open.
  int major = 0, minor = 0, patch = 0;
  // If TTF_Init fails, FreeType is recorded as 0.0.0.
  if (TTF_Init() == 0) {
    TTF_GetFreeTypeVersion(&major, &minor, &patch);
    TTF_Quit();
  }
  text += "FreeType " + Version(major, minor, patch) + "\n";
  text += std::string("cairo ") + cairo_version_string() + "\n";
  // pixman composes every screen.
  text += std::string("pixman ") + pixman_version_string() + "\n";
  return text;
}

std::string DescribeVersionChange(const std::string& recorded, const std::string& current) {
  const std::map<std::string, std::string> then = ParseVersions(recorded);
  if (then.empty()) {
    return "no record of the libraries the fixtures were drawn with (" + VersionsPath().string() + ")";
  }
  std::string lines;
  bool changed = false;
  // Only the libraries linked now are listed; a recorded library that is no longer linked is not
  // shown.
  for (const auto& [name, now] : ParseVersions(current)) {
    auto it = then.find(name);
    const std::string was = it == then.end() ? "not recorded" : it->second;
    lines += "\n  " + name + " " + was + " -> " + now;
    if (was != now) {
      lines += "  (changed)";
      changed = true;
    }
  }
  return std::string(changed ? "libraries changed since the fixtures were drawn"
                             : "the libraries are the versions the fixtures were drawn with") +
         " (fixtures -> now):" + lines;
}

std::string CompareWithGolden(const std::string& name) {
  std::vector<uint32_t> drawn;
  int w = 0, h = 0;
  if (!platform::ReadTargetPixels(0, &drawn, &w, &h)) return "the back buffer cannot be read";
  const char* update = std::getenv("GT_UPDATE_GOLDEN");
  // An empty return means success, both here and when the pictures match.
  if (update != nullptr && std::string(update) == "1") {
    if (!WritePng(FixturePath(name), drawn, w, h)) return "cannot write " + FixturePath(name).string();
    return RecordVersions() ? "" : "cannot write " + VersionsPath().string();
  }
  std::vector<uint32_t> expected;
  int ew = 0, eh = 0;
  if (!ReadPng(FixturePath(name), &expected, &ew, &eh)) {
    // The drawing is saved even without a fixture, so it can be looked at or copied in.
    WritePng(ActualPath(name), drawn, w, h);
    return "no fixture " + FixturePath(name).string() + " (run with GT_UPDATE_GOLDEN=1 to create it)";
  }
  // A size mismatch returns before any pixel comparison and saves no drawing.
  if (ew != w || eh != h) return "size differs" + VersionNote();
  int differing = 0, firstX = -1, firstY = -1;
  for (int i = 0; i < w * h; ++i) {
    if (drawn[i] == expected[i]) continue;
    // The first differing index becomes x and y: i = 1030 with w = 640 gives (390, 1).
    if (differing++ == 0) {
      firstX = i % w;
      firstY = i / w;
    }
  }
  if (differing == 0) return "";
  WritePng(ActualPath(name), drawn, w, h);
  return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(firstX) + "," +
         std::to_string(firstY) + "); the drawing is in " + ActualPath(name).string() + VersionNote();
}

}  // namespace test
