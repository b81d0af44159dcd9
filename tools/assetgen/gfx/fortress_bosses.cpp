// The bosses of the fortress: the warden that guards the gate road with its drone bit,
// the siege crawler that walks the ramparts, and the fortress's last machine, built of
// pieces the game moves apart (torso, waist, fists, arm guns, the core and its cover).
// Bodies face left; weak points glow so the player knows where to aim.
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// Draws body (designed in a bw x bh frame) once per frame of the cut, scaled to fit; with
// four or six frames the body turns from facing left to facing right.
void DrawBody(cairo_t* cr, const ManifestEntry& e, double bw, double bh,
              const std::function<void(cairo_t*)>& body) {
  double s = std::min(e.cut.width / bw, e.cut.height / bh);
  auto fitted = [&](cairo_t* g) {
    cairo_translate(g, (e.cut.width - bw * s) / 2, (e.cut.height - bh * s) / 2);
    cairo_scale(g, s, s);
    body(g);
  };
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (e.cut.count == 4 || e.cut.count == 6) {
      FacingFrame(c, e.cut.width, i, e.cut.count, fitted);
    } else {
      fitted(c);
    }
  });
}

// ---------------------------------------------------------------------------------------
// The warden, 256 x 192: a hunched walker with a shield prow, one great eye, and the
// cradle on its back where its bit docks (50 pixels above the body centre). The legs are
// parts; the hips sit low on both sides.
void Warden(cairo_t* cr) {
  // Back cradle: two prongs holding the bit's dock, lit by a red dock lamp.
  ArmorPoly(cr, {{138, 62}, {150, 26}, {160, 26}, {158, 62}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{170, 62}, {176, 26}, {186, 26}, {186, 62}}, epal::OLIVE_DARK);
  Band(cr, 148, 40, 34, 6, epal::STEEL_DARK);
  Glow(cr, 166, 38, 8, WithAlpha(epal::EYE, 0.5));
  // Rear engine block with vents.
  ArmorPoly(cr, {{150, 60}, {214, 56}, {236, 80}, {232, 124}, {196, 140}, {150, 132}}, epal::OLIVE_DARK);
  Vents(cr, 176, 76, 40, 40, 6, epal::OLIVE_DARK);
  ThrusterFlame(cr, 234, 100, 0, 10, 10, 1);
  // Main hull.
  ArmorPoly(cr, {{44, 96}, {70, 54}, {120, 44}, {168, 52}, {196, 84}, {190, 136}, {150, 152}, {80, 150},
                 {50, 128}},
            epal::OLIVE);
  ArmorPoly(cr, {{58, 96}, {76, 62}, {114, 54}, {118, 90}, {84, 112}}, epal::KHAKI);
  // The shield prow, layered plates swept back from the front.
  ArmorPoly(cr, {{14, 84}, {40, 58}, {62, 70}, {60, 140}, {36, 160}, {18, 132}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{24, 88}, {42, 68}, {54, 76}, {52, 132}, {36, 148}, {26, 128}}, epal::OLIVE);
  HazardStripes(cr, 26, 136, 24, 8, 4, epal::HAZARD, epal::BLACKISH);
  for (int k = 0; k < 4; ++k) Rivet(cr, 40, 84 + k * 14, 1.6);
  // The great eye under a brow plate.
  ArmorPoly(cr, {{64, 72}, {100, 60}, {108, 70}, {70, 84}}, epal::OLIVE_DARK);
  Disc(cr, 82, 86, 11, epal::BLACKISH);
  SensorEye(cr, 82, 86, 8);
  // Hip joints where the legs hang.
  JointDisc(cr, 96, 148, 12);
  JointDisc(cr, 150, 146, 10);
  HazardStripes(cr, 120, 118, 40, 8, 4, epal::HAZARD, epal::BLACKISH);
  Band(cr, 70, 124, 44, 3, epal::OLIVE_DARK);
}

void DrawWarden(cairo_t* cr, const ManifestEntry& e) { DrawBody(cr, e, 256, 192, Warden); }

