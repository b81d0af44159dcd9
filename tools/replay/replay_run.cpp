#include "replay_run.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/game_state.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "core/stage_load.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "player/arsenal.h"
#include "player/weapons.h"
#include "shell/run_game.h"
#include "shell/session.h"
#include "shell/stage_flow.h"
#include "state_digest.h"

namespace fs = std::filesystem;

namespace replay {
namespace {

// A game directory of its own for one run, so a run never touches the game's Option/.
struct Scratch {
  fs::path path;
  explicit Scratch(const fs::path& gameDir) {
    path = fs::temp_directory_path() / ("gravel_replay_" + std::to_string(getpid()));
    std::error_code error;
    fs::remove_all(path, error);
    fs::create_directories(path / "Option", error);
    const fs::path game = fs::absolute(gameDir, error);
    fs::create_directory_symlink(game / "data", path / "data", error);
    fs::create_directory_symlink(game / "data_noenc", path / "data_noenc", error);
  }
  ~Scratch() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const char* const KEY_SETTING_FILES[KEY_BINDING_COUNT] = {
    "confKey0",  "confKey1",  "confKey2",  "confKey3",  "confKey4",  "confKey5",
    "confKey6",  "confKey7",  "confKey8",  "confKey9",  "confKey10", "confKey11",
    "confKey12", "confKey13", "confKey14", "confKey15", "confKey16", "confKey17"};
const char* const PAD_SETTING_FILES[PAD_BINDING_COUNT] = {"confPad0", "confPad1", "confPad2", "confPad3",
                                                          "confPad4", "confPad5", "confPad6"};

// The settings as the game holds them, by file name.
std::vector<std::pair<std::string, int64_t>> CurrentSettings() {
  std::vector<std::pair<std::string, int64_t>> values;
  values.emplace_back("volumese", settings.seVolume);
  values.emplace_back("volumemusic", settings.musicVolume);
  values.emplace_back("screen", ScreenCode(settings) | 1);  // recordings are made in a window
  values.emplace_back("mouse", settings.mouseSensitivity);
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) values.emplace_back(KEY_SETTING_FILES[i], settings.keyBinding[i]);
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) values.emplace_back(PAD_SETTING_FILES[i], settings.padBinding[i]);
  return values;
}

void WriteSettings(const fs::path& dir, const std::vector<std::pair<std::string, int64_t>>& values) {
  for (const auto& [name, value] : values) {
    platform::WriteFileAtomic((dir / "Option" / (name + ".dat")).c_str(), std::to_string(value) + "\r\n");
  }
}

// The start values of the recording being played, applied at every stage start.
const Recording* startValues = nullptr;

// Told of every stage start, after the start values are applied (a bot at the controls).
void (*stageStartWatcher)() = nullptr;

void ApplyStartValues() {
  if (startValues->difficulty >= 0) game.Difficulty = int16_t(startValues->difficulty);
  for (const Loadout& give : startValues->loadout) GiveWeapon(give.weapon, give.level - 1);
  if (stageStartWatcher != nullptr) stageStartWatcher();
}

// Leaves nothing of a run behind in the process: the next run starts as the first did.
void ClearHooks(const fs::path& workingDirectory) {
  platform::SetInputProvider(nullptr);
  platform::SetInputObserver(nullptr);
  platform::SetPresentObserver(nullptr);
  platform::UseVirtualClock(false);
  platform::SetDrawingEnabled(true);
  stageStartLoadout = nullptr;
  startValues = nullptr;
  stageStartWatcher = nullptr;
  platform::OverrideGameDirectory("");
  std::error_code error;
  fs::current_path(workingDirectory, error);
}

// How far the run got, noted at every presented frame.
void NoteSummary(RunSummary* s, bool* wasCleared) {
  s->frames++;
  if (game.Stage > 0) {
    s->stageReached = std::max<int>(s->stageReached, game.Stage);
    s->score = game.score;
    s->hp = game.hp;
    if (game.stageCleared && !*wasCleared) s->stagesCleared++;
    *wasCleared = game.stageCleared;
  }
}

// A new game begun straight at a stage, as the title loop begins one: the stage's scene,
// then play, on until the stage loop ends or the window is closed. Returns 0, or -1 when
// the machine cannot start the game.
int RunFromStage(int stage, int difficulty) {
  int exitCode = -1;
  platform::EnterGameDirectory();
  LoadSettings();
  if (platform::Init()) {
    ResetSession();
    if (BuildDisplay()) {
      BeginNewGameAt(stage, difficulty);
      RunStageLoop();
      game.leaveStage = 0;
      StopAllSoundEffects();
      TearDownDisplay();
      exitCode = 0;
    }
    platform::Shutdown();
  }
  return exitCode;
}

// Runs the game in a scratch directory with the recording's settings, seed and start values,
// from the logo or from the recording's stage; every frame's input comes from the source,
// which returns false once it has no more (the window then closes, as it did when the
// session was recorded). onPresent sees every presented frame. Returns what the game returned.
int RunWithInput(const std::string& gameDir, const Recording& recording, const FrameSource& source,
                 const std::function<void()>& onPresent) {
  const fs::path workingDirectory = fs::current_path();
  Scratch scratch(gameDir);
  WriteSettings(scratch.path, recording.settings);
  platform::OverrideGameDirectory(scratch.path.string());
  platform::FixRandomSeed(recording.randomSeed);
  platform::SeedRandom(recording.randomSeed);  // also when the platform is already up
  state::ResetGameState();  // as a fresh process has it: a second run starts where the first did
  startValues = &recording;
  if (recording.difficulty >= 0 || !recording.loadout.empty() || stageStartWatcher != nullptr) {
    stageStartLoadout = ApplyStartValues;
  }

  bool first = true, over = false;
  platform::InputFrame previous{};
  platform::SetInputProvider([&](platform::InputFrame* frame) {
    const int32_t x = frame->mouseX, y = frame->mouseY;
    platform::InputFrame given{};
    if (over || !source(&given)) {
      over = true;
      *frame = platform::InputFrame{};
      frame->mouseX = x;
      frame->mouseY = y;
      platform::RequestQuit();
      return;
    }
    // Like a real mouse, the pointer reports a new place only when it was moved: where the
    // input holds it still, it stays where the game last put it.
    const bool moved = first ? given.mouseX != 0 || given.mouseY != 0
                             : given.mouseX != previous.mouseX || given.mouseY != previous.mouseY;
    *frame = given;
    if (!moved) {
      frame->mouseX = x;
      frame->mouseY = y;
    }
    previous = given;
    first = false;
  });
  platform::SetPresentObserver(onPresent);
  // The pointer where a fresh process has it, not where the run before left it.
  platform::SetMousePosition(0, 0);
  const int exitCode = recording.stage > 0 ? RunFromStage(recording.stage, recording.difficulty) : RunGame();
  ClearHooks(workingDirectory);
  return exitCode;
}

int RunWithRecording(const std::string& gameDir, const Recording& recording, const std::function<void()>& onPresent) {
  size_t next = 0;
  return RunWithInput(
      gameDir, recording,
      [&](platform::InputFrame* frame) {
        if (next >= recording.frames.size()) return false;
        *frame = recording.frames[next++];
        return true;
      },
      onPresent);
}

}  // namespace

