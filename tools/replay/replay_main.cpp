// Records sessions of the real game, turns replay scripts into recordings, and plays
// recordings back headless as fast as the machine allows with a digest of the game state
// at every frame.
//
//   gravel_replay record <file.replay>                 play in a window; written on exit
//   gravel_replay compile <file.script> <file.replay>  a replay script into a recording
//   gravel_replay play <file.replay> [digests-out]     play back; print one hash per frame
//   gravel_replay verify <file.replay> <file.digests>  play back and compare with a digest log
//   gravel_replay pictures <file.replay> <dir> <N>     play back drawing; the picture of every
//                                                      N-th frame into dir (for writing scripts)
//   gravel_replay golden <file.script>                 check a golden replay: the script, its
//                                                      recording and its digest log beside it
//                                                      agree (GT_UPDATE_GOLDEN=1 rewrites them)
//   gravel_replay cleared <file.replay> <stages>       play back; fails unless the run
//                                                      cleared that many stages (and, begun
//                                                      at a stage, went on to the next)
//   gravel_replay pilot <stage> <difficulty> <file.replay> [stages] [tries]
//                                                      let the pilot (pilot.h) play from the
//                                                      stage until it clears the stages, trying
//                                                      up to `tries` ways; its input is written
//                                                      as a recording that starts at the stage
//   gravel_replay clear <stage 1..43> <difficulty 0..3> play the stage with an unhurtable mech
//                                                      that destroys every required enemy and
//                                                      heads for the exit; fails unless the
//                                                      stage clears as it should (clear_check.h)
//
// A run never touches the game's own Option/: it works in a scratch directory whose data/
// and data_noenc/ point at the game's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "clear_check.h"
#include "pilot.h"
#include "media/frame.h"
#include "platform/platform.h"
#include "replay_file.h"
#include "replay_run.h"
#include "replay_script.h"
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
  if (!platform::WriteFileAtomic(path.c_str(), text)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The directory the game's data lives in: where this driver sits.
fs::path GameDirectory(const char* argv0) {
  std::error_code error;
  fs::path self = fs::canonical("/proc/self/exe", error);
  if (error) self = fs::absolute(argv0);
  return self.parent_path();
}

bool LoadRecording(const fs::path& file, replay::Recording* recording) {
  std::string text, error;
  if (!ReadText(file, &text) || !replay::ReadRecording(text, recording, &error)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.empty() ? "cannot read" : error.c_str());
    return false;
  }
  return true;
}

bool LoadDigests(const fs::path& file, replay::DigestLog* log) {
  std::string text, error;
  if (!ReadText(file, &text) || !replay::ReadDigestLog(text, log, &error)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.empty() ? "cannot read" : error.c_str());
    return false;
  }
  return true;
}

bool CompileFile(const fs::path& script, replay::Recording* recording) {
  std::string text, error;
  if (!ReadText(script, &text)) {
    std::fprintf(stderr, "%s: cannot read\n", script.c_str());
    return false;
  }
  if (!replay::CompileScript(text, recording, &error)) {
    std::fprintf(stderr, "%s: %s\n", script.c_str(), error.c_str());
    return false;
  }
  return true;
}

// Plays a recording against its digests; prints where it diverged.
int Verify(const fs::path& gameDir, const fs::path& replayFile, const replay::Recording& recording,
           const replay::DigestLog& expected) {
  replay::RunResult result = replay::PlayRecording(gameDir, recording, &expected);
  if (result.diverged) {
    std::printf("%s: %s\n", replayFile.filename().c_str(), replay::DivergenceReport(result).c_str());
    return 1;
  }
  if (result.exitCode != 0) {
    std::printf("%s: the game ended with %d\n", replayFile.filename().c_str(), result.exitCode);
    return 1;
  }
  std::printf("%s matches its digests over %zu frames\n", replayFile.filename().c_str(), result.log.frames.size());
  return 0;
}

