/*
 * Reads and writes the two text formats the replay tools share: recordings (seed, start values,
 * settings and run-length-coded input frames) and digest logs (a name table plus, per frame, the
 * entries whose hash changed). AppendDigestFrame builds a log while a run goes, keeping each
 * entry's last hash in a vector the caller holds beside the log. DivergenceCheck compares a live
 * run with an expected log one frame per call, and FirstDivergence drives it offline from a second
 * log. CompareDigestLogs puts both logs' names under one numbering to count changed, added and
 * gone entries, and DescribeDigestLogChanges turns that into one line.
 */
#include "replay_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "base/game_state.h"

namespace replay {
namespace {

// Each reader rejects text whose first line is not exactly its header.
constexpr const char* RECORDING_MAGIC = "GRAVEL_TITAN replay 1";
constexpr const char* DIGEST_MAGIC = "GRAVEL_TITAN digests 1";
// About four and a half hours of play: more is a damaged file, not a session.
constexpr size_t MAX_RECORDING_FRAMES = 1000000;

// Keys count only as held or not, as KeyList writes them, so frames whose keys differ only in
// nonzero value still join one run; every other field must match exactly.
bool SameFrame(const platform::InputFrame& a, const platform::InputFrame& b) {
  for (int i = 0; i < 256; ++i) {
    if ((a.keys[i] != 0) != (b.keys[i] != 0)) return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (a.pov[i] != b.pov[i]) return false;
  }
  return a.mouseX == b.mouseX && a.mouseY == b.mouseY && a.mouseButtons == b.mouseButtons &&
         a.wheel == b.wheel && a.padBits == b.padBits && a.dpad == b.dpad;
}

// Held keys in ascending order, e.g. 32 and 65 held gives "32,65"; "-" for none keeps the field a
// single token for >> to read.
std::string KeyList(const platform::InputFrame& frame) {
  std::string keys;
  for (int i = 0; i < 256; ++i) {
    if (frame.keys[i] == 0) continue;
    if (!keys.empty()) keys += ',';
    keys += std::to_string(i);
  }
  return keys.empty() ? "-" : keys;
}

// Every listed key is set to 1, so a frame read back holds 1 where the recorded frame may have
// held another nonzero value. An empty item, as in "1,,2", leaves end at the item's start and
// fails.
bool ParseKeys(const std::string& text, platform::InputFrame* frame) {
  if (text == "-") return true;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    char* end = nullptr;
    long key = std::strtol(item.c_str(), &end, 10);
    if (end == item.c_str() || *end != '\0' || key < 0 || key > 255) return false;
    frame->keys[key] = 1;
  }
  return true;
}

}  // namespace

std::string WriteRecording(const Recording& recording) {
  std::ostringstream out;
  out << RECORDING_MAGIC << "\n";
  char seed[32];
  // Always 16 hex digits, zero-padded.
  std::snprintf(seed, sizeof seed, "%016llx", static_cast<unsigned long long>(recording.randomSeed));
  out << "seed " << seed << "\n";
  // Written only when set, so a file without these lines reads back as -1 and 0.
  if (recording.difficulty >= 0) out << "difficulty " << recording.difficulty << "\n";
  if (recording.stage > 0) out << "stage " << recording.stage << "\n";
  for (const Loadout& give : recording.loadout) out << "give " << give.weapon << " " << give.level << "\n";
  for (const auto& [name, value] : recording.settings) out << "setting " << name << " " << value << "\n";
  // ReadRecording checks that the runs add up to this count.
  out << "frames " << recording.frames.size() << "\n";
  size_t i = 0;
  while (i < recording.frames.size()) {
    const platform::InputFrame& f = recording.frames[i];
    // Each run is measured against its first frame: five equal frames then a different one give a
    // line starting "5" and a line starting "1".
    size_t run = 1;
    while (i + run < recording.frames.size() && SameFrame(f, recording.frames[i + run])) ++run;
    // The uint8_t fields are cast to int so they print as numbers, not characters.
    out << run << " " << KeyList(f) << " " << f.mouseX << " " << f.mouseY << " " << int(f.mouseButtons)
        << " " << f.wheel << " " << f.padBits << " " << f.pov[0] << " " << f.pov[1] << " " << f.pov[2]
        << " " << f.pov[3] << " " << int(f.dpad) << "\n";
    i += run;
  }
  return out.str();
}

