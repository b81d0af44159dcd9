#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/platform.h"
#include "player/player.h"
#include "replay_run.h"
#include "replay_script.h"
#include "shell/run_game.h"
#include "support/harness.h"

namespace {

// Into stage 1 and a few seconds of play: walking, a jump, the handgun, the blade and a
// pause.
constexpr const char* PLAY_SCRIPT = R"(
give ROCKET 1
wait 5
press RETURN    # the logo
wait 130        # the title's intro
press RETURN    # NEW GAME
wait 10
press RETURN    # EASY
wait 30
press SPACE     # the stage's scene
wait 40
mouse 520 180
down D
wait 30
press SPACE
wait 20
up D
click left 3
wait 20
press 5         # the rocket
wait 40
click left 2
wait 60
click right 2
wait 20
press ESCAPE
wait 10
press ESCAPE
wait 20
)";

replay::Recording PlayRecordingOfScript() {
  replay::Recording recording;
  std::string error;
  EXPECT_TRUE(replay::CompileScript(PLAY_SCRIPT, &recording, &error)) << error;
  return recording;
}

// The first frame after `from` where the entry changes, or 0.
size_t FrameWhereEntryChanges(const replay::DigestLog& log, const std::string& name, size_t from) {
  for (size_t id = 0; id < log.names.size(); ++id) {
    if (log.names[id] != name) continue;
    for (size_t f = from; f < log.frames.size(); ++f) {
      for (const auto& change : log.frames[f]) {
        if (change.id == id) return f;
      }
    }
  }
  return 0;
}

replay::DigestLog WithChangedHash(replay::DigestLog log, const std::string& name, size_t frame) {
  for (auto& change : log.frames[frame]) {
    if (log.names[change.id] == name) change.hash ^= 0x10;
  }
  return log;
}

class ReplayRun : public ::testing::Test {
 protected:
  // The whole game runs and shuts the platform down at its end.
  void TearDown() override { test::RestartHeadlessPlatform(); }
};

TEST_F(ReplayRun, TwoRunsOfARecordingGiveTheSameDigests) {
  const replay::Recording recording = PlayRecordingOfScript();
  replay::RunResult first = replay::PlayRecording(GT_GAME_DIR, recording, nullptr);
  replay::RunResult second = replay::PlayRecording(GT_GAME_DIR, recording, nullptr);
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_GT(first.log.frames.size(), recording.frames.size());
  EXPECT_GT(FrameWhereEntryChanges(first.log, "player.X", 1), 0u) << "the run reached play and walked";
  EXPECT_GT(FrameWhereEntryChanges(first.log, "playerShots[48]", 1), 0u) << "the rocket flew";
  replay::Divergence divergence;
  EXPECT_FALSE(replay::FirstDivergence(first.log, second.log, &divergence))
      << "frame " << divergence.frame << " " << divergence.entry;
  EXPECT_TRUE(replay::WriteDigestLog(first.log) == replay::WriteDigestLog(second.log));
  EXPECT_EQ(first.summary.stageReached, 1);
  EXPECT_EQ(first.summary.stagesCleared, 0);
  EXPECT_EQ(first.summary.hp, 200);
  EXPECT_EQ(first.summary.frames, first.log.frames.size());
  EXPECT_EQ(replay::SummaryLine(first.summary).rfind("stage 1 reached, 0 stages cleared, score ", 0), 0u)
      << replay::SummaryLine(first.summary);
}

TEST_F(ReplayRun, ARunStopsAtTheFirstDivergenceAndNamesIt) {
  const replay::Recording recording = PlayRecordingOfScript();
  replay::RunResult reference = replay::PlayRecording(GT_GAME_DIR, recording, nullptr);
  ASSERT_EQ(reference.exitCode, 0);

  const size_t walk = FrameWhereEntryChanges(reference.log, "player.X", 1);
  ASSERT_GT(walk, 0u);
  replay::DigestLog expected = WithChangedHash(reference.log, "player.X", walk);
  replay::RunResult run = replay::PlayRecording(GT_GAME_DIR, recording, &expected);
  ASSERT_TRUE(run.diverged);
  EXPECT_EQ(run.divergence.frame, walk);
  EXPECT_EQ(run.divergence.entry, "player.X");
  EXPECT_EQ(run.log.frames.size(), walk + 1) << "the run stops there";
  EXPECT_TRUE(run.slotFields.empty());

  const size_t shot = FrameWhereEntryChanges(reference.log, "playerShots[0]", 1);
  ASSERT_GT(shot, 0u);
  expected = WithChangedHash(reference.log, "playerShots[0]", shot);
  run = replay::PlayRecording(GT_GAME_DIR, recording, &expected);
  ASSERT_TRUE(run.diverged);
  EXPECT_EQ(run.divergence.frame, shot);
  EXPECT_EQ(run.divergence.entry, "playerShots[0]");
  EXPECT_NE(run.slotFields.find("State="), std::string::npos) << "the slot's fields are shown";
  EXPECT_NE(replay::DivergenceReport(run).find("frame " + std::to_string(shot) + " in playerShots[0]"),
            std::string::npos);

  // A recording that stops early, or runs on, is a divergence too.
  replay::Recording shorter = recording;
  shorter.frames.resize(recording.frames.size() - 10);
  run = replay::PlayRecording(GT_GAME_DIR, shorter, &reference.log);
  EXPECT_TRUE(run.diverged);
  replay::Recording longer = recording;
  longer.frames.resize(recording.frames.size() + 10, recording.frames.back());
  run = replay::PlayRecording(GT_GAME_DIR, longer, &reference.log);
  EXPECT_TRUE(run.diverged);
  EXPECT_EQ(run.divergence.frame, reference.log.frames.size());
}