// ---------------------------------------------------------------------------------------
// The siege crawler, 256 x 192: a walking rampart, a long battlemented hull with a gun
// deck, a glowing vent hatch under its belly (the weak point the parts guard) and a
// command tower at the front. dead=1 draws the burnt-out hulk slumped on its belly.
void Siege(cairo_t* cr, bool dead) {
  // The tower's siege gun, reaching past the ram.
  BarrelLeft(cr, 44, 54, 40, 10, epal::STEEL);
  Band(cr, 12, 50, 6, 8, epal::STEEL_DARK);
  // Command tower.
  ArmorPoly(cr, {{30, 70}, {40, 30}, {76, 24}, {88, 34}, {86, 80}}, epal::OLIVE);
  ArmorPoly(cr, {{36, 66}, {44, 36}, {62, 32}, {60, 68}}, epal::KHAKI);
  VisorSlit(cr, 40, 80, 46, 5, dead ? 0.0 : 1.0);
  Line(cr, 70, 24, 80, 4, epal::JOINT, 2);
  Disc(cr, 80, 4, 2, dead ? epal::STEEL_DARK : epal::EYE);
  // The rampart hull with its battlements.
  ArmorPoly(cr, {{16, 96}, {40, 72}, {232, 68}, {250, 92}, {246, 140}, {222, 152}, {36, 152}, {14, 132}},
            epal::OLIVE);
  for (int k = 0; k < 7; ++k) ArmorBox(cr, 92 + k * 22, 56, 14, 16, 2, epal::OLIVE_DARK);
  Band(cr, 20, 100, 226, 6, epal::KHAKI);
  for (int k = 0; k < 10; ++k) Rivet(cr, 30 + k * 22, 118, 1.8);
  HazardStripes(cr, 20, 136, 60, 8, 4, epal::HAZARD, epal::BLACKISH);
  HazardStripes(cr, 186, 136, 56, 8, 4, epal::HAZARD, epal::BLACKISH);
  // The ram at the bow, a wedge of plates with hazard teeth.
  ArmorPoly(cr, {{2, 118}, {18, 96}, {34, 100}, {34, 150}, {16, 146}}, epal::OLIVE_DARK);
  for (int k = 0; k < 3; ++k) ArmorPoly(cr, {{4.0 + k * 4, 110.0 + k * 12}, {14.0 + k * 4, 104.0 + k * 12}, {14.0 + k * 4, 116.0 + k * 12}}, epal::HAZARD);
  // Armour skirts over the leg sockets.
  for (int k = 0; k < 4; ++k) {
    ArmorPoly(cr, {{34.0 + k * 56, 128}, {62.0 + k * 56, 128}, {60.0 + k * 56, 146}, {36.0 + k * 56, 146}},
              k % 2 ? epal::OLIVE_DARK : epal::KHAKI);
  }
  // Gun deck sockets (the turrets are parts).
  for (int k = 0; k < 3; ++k) JointDisc(cr, 110 + k * 50, 84, 8);
  // The belly hatch: open and glowing while it lives.
  ArmorPoly(cr, {{96, 150}, {176, 150}, {168, 170}, {104, 170}}, epal::OLIVE_DARK);
  if (!dead) {
    Band(cr, 108, 156, 56, 8, Hex(0x3A1020));
    Glow(cr, 136, 160, 22, WithAlpha(epal::PINK, 0.7));
    Glow(cr, 136, 160, 8, WithAlpha(Hex(0xFFE0F0), 0.9));
  }
  // Leg sockets along the flank.
  for (int k = 0; k < 4; ++k) JointDisc(cr, 48 + k * 56, 150, 9);
}

void DrawSiege(cairo_t* cr, const ManifestEntry& e) {
  bool dead = assetgen::ArgInt(e, "dead", 0) != 0;
  if (!dead) {
    DrawBody(cr, e, 256, 192, [](cairo_t* g) { Siege(g, false); });
    return;
  }
  double w = e.cut.width, h = e.cut.height;
  WithDamage(cr, w, h, 1.0, SeedOf(e), [&](cairo_t* g) {
    cairo_scale(g, w / 256.0, h / 192.0);
    cairo_translate(g, 0, 12);
    cairo_translate(g, 128, 150);
    cairo_rotate(g, -0.07);
    cairo_translate(g, -128, -150);
    Siege(g, true);
  });
  Glow(cr, w * 0.55, h * 0.62, w * 0.08, WithAlpha(pal::FIRE_ORANGE, 0.6));
  Glow(cr, w * 0.25, h * 0.55, w * 0.05, WithAlpha(pal::FIRE_ORANGE, 0.5));
  DropFaintPixels(cr);
}

