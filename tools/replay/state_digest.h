// The digest of the whole game state, frame by frame: every record the game lists as its
// state (base/state_record.h), as named entries.
#pragma once

#include <string>
#include <vector>

#include "base/state_digest.h"
#include "replay_file.h"

namespace replay {

using state::DescribeVisitor;
using state::DigestBuilder;
using state::EntryVisitor;
using state::Hasher;
using state::HashVisitor;

// Every digest entry of the current game state, in a fixed order. Reuses the list: after
// the first call only the hashes change.
void DigestGameState(std::vector<DigestEntry>* entries);
std::vector<DigestEntry> DigestGameState();

// The fields of the record behind a slot entry ("Effects[37]"), for the report of a
// divergence; empty for entries that are not pool slots.
std::string DescribeEntry(const std::string& entry);

}  // namespace replay
