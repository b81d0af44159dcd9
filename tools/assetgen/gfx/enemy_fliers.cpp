// The flying enemies and the jet flames every area shares: the hover drone, the flying
// bomb, the bomber, the three background fliers, the body jet and the dash booster. Fliers
// animate their rotors and thrusters through the frames; the jets are added to the picture
// and stored on black.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// A round hover drone seen from the side: the rotor blur above spins through the frames,
// the eye in front, a thruster below flickering. Round, so it reads at any heading.
void DrawDrone(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ThrusterFlame(c, 24, 37, M_PI / 2, 7 + (i % 2) * 3, 7, i);
    // Rotor: two blades whose visible length swings with the spin.
    double a = i * M_PI / 4;
    double k = std::cos(a);
    Line(c, 24, 12, 24, 8, epal::JOINT, 2);
    Line(c, 24 - 18 * k, 7, 24 + 18 * k, 7, WithAlpha(epal::STEEL_LIGHT, 0.9), 2);
    Line(c, 24 - 18 * std::sin(a), 7.5, 24 + 18 * std::sin(a), 7.5, WithAlpha(epal::STEEL_DARK, 0.7), 1.6);
    cairo_new_path(c);
    cairo_arc(c, 24, 24, 13, 0, 2 * M_PI);
    Plate(c, epal::OLIVE, 1.0, 0.3);
    cairo_new_path(c);
    cairo_arc(c, 24, 24, 13, M_PI * 0.8, M_PI * 1.45);
    cairo_arc_negative(c, 24, 24, 8, M_PI * 1.45, M_PI * 0.8);
    cairo_close_path(c);
    Plate(c, epal::KHAKI, 0.6);
    Band(c, 11, 26, 26, 3, epal::HAZARD);
    Line(c, 17, 35, 13, 41, epal::JOINT, 2);
    Line(c, 31, 35, 35, 41, epal::JOINT, 2);
    SensorEye(c, 18, 21, 3.2, 0.75 + 0.25 * (i % 2));
  });
}

// The flying bomb: a warhead ball on a thruster ring; its fuse lamp blinks faster than the
// flame flickers.
void DrawFlyingBomb(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ThrusterFlame(c, 46, 32, 0, 12 + (i % 2) * 4, 9, i);
    ArmorBox(c, 38, 24, 12, 16, 3, epal::OLIVE_DARK);
    cairo_new_path(c);
    cairo_arc(c, 28, 32, 17, 0, 2 * M_PI);
    Plate(c, epal::OLIVE, 1.0, 0.3);
    for (int k = 0; k < 3; ++k) Band(c, 15 + k * 9, 18, 3, 28, WithAlpha(epal::BLACKISH, 0.25));
    HazardStripes(c, 18, 28, 20, 7, 3, epal::HAZARD, epal::BLACKISH);
    Disc(c, 12, 32, 4, epal::STEEL_DARK);  // contact fuse
    double lamp = i % 2 == 0 ? 1.0 : 0.3;
    SensorEye(c, 26, 20, 2.4, lamp);
    Line(c, 30, 15, 34, 9, epal::JOINT, 1.5);
  });
}

