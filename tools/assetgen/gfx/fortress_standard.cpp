// The fortress guard's own standard enemies, where its kinds do something the industrial
// base's do not: the low strider that walks on part feet and carries a beam gun, the
// mount that slides out of the rock face, and the enemy missiles (a homing missile and a
// napalm canister). Hull plates take the army's colours from the sheet's army= key.
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// The strider, 64 x 48: a wedge hull slung low between two hip joints, a sensor band
// across its brow and a beam emitter under the chin; charge 0..1 lights the emitter.
void StriderHull(cairo_t* cr, double charge) {
  ArmorPoly(cr, {{40, 12}, {52, 10}, {58, 16}, {56, 28}, {44, 30}}, epal::OLIVE_DARK);
  Vents(cr, 45, 14, 9, 10, 3, epal::OLIVE_DARK);
  ArmorPoly(cr, {{6, 22}, {14, 12}, {34, 8}, {48, 12}, {50, 30}, {40, 36}, {14, 34}}, epal::OLIVE);
  ArmorPoly(cr, {{8, 22}, {15, 14}, {28, 11}, {26, 22}, {12, 28}}, epal::KHAKI);
  VisorSlit(cr, 9, 22, 19, 3.5);
  HazardStripes(cr, 30, 28, 12, 4, 2.5, epal::HAZARD, epal::BLACKISH);
  // Chin emitter: a short barrel with a pink charge gathering at its mouth.
  ArmorBox(cr, 14, 32, 16, 8, 2, epal::OLIVE_DARK);
  BarrelLeft(cr, 16, 36, 12, 4, epal::STEEL);
  if (charge > 0) {
    Glow(cr, 4, 36, 3 + 6 * charge, WithAlpha(epal::PINK, 0.3 + 0.5 * charge));
    Disc(cr, 4, 36, 1 + 1.5 * charge, WithAlpha(Hex(0xFFE0F0), 0.6 + 0.4 * charge));
  }
  JointDisc(cr, 22, 38, 4);  // near hip: the feet hang here
  JointDisc(cr, 42, 36, 3.5);
}

// Frames 0..3 turn the strider from facing left to facing right; 4..7 are the same turn
// with the chin emitter charged, drawn while its beam gun is busy.
void DrawStrider(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double charge = i >= 4 ? 0.4 + 0.2 * (i - 4) : 0;
    FacingFrame(c, e.cut.width, i % 4, 4, [&](cairo_t* g) {
      cairo_scale(g, s, e.cut.height / 48.0);
      StriderHull(g, charge);
    });
  });
}

// The rock mount, 64 x 80: an armoured collar that slides out of the rock with a gun
// socket on top (the twin gun part sits there) and a hatch that opens through the frames
// as it deploys.
void DrawRockMount(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, w / 64.0, h / 80.0);
    double open = i / 3.0;
    // The collar, ribbed where it slides in the rock.
    ArmorPoly(c, {{10, 78}, {12, 36}, {22, 26}, {42, 26}, {52, 36}, {54, 78}}, epal::OLIVE);
    for (int k = 0; k < 4; ++k) Band(c, 12, 50 + k * 7, 40, 2, epal::OLIVE_DARK);
    ArmorPoly(c, {{14, 38}, {22, 30}, {32, 30}, {30, 46}, {16, 48}}, epal::KHAKI);
    HazardStripes(c, 14, 70, 36, 5, 3, epal::HAZARD, epal::BLACKISH);
    // The hatch slides aside and shows the eye inside.
    Band(c, 22, 36, 20, 10, epal::BLACKISH);
    SensorEye(c, 32, 41, 2.6, 0.3 + 0.7 * open);
    ArmorBox(c, 22 + 14 * open, 35, 20 - 14 * open + 0.5, 12, 1.5, epal::OLIVE_DARK);
    // The gun socket.
    ArmorBox(c, 22, 16, 20, 12, 3, epal::OLIVE_DARK);
    JointDisc(c, 32, 20, 5);
  });
}

// Enemy missiles, 32 x 32, pointing right: frames 0..3 flare the motor, 4..7 the same
// wobbling on their fins. napalm=1 draws a fat canister with a hazard band and a dull
// sputtering motor.
void DrawMissile(cairo_t* cr, const ManifestEntry& e) {
  bool napalm = assetgen::ArgInt(e, "napalm", 0) != 0;
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, w / 32.0, h / 32.0);
    cairo_translate(c, 16, 16);
    cairo_rotate(c, i >= 4 ? ((i % 2) ? 0.08 : -0.08) : 0);
    double flame = 6 + 3 * ((i * 5) % 4) / 3.0;
    ThrusterFlame(c, -9, 0, M_PI, napalm ? flame * 0.7 : flame, napalm ? 6 : 5, i);
    if (napalm) {
      ArmorPoly(c, {{-10, -5}, {8, -5}, {12, 0}, {8, 5}, {-10, 5}}, epal::OLIVE);
      HazardStripes(c, -4, -5, 8, 10, 2.5, epal::HAZARD, epal::BLACKISH);
      Disc(c, 10, 0, 1.6, epal::SHOT);
    } else {
      ArmorPoly(c, {{-11, -3}, {8, -3}, {14, 0}, {8, 3}, {-11, 3}}, epal::STEEL_LIGHT);
      Band(c, 2, -3, 3, 6, epal::OLIVE);
      Disc(c, 11, 0, 1.3, epal::EYE);
    }
    ArmorPoly(c, {{-11, -3}, {-7, -3}, {-12, -8}}, epal::OLIVE_DARK);
    ArmorPoly(c, {{-11, 3}, {-7, 3}, {-12, 8}}, epal::OLIVE_DARK);
  });
}

const Recipe RECIPES[] = {
    {"fortress_strider", DrawStrider},
    {"fortress_rock_mount", DrawRockMount},
    {"fortress_missile", DrawMissile},
};

}  // namespace

extern const RecipeFamily FORTRESS_STANDARD_FAMILY = {"fortress standard enemies", RECIPES,
                                                      int(std::size(RECIPES))};

}  // namespace gfx
