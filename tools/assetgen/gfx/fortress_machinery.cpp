// The machinery and set pieces of the fortress stages: the carrier's trailer, the boss
// bits, the casemate guns of the bombardment, the rock slabs that ride the fortress's
// lifts, and flat white for the flash of the end. fortress_variant redraws any other sheet
// scarred, far away in the valley haze, or fitted into a different cut, so a wreck or a
// distant copy stays the same machine as the one the player fought.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// base=RECIPE: the sheet to redraw, with this line's other keys; bw, bh: the base's frame
// size (default this cut's), each base frame fitted into this cut's frame keeping its
// proportions; damage=0..100 scorches and cracks it; haze=0..100 fades it toward the
// violet dusk of the range; flip=1 mirrors each frame.
void DrawVariant(cairo_t* cr, const ManifestEntry& e) {
  const Recipe* base = FindRecipe(assetgen::Arg(e, "base"));
  if (!base || base->draw == DrawVariant) return;
  ManifestEntry b = e;
  b.recipe = assetgen::Arg(e, "base");
  b.cut.width = assetgen::ArgInt(e, "bw", e.cut.width);
  b.cut.height = assetgen::ArgInt(e, "bh", e.cut.height);
  cairo_surface_t* sheet = NewSurface(assetgen::SheetWidth(b.cut), assetgen::SheetHeight(b.cut));
  cairo_t* g = cairo_create(sheet);
  base->draw(g, b);
  cairo_destroy(g);
  cairo_surface_flush(sheet);
  double damage = assetgen::ArgInt(e, "damage", 0) / 100.0;
  double haze = assetgen::ArgInt(e, "haze", 0) / 100.0;
  bool flip = assetgen::ArgInt(e, "flip", 0) != 0;
  double w = e.cut.width, h = e.cut.height;
  double s = std::min(w / b.cut.width, h / b.cut.height);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (flip) MirrorX(c, w);
    auto paint = [&](cairo_t* p) {
      int col = i % b.cut.cols, row = i / b.cut.cols;
      cairo_translate(p, (w - b.cut.width * s) / 2, (h - b.cut.height * s) / 2);
      cairo_scale(p, s, s);
      cairo_set_source_surface(p, sheet, -col * b.cut.width, -row * b.cut.height);
      cairo_rectangle(p, 0, 0, b.cut.width, b.cut.height);
      cairo_fill(p);
    };
    auto scarred = [&](cairo_t* p) {
      if (damage > 0) {
        WithDamage(p, w, h, damage, SeedOf(e, i), paint);
      } else {
        paint(p);
      }
    };
    if (haze > 0) {
      WithTint(c, Hex(0x3A2A5C), haze, scarred);
    } else {
      scarred(c);
    }
  });
  cairo_surface_destroy(sheet);
}

// The carrier's trailer, 256 x 96: a low-slung flatbed on eight road wheels with the
// coupling at the left. damage 0 whole, 1 holed and burning, 2 broken in two.
void DrawTrailer(cairo_t* cr, const ManifestEntry& e) {
  int damage = assetgen::ArgInt(e, "damage", 0);
  double w = e.cut.width, h = e.cut.height;
  cairo_scale(cr, w / 256.0, h / 96.0);
  WithDamage(cr, 256, 96, damage == 0 ? 0 : damage == 1 ? 0.55 : 0.95, SeedOf(e), [&](cairo_t* c) {
    if (damage == 2) {
      cairo_translate(c, 128, 80);
      cairo_rotate(c, 0.06);
      cairo_translate(c, -128, -80);
    }
    for (int k = 0; k < 8; ++k) Wheel(c, 34 + k * 27 + (k >= 4 ? 12 : 0), 78, 12, k * 0.7, epal::JOINT);
    ArmorPoly(c, {{4, 52}, {20, 44}, {248, 44}, {252, 52}, {252, 66}, {20, 68}}, epal::OLIVE);
    Band(c, 20, 47, 228, 4, epal::KHAKI);
    Vents(c, 40, 54, 180, 9, 16, epal::OLIVE_DARK);
    HazardStripes(c, 4, 56, 22, 8, 4, epal::HAZARD, epal::BLACKISH);
    // The cradle posts that held the carrier.
    for (int k = 0; k < 3; ++k) {
      ArmorBox(c, 58 + k * 68, 26, 14, 20, 3, epal::OLIVE_DARK);
      JointDisc(c, 65 + k * 68, 30, 4);
    }
    Line(c, 4, 60, -4, 60, epal::STEEL_DARK, 5);  // coupling
    SensorEye(c, 248, 50, 2.2, 0.8);             // tail lamp
  });
  if (damage == 2) {
    // The break: a torn gap with fire in it.
    cairo_save(cr);
    cairo_rectangle(cr, 122, 38, 16, 34);
    SetColor(cr, Hex(0x000000, 0.0));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (damage >= 1) {
    Glow(cr, 150, 46, 14, WithAlpha(pal::FIRE_ORANGE, 0.7));
    Glow(cr, 150, 44, 6, WithAlpha(pal::FIRE_YELLOW, 0.8));
  }
  DropFaintPixels(cr);
}

// A boss bit, 32 x 32: a round drone with a gun snout; frames 0..3 turn its armour ring
// (the stage-42 bit), 4..7 the same with its thruster lit (the stage-37 bit in flight).
// The snout points right, the way the game turns it.
void DrawBit(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, w / 32.0, h / 32.0);
    if (i >= 4) ThrusterFlame(c, 8, 16, M_PI, 7 + (i % 2) * 2, 6, i);
    Band(c, 20, 14.5, 10, 3, epal::STEEL);
    Disc(c, 29, 16, 1.6, epal::SHOT);
    cairo_new_path(c);
    cairo_arc(c, 16, 16, 9, 0, 2 * M_PI);
    Plate(c, epal::OLIVE);
    double a = (i % 4) * M_PI / 8;
    for (int k = 0; k < 4; ++k) {
      double t = a + k * M_PI / 2;
      Disc(c, 16 + std::cos(t) * 7, 16 + std::sin(t) * 7, 1.4, epal::KHAKI);
    }
    SensorEye(c, 17, 16, 3, (i % 2) ? 0.7 : 1.0);
  });
}

