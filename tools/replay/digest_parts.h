// The digest of each subsystem's state, in the order DigestGameState runs them.
#pragma once

#include <string>

#include "state_digest.h"

namespace replay {

void DigestShell(DigestBuilder& d);
void DigestPlayer(DigestBuilder& d);
void DigestWorld(DigestBuilder& d);
void DigestStageMap(DigestBuilder& d);
void DigestFrontend(DigestBuilder& d);

// Every slot of a pool as one entry "<name>[<slot>]".
template <typename T, size_t N>
void DigestPool(DigestBuilder& d, const char* name, const T (&pool)[N]) {
  for (size_t slot = 0; slot < N; ++slot) {
    Hasher h;
    HashVisitor visit{&h};
    VisitFields(visit, pool[slot]);
    d.PutSlot(name, int(slot), h.Digest());
  }
}

template <typename T, size_t N>
bool DescribeSlot(const T (&pool)[N], int slot, std::string* text) {
  if (slot < 0 || slot >= int(N)) return false;
  DescribeVisitor visit{text};
  VisitFields(visit, pool[slot]);
  return true;
}

// The fields of one slot of a pool the subsystem owns; false when the pool is not its own
// or the slot is outside it.
bool DescribePlayerSlot(const std::string& pool, int slot, std::string* text);
bool DescribeWorldSlot(const std::string& pool, int slot, std::string* text);

}  // namespace replay