// ---------------------------------------------------------------------------------------
// The hive, 256 x 192: the drone carrier that hangs in the lift shaft. A broad hull on two
// ducted lift fans, a hangar bay in the belly (its hatch is a part) that lets out the
// drones, and a ring of eyes along the prow that watch the player climb.
void Hive(cairo_t* cr) {
  // Lift fans on outriggers at both ends.
  for (double x : {34.0, 222.0}) {
    Band(cr, x < 128 ? x : 150, 88, 72, 8, epal::OLIVE_DARK);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, 92);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    Plate(cr, epal::OLIVE, 1.0, 0.3);
    Band(cr, x - 22, 90, 44, 4, epal::BLACKISH);
    ThrusterFlame(cr, x - 10, 104, M_PI / 2, 14, 8, 1);
    ThrusterFlame(cr, x + 10, 104, M_PI / 2, 12, 8, 2);
  }
  // Upper hull: a low dome with a spine of vents.
  ArmorPoly(cr, {{56, 80}, {80, 46}, {176, 46}, {200, 80}}, epal::OLIVE_DARK);
  Vents(cr, 96, 52, 64, 20, 8, epal::OLIVE_DARK);
  // Main hull.
  ArmorPoly(cr, {{30, 100}, {60, 74}, {196, 74}, {226, 100}, {200, 140}, {56, 140}}, epal::OLIVE);
  ArmorPoly(cr, {{40, 100}, {64, 80}, {120, 80}, {110, 100}}, epal::KHAKI);
  HazardStripes(cr, 140, 84, 50, 8, 4, epal::HAZARD, epal::BLACKISH);
  // Prow eyes.
  Band(cr, 34, 104, 56, 10, epal::BLACKISH);
  for (int k = 0; k < 5; ++k) SensorEye(cr, 40 + k * 11, 109, 2.6, k == 0 ? 1.0 : 0.7);
  // The hangar bay in the belly, lit inside.
  ArmorPoly(cr, {{92, 140}, {164, 140}, {156, 166}, {100, 166}}, epal::OLIVE_DARK);
  Band(cr, 104, 146, 48, 14, Hex(0x2A1418));
  Glow(cr, 128, 154, 20, WithAlpha(epal::SHOT, 0.45));
  for (int k = 0; k < 4; ++k) Rivet(cr, 100 + k * 18, 170, 1.8);
}

void DrawHive(cairo_t* cr, const ManifestEntry& e) { DrawBody(cr, e, 256, 192, Hive); }

// ---------------------------------------------------------------------------------------
// The last machine, in pieces.

// Torso, 256 x 192: a broad armoured chest with the core's socket in the middle (the core
// and its cover are parts laid over it), a crested head with a row of eyes, shoulder
// sockets on both sides and exhaust stacks on the back.
void Torso(cairo_t* cr) {
  for (int k = 0; k < 3; ++k) {
    ArmorBox(cr, 160 + k * 18, 14 + k * 6, 12, 40, 3, epal::OLIVE_DARK);
    Glow(cr, 166 + k * 18, 14 + k * 6, 6, WithAlpha(pal::FIRE_ORANGE, 0.35));
  }
  ArmorPoly(cr, {{30, 70}, {62, 40}, {194, 40}, {226, 70}, {232, 128}, {196, 178}, {60, 178}, {24, 128}},
            epal::OLIVE);
  ArmorPoly(cr, {{40, 74}, {66, 50}, {116, 50}, {100, 96}, {50, 112}}, epal::KHAKI);
  ArmorPoly(cr, {{140, 50}, {190, 50}, {216, 74}, {206, 112}, {156, 96}}, epal::OLIVE_DARK);
  // Core socket: a dark ring with a violet throb.
  Disc(cr, 128, 116, 40, epal::BLACKISH);
  Glow(cr, 128, 116, 40, WithAlpha(Hex(0x9B3CFF), 0.45));
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    Rivet(cr, 128 + std::cos(a) * 44, 116 + std::sin(a) * 44, 2);
  }
  HazardStripes(cr, 60, 160, 136, 10, 5, epal::HAZARD, epal::BLACKISH);
  // Violet seams where the core's power runs out through the chest.
  for (int k = 0; k < 3; ++k) {
    Line(cr, 92 - k * 14, 112 + k * 14, 50 - k * 6, 126 + k * 12, Hex(0xB45CFF, 0.7), 2);
    Line(cr, 164 + k * 14, 112 + k * 14, 206 + k * 6, 126 + k * 12, Hex(0xB45CFF, 0.7), 2);
  }
  // Armoured collar the head sinks into.
  ArmorPoly(cr, {{84, 54}, {100, 36}, {156, 36}, {172, 54}, {156, 62}, {100, 62}}, epal::OLIVE_DARK);
  // Shoulder sockets.
  JointDisc(cr, 28, 84, 16);
  JointDisc(cr, 228, 84, 16);
  // Head with a swept crest and a row of eyes.
  ArmorPoly(cr, {{100, 44}, {104, 18}, {128, 8}, {152, 18}, {156, 44}}, epal::OLIVE);
  ArmorPoly(cr, {{112, 12}, {128, 0}, {144, 12}, {128, 8}}, epal::HAZARD);
  // Swept horns, the silhouette the player remembers.
  ArmorPoly(cr, {{104, 24}, {76, 2}, {84, 0}, {110, 16}}, epal::KHAKI);
  ArmorPoly(cr, {{152, 24}, {180, 2}, {172, 0}, {146, 16}}, epal::OLIVE_DARK);
  Band(cr, 106, 26, 44, 8, epal::BLACKISH);
  for (int k = 0; k < 4; ++k) SensorEye(cr, 112 + k * 11, 30, 2.6, k == 1 ? 1.0 : 0.75);
}