RunResult PlayRecording(const std::string& gameDir, const Recording& recording, const DigestLog* expected,
                        const FrameWatcher& watcher) {
  RunResult result;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  platform::UseVirtualClock(true);
  platform::SetDrawingEnabled(watcher != nullptr);
  DivergenceCheck check;
  check.expected = expected;
  std::vector<DigestEntry> entries;
  std::vector<uint32_t> lastHashes;
  bool wasCleared = false;
  result.exitCode = RunWithRecording(gameDir, recording, [&]() {
    if (result.diverged) return;
    NoteSummary(&result.summary, &wasCleared);
    if (watcher) watcher(result.log.frames.size());
    DigestGameState(&entries);
    AppendDigestFrame(entries, &result.log, &lastHashes);
    if (expected != nullptr && check.NextFrame(entries, &result.divergence)) {
      result.diverged = true;
      result.slotFields = DescribeEntry(result.divergence.entry);
      platform::RequestQuit();
    }
  });
  if (expected != nullptr && !result.diverged && result.log.frames.size() < expected->frames.size()) {
    result.diverged = true;
    result.divergence = Divergence{result.log.frames.size(), "(the run ended before the recorded frames did)", 0, 0};
  }
  return result;
}

RunResult PlayLiveInput(const std::string& gameDir, Recording* recording, const FrameSource& source,
                        void (*onStageStart)(), bool withDigests) {
  RunResult result;
  stageStartWatcher = onStageStart;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  platform::UseVirtualClock(true);
  platform::SetDrawingEnabled(false);
  recording->frames.clear();
  bool wasCleared = false;
  std::vector<DigestEntry> entries;
  std::vector<uint32_t> lastHashes;
  result.exitCode = RunWithInput(
      gameDir, *recording,
      [&](platform::InputFrame* frame) {
        if (!source(frame)) return false;
        recording->frames.push_back(*frame);
        return true;
      },
      [&]() {
        NoteSummary(&result.summary, &wasCleared);
        if (!withDigests) return;
        DigestGameState(&entries);
        AppendDigestFrame(entries, &result.log, &lastHashes);
      });
  return result;
}

