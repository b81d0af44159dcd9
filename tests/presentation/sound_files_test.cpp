#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "media/sound.h"
#include "media/sound_catalog.h"
#include "support/skip.h"

namespace {

// path -> kind of every line of the audio manifest
std::map<std::string, std::string> AudioManifest() {
  std::map<std::string, std::string> lines;
  std::ifstream in(std::string(GT_SOURCE_DIR) + "/content/manifest/audio.txt");
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string path, kind;
    if (words >> path >> kind) lines[path] = kind;
  }
  return lines;
}

// Every sound and music file the game can ask for is made by the generator, and, once
// the content has been generated, is there beside the game.
TEST(SoundFiles, EveryPathTheGameLoadsIsGenerated) {
  std::map<std::string, std::string> manifest = AudioManifest();
  ASSERT_FALSE(manifest.empty());
  std::map<std::string, std::string> wanted;
  for (const char* path : COMMON_SOUND_FILES) wanted[path] = "sound";
  for (int stage = 1; stage <= 43; ++stage) {
    StageSound sounds[STAGE_SOUND_COUNT];
    StageSoundsFor(stage, sounds);
    for (const StageSound& s : sounds)
      if (s.file) wanted[std::string("data/se/") + s.file] = "sound";
  }
  for (const auto& track : MUSIC_TRACK_FILES) {
    for (const MusicSlotFile& slot : track) {
      if (slot.path) wanted[slot.path] = "music";
    }
  }

  std::filesystem::path game(GT_GAME_DIR);
  bool generated = std::filesystem::exists(game / "data/music");
  for (const auto& [path, kind] : wanted) {
    SCOPED_TRACE(path);
    auto it = manifest.find(path);
    ASSERT_NE(it, manifest.end()) << "not in the audio manifest";
    EXPECT_EQ(it->second, kind);
    if (generated) {
      EXPECT_TRUE(std::filesystem::exists(game / path));
    }
  }
  if (!generated) GT_SKIP("only the manifest was checked: the sounds and music have not been generated");
}

}  // namespace
