#include <gtest/gtest.h>

#include "replay_file.h"

namespace {

replay::Recording SampleRecording() {
  replay::Recording r;
  r.randomSeed = 0x1234abcd5678ef00ull;
  r.settings = {{"volumese", 40}, {"confKey4", 57}};
  platform::InputFrame idle;
  platform::InputFrame moving;
  moving.keys[30] = 1;
  moving.keys[57] = 1;
  moving.mouseX = -3;
  moving.mouseY = 479;
  moving.mouseButtons = 5;
  moving.wheel = -2;
  moving.padBits = 0x8011;
  moving.pov[1] = 31500;
  moving.dpad = 9;
  for (int i = 0; i < 5; ++i) r.frames.push_back(idle);
  r.frames.push_back(moving);
  r.frames.push_back(moving);
  r.frames.push_back(idle);
  return r;
}

TEST(ReplayFile, RecordingsRoundTripEveryInputField) {
  replay::Recording original = SampleRecording();
  std::string text = replay::WriteRecording(original);
  replay::Recording back;
  std::string error;
  ASSERT_TRUE(replay::ReadRecording(text, &back, &error)) << error;
  EXPECT_EQ(back.randomSeed, original.randomSeed);
  EXPECT_EQ(back.settings, original.settings);
  ASSERT_EQ(back.frames.size(), original.frames.size());
  for (size_t i = 0; i < back.frames.size(); ++i) {
    const auto& a = original.frames[i];
    const auto& b = back.frames[i];
    EXPECT_EQ(0, memcmp(a.keys, b.keys, sizeof a.keys)) << i;
    EXPECT_EQ(a.mouseX, b.mouseX);
    EXPECT_EQ(a.mouseY, b.mouseY);
    EXPECT_EQ(a.mouseButtons, b.mouseButtons);
    EXPECT_EQ(a.wheel, b.wheel);
    EXPECT_EQ(a.padBits, b.padBits);
    EXPECT_EQ(a.dpad, b.dpad);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(a.pov[p], b.pov[p]);
  }
}

TEST(ReplayFile, DamagedRecordingsAreRefused) {
  std::string text = replay::WriteRecording(SampleRecording());
  std::string error;
  replay::Recording r;
  EXPECT_FALSE(replay::ReadRecording("not a replay", &r, &error));
  std::string truncated = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
  EXPECT_FALSE(replay::ReadRecording(truncated, &r, &error)) << "a missing frame line is noticed";
  std::string badKey = text;
  badKey.replace(badKey.find("30,57"), 5, "30,999");
  EXPECT_FALSE(replay::ReadRecording(badKey, &r, &error));
}

TEST(ReplayFile, DivergenceNamesTheFirstFrameAndEntry) {
  auto run = [](int divergeAt, const char* entry) {
    replay::DigestLog log;
    std::vector<uint32_t> last;
    for (int frame = 0; frame < 10; ++frame) {
      std::vector<replay::DigestEntry> entries = {{"game.score", uint32_t(frame / 3)},
                                                  {"player.X", uint32_t(frame)},
                                                  {"pool.shots", 7}};
      if (divergeAt >= 0 && frame >= divergeAt) {
        for (auto& e : entries) {
          if (e.name == entry) e.hash += 100;
        }
      }
      replay::AppendDigestFrame(entries, &log, &last);
    }
    return log;
  };
  replay::DigestLog expected = run(-1, "");
  replay::DigestLog back;
  std::string error;
  ASSERT_TRUE(replay::ReadDigestLog(replay::WriteDigestLog(expected), &back, &error)) << error;
  replay::Divergence d;
  EXPECT_FALSE(replay::FirstDivergence(expected, back, &d));
  EXPECT_TRUE(replay::FirstDivergence(expected, run(6, "pool.shots"), &d));
  EXPECT_EQ(d.frame, 6u);
  EXPECT_EQ(d.entry, "pool.shots");
  EXPECT_TRUE(replay::FirstDivergence(expected, run(4, "game.score"), &d));
  EXPECT_EQ(d.frame, 4u);
  EXPECT_EQ(d.entry, "game.score");
  EXPECT_EQ(d.expected, 1u);
  EXPECT_EQ(d.actual, 101u);
}

}  // namespace
