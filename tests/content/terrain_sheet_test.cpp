// The terrain and interior wall sheets as the generator drew them: every tile the layouts
// name is drawn, only the one-way walkways carry the catwalk's yellow lip, and what stands
// behind the actors stays darker than the ground in front of it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tile_layout.h"

namespace {

constexpr int TILE = 32;
constexpr int PER_ROW = 16;

struct Sheet {
  SDL_Surface* surface = nullptr;
  explicit Sheet(const std::string& name) {
    std::string path = std::string(GT_GAME_DIR) + "/data/map/stage01/" + name;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Sheet() { SDL_FreeSurface(surface); }
  // The tile's pixels other than the magenta colour key, as 0xRRGGBB.
  std::vector<uint32_t> Opaque(int index) const {
    std::vector<uint32_t> out;
    int x0 = (index % PER_ROW) * TILE, y0 = (index / PER_ROW) * TILE;
    for (int y = y0; y < y0 + TILE; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = x0; x < x0 + TILE; ++x) {
        uint32_t rgb = row[x] & 0xFFFFFF;
        if (rgb != 0xFF00FF) out.push_back(rgb);
      }
    }
    return out;
  }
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
  for (auto [layoutFile, sheetFile] : {std::pair{"chikei_layout.txt", "chikei.bmp"}, std::pair{"haikei_layout.txt", "haikei.bmp"}}) {
    Sheet sheet(sheetFile);
    ASSERT_NE(sheet.surface, nullptr) << sheetFile;
    for (const auto& [name, index] : Layout(layoutFile).indexByName) {
      EXPECT_FALSE(sheet.Opaque(index).empty()) << sheetFile << ": " << name << " (" << index << ") is empty";
    }
  }
}

// The yellow lip says "stand here, jump through from below": nothing else may wear it.
TEST(TerrainSheet, OnlyTheOneWayWalkwaysCarryTheYellowLip) {
  constexpr uint32_t LIP = 0xF4CC3A;
  Sheet sheet("chikei.bmp");
  ASSERT_NE(sheet.surface, nullptr);
  for (int index = 0; index < 512; ++index) {
    auto pixels = sheet.Opaque(index);
    bool lip = std::find(pixels.begin(), pixels.end(), LIP) != pixels.end();
    EXPECT_EQ(lip, index >= 33 && index <= 47) << "tile " << index;
  }
}

// Pieces behind the actors are darker than the body of every ground material, so the
// ground, the enemies and their shots stand out in front of them. Lights and the warning
// posts of a deadly drop are meant to catch the eye and are left out.
TEST(TerrainSheet, BackDecorationStaysDarkerThanTheGround) {
  Sheet sheet("chikei.bmp");
  ASSERT_NE(sheet.surface, nullptr);
  mapc::TileLayout layout = Layout("chikei_layout.txt");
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

}  // namespace