int PlayLive(const std::string& gameDir, const Recording& recording, const FrameWatcher& watcher) {
  size_t frames = 0;
  return RunWithRecording(gameDir, recording, [&]() { watcher(frames++); });
}

int PlayStage(const std::string& gameDir, int stage, int difficulty, const platform::InputProvider& input,
              void (*onStageStart)(), const std::function<void()>& onPresent) {
  const bool drawing = onPresent != nullptr;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  const fs::path workingDirectory = fs::current_path();
  Scratch scratch(gameDir);
  // At 1024x768 the game draws into its 640x480 canvas, where a watcher can read the picture.
  WriteSettings(scratch.path, {{"screen", drawing ? 11 : 1}});
  platform::OverrideGameDirectory(scratch.path.string());
  platform::FixRandomSeed(1);
  platform::SeedRandom(1);
  state::ResetGameState();
  platform::UseVirtualClock(true);
  platform::SetDrawingEnabled(drawing);
  platform::SetInputProvider(input);
  stageStartLoadout = onStageStart;
  if (drawing) platform::SetPresentObserver(onPresent);
  // What the title loop does between the menus and the first stage of a new game.
  const int exitCode = RunFromStage(stage, difficulty) == 0 ? 0 : 2;
  ClearHooks(workingDirectory);
  return exitCode;
}

int RecordSession(const std::string& gameDir, Recording* recording) {
  const fs::path workingDirectory = fs::current_path();
  fs::current_path(gameDir);
  LoadSettings();
  recording->settings = CurrentSettings();
  recording->randomSeed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  Scratch scratch(gameDir);
  WriteSettings(scratch.path, recording->settings);
  platform::OverrideGameDirectory(scratch.path.string());
  platform::FixRandomSeed(recording->randomSeed);
  platform::SetInputObserver([&](const platform::InputFrame& frame) { recording->frames.push_back(frame); });
  int result = RunGame();
  ClearHooks(workingDirectory);
  return result;
}

std::string SummaryLine(const RunSummary& s) {
  char line[160];
  std::snprintf(line, sizeof line, "stage %d reached, %d stage%s cleared, score %d, hit points %d, %zu frames",
                s.stageReached, s.stagesCleared, s.stagesCleared == 1 ? "" : "s", int(s.score), int(s.hp), s.frames);
  return line;
}

std::string DivergenceReport(const RunResult& result) {
  const Divergence& d = result.divergence;
  char line[512];
  std::snprintf(line, sizeof line, "DIVERGED at frame %zu in %s: expected %08x, got %08x", d.frame, d.entry.c_str(),
                d.expected, d.actual);
  std::string report = line;
  if (!result.slotFields.empty()) report += "\n  the slot now holds: " + result.slotFields;
  return report;
}

}  // namespace replay
