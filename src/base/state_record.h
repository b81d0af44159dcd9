// The game's mutable state as one list of records. Every record, pool and loose value the
// game plays with is listed once (src/shell/state_records.cpp), and everything that must
// walk the whole state walks that list: the fresh start of a new run in the same process,
// the replays' digests, and the test fixtures. A new pool is one line there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/state_digest.h"

namespace state {

// Bytes of a record left out of the digest on purpose (clock readings, save dates).
struct ByteRange {
  size_t offset;
  size_t size;
};

struct StateRecord {
  std::string name;  // its digest entries start with this: "player." or "Effects"
  // The bytes it covers, when it lives in memory the game owns (null for the state the
  // platform keeps, such as its random generator).
  void* address = nullptr;
  size_t size = 0;
  size_t slotSize = 0;  // one slot of a pool; the whole record otherwise
  std::vector<ByteRange> undigested = {};
  // Leading bytes that are large grids of plain numbers: a check that reads every byte of
  // the state may sample these.
  size_t sampledBytes = 0;
  std::function<void()> reset;                  // back to what a fresh process holds
  std::function<void(DigestBuilder&)> digest;   // its entries
  // Pools: the fields of slot `slot` of the pool named `pool`, false when that pool is not
  // this record's (or the slot is outside it).
  std::function<bool(const std::string& pool, int slot, std::string* text)> describeSlot;
  void (*clearPadding)(void* slot) = nullptr;   // zeroes the padding bytes of one slot
};

// Every record, in the order of the digest.
const std::vector<StateRecord>& StateRecords();

// Every record back to what a fresh process holds.
void ResetGameState();

// Builders for the list ---------------------------------------------------------------

template <typename T>
void ClearPaddingOf(void* object) {
#if defined(__has_builtin)
#if __has_builtin(__builtin_clear_padding)
  __builtin_clear_padding(static_cast<T*>(object));
#endif
#endif
}

// A record whose fields are entries of their own, "<prefix><field>". It starts as its
// type's member initializers say.
template <typename T>
StateRecord Fields(const char* prefix, T& object) {
  StateRecord r{prefix, &object, sizeof(T), sizeof(T)};
  r.reset = [&object] { object = T{}; };
  r.digest = [&object, prefix](DigestBuilder& d) {
    d.prefix = prefix;
    EntryVisitor v{&d};
    VisitFields(v, object);
    d.prefix = "";
  };
  r.clearPadding = ClearPaddingOf<T>;
  return r;
}

// A pool of records: one entry per slot, "<name>[<slot>]". Every slot starts empty.
template <typename T, size_t N>
StateRecord Pool(const char* name, T (&pool)[N]) {
  StateRecord r{name, pool, sizeof pool, sizeof(T)};
  r.reset = [&pool] {
    for (T& slot : pool) slot = T{};
  };
  r.digest = [&pool, name](DigestBuilder& d) { DigestPool(d, name, pool); };
  r.describeSlot = [&pool, name](const std::string& asked, int slot, std::string* text) {
    return asked == name && DescribeSlot(pool, slot, text);
  };
  r.clearPadding = ClearPaddingOf<T>;
  return r;
}

// A loose value of plain numbers as one entry under its full name ("modes.ControlMode").
// It starts at zero: a value that starts elsewhere belongs in a record with initializers.
template <typename T>
StateRecord Value(const char* name, T& value) {
  static_assert(std::is_trivially_copyable_v<T>, "a loose value is plain numbers");
  StateRecord r{name, &value, sizeof(T), sizeof(T)};
  r.reset = [&value] { value = T{}; };
  r.digest = [&value, name](DigestBuilder& d) {
    EntryVisitor v{&d};
    v(name, value);
  };
  r.clearPadding = ClearPaddingOf<T>;
  return r;
}

}  // namespace state
