// mapc: compiles stage sources into the game's FMF maps.
//   mapc --layouts content/tiles --out <game dir> [--stamp file] <source or folder>...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stage_compiler.h"

namespace fs = std::filesystem;

// Parses the flags and sources, loads the tile layouts once, then reads and compiles each stage in
// turn, writing it when --out is given. It returns 2 with no sources, 1 when the layouts fail or
// any stage is refused, and 0 otherwise.
int main(int argc, char** argv) {
  std::string layoutsDir = "content/tiles";
  std::string outDir;
  std::string stamp;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A flag with nothing after it fails the i + 1 check and falls through: "--out" given last is
    // taken as a source path.
    if (a == "--layouts" && i + 1 < argc) layoutsDir = argv[++i];
    else if (a == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (a == "--stamp" && i + 1 < argc) stamp = argv[++i];
    else if (fs::is_directory(a)) {
      std::vector<std::string> found;
      for (const auto& entry : fs::directory_iterator(a)) {
        std::string name = entry.path().filename().string();
        // From a folder, only files named "stage…" with extension .txt are taken. Sorting fixes
        // their order, since directory_iterator promises none.
        if (name.rfind("stage", 0) == 0 && entry.path().extension() == ".txt") found.push_back(entry.path().string());
      }
      std::sort(found.begin(), found.end());
      sources.insert(sources.end(), found.begin(), found.end());
    } else {
      sources.push_back(a);
    }
  }
  if (sources.empty()) {
    std::fprintf(stderr, "usage: mapc --layouts <dir> --out <game dir> [--stamp file] <stage source or folder>...\n");
    return 2;
  }
  auto begin = std::chrono::steady_clock::now();
  mapc::TileLayouts layouts;
  std::string error;
  if (!mapc::LoadTileLayouts(layoutsDir, &layouts, &error)) {
    std::fprintf(stderr, "mapc: %s\n", error.c_str());
    return 1;
  }
  int failed = 0;
  for (const std::string& path : sources) {
    std::vector<std::string> errors;
    mapc::StageSource source;
    mapc::CompiledStage compiled;
    bool ok = mapc::ReadStageSource(path, &source, &errors) && mapc::CompileStage(source, layouts, &compiled, &errors);
    // Without --out, each stage is only read and compiled, and nothing is written.
    if (ok && !outDir.empty() && !mapc::WriteCompiledStage(compiled, outDir, &error)) {
      errors.push_back(error);
      ok = false;
    }
    // Messages are printed whether or not the stage succeeded.
    for (const std::string& e : errors) std::fprintf(stderr, "mapc: %s\n", e.c_str());
    if (!ok) ++failed;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("mapc: %zu stage(s), %d refused, %.2f s\n", sources.size(), failed, seconds);
  if (failed) return 1;
  // The stamp is written only when no stage was refused.
  if (!stamp.empty()) std::ofstream(stamp) << "compiled\n";
  return 0;
}