void DrawTorso(cairo_t* cr, const ManifestEntry& e) { DrawBody(cr, e, 256, 192, Torso); }

// Waist, 128 x 96: the pelvis block with the two thigh sockets and the spine joint on top.
void Waist(cairo_t* cr) {
  JointDisc(cr, 64, 10, 10);
  ArmorPoly(cr, {{14, 30}, {34, 14}, {94, 14}, {114, 30}, {110, 66}, {84, 84}, {44, 84}, {18, 66}}, epal::OLIVE);
  ArmorPoly(cr, {{24, 32}, {38, 20}, {62, 20}, {58, 50}, {28, 58}}, epal::KHAKI);
  HazardStripes(cr, 44, 64, 40, 8, 4, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 70, 26, 30, 24, 4, epal::OLIVE_DARK);
  JointDisc(cr, 24, 74, 12);
  JointDisc(cr, 104, 74, 12);
}

void DrawWaist(cairo_t* cr, const ManifestEntry& e) { DrawBody(cr, e, 128, 96, Waist); }

// Fist, 96 x 96: a clenched armoured fist thrown to the left, knuckle plates forward, the
// wrist's jet nozzle at the right (the fist jet burns there).
void Fist(cairo_t* cr) {
  ArmorPoly(cr, {{60, 30}, {88, 34}, {92, 62}, {62, 68}}, epal::OLIVE_DARK);
  Band(cr, 86, 40, 8, 16, epal::STEEL_DARK);
  ArmorPoly(cr, {{14, 26}, {30, 14}, {66, 16}, {70, 74}, {40, 82}, {16, 70}}, epal::OLIVE);
  for (int k = 0; k < 4; ++k) {
    ArmorPoly(cr, {{8, 22.0 + k * 14}, {24, 18.0 + k * 14}, {30, 30.0 + k * 14}, {10, 34.0 + k * 14}},
              epal::KHAKI);
  }
  ArmorPoly(cr, {{38, 64}, {60, 58}, {64, 78}, {42, 84}}, epal::OLIVE_DARK);  // thumb
  HazardStripes(cr, 40, 20, 22, 6, 3, epal::HAZARD, epal::BLACKISH);
  SensorEye(cr, 52, 44, 2.4, 0.8);
}

void DrawFist(cairo_t* cr, const ManifestEntry& e) { DrawBody(cr, e, 96, 96, Fist); }