// Input given live by a bot and kept as a recording plays back into the same game, from the
// start of the stage the recording names: the pointer held still by the bot stays where the
// game put it in both runs.
TEST_F(ReplayRun, InputGivenLiveFromAStagePlaysBackIntoTheSameGame) {
  replay::Recording recording;
  recording.randomSeed = 1;
  recording.stage = 2;
  recording.difficulty = 1;
  recording.settings.emplace_back("screen", 1);
  int calls = 0;
  double walkedFrom = 0;
  replay::RunResult live = replay::PlayLiveInput(
      GT_GAME_DIR, &recording,
      [&](platform::InputFrame* f) {
        if (++calls > 420) return false;
        *f = platform::InputFrame{};
        f->mouseX = 400;  // from the first frame on: where the pointer starts is the platform's
        f->mouseY = 200;
        if (calls < 80) {
          if (calls % 2 == 0) f->keys[57] = 1;  // SPACE: the scene is skipped
          walkedFrom = player.X;
          return true;
        }
        f->keys[32] = 1;  // D: on along the road
        f->mouseButtons = calls % 3 == 0 ? 1 : 0;
        // The pointer moves every fourth frame and is held still in between.
        f->mouseX = 400 + (calls / 4) % 40;
        f->mouseY = 200;
        return true;
      },
      nullptr, true);
  ASSERT_EQ(live.exitCode, 0);
  ASSERT_EQ(recording.frames.size(), 420u);
  EXPECT_EQ(live.summary.stageReached, 2) << "a new game begun at stage 2";
  EXPECT_GT(player.X, walkedFrom + 100) << "the mech walked";

  replay::RunResult played = replay::PlayRecording(GT_GAME_DIR, recording, &live.log);
  ASSERT_EQ(played.exitCode, 0);
  EXPECT_FALSE(played.diverged) << replay::DivergenceReport(played);
  EXPECT_EQ(played.log.frames.size(), live.log.frames.size());
}

// A game whose map of stage 1 is gone: the new game reaches the stage, the player is told
// which file is missing, and the program ends with a failure status instead of quietly.
TEST_F(ReplayRun, AStageWhoseMapIsMissingStopsTheGameWithAMessageNamingIt) {
  namespace fs = std::filesystem;
  const fs::path broken = fs::temp_directory_path() / ("gravel_broken_game_" + std::to_string(getpid()));
  fs::remove_all(broken);
  fs::create_directories(broken);
  fs::create_directory_symlink(fs::absolute(GT_GAME_DIR) / "data", broken / "data");
  fs::copy(fs::path(GT_GAME_DIR) / "data_noenc", broken / "data_noenc", fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove(broken / "data_noenc/map/stage01/map.fmf"));

  testing::internal::CaptureStderr();
  replay::RunResult run = replay::PlayRecording(broken.string(), PlayRecordingOfScript(), nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  fs::remove_all(broken);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(said.find("data_noenc/map/stage01/map.fmf"), std::string::npos) << said;
}

TEST_F(ReplayRun, AGameWithoutItsDataFolderStopsAtOnceAndSaysSo) {
  namespace fs = std::filesystem;
  const fs::path broken = fs::temp_directory_path() / ("gravel_no_data_" + std::to_string(getpid()));
  fs::remove_all(broken);
  fs::create_directories(broken / "data");
  const fs::path workingDirectory = fs::current_path();
  testing::internal::CaptureStderr();
  platform::OverrideGameDirectory(broken.string());
  const int status = RunGame();
  platform::OverrideGameDirectory("");
  const std::string said = testing::internal::GetCapturedStderr();
  fs::current_path(workingDirectory);
  fs::remove_all(broken);
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("\"data_noenc\" is missing"), std::string::npos) << said;
}

}  // namespace
