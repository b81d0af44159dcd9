// assetgen: reads the content manifest and writes every file the game loads into the game
// directory. Usage:
//   assetgen --manifest DIR --source ROOT --out GAME_DIR [--only-kinds image,text,...]
//            [--only PATH]... [--contact-sheet FILE] [--jobs N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "generate.h"
#include "manifest.h"

namespace {

using namespace assetgen;

// Defaults are all five kinds, no path filter and two worker threads. The three paths start empty
// and ParseArgs requires each one.
struct Options {
  std::string manifestDir, sourceRoot, outDir, contactSheet;
  std::set<AssetKind> kinds = {AssetKind::IMAGE, AssetKind::SOUND, AssetKind::MUSIC,
                               AssetKind::TEXT, AssetKind::FONT};
  std::set<std::string> only;
  int jobs = 2;
};

// "all" returns without touching the set. Any other list replaces the set and fails on an unknown
// name or when nothing is left, so "image,text" gives {IMAGE, TEXT}.
bool ParseKinds(const std::string& list, std::set<AssetKind>* kinds) {
  if (list == "all") return true;
  kinds->clear();
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    AssetKind k;
    if (!ParseKind(name, &k)) return false;
    kinds->insert(k);
  }
  return !kinds->empty();
}

// A valued option consumes the next argument. An option given last, without its value, is reported
// as unknown or incomplete. --only may repeat and its values accumulate. A non-numeric --jobs
// reads as 0 through atoi and becomes 1.
bool ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--manifest" && hasValue) {
      o->manifestDir = argv[++i];
    } else if (a == "--source" && hasValue) {
      o->sourceRoot = argv[++i];
    } else if (a == "--out" && hasValue) {
      o->outDir = argv[++i];
    } else if (a == "--contact-sheet" && hasValue) {
      o->contactSheet = argv[++i];
    } else if (a == "--only" && hasValue) {
      o->only.insert(argv[++i]);
    } else if (a == "--jobs" && hasValue) {
      o->jobs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--only-kinds" && hasValue) {
      if (!ParseKinds(argv[++i], &o->kinds)) {
        std::fprintf(stderr, "assetgen: --only-kinds takes kinds among image,sound,music,text,font\n");
        return false;
      }
    } else {
      std::fprintf(stderr, "assetgen: unknown or incomplete option %s\n", a.c_str());
      return false;
    }
  }
  if (o->manifestDir.empty() || o->sourceRoot.empty() || o->outDir.empty()) {
    std::fprintf(stderr,
                 "usage: assetgen --manifest DIR --source ROOT --out GAME_DIR [--only-kinds LIST]"
                 " [--only PATH]... [--contact-sheet FILE] [--jobs N]\n");
    return false;
  }
  return true;
}

// Rough cost, so the long jobs start first and the two workers finish together.
double Cost(const ManifestEntry& e) {
  switch (e.kind) {
    // Music sorts first, then sound, then images by sheet area, and text and fonts last.
    case AssetKind::MUSIC: return 1e9;
    case AssetKind::SOUND: return 1e6;
    case AssetKind::IMAGE: return double(SheetWidth(e.cut)) * SheetHeight(e.cut);
    default: return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, &opt)) return 2;
  auto start = std::chrono::steady_clock::now();

  std::vector<ManifestEntry> all;
  std::string error;
  if (!ReadManifestDir(opt.manifestDir, &all, &error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  std::vector<const ManifestEntry*> work;
  for (const ManifestEntry& e : all) {
    // work holds pointers into all, which stays unmodified from here on, so the pointers stay
    // valid.
    if (opt.kinds.count(e.kind) && (opt.only.empty() || opt.only.count(e.path))) work.push_back(&e);
  }
  // The stable sort keeps manifest order among entries of equal cost.
  std::stable_sort(work.begin(), work.end(), [](const ManifestEntry* a, const ManifestEntry* b) {
    return Cost(*a) > Cost(*b);
  });

  // Each worker writes only results[i] for an index it claimed, so results needs no lock. failures
  // is shared and is guarded by failuresLock.
  std::vector<Generated> results(work.size());
  std::vector<std::string> failures;
  std::mutex failuresLock;
  std::atomic<size_t> next{0};
  std::atomic<uint64_t> totalBytes{0};
  bool keepPictures = !opt.contactSheet.empty();
  auto worker = [&] {
    // next++ hands each index to exactly one thread, and a thread quits once the counter passes
    // the end of work.
    for (size_t i = next++; i < work.size(); i = next++) {
      const ManifestEntry& e = *work[i];
      Generated& g = results[i];
      std::string why;
      // The file is written only if generation succeeded, and a failure records the manifest
      // location and recipe.
      bool ok = GenerateEntry(e, opt.sourceRoot, &g, &why) &&
                WriteFileAtomic(opt.outDir + "/" + e.path, g.bytes, &why);
      if (!ok) {
        std::lock_guard<std::mutex> lock(failuresLock);
        failures.push_back(e.path + " (" + e.file + ":" + std::to_string(e.line) + ", " +
                           KindName(e.kind) + " " + e.recipe + "): " + why);
        continue;
      }
      totalBytes += g.bytes.size();
      // The encoded bytes are freed once written to keep memory bounded. The picture is kept only
      // when a contact sheet is wanted.
      g.bytes.clear();
      g.bytes.shrink_to_fit();
      if (!keepPictures) g.picture = Picture();
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < opt.jobs; ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();

  if (keepPictures) {
    // Manifest order, so the sheet reads family by family.
    std::map<const ManifestEntry*, const Generated*> byEntry;
    for (size_t i = 0; i < work.size(); ++i) byEntry[work[i]] = &results[i];
    std::vector<SheetItem> items;
    for (const ManifestEntry& e : all) {
      auto it = byEntry.find(&e);
      // Only entries that produced a picture with pixel data still in it go on the sheet.
      if (it != byEntry.end() && it->second->isPicture && !it->second->picture.rgba.empty()) {
        items.push_back({&e, &it->second->picture});
      }
    }
    if (!items.empty() && !WriteContactSheet(items, opt.contactSheet, &error)) {
      failures.push_back("contact sheet " + opt.contactSheet + ": " + error);
    }
  }

  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Sorting makes the failure report independent of thread timing.
  std::sort(failures.begin(), failures.end());
  for (const std::string& f : failures) std::fprintf(stderr, "assetgen: FAILED %s\n", f.c_str());
  std::printf("assetgen: %zu of %zu files, %.1f MB, %.1f s\n", work.size() - failures.size(),
              work.size(), totalBytes / 1e6, seconds);
  // Exit 1 on any failure, 2 on bad arguments, 0 otherwise.
  return failures.empty() ? 0 : 1;
}