// A side-view gunship: fuselage, cockpit glow, a rotor or fan above; frames flicker the
// exhaust and turn the rotor. variant 0 gunship, 1 scout, 2 bomber.
void Gunship(cairo_t* cr, int variant, int frame) {
  double a = frame * M_PI / 4;
  if (variant != 1) {
    Line(cr, 32, 14, 32, 9, epal::JOINT, 2);
    double k = std::cos(a);
    Line(cr, 32 - 28 * k, 8, 32 + 28 * k, 8, WithAlpha(epal::STEEL_LIGHT, 0.85), 2);
    Line(cr, 32 - 28 * std::sin(a), 8.5, 32 + 28 * std::sin(a), 8.5, WithAlpha(epal::STEEL_DARK, 0.6), 1.5);
  }
  ThrusterFlame(cr, 58, 26, 0, 6 + (frame % 2) * 3, 5, frame);
  // Tail boom.
  ArmorPoly(cr, {{34, 22}, {58, 20}, {60, 26}, {38, 30}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{52, 20}, {58, 10}, {62, 10}, {60, 22}}, epal::OLIVE_DARK);
  // Fuselage.
  ArmorPoly(cr, {{6, 26}, {14, 16}, {36, 14}, {44, 20}, {42, 34}, {16, 36}}, epal::OLIVE);
  ArmorPoly(cr, {{7, 26}, {14, 18}, {24, 17}, {22, 28}}, Hex(0x3A1E1A));  // canopy
  Glow(cr, 13, 23, 6, WithAlpha(epal::EYE, 0.6));
  Line(cr, 11, 21, 17, 19, WithAlpha(epal::EYE_GLOW, 0.9), 1.2);
  Band(cr, 28, 30, 12, 3, epal::HAZARD);
  if (variant == 0) {
    // Chin gun and a rocket pod.
    BarrelLeft(cr, 14, 37, 10, 3, epal::STEEL);
    ArmorBox(cr, 24, 34, 14, 7, 2, epal::KHAKI);
  } else if (variant == 1) {
    // A ducted fan instead of a rotor.
    cairo_new_path(cr);
    cairo_arc(cr, 30, 12, 8, 0, 2 * M_PI);
    Plate(cr, epal::OLIVE_DARK);
    Line(cr, 22 + 16 * (0.5 + 0.5 * std::cos(a)), 12, 22 + 16 * (0.5 - 0.5 * std::cos(a)), 12,
         epal::STEEL_LIGHT, 2);
  } else {
    // Bomb bay with a bomb ready.
    ArmorBox(cr, 20, 34, 20, 8, 2, epal::OLIVE_DARK);
    RoundedRect(cr, 24, 40, 12, 6, 3);
    Plate(cr, epal::STEEL_DARK);
  }
}

void DrawGunship(cairo_t* cr, const ManifestEntry& e) {
  int variant = assetgen::ArgInt(e, "variant", 0);
  double s = e.cut.width / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    Gunship(c, variant, i);
  });
}

// The bomber: frames 0..3 face left, 4..7 face right, each with its rotor turning.
void DrawBomber(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i >= 4) MirrorX(c, e.cut.width);
    cairo_scale(c, s, s);
    Gunship(c, 2, i % 4);
  });
}

// The body jet: 0 and 1 ignite, 2 and 3 burn (the game loops them), 4 and 5 die away,
// 6 and 7 the last embers. Pointing right from the nozzle at the left centre.
void DrawBodyJet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  const double LENGTH[8] = {0.35, 0.65, 0.9, 0.82, 0.55, 0.3, 0.15, 0.07};
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double l = (w - 6) * LENGTH[i];
    Glow(c, 6 + l * 0.3, h / 2, l * 0.6 + 3, Hex(0xFF6A20, 0.55));
    ThrusterFlame(c, 5, h / 2, 0, l, h * 0.42 * std::min(1.0, LENGTH[i] + 0.3), i);
  });
}

// The dash booster: a long flame trailing to the right; 0..3 the loop the game cycles,
// 4..7 the same burning harder.
void DrawDashFlame(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  Rng rng(SeedOf(e));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double power = i < 4 ? 0.8 : 1.0;
    double l = (w * 0.75) * power * (0.88 + 0.12 * ((i * 3) % 4) / 3.0);
    Glow(c, w * 0.4, h / 2, w * 0.42 * power, Hex(0xFF5A1A, 0.5));
    ThrusterFlame(c, w * 0.18, h / 2 - 6, 0, l * 0.8, h * 0.22, i);
    ThrusterFlame(c, w * 0.18, h / 2 + 6, 0, l * 0.8, h * 0.22, i + 1);
    ThrusterFlame(c, w * 0.15, h / 2, 0, l, h * 0.3, i + 2);
    Sparks(c, w * 0.3, h / 2, 4, w * 0.15, w * 0.55, 1.2, rng, Hex(0xFFD080, 0.9), -0.35, 0.35);
  });
}

const Recipe RECIPES[] = {
    {"enemy_drone", DrawDrone},   {"enemy_flying_bomb", DrawFlyingBomb},
    {"enemy_gunship", DrawGunship}, {"enemy_bomber", DrawBomber},
    {"enemy_body_jet", DrawBodyJet}, {"enemy_dash_flame", DrawDashFlame},
};

}  // namespace

extern const RecipeFamily ENEMY_FLIER_FAMILY = {"enemy fliers", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
