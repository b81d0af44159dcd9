// The game state as named digest entries: the scalar state field by field ("player.X",
// "camera.ScrollY"), each pool slot as one entry ("Effects[37]") and the stage map's grids
// by row. A replay compares these frame by frame and names the first entry that differs.
//
// Every record is listed once, field by field, in a VisitFields overload; the same list
// feeds the hashes and the text that describes a slot when a replay diverges. Raw struct
// bytes are never hashed: their padding is not part of the state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace state {

struct DigestEntry {
  std::string name;
  uint32_t hash = 0;
};

// FNV-style hash over the bytes of values fed one by one, eight bytes at a step.
struct Hasher {
  uint64_t state = 14695981039346656037ull;
  void Bytes(const void* data, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      state = (state ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) state = (state ^ bytes[i]) * 1099511628211ull;
  }
  template <typename T>
  void Value(const T& value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "feed fields one by one");
    Bytes(&value, sizeof value);
  }
  // A block of plain numbers with no padding between them (a grid row).
  template <typename T, size_t N>
  void Block(const T (&values)[N]) {
    static_assert(std::is_arithmetic_v<T>, "only plain numbers have no padding");
    Bytes(values, sizeof values);
  }
  uint32_t Digest() const { return uint32_t(state ^ (state >> 32)); }
};

// Collects the entries of one frame. The list has the same names in the same order every
// frame, so after the first frame only the hashes are written.
struct DigestBuilder {
  std::vector<DigestEntry>* entries;
  size_t next = 0;
  std::string prefix;  // "player.", or "" for slot entries

  void Put(const char* name, uint32_t hash) {
    if (next < entries->size()) {
      (*entries)[next].hash = hash;
    } else {
      entries->push_back({prefix + name, hash});
    }
    ++next;
  }
  // "<pool>[<slot>]"
  void PutSlot(const char* pool, int slot, uint32_t hash) {
    if (next < entries->size()) {
      (*entries)[next].hash = hash;
    } else {
      entries->push_back({prefix + pool + "[" + std::to_string(slot) + "]", hash});
    }
    ++next;
  }
};

// Feeds every field into one hash: a pool slot, or an array of records.
struct HashVisitor {
  Hasher* hasher;
  template <typename T>
  void operator()(const char* name, const T& value);
};

// Turns every top-level field into its own entry; arrays and nested records become one
// entry each.
struct EntryVisitor {
  DigestBuilder* builder;
  template <typename T>
  void operator()(const char* name, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Hasher h;
      h.Value(value);
      builder->Put(name, h.Digest());
    } else {
      Hasher h;
      HashVisitor inner{&h};
      inner(name, value);
      builder->Put(name, h.Digest());
    }
  }
};

// Writes "name=value" pairs: what a diverging slot held.
struct DescribeVisitor {
  std::string* text;
  template <typename T>
  void operator()(const char* name, const T& value);
};

// Every record type of the game state lists its fields in an overload
//   template <typename V> void VisitFields(V& visit, const Record& record);
// beside the record's own declaration; the visitors find it through the record's type.

template <typename T>
void HashVisitor::operator()(const char* name, const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    hasher->Value(value);
  } else if constexpr (std::is_array_v<T>) {
    for (const auto& item : value) (*this)(name, item);
  } else {
    VisitFields(*this, value);
  }
}

template <typename T>
void DescribeVisitor::operator()(const char* name, const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (name != nullptr) *text += std::string(name) + "=";
    if constexpr (std::is_floating_point_v<T>) {
      char number[32];
      std::snprintf(number, sizeof number, "%.17g", double(value));
      *text += number;
    } else if constexpr (std::is_same_v<T, bool>) {
      *text += value ? "true" : "false";
    } else {
      *text += std::to_string(int64_t(value));
    }
    *text += " ";
  } else if constexpr (std::is_array_v<T>) {
    *text += std::string(name) + "=[ ";
    for (const auto& item : value) (*this)(nullptr, item);
    *text += "] ";
  } else {
    if (name != nullptr) *text += std::string(name) + "=";
    *text += "{ ";
    VisitFields(*this, value);
    *text += "} ";
  }
}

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

// One entry per row of a grid of plain numbers: "<name>[<row>]".
template <typename T, size_t ROWS, size_t COLUMNS>
void DigestGrid(DigestBuilder& d, const char* name, const T (&grid)[ROWS][COLUMNS]) {
  for (size_t row = 0; row < ROWS; ++row) {
    Hasher h;
    h.Block(grid[row]);
    d.PutSlot(name, int(row), h.Digest());
  }
}

template <typename T, size_t N>
bool DescribeSlot(const T (&pool)[N], int slot, std::string* text) {
  if (slot < 0 || slot >= int(N)) return false;
  DescribeVisitor visit{text};
  VisitFields(visit, pool[slot]);
  return true;
}

}  // namespace state
