/*
 * Checks the text forms of replay files. A Recording made of a seed, settings and input frames
 * must survive WriteRecording and ReadRecording, and damaged text must be refused. Digest logs are
 * built one frame at a time with AppendDigestFrame. FirstDivergence names the first frame and
 * entry where two logs differ. CompareDigestLogs counts changed, added and gone entries, and
 * DescribeDigestLogChanges turns those counts into a report line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "replay_file.h"

namespace {

// Every input field gets a value away from zero, with negatives in mouseX and wheel and a high bit
// in padBits, so a round trip that loses a sign or a field fails. The two moving frames sit
// between idle ones.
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
  // Cuts the text after the newline before its last line, which drops the final frame line and
  // keeps the rest well formed.
  std::string truncated = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
  EXPECT_FALSE(replay::ReadRecording(truncated, &r, &error)) << "a missing frame line is noticed";
  std::string badKey = text;
  // Turns the pressed-key list of a moving frame into one that names key 999, which the reader
  // must refuse.
  badKey.replace(badKey.find("30,57"), 5, "30,999");
  EXPECT_FALSE(replay::ReadRecording(badKey, &r, &error));
}

TEST(ReplayFile, DivergenceNamesTheFirstFrameAndEntry) {
  // Builds a ten-frame log where game.score is frame / 3, player.X is frame and pool.shots is 7.
  // From divergeAt on, the named entry gets 100 added, and -1 leaves the run untouched. At frame
  // 4, game.score is 4 / 3 = 1 against 101, the values checked below.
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
      // `last` lives across the loop and goes to every call, so one vector follows one log from
      // its first frame.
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

// A log of `frames` frames over `names`; hash(name, frame) gives each entry's digest.
replay::DigestLog LogOf(const std::vector<std::string>& names, int frames,
                        const std::function<uint32_t(const std::string&, int)>& hash) {
  replay::DigestLog log;
  std::vector<uint32_t> last;
  for (int frame = 0; frame < frames; ++frame) {
    std::vector<replay::DigestEntry> entries;
    for (const std::string& name : names) entries.push_back({name, hash(name, frame)});
    replay::AppendDigestFrame(entries, &log, &last);
  }
  return log;
}

// Only player.X moves, by one each frame; every other entry stays 7.
uint32_t Steady(const std::string& name, int frame) { return name == "player.X" ? uint32_t(frame) : 7; }

// `frame` and `entry` are checked only when `diverged` is true, and `said` must appear somewhere
// in the report text.
struct LogChangeCase {
  const char* what;
  std::vector<std::string> names;
  int frames;
  std::function<uint32_t(const std::string&, int)> hash;
  bool diverged;
  size_t frame;
  const char* entry;
  size_t changed, added, gone;
  const char* said;  // part of the report line
};

// Against a run of 10 frames over game.score, player.X and pool.shots.
TEST(ReplayFile, ComparingDigestLogsCountsWhatChangedAndWhereItStarted) {
  const std::vector<std::string> names = {"game.score", "player.X", "pool.shots"};
  const replay::DigestLog old = LogOf(names, 10, Steady);
  // In the old log every entry except player.X is 7. A new entry counts as added without a
  // divergence, a missing entry diverges at frame 0 under its own name, and a shorter run shows
  // only in the frame counts.
  const LogChangeCase cases[] = {
      {"the same run", names, 10, Steady, false, 0, "", 0, 0, 0, "unchanged over 10 frames"},
      {"two entries change, the shots first", names, 10,
       [](const std::string& n, int f) {
         // pool.shots turns 9 at frame 6, before game.score turns 1 at frame 8, so the first
         // change is at frame 6 and two entries count as changed. The report prints hashes as
         // eight hex digits.
         if (n == "pool.shots" && f >= 6) return 9u;
         if (n == "game.score" && f >= 8) return 1u;
         return Steady(n, f);
       },
       true, 6, "pool.shots", 2, 0, 0, "first changed at frame 6 in pool.shots (was 00000007, now 00000009); entries changed 2"},
      {"a change on one frame only still counts", names, 10,
       [](const std::string& n, int f) { return n == "game.score" && f == 3 ? 5u : Steady(n, f); }, true, 3,
       "game.score", 1, 0, 0, "entries changed 1,"},
      {"state added since", {"game.score", "player.X", "pool.shots", "pool.mines"}, 10, Steady, false, 0, "", 0, 1,
       0, "entries changed 0, new 1, gone 0"},
      {"state removed since", {"game.score", "player.X"}, 10, Steady, true, 0, "pool.shots", 0, 0, 1, "gone 1"},
      {"a shorter run", names, 8, Steady, false, 0, "", 0, 0, 0, "frames 8, were 10"},
  };
  for (const LogChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const replay::DigestLogChanges changes = replay::CompareDigestLogs(old, LogOf(c.names, c.frames, c.hash));
    EXPECT_EQ(changes.diverged, c.diverged);
    if (c.diverged) {
      EXPECT_EQ(changes.first.frame, c.frame);
      EXPECT_EQ(changes.first.entry, c.entry);
    }
    EXPECT_EQ(changes.changed, c.changed);
    EXPECT_EQ(changes.added, c.added);
    EXPECT_EQ(changes.gone, c.gone);
    const std::string said = replay::DescribeDigestLogChanges(changes);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

}  // namespace
