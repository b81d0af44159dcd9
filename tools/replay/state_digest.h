// The game state as named digest entries: the scalar state field by field, each pool as
// one entry. A replay compares these frame by frame.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "replay_file.h"

namespace replay {

// FNV-1a over the bytes of values fed one by one (never over struct padding).
struct Hasher {
  uint32_t hash = 2166136261u;
  void Bytes(const void* data, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  }
  template <typename T>
  void Value(const T& value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "feed fields one by one");
    Bytes(&value, sizeof value);
  }
};

struct DigestBuilder {
  std::vector<DigestEntry>* entries;
  std::string prefix;
  template <typename T>
  void Field(const char* name, const T& value) {
    Hasher h;
    h.Value(value);
    entries->push_back({prefix + name, h.hash});
  }
  template <typename T, size_t N>
  void Field(const char* name, const T (&values)[N]) {
    Hasher h;
    for (const T& v : values) h.Value(v);
    entries->push_back({prefix + name, h.hash});
  }
  void Hash(const char* name, const Hasher& h) { entries->push_back({prefix + name, h.hash}); }
};

// Every digest entry of the current game state, in a fixed order.
std::vector<DigestEntry> DigestGameState();

}  // namespace replay