bool ReadRecording(const std::string& text, Recording* recording, std::string* error) {
  *recording = Recording{};
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != RECORDING_MAGIC) {
    *error = "not a replay file";
    return false;
  }
  size_t expectedFrames = 0;
  int lineNumber = 1;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Empty lines are skipped anywhere after the header.
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(lineNumber) + ": " + what;
      return false;
    };
    if (first == "seed") {
      std::string hex;
      fields >> hex;
      char* end = nullptr;
      recording->randomSeed = std::strtoull(hex.c_str(), &end, 16);
      // An empty seed also leaves end on a '\0', so emptiness is checked on its own.
      if (hex.empty() || *end != '\0') return fail("bad seed");
    } else if (first == "difficulty") {
      if (!(fields >> recording->difficulty) || recording->difficulty < 0 || recording->difficulty > 3) {
        return fail("bad difficulty");
      }
    } else if (first == "stage") {
      if (!(fields >> recording->stage) || recording->stage < 1 || recording->stage > LAST_STAGE) {
        return fail("bad stage");
      }
    } else if (first == "give") {
      Loadout give;
      if (!(fields >> give.weapon >> give.level) || give.weapon < 0 || give.weapon > 7 || give.level < 1 ||
          give.level > 3) {
        return fail("bad give");
      }
      recording->loadout.push_back(give);
    } else if (first == "setting") {
      std::string name;
      long long value = 0;
      if (!(fields >> name >> value)) return fail("bad setting");
      recording->settings.emplace_back(name, value);
    } else if (first == "frames") {
      // A missing or malformed count reads as 0, and a later "frames" line overwrites an earlier
      // one.
      fields >> expectedFrames;
    } else {
      platform::InputFrame f;
      // Any other first word is taken as a frame line; a word that is not a positive number gives
      // a run of 0 or less and fails.
      long long run = std::atoll(first.c_str());
      std::string keys;
      int buttons = 0, padBits = 0, dpad = 0;
      int pov[4];
      // The subtraction keeps the check from overflowing: with 999,990 frames already read, a run
      // may be at most 10.
      if (run <= 0 || size_t(run) > MAX_RECORDING_FRAMES - recording->frames.size() ||
          !(fields >> keys >> f.mouseX >> f.mouseY >> buttons >> f.wheel >> padBits >> pov[0] >> pov[1] >>
            pov[2] >> pov[3] >> dpad) ||
          !ParseKeys(keys, &f)) {
        return fail("bad frame");
      }
      // Fields are read as int and then narrowed to the widths of InputFrame.
      f.mouseButtons = uint8_t(buttons);
      f.padBits = uint16_t(padBits);
      f.dpad = uint8_t(dpad);
      for (int i = 0; i < 4; ++i) f.pov[i] = int16_t(pov[i]);
      recording->frames.insert(recording->frames.end(), size_t(run), f);
    }
  }
  // Checked after all lines, so stage and difficulty may appear in either order.
  if (recording->stage > 0 && recording->difficulty < 0) {
    *error = "a recording that begins at a stage names its difficulty";
    return false;
  }
  if (recording->frames.size() != expectedFrames) {
    *error = "the file holds " + std::to_string(recording->frames.size()) + " frames, its header says " +
             std::to_string(expectedFrames);
    return false;
  }
  return true;
}