// A casemate gun of the bombardment, 96 x 48: a long barrel from an armoured block,
// pointing left. damage 0 firing ready, 1 holed, 2 the barrel broken off.
void DrawCasemateGun(cairo_t* cr, const ManifestEntry& e) {
  int damage = assetgen::ArgInt(e, "damage", 0);
  double w = e.cut.width, h = e.cut.height;
  cairo_scale(cr, w / 96.0, h / 48.0);
  WithDamage(cr, 96, 48, damage * 0.45, SeedOf(e), [&](cairo_t* c) {
    double len = damage == 2 ? 26 : 58;
    BarrelLeft(c, 62, 22, len, 9, epal::STEEL);
    Band(c, 62 - len * 0.55, 19, 6, 6, epal::STEEL_DARK);
    ArmorPoly(c, {{54, 8}, {84, 6}, {94, 16}, {94, 46}, {50, 46}, {50, 14}}, epal::OLIVE);
    ArmorPoly(c, {{56, 12}, {76, 10}, {74, 24}, {56, 26}}, epal::KHAKI);
    HazardStripes(c, 60, 36, 30, 6, 3, epal::HAZARD, epal::BLACKISH);
    VisorSlit(c, 78, 90, 18, 3);
  });
  if (damage == 2) Glow(cr, 36, 22, 8, WithAlpha(pal::FIRE_ORANGE, 0.6));
  DropFaintPixels(cr);
}

// A rock slab of the fortress lifts: a block of violet-grey stone on a steel frame with
// guide shoes at both ends, its top edge lit (the part the player stands on).
void DrawRockSlab(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(SeedOf(e));
  ArmorPoly(cr, {{4, h * 0.25}, {w * 0.2, 6}, {w * 0.8, 4}, {w - 4, h * 0.22}, {w - 8, h - 6},
                 {w * 0.6, h - 2}, {w * 0.3, h - 5}, {6, h - 10}},
            Hex(0x564A5E));
  for (int k = 0; k < int(w / 12); ++k) {
    double x = rng.Range(10, w - 10), y = rng.Range(h * 0.3, h - 12);
    Line(cr, x, y, x + rng.Range(-10, 10), y + rng.Range(4, 12), Hex(0x2E2636, 0.8), 1.2);
  }
  Band(cr, w * 0.2, 5, w * 0.6, 3, Hex(0x8C7F94));
  Girder(cr, 8, h * 0.42, w - 16, std::min(16.0, h * 0.25), epal::STEEL_DARK);
  for (double x : {2.0, w - 14}) {
    ArmorBox(cr, x, h * 0.3, 12, h * 0.4, 2, epal::OLIVE_DARK);
    JointDisc(cr, x + 6, h * 0.5, 3.5);
  }
}

// Flat white: the flash that fills the screen when the fortress goes up.
void DrawWhite(cairo_t* cr, const ManifestEntry& e) {
  Band(cr, 0, 0, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut), pal::WHITE);
}

const Recipe RECIPES[] = {
    {"fortress_variant", DrawVariant},
    {"fortress_trailer", DrawTrailer},
    {"fortress_bit", DrawBit},
    {"fortress_casemate_gun", DrawCasemateGun},
    {"fortress_rock_slab", DrawRockSlab},
    {"fortress_white", DrawWhite},
};

}  // namespace

extern const RecipeFamily FORTRESS_MACHINERY_FAMILY = {"fortress machinery", RECIPES,
                                                       int(std::size(RECIPES))};

}  // namespace gfx
