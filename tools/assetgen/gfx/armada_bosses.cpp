// The armada's duelling bosses: the blade knight that fights on the scaffolds above the
// deck, with its sword and the arc of its swing, and the jet-legged fortress walker that
// guards the armada's last carrier. Bodies are one frame, facing left; their arms, legs,
// heads and guns are parts drawn by the standard part recipes, so the bodies leave their
// sockets bare (a dark joint where a part is mounted).
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

constexpr Color CORE = pal::ENEMY_PINK;

// The blade knight's torso, 256 x 192: a narrow armoured waist under a wide chest, swept
// shoulder plates with fins that give it its silhouette, a crest over the head socket, a
// pink reactor heart in the chest (its weak point glows through the plates), and a
// backpack of thrusters it hovers on.
void DrawBladeKnight(cairo_t* cr, const ManifestEntry& e) {
  cairo_scale(cr, e.cut.width / 256.0, e.cut.height / 192.0);
  // Backpack and its thrusters (behind the body, to the right).
  ArmorPoly(cr, {{150, 40}, {196, 30}, {214, 60}, {206, 112}, {160, 120}}, epal::OLIVE_DARK);
  for (double y : {58.0, 96.0}) {
    ArmorPoly(cr, {{200, y - 10}, {232, y - 14}, {236, y + 14}, {200, y + 10}}, epal::JOINT);
    ThrusterFlame(cr, 236, y, 0, 18, 12, int(y) % 4);
  }
  // Waist, and the skirt plates that hang over the leg sockets like a knight's tassets.
  ArmorPoly(cr, {{110, 112}, {146, 112}, {152, 146}, {104, 146}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{86, 140}, {126, 138}, {122, 176}, {96, 184}, {78, 164}}, epal::OLIVE);
  ArmorPoly(cr, {{130, 138}, {172, 140}, {180, 164}, {162, 184}, {134, 176}}, epal::OLIVE_DARK);
  HazardStripes(cr, 90, 166, 26, 5, 3, epal::HAZARD, epal::BLACKISH);
  JointDisc(cr, 104, 146, 8);
  JointDisc(cr, 152, 146, 8);
  // Chest: broad at the shoulders, narrowing to the waist.
  ArmorPoly(cr, {{76, 54}, {98, 34}, {160, 30}, {186, 52}, {162, 106}, {142, 120}, {114, 120}, {94, 106}},
            epal::OLIVE);
  ArmorPoly(cr, {{78, 54}, {99, 36}, {128, 33}, {128, 78}, {96, 96}}, epal::KHAKI, 0.2);
  // The reactor heart behind a grille.
  cairo_new_path(cr);
  cairo_arc(cr, 128, 90, 15, 0, 2 * M_PI);
  Plate(cr, epal::JOINT, 1.0, 0.2);
  Glow(cr, 128, 90, 20, WithAlpha(CORE, 0.85));
  Disc(cr, 128, 90, 6, Mix(CORE, pal::WHITE, 0.6));
  for (double x = 118; x <= 138; x += 5) Line(cr, x, 78, x, 102, WithAlpha(epal::BLACKISH, 0.7), 1.2);
  // Shoulders: the front one swept forward into a horn, the rear one a tall fin.
  ArmorPoly(cr, {{40, 52}, {70, 28}, {112, 30}, {116, 58}, {94, 76}, {58, 74}}, epal::OLIVE);
  ArmorPoly(cr, {{42, 52}, {70, 30}, {96, 31}, {84, 56}, {58, 62}}, epal::KHAKI, 0.2);
  ArmorPoly(cr, {{42, 54}, {4, 26}, {58, 38}}, epal::OLIVE_DARK);  // horn
  HazardStripes(cr, 62, 64, 40, 6, 4, epal::HAZARD, epal::BLACKISH);
  ArmorPoly(cr, {{146, 34}, {170, 4}, {186, 8}, {190, 44}, {168, 62}}, epal::OLIVE_DARK);
  JointDisc(cr, 84, 60, 9);   // front arm socket (the sword arm)
  JointDisc(cr, 170, 60, 8);  // rear arm socket
  // Crest over the neck socket.
  ArmorPoly(cr, {{112, 36}, {122, 6}, {134, 6}, {140, 36}}, epal::OLIVE_DARK);
  Band(cr, 124, 8, 3, 24, epal::EYE);
  JointDisc(cr, 126, 40, 6);
  for (double x = 100; x < 170; x += 12) Rivet(cr, x, 114, 1.4);
}

// The knight's sword, 64 x 64, along x with its point to the left and the hilt at the
// right: 0 cold steel, 1..3 the edge heating until it burns pink before a swing.
void DrawKnightSword(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double heat = i / 3.0;
    double y = h / 2;
    if (heat > 0) Glow(c, w * 0.42, y, w * 0.36, WithAlpha(CORE, 0.25 + 0.35 * heat));
    Polygon(c, {{2, y}, {12, y - 5}, {w - 18, y - 5}, {w - 18, y + 5}, {12, y + 5}});
    Plate(c, Mix(epal::STEEL_LIGHT, CORE, 0.5 * heat), 1.0, 0.35);
    Line(c, 10, y - 3.5, w - 20, y - 3.5, Mix(pal::WHITE, CORE, 0.3 * heat), 1.2);  // edge
    Line(c, 14, y + 0.5, w - 22, y + 0.5, WithAlpha(epal::BLACKISH, 0.5), 1.0);      // fuller
    ArmorBox(c, w - 20, y - 10, 6, 20, 2, epal::OLIVE_DARK);                         // guard
    ArmorBox(c, w - 14, y - 3, 12, 6, 2, epal::JOINT);                               // grip
    Disc(c, w - 3, y, 3, epal::EYE);
  });
}

