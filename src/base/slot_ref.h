// A reference from one pooled record to another: the slot and the serial of the spawn that
// filled it. Slots are reused as soon as they are free, so a slot alone may name a stranger;
// a reference whose serial no longer matches reads as gone.
#pragma once

#include <cstdint>

struct SlotRef {
  int16_t slot = -1;    // -1: none
  uint32_t serial = 0;  // the target's Serial when the reference was taken
};

// True when the reference names the record that now holds its slot. Records are pooled
// structs with a State (0 free) and a Serial.
template <typename Record, int N>
bool RefersTo(const SlotRef& ref, const Record (&pool)[N]) {
  if (ref.slot < 0 || ref.slot >= N) return false;
  const Record& target = pool[ref.slot];
  return target.State != 0 && target.Serial == ref.serial;
}

template <typename V>
void VisitFields(V& v, const SlotRef& r) {
  v("slot", r.slot);
  v("serial", r.serial);
}
