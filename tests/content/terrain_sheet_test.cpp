// The terrain and interior wall sheets as the generator drew them, for every area's set:
// every tile the layouts name is drawn, only the one-way walkways carry the catwalk's yellow
// lip, and what stands behind the actors stays darker than the ground in front of it. The
// areas look different; these rules are what makes them one game.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tile_layout.h"

namespace {

constexpr int TILE = 32;
constexpr int PER_ROW = 16;

// The backdrop set of each area: the directory its sheets are in.
const char* const SETS[] = {"stage01", "stage13", "stage25", "stage37"};

struct Sheet {
  SDL_Surface* surface = nullptr;
  int tiles = 0;
  Sheet(const std::string& set, const std::string& name) {
    std::string path = std::string(GT_GAME_DIR) + "/data/map/" + set + "/" + name;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (surface) tiles = (surface->w / TILE) * (surface->h / TILE);
  }
  ~Sheet() { SDL_FreeSurface(surface); }
  // Row y of the sheet, as 0xAARRGGBB pixels.
  const uint32_t* Row(int y) const {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
  }
  // The tile's pixels other than the magenta colour key and the see-through ones, as 0xRRGGBB.
  std::vector<uint32_t> Opaque(int index) const {
    std::vector<uint32_t> out;
    int x0 = (index % PER_ROW) * TILE, y0 = (index / PER_ROW) * TILE;
    for (int y = y0; y < y0 + TILE; ++y) {
      const uint32_t* row = Row(y);
      for (int x = x0; x < x0 + TILE; ++x) {
        uint32_t rgb = row[x] & 0xFFFFFF;
        if (rgb != 0xFF00FF && (row[x] >> 24) >= 128) out.push_back(rgb);
      }
    }
    return out;
  }
};

// Every terrain sheet of the game: each set's, and stage 37's sheet of the ships' decks,
// which holds the layout's first 160 tiles.
const std::pair<const char*, const char*> TERRAIN_SHEETS[] = {
    {"stage01", "chikei.bmp"}, {"stage13", "chikei.bmp"}, {"stage25", "chikei.bmp"},
    {"stage37", "chikei.bmp"}, {"stage37", "cloud.png"},
};

mapc::TileLayout Layout(const char* file) {
  mapc::TileLayout layout;
  std::string error;
  EXPECT_TRUE(mapc::LoadTileLayout(std::string(GT_SOURCE_DIR) + "/content/tiles/" + file, 512, &layout, &error)) << error;
  return layout;
}

double Luminance(uint32_t rgb) {
  return 0.2126 * (rgb >> 16 & 255) + 0.7152 * (rgb >> 8 & 255) + 0.0722 * (rgb & 255);
}

double MedianLuminance(const std::vector<uint32_t>& pixels) {
  std::vector<double> l;
  for (uint32_t p : pixels) l.push_back(Luminance(p));
  std::nth_element(l.begin(), l.begin() + l.size() / 2, l.end());
  return l[l.size() / 2];
}

TEST(TerrainSheet, EveryNamedTileIsDrawn) {
  std::vector<std::tuple<const char*, const char*, const char*>> sheets;
  for (auto [set, file] : TERRAIN_SHEETS) sheets.emplace_back(set, file, "chikei_layout.txt");
  for (const char* set : SETS) sheets.emplace_back(set, "haikei.bmp", "haikei_layout.txt");
  for (auto [set, sheetFile, layoutFile] : sheets) {
    SCOPED_TRACE(std::string(set) + "/" + sheetFile);
    Sheet sheet(set, sheetFile);
    ASSERT_NE(sheet.surface, nullptr);
    for (const auto& [name, index] : Layout(layoutFile).indexByName) {
      if (index >= sheet.tiles) continue;  // beyond a shorter sheet's cut
      EXPECT_FALSE(sheet.Opaque(index).empty()) << name << " (" << index << ") is empty";
    }
  }
}

// The yellow lip says "stand here, jump through from below": nothing else may wear it.
TEST(TerrainSheet, OnlyTheOneWayWalkwaysCarryTheYellowLip) {
  constexpr uint32_t LIP = 0xF4CC3A;
  for (auto [set, file] : TERRAIN_SHEETS) {
    SCOPED_TRACE(std::string(set) + "/" + file);
    Sheet sheet(set, file);
    ASSERT_NE(sheet.surface, nullptr);
    for (int index = 0; index < sheet.tiles; ++index) {
      auto pixels = sheet.Opaque(index);
      bool lip = std::find(pixels.begin(), pixels.end(), LIP) != pixels.end();
      EXPECT_EQ(lip, index >= 33 && index <= 47) << "tile " << index;
    }
  }
}

// Pieces behind the actors are darker than the body of every ground material, so the
// ground, the enemies and their shots stand out in front of them. Lights and the warning
// posts of a deadly drop are meant to catch the eye and are left out.
TEST(TerrainSheet, BackDecorationStaysDarkerThanTheGround) {
  mapc::TileLayout layout = Layout("chikei_layout.txt");
  for (const char* set : SETS) {
    SCOPED_TRACE(set);
    Sheet sheet(set, "chikei.bmp");
    ASSERT_NE(sheet.surface, nullptr);
    double darkestGround = 255;
    for (const char* fill : {"solid_fill", "concrete_solid_fill", "rock_solid_fill", "iron_solid_fill"}) {
      darkestGround = std::min(darkestGround, MedianLuminance(sheet.Opaque(layout.Find(fill))));
    }
    const std::vector<std::string> eyeCatchers = {"back_window", "back_wall_lamp", "back_sign_hazard", "pit_post_left",
                                                  "pit_post_right", "back_pad_light"};
    for (const auto& [name, index] : layout.indexByName) {
      if (index < 384 || index >= 511) continue;
      if (std::find(eyeCatchers.begin(), eyeCatchers.end(), name) != eyeCatchers.end()) continue;
      EXPECT_LT(MedianLuminance(sheet.Opaque(index)), darkestGround) << name;
    }
  }
}

// The far and near backdrops of every set stay darker than the ground in front of them, so
// the fight reads over any part of the panorama.
TEST(BackdropSheet, FarAndNearLayersStayDarkerThanTheGround) {
  mapc::TileLayout layout = Layout("chikei_layout.txt");
  for (const char* set : SETS) {
    SCOPED_TRACE(set);
    Sheet terrain(set, "chikei.bmp");
    ASSERT_NE(terrain.surface, nullptr);
    const double ground = MedianLuminance(terrain.Opaque(layout.Find("solid_fill")));
    for (const char* file : {"mapb.bmp", "mapb2.bmp"}) {
      Sheet backdrop(set, file);
      ASSERT_NE(backdrop.surface, nullptr) << file;
      double sum = 0;
      size_t count = 0;
      for (int y = 0; y < backdrop.surface->h; ++y) {
        const uint32_t* row = backdrop.Row(y);
        for (int x = 0; x < backdrop.surface->w; ++x) {
          if ((row[x] & 0xFFFFFF) == 0xFF00FF) continue;
          sum += Luminance(row[x] & 0xFFFFFF);
          ++count;
        }
      }
      ASSERT_GT(count, 0u) << file;
      EXPECT_LT(sum / count, ground) << file << " is brighter on average than the ground";
    }
  }
}

// The far panoramas repeat as the camera travels: in each row of the sky (the upper three
// quarters, above the skylines), the step from the last column to the first may be no sharper
// than the steps beside it, or the sky shows a seam at every repeat.
TEST(BackdropSheet, FarPanoramasWrapWithoutASeam) {
  for (const char* set : SETS) {
    SCOPED_TRACE(set);
    Sheet backdrop(set, "mapb.bmp");
    ASSERT_NE(backdrop.surface, nullptr);
    const SDL_Surface* s = backdrop.surface;
    const int skyRows = s->h * 3 / 4;
    double excess = 0;
    for (int y = 0; y < skyRows; ++y) {
      const uint32_t* row = backdrop.Row(y);
      auto step = [row](int a, int b) {
        int sum = 0;
        for (int shift : {0, 8, 16}) sum += std::abs(int(row[a] >> shift & 255) - int(row[b] >> shift & 255));
        return sum;
      };
      const int beside = std::max(step(s->w - 2, s->w - 1), step(0, 1));
      excess += std::max(0, step(s->w - 1, 0) - beside);
    }
    EXPECT_LT(excess / skyRows, 1.0) << "the panorama jumps where it repeats";
  }
}

}  // namespace
