/*
 * Finds front decoration that rests on nothing. The function first marks anchored cells by
 * repeating passes over the grid until a pass marks nothing new. It then writes one message for
 * each front cell that is still unmarked. Both codes and decor are indexed row by row, so each
 * must hold width * height entries.
 */
#include "decor_anchor.h"

#include <cstdio>

namespace mapc {

std::vector<std::string> CheckDecorAnchors(const DecorAnchorInput& in) {
  auto index = [&](int c, int r) { return size_t(r) * in.width + c; };
  auto inside = [&](int c, int r) { return c >= 0 && r >= 0 && c < in.width && r < in.height; };
  // Anchoring spreads from the terrain through stacks of decoration, up from the ground for
  // standing pieces and down from the roof for hanging ones, until nothing changes.
  std::vector<char> anchored(in.decor.size(), 0);
  auto holds = [&](int c, int r) {
    if (!inside(c, r)) return false;
    size_t i = index(c, r);
    // Cells outside the grid never hold. Decoration on the top or bottom edge can then anchor only
    // through terrain in its own cell. A cell that is not front decoration never holds either, so
    // back decoration cannot carry a stack.
    return in.codes[i] != 0 || (in.decor[i].front && anchored[i]);
  };
  // Passes repeat because scanning runs top-down. A hanging chain anchors in one pass, but a
  // standing stack anchors only one cell per pass. For example, crates on rows 5, 6 and 7 over
  // terrain on row 8 take three passes, plus a fourth pass that changes nothing.
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < in.height; ++r) {
      for (int c = 0; c < in.width; ++c) {
        size_t i = index(c, r);
        const DecorCell& d = in.decor[i];
        if (!d.front || anchored[i]) continue;
        if (in.codes[i] != 0 || holds(c, d.hanging ? r - 1 : r + 1)) {
          anchored[i] = 1;
          changed = true;
        }
      }
    }
  }
  std::vector<std::string> failures;
  for (int r = 0; r < in.height; ++r) {
    for (int c = 0; c < in.width; ++c) {
      size_t i = index(c, r);
      const DecorCell& d = in.decor[i];
      if (!d.front || anchored[i]) continue;
      char where[48];
      // The buffer fits the fixed text plus two ints of at most 11 characters each: 33 characters
      // and the terminator.
      std::snprintf(where, sizeof where, "cell (%d, %d): ", c, r);
      std::string name = std::string("front decoration '") + d.symbol + "'";
      failures.push_back(where + name +
                         (d.hanging ? " hangs from nothing: the cell above needs terrain or the decoration it hangs from"
                                    : " stands on nothing: the cell below needs terrain or the decoration it "
                                      "stands on, or mark the key entry 'hanging'"));
    }
  }
  return failures;
}

}  // namespace mapc
