/*
 * Walks the game's list of state records, letting each write its digest entries into one shared
 * builder, and turns a slot entry's name back into a description by asking each record in turn
 * until one answers.
 */
#include "state_digest.h"

#include <cstdlib>

#include "base/state_record.h"

namespace replay {

void DigestGameState(std::vector<DigestEntry>* entries) {
  DigestBuilder d{entries, 0, ""};
  for (const state::StateRecord& record : state::StateRecords()) record.digest(d);
}

std::vector<DigestEntry> DigestGameState() {
  std::vector<DigestEntry> entries;
  DigestGameState(&entries);
  return entries;
}

std::string DescribeEntry(const std::string& entry) {
  size_t open = entry.rfind('[');
  if (open == std::string::npos || entry.back() != ']') return "";
  const std::string pool = entry.substr(0, open);
  char* end = nullptr;
  long slot = std::strtol(entry.c_str() + open + 1, &end, 10);
  // A missing number ("Effects[]") or text after the digits ("Effects[3x]") gives an empty result.
  if (end == entry.c_str() + open + 1 || *end != ']') return "";
  std::string text;
  for (const state::StateRecord& record : state::StateRecords()) {
    if (record.describeSlot && record.describeSlot(pool, int(slot), &text)) return text;
  }
  return "";
}

}  // namespace replay