// A golden replay: <name>.script, <name>.replay and <name>.digests side by side.
int Golden(const fs::path& gameDir, const fs::path& script) {
  const bool update = std::getenv("GT_UPDATE_GOLDEN") != nullptr && std::string(std::getenv("GT_UPDATE_GOLDEN")) == "1";
  fs::path replayFile = fs::path(script).replace_extension(".replay");
  fs::path digestFile = fs::path(script).replace_extension(".digests");
  replay::Recording recording;
  if (!CompileFile(script, &recording)) return 2;
  const std::string compiled = replay::WriteRecording(recording);
  if (update) {
    replay::RunResult result = replay::PlayRecording(gameDir, recording, nullptr);
    if (result.exitCode != 0) {
      std::printf("%s: the game ended with %d; nothing written\n", script.filename().c_str(), result.exitCode);
      return 1;
    }
    // Say what the rewrite changes before it happens, so an unexpected change shows.
    std::string storedRecording, oldText, error;
    if (ReadText(replayFile, &storedRecording) && storedRecording != compiled) {
      std::printf("%s: the recording changes with the script\n", script.filename().c_str());
    }
    replay::DigestLog old;
    if (ReadText(digestFile, &oldText) && replay::ReadDigestLog(oldText, &old, &error)) {
      std::printf("%s: %s\n", script.filename().c_str(),
                  replay::DescribeDigestLogChanges(replay::CompareDigestLogs(old, result.log)).c_str());
    } else {
      std::printf("%s: no digests to compare with (%s)\n", script.filename().c_str(),
                  error.empty() ? "no file" : error.c_str());
    }
    if (!WriteText(replayFile, compiled) || !WriteText(digestFile, replay::WriteDigestLog(result.log))) return 2;
    std::printf("%s: wrote %zu frames of digests\n", script.filename().c_str(), result.log.frames.size());
    return 0;
  }
  std::string stored;
  if (!ReadText(replayFile, &stored) || stored != compiled) {
    std::printf("%s: the recording beside it is not what the script says (rewrite both with GT_UPDATE_GOLDEN=1)\n",
                script.filename().c_str());
    return 1;
  }
  replay::DigestLog expected;
  if (!LoadDigests(digestFile, &expected)) return 2;
  return Verify(gameDir, replayFile, recording, expected);
}

// The clear check of one stage on one difficulty: one line, and 0 only when it cleared.
int Clear(const fs::path& gameDir, const std::string& stageText, const std::string& difficultyText) {
  char* end = nullptr;
  const long stage = std::strtol(stageText.c_str(), &end, 10);
  const bool stageOk = *end == '\0' && stage >= 1 && stage <= 43;
  const long difficulty = std::strtol(difficultyText.c_str(), &end, 10);
  const bool difficultyOk = !difficultyText.empty() && *end == '\0' && difficulty >= 0 && difficulty <= 3;
  if (!stageOk || !difficultyOk) {
    std::fprintf(stderr, "usage: gravel_replay clear <stage 1..43> <difficulty 0..3>\n");
    return 2;
  }
  const replay::ClearOutcome outcome = replay::CheckStageClear(gameDir, int(stage), int(difficulty));
  std::printf("%s\n", replay::ClearReportLine(int(stage), int(difficulty), outcome).c_str());
  return outcome.cleared ? 0 : 1;
}

// The pilot plays until one of its ways clears the stages; that input is the recording.
int Pilot(const fs::path& gameDir, int argc, char** argv) {
  auto number = [](const char* text, long low, long high, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && *value >= low && *value <= high;
  };
  long stage = 0, difficulty = 0, stages = 1, tries = 1;
  if (argc < 5 || !number(argv[2], 1, 43, &stage) || !number(argv[3], 0, 3, &difficulty) ||
      (argc >= 6 && !number(argv[5], 1, 43, &stages)) || (argc >= 7 && !number(argv[6], 1, 100000, &tries))) {
    std::fprintf(stderr, "usage: gravel_replay pilot <stage 1..43> <difficulty 0..3> <file.replay> [stages] [tries]\n");
    return 2;
  }
  const fs::path file = fs::absolute(argv[4]);
  for (long variant = 0; variant < tries; ++variant) {
    const replay::PilotRun run{int(stage), int(difficulty), int(stages), uint64_t(variant)};
    replay::Recording recording;
    const replay::PilotOutcome outcome = replay::FlyPilot(gameDir, run, &recording);
    std::printf("%s\n", replay::PilotReportLine(run, outcome).c_str());
    std::fflush(stdout);
    if (!outcome.cleared) {
      // The last failed try is kept beside, to look at (gravel_replay pictures).
      if (variant == tries - 1) WriteText(fs::path(file).concat(".failed"), replay::WriteRecording(recording));
      continue;
    }
    // Played back from the file, the recording must clear as the pilot did.
    const replay::RunResult check = replay::PlayRecording(gameDir, recording, nullptr);
    if (check.summary.stagesCleared < stages || check.summary.stageReached < stage + stages) {
      std::printf("  played back it cleared only %d: not kept\n", check.summary.stagesCleared);
      continue;
    }
    return WriteText(file, replay::WriteRecording(recording)) ? 0 : 2;
  }
  return 1;
}

