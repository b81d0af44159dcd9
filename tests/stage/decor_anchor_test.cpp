// Front decoration stands on the ground or hangs from the roof: the compiler refuses a
// stage with a piece in mid-air and names the cell.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "stage_compiler.h"
#include "tile_layouts_fixture.h"

namespace {

const mapc::TileLayouts& Layouts() { return test::ProjectTileLayouts(); }

// 24 x 14: ground from row 11, a roof over columns 12..17 at row 3, and a decor grid given as
// (column, row, symbol) pieces. Keys: c crate-like standing piece, h a hanging chain, b a
// back-wall piece.
std::string Stage(const std::vector<std::tuple<int, int, char>>& pieces) {
  std::string t =
      "stage 92\nsize 24 14\n[key]\nS = start\nx = exit right\nc = front vent_block\n"
      "h = front chain hanging\nb = back back_window\n[terrain]\n";
  std::vector<std::string> rows(14, std::string(24, '.'));
  for (int r = 11; r < 14; ++r) rows[r] = std::string(24, '#');
  for (int c = 12; c < 18; ++c) rows[3][c] = '#';
  rows[10][2] = 'S';
  rows[9][21] = rows[9][22] = rows[10][21] = rows[10][22] = 'x';
  for (const auto& row : rows) t += row + "\n";
  std::vector<std::string> decor(14, std::string(24, '.'));
  for (const auto& [c, r, s] : pieces) decor[r][c] = s;
  t += "[decor]\n";
  for (const auto& row : decor) t += row + "\n";
  return t + "[objects]\n[backdrop]\n";
}

TEST(DecorAnchors, RefusesDecorationInMidAir) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, char>> pieces;
    const char* refusal;  // nullptr: the stage compiles
  };
  const Case cases[] = {
      {"a piece on the ground", {{5, 10, 'c'}}, nullptr},
      {"a stack of pieces on the ground", {{5, 10, 'c'}, {5, 9, 'c'}, {5, 8, 'c'}}, nullptr},
      {"a piece over the ground itself", {{5, 12, 'c'}}, nullptr},
      {"a chain from the roof and a lamp under it", {{13, 4, 'h'}, {13, 5, 'h'}, {13, 6, 'h'}}, nullptr},
      {"back decoration may float on the far wall", {{5, 5, 'b'}}, nullptr},
      {"a floating piece", {{5, 9, 'c'}}, "stage92: cell (5, 9): front decoration 'c' stands on nothing"},
      {"a piece standing on a back window", {{5, 9, 'c'}, {5, 10, 'b'}},
       "stage92: cell (5, 9): front decoration 'c' stands on nothing"},
      {"a stack in mid-air is refused cell by cell", {{5, 7, 'c'}, {5, 8, 'c'}},
       "stage92: cell (5, 8): front decoration 'c' stands on nothing"},
      {"a chain with no roof over it", {{5, 6, 'h'}},
       "stage92: cell (5, 6): front decoration 'h' hangs from nothing: the cell above needs terrain"},
      {"a chain standing on the ground still hangs from nothing", {{5, 10, 'h'}},
       "stage92: cell (5, 10): front decoration 'h' hangs from nothing"},
  };
  for (const Case& c : cases) {
    mapc::StageSource source;
    std::vector<std::string> errors;
    mapc::CompiledStage out;
    ASSERT_TRUE(mapc::ParseStageSource(Stage(c.pieces), "anchor.txt", &source, &errors)) << c.what;
    bool compiled = mapc::CompileStage(source, Layouts(), &out, &errors);
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    if (!c.refusal) {
      EXPECT_TRUE(compiled) << c.what << ":\n" << all;
    } else {
      EXPECT_FALSE(compiled) << c.what;
      EXPECT_NE(all.find(c.refusal), std::string::npos) << c.what << ":\n" << all;
    }
  }
}

}  // namespace
