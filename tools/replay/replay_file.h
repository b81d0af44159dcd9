// Recorded sessions: the seed and start values of a run and the input of every frame, and
// the per-frame state digests a run produced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/state_digest.h"
#include "platform/platform.h"

namespace replay {

// A firearm handed over at every stage start (level 1..3, full ammunition).
struct Loadout {
  int weapon = 0;
  int level = 1;
};

struct Recording {
  uint64_t randomSeed = 0;
  // Start values: the difficulty every stage starts on (-1: what the menus chose), and the
  // firearms given at every stage start.
  int difficulty = -1;
  std::vector<Loadout> loadout;
  // The stage a new game begins at, straight from the start (its scene first), as a game
  // begun there from the menus would; 0: the run starts at the logo like the real game.
  // A recording that names a stage names its difficulty too.
  int stage = 0;
  // Settings files written into the run's Option/ before it starts (name without ".dat",
  // value), so bindings and volumes are those of the recording.
  std::vector<std::pair<std::string, int64_t>> settings;
  std::vector<platform::InputFrame> frames;
};

// Text format: a header line, "seed <hex>", "difficulty <0..3>", "stage <1..43>", "give <weapon 0..7>
// <level 1..3>" and "setting <name> <value>" lines, "frames <count>", then one line per run
// of identical frames:
//   <count> <keys> <mouseX> <mouseY> <buttons> <wheel> <padBits> <pov0> <pov1> <pov2> <pov3> <dpad>
// where <keys> lists the held key numbers joined by commas, or "-" for none.
std::string WriteRecording(const Recording& recording);
bool ReadRecording(const std::string& text, Recording* recording, std::string* error);

// A digest entry: one named piece of state (a field, or a whole pool) and its hash.
using DigestEntry = state::DigestEntry;

// The digests of one run: for every frame the entries that changed since the frame before
// (the first frame lists them all), so that a divergence can be named down to the field.
struct DigestLog {
  std::vector<std::string> names;  // entry ids index this table
  struct Change {
    uint32_t id;
    uint32_t hash;
  };
  std::vector<std::vector<Change>> frames;
};

std::string WriteDigestLog(const DigestLog& log);
bool ReadDigestLog(const std::string& text, DigestLog* log, std::string* error);

// Appends one frame's full entry list to a log, storing only the changes.
void AppendDigestFrame(const std::vector<DigestEntry>& entries, DigestLog* log,
                       std::vector<uint32_t>* lastHashes);

// The first frame and entry where a run differs from the expected log. An entry of the
// expected log that the run no longer has counts as a divergence; entries the run has and
// the log lacks (state added since the log was written) are not compared.
struct Divergence {
  size_t frame = 0;
  std::string entry;
  uint32_t expected = 0;
  uint32_t actual = 0;
};

// Compares a run with the expected log frame by frame, as the run goes.
struct DivergenceCheck {
  const DigestLog* expected = nullptr;
  std::vector<int> actualIndex;  // by expected entry id: index in the run's entry list, -1 none
  std::vector<uint32_t> want;    // by expected entry id: its hash as of the current frame
  size_t frame = 0;

  // The next frame's full entry list; true (with the divergence) when it differs.
  bool NextFrame(const std::vector<DigestEntry>& entries, Divergence* divergence);
};

// Offline: the first divergence between two logs over the frames both have.
bool FirstDivergence(const DigestLog& expected, const DigestLog& actual, Divergence* divergence);

// How a new digest log differs from the one it replaces, for the report before golden
// digests are rewritten: the first divergence, and how many entries differ on some frame
// both logs have (changed), are only in the new log (added) or only in the old one (gone).
struct DigestLogChanges {
  bool diverged = false;  // first is set: an entry of the old log differs on a shared frame
  Divergence first;
  size_t changed = 0, added = 0, gone = 0;
  size_t oldFrames = 0, newFrames = 0;
};
DigestLogChanges CompareDigestLogs(const DigestLog& old, const DigestLog& now);
// One line: "unchanged over N frames", or the first change and the counts.
std::string DescribeDigestLogChanges(const DigestLogChanges& changes);

}  // namespace replay