// Entries are matched by position, not name: a name is added to the table the first time its
// position appears, and lastHashes grows with it. The caller must pass entries in the same order
// every frame and start lastHashes empty with an empty log.
void AppendDigestFrame(const std::vector<DigestEntry>& entries, DigestLog* log,
                       std::vector<uint32_t>* lastHashes) {
  std::vector<DigestLog::Change> changes;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= log->names.size()) {
      log->names.push_back(entries[i].name);
      // The complement can never equal the hash, so every entry is a change on the frame it first
      // appears.
      lastHashes->push_back(~entries[i].hash);  // a new entry always counts as changed
    }
    if ((*lastHashes)[i] != entries[i].hash) {
      changes.push_back({uint32_t(i), entries[i].hash});
      (*lastHashes)[i] = entries[i].hash;
    }
  }
  // Pushed even when empty, so the log keeps one element per frame.
  log->frames.push_back(std::move(changes));
}

std::string WriteDigestLog(const DigestLog& log) {
  std::ostringstream out;
  out << DIGEST_MAGIC << "\n";
  // Written in id order, which ReadDigestLog requires.
  for (size_t i = 0; i < log.names.size(); ++i) out << "name " << i << " " << log.names[i] << "\n";
  for (size_t f = 0; f < log.frames.size(); ++f) {
    out << "f";
    char item[24];
    for (const DigestLog::Change& change : log.frames[f]) {
      // E.g. id 3 with hash 0xabc writes " 3:00000abc"; the longest item is 20 characters plus the
      // terminator.
      std::snprintf(item, sizeof item, " %u:%08x", change.id, change.hash);
      out << item;
    }
    out << "\n";
  }
  return out.str();
}

bool ReadDigestLog(const std::string& text, DigestLog* log, std::string* error) {
  *log = DigestLog{};
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != DIGEST_MAGIC) {
    *error = "not a digest file";
    return false;
  }
  // Lines with any other first word, empty ones included, are ignored. A change may only use ids
  // whose name lines came before it.
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "name") {
      size_t id = 0;
      std::string name;
      fields >> id >> name;
      if (id != log->names.size()) {
        *error = "names out of order";
        return false;
      }
      log->names.push_back(name);
    } else if (first == "f") {
      std::vector<DigestLog::Change> changes;
      std::string item;
      while (fields >> item) {
        unsigned id = 0, hash = 0;
        if (std::sscanf(item.c_str(), "%u:%x", &id, &hash) != 2 || id >= log->names.size()) {
          *error = "bad change '" + item + "'";
          return false;
        }
        changes.push_back({id, hash});
      }
      log->frames.push_back(std::move(changes));
    }
  }
  return true;
}

bool DivergenceCheck::NextFrame(const std::vector<DigestEntry>& entries, Divergence* divergence) {
  // The counter advances on every call, divergent or not.
  const size_t f = frame++;
  // A run longer than the log diverges on its first extra frame, with both hashes 0.
  if (f >= expected->frames.size()) {
    *divergence = Divergence{f, "(the run goes on past the recorded frames)", 0, 0};
    return true;
  }
  if (actualIndex.empty()) {
    // The run's list has the same names every frame: match them to the log's ids once.
    std::map<std::string, int> byName;
    // If the run lists a name twice, emplace keeps its first index.
    for (size_t i = 0; i < entries.size(); ++i) byName.emplace(entries[i].name, int(i));
    actualIndex.assign(expected->names.size(), -1);
    want.assign(expected->names.size(), 0);
    for (size_t id = 0; id < expected->names.size(); ++id) {
      auto found = byName.find(expected->names[id]);
      if (found != byName.end()) actualIndex[id] = found->second;
    }
  }
  // want accumulates the changes, so it holds each id's hash as of this frame.
  for (const DigestLog::Change& change : expected->frames[f]) want[change.id] = change.hash;
  // The log lists every entry on its first frame, so every id has a hash from then on.
  for (size_t id = 0; id < expected->names.size(); ++id) {
    int index = actualIndex[id];
    // Ids are checked in order, so the lowest differing id is reported; an entry the run lacks
    // reports 0 as its actual hash.
    if (index < 0 || size_t(index) >= entries.size() || entries[size_t(index)].hash != want[id]) {
      uint32_t actual = index < 0 || size_t(index) >= entries.size() ? 0 : entries[size_t(index)].hash;
      *divergence = Divergence{f, expected->names[id], want[id], actual};
      return true;
    }
  }
  return false;
}