// Arm guns, 96 x 48, pointing left from the elbow mount at the right: model=gatling a
// six-barrel cluster, cluster a box of missile tubes, shotgun one wide flared barrel.
void DrawArmGun(cairo_t* cr, const ManifestEntry& e) {
  std::string model = assetgen::Arg(e, "model", "gatling");
  DrawBody(cr, e, 96, 48, [&](cairo_t* c) {
    ArmorPoly(c, {{46, 8}, {84, 6}, {94, 16}, {94, 36}, {84, 44}, {46, 42}}, epal::OLIVE);
    ArmorPoly(c, {{50, 12}, {80, 10}, {78, 22}, {50, 24}}, epal::KHAKI);
    JointDisc(c, 84, 26, 7);
    if (model == "gatling") {
      for (int k = 0; k < 3; ++k) BarrelLeft(c, 48, 18 + k * 6, 40, 4, k == 1 ? epal::STEEL_LIGHT : epal::STEEL);
      Band(c, 14, 14, 5, 20, epal::STEEL_DARK);
      Band(c, 30, 15, 5, 18, epal::STEEL_DARK);
    } else if (model == "cluster") {
      ArmorBox(c, 10, 8, 40, 34, 3, epal::OLIVE_DARK);
      for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 2; ++k) {
          Disc(c, 14, 15 + r * 10 + k * 0, 3.5, epal::BLACKISH);
          Disc(c, 14, 15 + r * 10, 1.6, epal::SHOT);
        }
      }
      HazardStripes(c, 24, 36, 24, 5, 3, epal::HAZARD, epal::BLACKISH);
    } else {
      ArmorPoly(c, {{6, 14}, {48, 18}, {48, 32}, {6, 36}}, epal::STEEL);
      Band(c, 6, 14, 4, 22, epal::STEEL_DARK);
      Band(c, 30, 17, 4, 16, epal::STEEL_DARK);
      ArmorBox(c, 34, 32, 14, 8, 2, epal::OLIVE_DARK);  // pump
    }
  });
}

// The core, 64 x 64, two frames: a violet heart in a steel ring, the second frame flashing
// white as it takes a hit.
void DrawCore(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double r = std::min(w, h) / 2 - 2;
    Disc(c, w / 2, h / 2, r, epal::STEEL_DARK);
    Disc(c, w / 2, h / 2, r - 3, epal::BLACKISH);
    Glow(c, w / 2, h / 2, r - 2, WithAlpha(i == 1 ? pal::WHITE : Hex(0xB45CFF), 0.9));
    Glow(c, w / 2, h / 2, r * 0.5, WithAlpha(i == 1 ? pal::WHITE : epal::PINK, 0.9));
    Disc(c, w / 2 - r * 0.25, h / 2 - r * 0.25, r * 0.15, WithAlpha(pal::WHITE, 0.8));
  });
}

// The core's cover, 128 x 128: a round clamshell of heavy plates with a seam down the
// middle and hazard marks, bolted over the core until the player breaks it.
void DrawCoreCover(cairo_t* cr, const ManifestEntry& e) {
  DrawBody(cr, e, 128, 128, [](cairo_t* c) {
    cairo_new_path(c);
    cairo_arc(c, 64, 64, 58, 0, 2 * M_PI);
    Plate(c, epal::OLIVE, 1.0, 0.3);
    cairo_new_path(c);
    cairo_arc(c, 64, 64, 44, 0, 2 * M_PI);
    Plate(c, epal::KHAKI, 1.0, 0.3);
    Band(c, 62, 8, 4, 112, epal::BLACKISH);
    HazardStripes(c, 30, 58, 28, 12, 4, epal::HAZARD, epal::BLACKISH);
    HazardStripes(c, 70, 58, 28, 12, 4, epal::HAZARD, epal::BLACKISH);
    for (int k = 0; k < 12; ++k) {
      double a = k * M_PI / 6;
      Rivet(c, 64 + std::cos(a) * 52, 64 + std::sin(a) * 52, 2.2);
    }
    Glow(c, 64, 64, 6, WithAlpha(Hex(0xB45CFF), 0.6));  // the core shows at the seam
  });
}

const Recipe RECIPES[] = {
    {"fortress_warden", DrawWarden},   {"fortress_siege", DrawSiege},
    {"fortress_hive", DrawHive},
    {"fortress_torso", DrawTorso},     {"fortress_waist", DrawWaist},
    {"fortress_fist", DrawFist},       {"fortress_arm_gun", DrawArmGun},
    {"fortress_core", DrawCore},       {"fortress_core_cover", DrawCoreCover},
};

}  // namespace

extern const RecipeFamily FORTRESS_BOSS_FAMILY = {"fortress bosses", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