// The arc of the knight's swing, 128 x 64 on black (added to the picture): a crescent that
// sweeps out through the first frames and fades through the last.
void DrawSwingArc(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double t = i / double(e.cut.count - 1);
    double sweep = std::min(1.0, (i + 1) / 3.0), fade = i < 3 ? 1.0 : 1.0 - (i - 2) / 4.0;
    double a0 = M_PI * 0.15, a1 = a0 + M_PI * 0.7 * sweep;
    cairo_save(c);
    cairo_translate(c, w * 0.72, h * 0.1);
    cairo_scale(c, w * 0.62, h * 0.8);
    for (int k = 0; k < 3; ++k) {
      Color col = k == 0 ? Hex(0x80204A) : (k == 1 ? CORE : pal::WHITE);
      double thick = (k == 0 ? 0.2 : (k == 1 ? 0.1 : 0.035)) * (1 - 0.4 * t);
      cairo_new_path(c);
      cairo_arc(c, 0, 0, 1.0 - k * 0.03, a0 + (a1 - a0) * t * 0.5, a1);
      cairo_set_line_width(c, thick);
      SetColor(c, WithAlpha(col, fade));
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(c);
    }
    cairo_restore(c);
  });
}

// The fortress walker's hull, 256 x 192: a tall armoured carapace with a dorsal ridge,
// riding high on jet legs. Its prow is a jaw (a heavy upper plate over a lower mandible)
// with the head socket between them and a pink core in the throat; two beam horns sweep
// forward from its back, and a furnace of orange vents glows at its stern. Sockets for its
// legs below; its guns and hatches are parts along the back.
void DrawFortressWalker(cairo_t* cr, const ManifestEntry& e) {
  cairo_scale(cr, e.cut.width / 256.0, e.cut.height / 192.0);
  // Beam horns on the back, swept forward.
  for (double x : {118.0, 166.0}) {
    ArmorPoly(cr, {{x - 10, 52}, {x - 34, 8}, {x - 24, 4}, {x + 12, 48}}, epal::OLIVE_DARK);
    Band(cr, x - 32, 8, 8, 3, epal::SHOT);
    Glow(cr, x - 30, 6, 6, Hex(0xFF8A3D, 0.7));
  }
  // The carapace: a ridge rising from the jaw to a peak over the hips.
  ArmorPoly(cr, {{40, 70}, {90, 40}, {160, 30}, {216, 44}, {250, 84}, {242, 126}, {206, 146}, {70, 148}, {46, 120}},
            epal::OLIVE);
  ArmorPoly(cr, {{44, 70}, {90, 43}, {160, 33}, {164, 72}, {60, 100}}, epal::KHAKI, 0.2);
  Line(cr, 90, 44, 214, 48, Darken(epal::OLIVE, 0.35), 1.5);
  for (double x = 100; x < 210; x += 22) {
    ArmorPoly(cr, {{x, 40}, {x + 6, 28}, {x + 14, 38}}, epal::OLIVE_DARK);  // ridge spines
  }
  // The jaw: an upper plate and a lower mandible with hazard teeth, the core in the throat.
  ArmorPoly(cr, {{4, 84}, {30, 62}, {84, 58}, {92, 90}, {30, 96}}, epal::OLIVE);
  ArmorPoly(cr, {{14, 128}, {40, 112}, {92, 110}, {96, 140}, {44, 146}}, epal::OLIVE_DARK);
  HazardStripes(cr, 10, 90, 40, 6, 4, epal::HAZARD, epal::BLACKISH);
  HazardStripes(cr, 20, 118, 40, 6, 4, epal::HAZARD, epal::BLACKISH);
  cairo_new_path(cr);
  cairo_arc(cr, 70, 104, 12, 0, 2 * M_PI);
  Plate(cr, epal::JOINT, 1.0, 0.2);
  Glow(cr, 70, 104, 18, WithAlpha(CORE, 0.85));
  Disc(cr, 70, 104, 5, Mix(CORE, pal::WHITE, 0.6));
  SensorEye(cr, 20, 78, 3.6);
  SensorEye(cr, 32, 72, 2.2, 0.7);
  JointDisc(cr, 56, 70, 7);  // head socket
  // Armour belt, leg sockets under their plates.
  Band(cr, 80, 124, 150, 5, epal::OLIVE_DARK);
  for (double x : {104.0, 196.0}) {
    ArmorPoly(cr, {{x - 24, 134}, {x + 24, 134}, {x + 18, 162}, {x - 18, 162}}, epal::OLIVE_DARK);
    JointDisc(cr, x, 156, 9);
  }
  // Stern furnace vents.
  for (int k = 0; k < 4; ++k) {
    double y = 70 + k * 13;
    Band(cr, 220, y, 24, 6, epal::BLACKISH);
    Band(cr, 222, y + 1, 20, 4, Hex(0xFF8A3D, 0.9));
  }
  Glow(cr, 234, 90, 24, Hex(0xFF8A3D, 0.35));
  Vents(cr, 130, 70, 60, 26, 6, epal::OLIVE);
  for (double x = 100; x < 220; x += 14) Rivet(cr, x, 116, 1.4);
}

const Recipe RECIPES[] = {
    {"armada_blade_knight", DrawBladeKnight},
    {"armada_knight_sword", DrawKnightSword},
    {"armada_swing_arc", DrawSwingArc},
    {"armada_fortress_walker", DrawFortressWalker},
};

}  // namespace

extern const RecipeFamily ARMADA_BOSS_FAMILY = {"armada bosses", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