// The actual log's full entry list is rebuilt frame by frame from its changes; its positions are
// its own ids, which NextFrame maps to the expected ids by name. Only frames both logs have are
// compared, so a length difference alone is no divergence.
bool FirstDivergence(const DigestLog& expected, const DigestLog& actual, Divergence* divergence) {
  DivergenceCheck check;
  check.expected = &expected;
  std::vector<DigestEntry> entries;
  for (const std::string& name : actual.names) entries.push_back({name, 0});
  size_t frames = std::min(expected.frames.size(), actual.frames.size());
  for (size_t f = 0; f < frames; ++f) {
    for (const DigestLog::Change& change : actual.frames[f]) entries[change.id].hash = change.hash;
    if (check.NextFrame(entries, divergence)) return true;
  }
  return false;
}

DigestLogChanges CompareDigestLogs(const DigestLog& old, const DigestLog& now) {
  DigestLogChanges changes;
  changes.oldFrames = old.frames.size();
  changes.newFrames = now.frames.size();
  changes.diverged = FirstDivergence(old, now, &changes.first);

  // Both logs' entries under one numbering; a hash of -1 is an entry the log does not have.
  std::map<std::string, size_t> ids;
  auto number = [&](const DigestLog& log) {
    std::vector<size_t> idOf;
    // emplace returns the id already given to a name, so a name in both logs gets one shared id.
    for (const std::string& name : log.names) idOf.push_back(ids.emplace(name, ids.size()).first->second);
    return idOf;
  };
  const std::vector<size_t> oldId = number(old), newId = number(now);
  // Hashes are 32-bit, so int64 holds each of them and -1 apart.
  std::vector<int64_t> oldHash(ids.size(), -1), newHash(ids.size(), -1);
  std::vector<bool> differs(ids.size(), false);
  std::vector<size_t> touched;
  const size_t frames = std::min(old.frames.size(), now.frames.size());
  for (size_t f = 0; f < frames; ++f) {
    // Two entries can only start to differ on a frame where one of the logs changes them.
    touched.clear();
    for (const DigestLog::Change& c : old.frames[f]) {
      oldHash[oldId[c.id]] = c.hash;
      touched.push_back(oldId[c.id]);
    }
    for (const DigestLog::Change& c : now.frames[f]) {
      newHash[newId[c.id]] = c.hash;
      touched.push_back(newId[c.id]);
    }
    // An entry in only one log is compared against -1 here and marked, but it is counted as added
    // or gone below rather than changed.
    for (size_t id : touched) {
      if (oldHash[id] != newHash[id]) differs[id] = true;
    }
  }
  std::vector<bool> inOld(ids.size(), false), inNew(ids.size(), false);
  for (size_t id : oldId) inOld[id] = true;
  for (size_t id : newId) inNew[id] = true;
  // Gone and added come first, so each entry lands in at most one count.
  for (size_t id = 0; id < ids.size(); ++id) {
    if (inOld[id] && !inNew[id]) ++changes.gone;
    else if (!inOld[id] && inNew[id]) ++changes.added;
    else if (differs[id]) ++changes.changed;
  }
  return changes;
}

std::string DescribeDigestLogChanges(const DigestLogChanges& c) {
  char line[512];
  // Equal entries are not enough: the frame counts must also match.
  if (!c.diverged && c.changed == 0 && c.added == 0 && c.gone == 0 && c.oldFrames == c.newFrames) {
    std::snprintf(line, sizeof line, "unchanged over %zu frames", c.newFrames);
    return line;
  }
  std::string text;
  if (c.diverged) {
    std::snprintf(line, sizeof line, "first changed at frame %zu in %s (was %08x, now %08x); ", c.first.frame,
                  c.first.entry.c_str(), c.first.expected, c.first.actual);
    text = line;
  }
  std::snprintf(line, sizeof line, "entries changed %zu, new %zu, gone %zu; frames %zu, were %zu", c.changed,
                c.added, c.gone, c.newFrames, c.oldFrames);
  return text + line;
}

}  // namespace replay
