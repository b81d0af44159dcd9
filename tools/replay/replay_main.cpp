// Records a session of the real game, and plays recordings back headless as fast as the
// machine allows, printing or checking a digest of the game state at every frame.
//
//   gravel_replay record <file.replay>                 play in a window; written on exit
//   gravel_replay play <file.replay> [digests-out]     play back; print one hash per frame
//   gravel_replay verify <file.replay> <file.digests>  play back and compare with a digest log
//
// A run never touches the game's own Option/: it works in a scratch directory whose data/
// and data_noenc/ point at the game's.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "replay_file.h"
#include "shell/run_game.h"
#include "shell/settings.h"
#include "state_digest.h"

namespace fs = std::filesystem;

namespace {

bool ReadText(const fs::path& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out);
}

// The directory the game's data lives in: where this driver sits.
fs::path GameDirectory(const char* argv0) {
  std::error_code error;
  fs::path self = fs::canonical("/proc/self/exe", error);
  if (error) self = fs::absolute(argv0);
  return self.parent_path();
}

struct Scratch {
  fs::path path;
  explicit Scratch(const fs::path& gameDir) {
    path = fs::temp_directory_path() / ("gravel_replay_" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "Option");
    fs::create_directory_symlink(gameDir / "data", path / "data");
    fs::create_directory_symlink(gameDir / "data_noenc", path / "data_noenc");
  }
  ~Scratch() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const char* const SETTING_FILES[] = {
    "volumese", "volumemusic", "screen", "mouse", "confKey0", "confKey1", "confKey2", "confKey3",
    "confKey4", "confKey5", "confKey6", "confKey7", "confKey8", "confKey9", "confKey10", "confKey11",
    "confKey12", "confKey13", "confKey14", "confKey15", "confKey16", "confKey17", "confPad0",
    "confPad1", "confPad2", "confPad3", "confPad4", "confPad5", "confPad6"};

// The settings as the game holds them, by file name.
std::vector<std::pair<std::string, int64_t>> CurrentSettings() {
  std::vector<std::pair<std::string, int64_t>> values;
  values.emplace_back("volumese", settings.seVolume);
  values.emplace_back("volumemusic", settings.musicVolume);
  values.emplace_back("screen", ScreenCode(settings) | 1);  // recordings are made in a window
  values.emplace_back("mouse", settings.mouseSensitivity);
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) values.emplace_back(SETTING_FILES[4 + i], settings.keyBinding[i]);
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) values.emplace_back(SETTING_FILES[22 + i], settings.padBinding[i]);
  return values;
}

void WriteSettings(const fs::path& dir, const std::vector<std::pair<std::string, int64_t>>& values) {
  for (const auto& [name, value] : values) {
    WriteText(dir / "Option" / (name + ".dat"), std::to_string(value) + "\r\n");
  }
}

int Record(const fs::path& gameDir, const fs::path& out) {
  fs::current_path(gameDir);
  LoadSettings();
  replay::Recording recording;
  recording.settings = CurrentSettings();
  recording.randomSeed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  Scratch scratch(gameDir);
  WriteSettings(scratch.path, recording.settings);
  platform::OverrideGameDirectory(scratch.path.string());
  platform::FixRandomSeed(recording.randomSeed);
  platform::SetInputObserver([&](const platform::InputFrame& frame) { recording.frames.push_back(frame); });
  int result = RunGame();
  if (!WriteText(out, replay::WriteRecording(recording))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("recorded %zu frames into %s\n", recording.frames.size(), out.c_str());
  return result;
}

// Plays a recording headless; fills the digest log of the run.
int Play(const fs::path& gameDir, const fs::path& file, replay::DigestLog* log, bool printHashes) {
  std::string text, error;
  replay::Recording recording;
  if (!ReadText(file, &text) || !replay::ReadRecording(text, &recording, &error)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.empty() ? "cannot read" : error.c_str());
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Scratch scratch(gameDir);
  WriteSettings(scratch.path, recording.settings);
  platform::OverrideGameDirectory(scratch.path.string());
  platform::FixRandomSeed(recording.randomSeed);
  platform::UseVirtualClock(true);
  platform::SetDrawingEnabled(false);
  size_t next = 0;
  platform::SetInputProvider([&](platform::InputFrame* frame) {
    if (next < recording.frames.size()) {
      *frame = recording.frames[next++];
      return;
    }
    // The recording is over: the window closes, as it did when it was recorded.
    *frame = platform::InputFrame{};
    platform::RequestQuit();
  });
  std::vector<uint32_t> lastHashes;
  platform::SetPresentObserver([&]() {
    std::vector<replay::DigestEntry> entries = replay::DigestGameState();
    if (printHashes) {
      replay::Hasher total;
      for (const auto& entry : entries) total.Value(entry.hash);
      std::printf("%zu %08x\n", log->frames.size(), total.hash);
    }
    replay::AppendDigestFrame(entries, log, &lastHashes);
  });
  return RunGame();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: gravel_replay record <file.replay>\n"
                 "       gravel_replay play <file.replay> [digests-out]\n"
                 "       gravel_replay verify <file.replay> <file.digests>\n");
    return 2;
  }
  const std::string mode = argv[1];
  const fs::path gameDir = GameDirectory(argv[0]);
  const fs::path file = fs::absolute(argv[2]);
  if (mode == "record") return Record(gameDir, file);

  replay::DigestLog log;
  if (mode == "play") {
    int result = Play(gameDir, file, &log, true);
    if (argc >= 4) WriteText(fs::absolute(argv[3]), replay::WriteDigestLog(log));
    return result;
  }
  if (mode == "verify" && argc >= 4) {
    std::string text, error;
    replay::DigestLog expected;
    if (!ReadText(fs::absolute(argv[3]), &text) || !replay::ReadDigestLog(text, &expected, &error)) {
      std::fprintf(stderr, "%s: %s\n", argv[3], error.empty() ? "cannot read" : error.c_str());
      return 2;
    }
    int result = Play(gameDir, file, &log, false);
    replay::Divergence divergence;
    if (replay::FirstDivergence(expected, log, &divergence)) {
      std::printf("DIVERGED at frame %zu in %s: expected %08x, got %08x\n", divergence.frame,
                  divergence.entry.c_str(), divergence.expected, divergence.actual);
      return 1;
    }
    if (log.frames.size() != expected.frames.size()) {
      std::printf("DIVERGED: the run took %zu frames, the recording %zu\n", log.frames.size(),
                  expected.frames.size());
      return 1;
    }
    std::printf("replay %s matches its digests over %zu frames\n", file.filename().c_str(), log.frames.size());
    return result;
  }
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
