// Recorded sessions: the seed and start values of a run and the input of every frame, and
// the per-frame state digests a run produced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace replay {

struct Recording {
  uint64_t randomSeed = 0;
  // Settings files written into the run's Option/ before it starts (name without ".dat",
  // value), so bindings and volumes are those of the recording.
  std::vector<std::pair<std::string, int64_t>> settings;
  std::vector<platform::InputFrame> frames;
};

// Text format, one line per run of identical frames:
//   <count> <keys> <mouseX> <mouseY> <buttons> <wheel> <padBits> <pov0> <pov1> <pov2> <pov3> <dpad>
// where <keys> lists the held key numbers joined by commas, or "-" for none.
std::string WriteRecording(const Recording& recording);
bool ReadRecording(const std::string& text, Recording* recording, std::string* error);

// A digest entry: one named piece of state (a field, or a whole pool) and its hash.
struct DigestEntry {
  std::string name;
  uint32_t hash = 0;
};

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

// The first frame and entry where two logs differ; false when they agree on every frame
// both have.
struct Divergence {
  size_t frame = 0;
  std::string entry;
  uint32_t expected = 0;
  uint32_t actual = 0;
};
bool FirstDivergence(const DigestLog& expected, const DigestLog& actual, Divergence* divergence);

}  // namespace replay
