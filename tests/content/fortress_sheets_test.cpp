// The fortress's redrawn sheets: a copy redrawn without changes is the machine the player
// fought, pixel for pixel; a copy fitted into another cut keeps its proportions and stays
// inside its frame; a copy of a recipe that does not exist leaves the sheet empty instead
// of drawing something else.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"
#include "manifest.h"

namespace {

struct Drawn {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB as cairo stores it
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

Drawn Draw(const std::string& recipe, assetgen::FrameCut cut,
           std::vector<std::pair<std::string, std::string>> args = {}) {
  assetgen::ManifestEntry e;
  e.path = "data/enemy/test/sheet.bmp";
  e.recipe = recipe;
  e.cut = cut;
  e.args = std::move(args);
  Drawn d;
  d.width = assetgen::SheetWidth(cut);
  d.height = assetgen::SheetHeight(cut);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
  cairo_t* cr = cairo_create(s);
  gfx::UseArmyColours(3);
  const gfx::Recipe* r = gfx::FindRecipe(recipe);
  EXPECT_NE(r, nullptr) << recipe;
  if (r) r->draw(cr, e);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const auto* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < d.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    d.pixels.insert(d.pixels.end(), row, row + d.width);
  }
  cairo_surface_destroy(s);
  return d;
}

TEST(AssetgenFortressSheets, AnUnchangedCopyIsTheBaseSheetPixelForPixel) {
  struct Case {
    const char* base;
    assetgen::FrameCut cut;
  };
  const Case CASES[] = {
      {"enemy_soldier", {4, 4, 1, 64, 80}},        // turning frames
      {"stage_lift", {1, 1, 1, 192, 64}},          // one whole picture
      {"enemy_gun", {8, 4, 2, 48, 48}},            // two rows of frames
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.base);
    Drawn base = Draw(c.base, c.cut);
    Drawn copy = Draw("fortress_variant", c.cut, {{"base", c.base}});
    ASSERT_EQ(base.pixels.size(), copy.pixels.size());
    EXPECT_TRUE(base.pixels == copy.pixels);
  }
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  double Aspect() const { return double(x1 - x0 + 1) / double(y1 - y0 + 1); }
};

// The bounding box of what frame f of a sheet painted.
Box Painted(const Drawn& d, const assetgen::FrameCut& cut, int f) {
  Box b;
  int fx = (f % cut.cols) * cut.width, fy = (f / cut.cols) * cut.height;
  for (int y = 0; y < cut.height; ++y) {
    for (int x = 0; x < cut.width; ++x) {
      if ((d.At(fx + x, fy + y) >> 24) == 0) continue;
      b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
      b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

TEST(AssetgenFortressSheets, AFittedCopyKeepsItsProportionsInsideEachFrame) {
  // A 64 x 48 gunship fitted into taller and into wider frames: scaled alike on both axes,
  // so the craft keeps its shape, and each frame holds only its own picture.
  const assetgen::FrameCut base{4, 4, 1, 64, 48};
  Drawn original = Draw("enemy_gunship", base);
  for (assetgen::FrameCut cut : {assetgen::FrameCut{4, 4, 1, 96, 64}, assetgen::FrameCut{4, 2, 2, 96, 128}}) {
    SCOPED_TRACE(std::to_string(cut.width) + "x" + std::to_string(cut.height));
    Drawn copy = Draw("fortress_variant", cut, {{"base", "enemy_gunship"}, {"bw", "64"}, {"bh", "48"}});
    for (int f = 0; f < cut.count; ++f) {
      Box want = Painted(original, base, f), got = Painted(copy, cut, f);
      ASSERT_GE(got.x1, 0) << "frame " << f << " is empty";
      EXPECT_NEAR(got.Aspect(), want.Aspect(), 0.08) << "frame " << f;
      EXPECT_GT(got.x1 - got.x0, want.x1 - want.x0) << "frame " << f << " was not scaled up";
    }
  }
}

TEST(AssetgenFortressSheets, ACopyOfAnUnknownOrOfItselfLeavesTheSheetEmpty) {
  for (const char* base : {"no_such_recipe", "fortress_variant"}) {
    SCOPED_TRACE(base);
    Drawn copy = Draw("fortress_variant", {1, 1, 1, 64, 64}, {{"base", base}});
    for (uint32_t p : copy.pixels) ASSERT_EQ(p, 0u);
  }
}

}  // namespace