// Plays a recording back; 0 only when it cleared at least the stages asked for.
int Cleared(const fs::path& gameDir, const fs::path& file, const char* stagesText) {
  char* end = nullptr;
  const long stages = std::strtol(stagesText, &end, 10);
  if (*stagesText == '\0' || *end != '\0' || stages < 1) {
    std::fprintf(stderr, "usage: gravel_replay cleared <file.replay> <stages>\n");
    return 2;
  }
  replay::Recording recording;
  if (!LoadRecording(file, &recording)) return 2;
  const replay::RunResult result = replay::PlayRecording(gameDir, recording, nullptr);
  std::printf("%s: %s\n", file.filename().c_str(), replay::SummaryLine(result.summary).c_str());
  // From a stage, the run must also have gone on to the stage after the last it cleared.
  const bool wentOn = recording.stage == 0 || result.summary.stageReached >= recording.stage + stages;
  return result.exitCode == 0 && result.summary.stagesCleared >= stages && wentOn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: gravel_replay record <file.replay>\n"
                 "       gravel_replay compile <file.script> <file.replay>\n"
                 "       gravel_replay play <file.replay> [digests-out]\n"
                 "       gravel_replay verify <file.replay> <file.digests>\n"
                 "       gravel_replay pictures <file.replay> <dir> <every-nth-frame>\n"
                 "       gravel_replay golden <file.script>   (GT_UPDATE_GOLDEN=1 rewrites)\n"
                 "       gravel_replay cleared <file.replay> <stages>\n"
                 "       gravel_replay pilot <stage> <difficulty> <file.replay> [stages] [tries]\n"
                 "       gravel_replay clear <stage 1..43> <difficulty 0..3>\n");
    return 2;
  }
  const std::string mode = argv[1];
  const fs::path gameDir = GameDirectory(argv[0]);
  if (mode == "clear") return Clear(gameDir, argv[2], argc >= 4 ? argv[3] : "");
  if (mode == "pilot") return Pilot(gameDir, argc, argv);
  if (mode == "cleared" && argc >= 4) return Cleared(gameDir, fs::absolute(argv[2]), argv[3]);
  const fs::path file = fs::absolute(argv[2]);

  if (mode == "record") {
    replay::Recording recording;
    int result = replay::RecordSession(gameDir, &recording);
    if (!WriteText(file, replay::WriteRecording(recording))) return 1;
    std::printf("recorded %zu frames into %s\n", recording.frames.size(), file.c_str());
    return result;
  }
  if (mode == "compile" && argc >= 4) {
    replay::Recording recording;
    if (!CompileFile(file, &recording)) return 2;
    return WriteText(fs::absolute(argv[3]), replay::WriteRecording(recording)) ? 0 : 2;
  }
  if (mode == "golden") return Golden(gameDir, file);

  replay::Recording recording;
  if (!LoadRecording(file, &recording)) return 2;
  if (mode == "play") {
    replay::RunResult result = replay::PlayRecording(gameDir, recording, nullptr);
    std::vector<uint32_t> hashes;
    // One line per frame: the frame and a hash over all of its entries.
    for (size_t f = 0; f < result.log.frames.size(); ++f) {
      for (const auto& change : result.log.frames[f]) {
        if (change.id >= hashes.size()) hashes.resize(change.id + 1);
        hashes[change.id] = change.hash;
      }
      replay::Hasher total;
      for (uint32_t hash : hashes) total.Value(hash);
      std::printf("%zu %08x\n", f, total.Digest());
    }
    if (argc >= 4 && !WriteText(fs::absolute(argv[3]), replay::WriteDigestLog(result.log))) return 2;
    std::printf("%s\n", replay::SummaryLine(result.summary).c_str());
    return result.exitCode;
  }
  if (mode == "pictures" && argc >= 5) {
    const fs::path dir = fs::absolute(argv[3]);
    const long every = std::max(1L, std::atol(argv[4]));
    fs::create_directories(dir);
    // At 1024x768 the game draws into its 640x480 canvas, which still holds the picture
    // when the frame has been shown.
    recording.settings.emplace_back("screen", 11);
    replay::RunResult result = replay::PlayRecording(gameDir, recording, nullptr, [&](size_t frame) {
      if (frame % size_t(every) != 0) return;
      char name[32];
      std::snprintf(name, sizeof name, "frame%05zu.bmp", frame);
      platform::SaveTargetBmp(::frame.canvas, (dir / name).c_str());
    });
    return result.exitCode;
  }
  if (mode == "verify" && argc >= 4) {
    replay::DigestLog expected;
    if (!LoadDigests(fs::absolute(argv[3]), &expected)) return 2;
    return Verify(gameDir, file, recording, expected);
  }
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
