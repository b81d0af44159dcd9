#include <gtest/gtest.h>

#include <string>

#include "replay_run.h"
#include "replay_script.h"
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

}  // namespace
