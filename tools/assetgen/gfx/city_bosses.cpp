// The bosses of the city of Lowmarch, 256 x 192 a body: the crane walker of stage 15, the
// four-legged siege walker of stage 17, the gun car that rides the train and the
// locomotive walker that climbs off it (stages 18 and 19), the leaping walker of stage 21
// and the river barge of stage 22. Each has a silhouette of its own (a crane's jib, a
// fortress on legs, a boiler with a furnace mouth, a hunched runner, a hull on the water)
// so the player knows the fight from its first frame. The legs, guns, racks and weak
// points are parts on their own sheets; the bodies leave round sockets where they mount.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

void Scale256(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 256.0;
  cairo_scale(cr, s, s);
}

// A salvage patch: a darker plate riveted at its corners.
void Patch(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  Plate(cr, epal::OLIVE_DARK, 0.8, 0.15);
  for (double px : {x + 2, x + w - 2}) {
    for (double py : {y + 2, y + h - 2}) Rivet(cr, px, py, 1.1);
  }
}

// ---------------------------------------------------------------------------------------
// Stage 15: the crane walker: a squat cab carrying a lattice jib that reaches forward over
// the player, a counterweight behind; the hook swings from the jib's tip on its cable.
void DrawCraneWalker(cairo_t* cr, const ManifestEntry& e) {
  Scale256(cr, e);
  // Jib: a lattice boom from the cab's roof to the upper left, guyed from the mast.
  cairo_save(cr);
  cairo_translate(cr, 150, 74);
  cairo_rotate(cr, -2.72);
  Girder(cr, 0, -9, 150, 18, epal::OLIVE_DARK);
  cairo_restore(cr);
  Line(cr, 164, 20, 20, 12, epal::STEEL_DARK, 1.5);  // guy wire to the jib's tip
  Line(cr, 164, 20, 214, 64, epal::STEEL_DARK, 1.5);
  ArmorBox(cr, 156, 14, 14, 60, 3, epal::OLIVE_DARK);  // mast
  Disc(cr, 163, 12, 3, epal::EYE);
  // Pulley at the jib's tip; the cable (a part) hangs from it.
  JointDisc(cr, 18, 14, 8);
  // Counterweight.
  ArmorBox(cr, 200, 60, 50, 48, 6, Hex(0x5E5852));
  HazardStripes(cr, 204, 96, 42, 8, 5, epal::HAZARD, epal::BLACKISH);
  for (double y = 68; y < 96; y += 9) Band(cr, 204, y, 42, 2, Darken(Hex(0x5E5852), 0.3));
  // Cab and slewing ring.
  ArmorPoly(cr, {{60, 140}, {70, 150}, {190, 150}, {200, 140}}, epal::JOINT);
  ArmorPoly(cr, {{64, 96}, {84, 66}, {184, 62}, {206, 86}, {204, 140}, {70, 142}}, epal::OLIVE);
  ArmorPoly(cr, {{66, 98}, {85, 70}, {124, 68}, {124, 138}, {72, 138}}, epal::KHAKI);
  Patch(cr, 140, 84, 26, 20);
  Patch(cr, 168, 112, 22, 18);
  // Operator's window with the red glare of the sensors behind it.
  ArmorPoly(cr, {{74, 98}, {90, 76}, {118, 74}, {118, 100}}, Hex(0x2A1815), 0.1);
  Glow(cr, 100, 88, 18, WithAlpha(epal::EYE, 0.45));
  VisorSlit(cr, 82, 114, 90, 5);
  Vents(cr, 140, 116, 22, 18, 4, epal::OLIVE);
  // Sockets: the grab arms under the cab, the gun on its flank, the lamp head on the roof.
  for (double x : {96.0, 168.0}) JointDisc(cr, x, 150, 11);
  JointDisc(cr, 70, 120, 9);
  JointDisc(cr, 120, 62, 8);
}

// The crane walker's grab claw, 64 x 64, hanging from the frame's top centre: four frames
// from open jaws to clenched shut.
void DrawGrabClaw(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    double open = 1.0 - i / 3.0;
    ArmorBox(c, 22, 4, 20, 18, 4, epal::OLIVE);
    HazardStripes(c, 24, 16, 16, 4, 2.5, epal::HAZARD, epal::BLACKISH);
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(c);
      cairo_translate(c, 32 + side * 7, 22);
      cairo_rotate(c, side * (0.15 + 0.5 * open));
      ArmorPoly(c, {{-4, 0}, {4, 0}, {side * 6.0 + 2, 24}, {side * 2.0, 36}, {-side * 4.0, 26}},
                epal::OLIVE_DARK);
      Polygon(c, {{side * 2.0, 36}, {-side * 5.0, 32}, {-side * 4.0, 26}});
      Plate(c, epal::STEEL_LIGHT);
      cairo_restore(c);
    }
    JointDisc(c, 32, 22, 5);
  });
}

// ---------------------------------------------------------------------------------------
// Stage 17: the siege walker: a wedge-fronted fortress hull with a beam gun on its roof, a
// cannon in its brow and a missile battery low on its prow; four legs (parts) carry it.
void DrawSiegeWalker(cairo_t* cr, const ManifestEntry& e) {
  Scale256(cr, e);
  // Rear engine deck with stacks.
  ArmorBox(cr, 176, 40, 72, 90, 8, epal::OLIVE_DARK);
  for (double x : {190.0, 214.0}) {
    cairo_rectangle(cr, x, 18, 14, 26);
    Plate(cr, epal::STEEL_DARK);
    Glow(cr, x + 7, 18, 10, WithAlpha(pal::FIRE_ORANGE, 0.35));
  }
  Vents(cr, 184, 56, 56, 40, 6, epal::OLIVE_DARK);
  // Main hull: a sloped prow down to the missile battery, flat deck for the beam gun.
  ArmorPoly(cr, {{14, 150}, {30, 100}, {58, 30}, {96, 18}, {196, 24}, {214, 70}, {210, 160}, {180, 176},
                 {40, 176}},
            epal::OLIVE);
  ArmorPoly(cr, {{18, 148}, {32, 102}, {60, 34}, {96, 24}, {118, 24}, {118, 170}, {42, 172}}, epal::KHAKI);
  // Armour belts and rivet lines.
  for (double y : {64.0, 110.0, 150.0}) Line(cr, 30, y, 208, y, Darken(epal::OLIVE, 0.3), 1.2);
  for (double x = 130; x < 206; x += 14) Rivet(cr, x, 30, 1.6);
  Patch(cr, 136, 76, 30, 26);
  Patch(cr, 150, 120, 36, 24);
  HazardStripes(cr, 40, 164, 160, 8, 6, epal::HAZARD, epal::BLACKISH);
  // Brow visor: a long red slit across the prow.
  Band(cr, 52, 48, 64, 9, Hex(0x2A1815));
  for (double x = 56; x < 114; x += 8) Band(cr, x, 50, 5, 5, WithAlpha(epal::EYE, 0.9));
  Glow(cr, 84, 52, 30, WithAlpha(epal::EYE, 0.25));
  // Sockets: the beam gun on the roof, the cannon in the brow, the missile tubes on the
  // prow, the hips under the hull.
  JointDisc(cr, 74, 8, 9);
  JointDisc(cr, 80, 70, 10);
  for (int k = 0; k < 3; ++k) JointDisc(cr, 31 + 16 * k, 156 - 15 * k, 6);
  JointDisc(cr, 107, 182, 12);
  JointDisc(cr, 187, 135, 12);
}

// ---------------------------------------------------------------------------------------
// Stages 18 and 19: the gun car: an armoured rail carriage with a twin-gun turret, riding
// the train's track on a bogie; the engine pod on its back drives it along.
void DrawGunCar(cairo_t* cr, const ManifestEntry& e) {
  Scale256(cr, e);
  // Bogie and wheels' housings (the wheels are parts of the train).
  cairo_rectangle(cr, 20, 150, 216, 18);
  Plate(cr, epal::JOINT);
  for (double x : {52.0, 204.0}) ArmorBox(cr, x - 30, 160, 60, 24, 4, epal::STEEL_DARK);
  HazardStripes(cr, 24, 144, 208, 6, 5, epal::HAZARD, epal::BLACKISH);
  // Carriage.
  ArmorPoly(cr, {{12, 144}, {24, 96}, {232, 96}, {244, 144}}, epal::OLIVE);
  ArmorPoly(cr, {{14, 142}, {26, 100}, {110, 100}, {110, 142}}, epal::KHAKI);
  for (double x = 36; x < 230; x += 16) Rivet(cr, x, 104, 1.5);
  Patch(cr, 140, 108, 40, 26);
  // Turret: a wide dome with a visor band; the gun (a part) mounts on its face.
  ArmorPoly(cr, {{50, 96}, {60, 52}, {96, 34}, {164, 34}, {196, 52}, {206, 96}}, epal::OLIVE);
  ArmorPoly(cr, {{52, 94}, {62, 54}, {96, 38}, {126, 38}, {126, 94}}, epal::KHAKI);
  Band(cr, 70, 58, 110, 8, Hex(0x2A1815));
  for (double x = 74; x < 176; x += 10) Band(cr, x, 60, 6, 4, WithAlpha(epal::EYE, 0.85));
  Line(cr, 168, 34, 176, 6, epal::JOINT, 2);
  Disc(cr, 176, 6, 2.5, epal::EYE);
  JointDisc(cr, 58, 78, 11);   // gun mount
  JointDisc(cr, 226, 70, 10);  // engine pod mount
}

// Stage 19: the locomotive walker: a salvaged engine's boiler turned into a torso, its
// smokebox mouth glowing (the weak point burns there), a smokestack and a driver's cab on
// its back; legs and ram arm are parts.
void DrawLocomotiveWalker(cairo_t* cr, const ManifestEntry& e) {
  Scale256(cr, e);
  // Cab at the back.
  ArmorPoly(cr, {{166, 30}, {236, 30}, {244, 44}, {240, 140}, {166, 140}}, epal::OLIVE_DARK);
  cairo_rectangle(cr, 180, 46, 44, 26);
  SetColor(cr, Hex(0x2A1815));
  cairo_fill(cr);
  Glow(cr, 202, 60, 22, WithAlpha(epal::EYE, 0.45));
  VisorSlit(cr, 184, 220, 59, 5);
  ArmorPoly(cr, {{160, 24}, {246, 24}, {246, 32}, {160, 32}}, epal::KHAKI);
  // Boiler: a long drum lying along x, banded.
  RoundedRect(cr, 30, 60, 150, 80, 38);
  Plate(cr, epal::OLIVE, 1.2, 0.3);
  RoundedRect(cr, 34, 64, 142, 30, 14);
  SetColor(cr, WithAlpha(epal::KHAKI, 0.55));
  cairo_fill(cr);
  for (double x = 60; x < 176; x += 26) Band(cr, x, 60, 5, 80, Darken(epal::OLIVE, 0.35));
  for (double x = 60; x < 176; x += 26) {
    for (double y : {66.0, 134.0}) Rivet(cr, x + 2.5, y, 1.3);
  }
  // Smokestack and dome.
  ArmorPoly(cr, {{58, 60}, {54, 20}, {82, 20}, {78, 60}}, epal::OLIVE_DARK);
  Band(cr, 50, 16, 36, 6, epal::STEEL_DARK);
  Glow(cr, 68, 14, 16, WithAlpha(pal::FIRE_ORANGE, 0.45));
  RoundedRect(cr, 110, 44, 30, 20, 10);
  Plate(cr, epal::KHAKI);
  // Smokebox face: the round door is open on a furnace.
  cairo_arc(cr, 34, 100, 38, 0, 2 * M_PI);
  Plate(cr, epal::OLIVE_DARK, 1.2, 0.3);
  cairo_arc(cr, 34, 100, 24, 0, 2 * M_PI);
  SetColor(cr, Hex(0x1A0C08));
  cairo_fill(cr);
  Glow(cr, 34, 100, 30, WithAlpha(pal::FIRE_ORANGE, 0.7));
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    Rivet(cr, 34 + std::cos(a) * 32, 100 + std::sin(a) * 32, 1.6);
  }
  // Cow-catcher as a chin plate.
  ArmorPoly(cr, {{8, 150}, {30, 130}, {60, 130}, {60, 150}, {20, 166}}, epal::STEEL);
  HazardStripes(cr, 30, 140, 28, 8, 4, epal::HAZARD, epal::BLACKISH);
  // Sockets: hips under the boiler, the ram arm's shoulder, the gun on the cab roof.
  for (double x : {96.0, 170.0}) JointDisc(cr, x, 150, 12);
  JointDisc(cr, 140, 100, 10);
  JointDisc(cr, 200, 30, 8);
}

// ---------------------------------------------------------------------------------------
// Stage 21: the leaping walker: a hunched runner with a tall spined hump, a chest that
// juts forward like a prow, a narrow waist over heavy hips and jump jets on its back; the
// head, guns, pod and arm are parts mounted on its sockets.
void DrawLeaper(cairo_t* cr, const ManifestEntry& e) {
  Scale256(cr, e);
  // Jump jets on the back, burning low between leaps.
  for (double y : {78.0, 106.0}) {
    ThrusterFlame(cr, 226, y + 8, 0.5, 14, 12, 1);
    ArmorBox(cr, 194, y, 34, 18, 5, epal::OLIVE_DARK);
  }
  // Hips and the narrow waist.
  ArmorPoly(cr, {{96, 150}, {170, 150}, {164, 180}, {102, 180}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{110, 126}, {156, 126}, {162, 154}, {104, 154}}, epal::JOINT);
  for (double y = 132; y < 152; y += 6) Band(cr, 112, y, 42, 2, epal::JOINT_LIGHT);
  // The hump: the back rises high behind the shoulders.
  ArmorPoly(cr, {{96, 64}, {120, 22}, {158, 12}, {196, 34}, {210, 80}, {196, 126}, {150, 132}, {104, 118}},
            epal::OLIVE);
  for (int k = 0; k < 5; ++k) {
    double x = 122 + k * 17, y = 20 + (k - 1.5) * (k - 1.5) * 3;
    ArmorPoly(cr, {{x - 6, y + 8}, {x + 2, y - 12}, {x + 9, y + 6}}, epal::OLIVE_DARK);
  }
  Patch(cr, 156, 70, 30, 24);
  Vents(cr, 160, 100, 32, 20, 5, epal::OLIVE);
  // The chest: a prow thrust forward and down.
  ArmorPoly(cr, {{40, 96}, {70, 58}, {120, 46}, {138, 70}, {132, 118}, {96, 132}, {58, 126}},
            epal::OLIVE);
  ArmorPoly(cr, {{42, 96}, {70, 62}, {96, 56}, {96, 128}, {60, 123}}, epal::KHAKI);
  HazardStripes(cr, 58, 112, 60, 8, 5, epal::HAZARD, epal::BLACKISH);
  for (double x = 70; x < 130; x += 12) Rivet(cr, x, 60 - (x - 70) * 0.12, 1.5);
  // A red eye-strip across the prow so the body reads as facing left even headless.
  Band(cr, 48, 88, 40, 6, Hex(0x2A1815));
  for (double x = 51; x < 86; x += 7) Band(cr, x, 89, 4, 4, WithAlpha(epal::EYE, 0.9));
  // Sockets: missile pod on the prow, the cannon's cradle, the jet, the back arm, the
  // hips.
  JointDisc(cr, 60, 114, 9);
  JointDisc(cr, 87, 101, 9);
  JointDisc(cr, 150, 56, 7);
  JointDisc(cr, 164, 49, 10);
  for (double x : {112.0, 150.0}) JointDisc(cr, x, 172, 11);
}

// ---------------------------------------------------------------------------------------
// Stage 22: the river barge: a flat armoured hull riding low in the water with a stepped
// superstructure of salvaged plate. dead=1 is its wreck: listing, holed, burning.
void DrawBarge(cairo_t* cr, const ManifestEntry& e) {
  bool dead = assetgen::ArgInt(e, "dead", 0) != 0;
  double w = e.cut.width, h = e.cut.height;
  WithDamage(cr, w, h, dead ? 0.9 : 0.0, SeedOf(e), [&](cairo_t* g) {
    Scale256(g, e);
    if (dead) {
      cairo_translate(g, 128, 150);
      cairo_rotate(g, 0.12);
      cairo_translate(g, -128, -150);
    }
    // Hull.
    ArmorPoly(g, {{4, 120}, {24, 176}, {236, 176}, {252, 120}}, epal::OLIVE_DARK);
    ArmorPoly(g, {{6, 122}, {24, 172}, {110, 172}, {110, 122}}, epal::OLIVE);
    Band(g, 10, 150, 236, 4, Darken(epal::OLIVE, 0.4));
    for (double x = 24; x < 236; x += 16) Rivet(g, x, 128, 1.5);
    HazardStripes(g, 20, 164, 216, 6, 5, epal::HAZARD, epal::BLACKISH);
    // Deck and stepped superstructure.
    cairo_rectangle(g, 10, 112, 236, 10);
    Plate(g, epal::KHAKI);
    ArmorPoly(g, {{40, 112}, {52, 70}, {200, 70}, {214, 112}}, epal::OLIVE);
    ArmorPoly(g, {{42, 110}, {54, 74}, {110, 74}, {110, 110}}, epal::KHAKI);
    ArmorPoly(g, {{80, 70}, {92, 36}, {170, 36}, {180, 70}}, epal::OLIVE);
    Patch(g, 140, 80, 40, 22);
    // Bridge windows.
    Band(g, 96, 46, 70, 8, Hex(0x2A1815));
    for (double x = 100; x < 164; x += 9) Band(g, x, 48, 5, 4, WithAlpha(epal::EYE, dead ? 0.2 : 0.9));
    // Mast with a searchlight and an aerial.
    Line(g, 130, 36, 130, 6, epal::JOINT, 2.5);
    Line(g, 130, 14, 150, 10, epal::JOINT, 1.2);
    Disc(g, 130, 6, 3, dead ? epal::STEEL_DARK : epal::EYE);
    // Sockets: turrets fore and aft, the rack, the engines at the stern, the beam gun,
    // the weak point in the bridge's face.
    for (double x : {30.0, 226.0}) JointDisc(g, x, 108, 10);
    JointDisc(g, 70, 86, 8);
    JointDisc(g, 196, 92, 8);
    JointDisc(g, 130, 32, 7);
    JointDisc(g, 130, 62, 9);
  });
  if (dead) {
    // Fires in the holed superstructure and a pall of smoke.
    Rng rng(SeedOf(e, 3));
    double s = w / 256.0;
    for (int k = 0; k < 4; ++k) {
      double x = rng.Range(50, 210) * s, y = rng.Range(60, 120) * s;
      Glow(cr, x, y, 18 * s, WithAlpha(pal::FIRE_ORANGE, 0.8));
      Glow(cr, x, y + 2 * s, 7 * s, WithAlpha(pal::FIRE_YELLOW, 0.9));
    }
  }
}

const Recipe RECIPES[] = {
    {"city_crane_walker", DrawCraneWalker},
    {"city_grab_claw", DrawGrabClaw},
    {"city_siege_walker", DrawSiegeWalker},
    {"city_gun_car", DrawGunCar},
    {"city_locomotive_walker", DrawLocomotiveWalker},
    {"city_leaper", DrawLeaper},
    {"city_barge", DrawBarge},
};

}  // namespace

extern const RecipeFamily CITY_BOSS_FAMILY = {"city bosses", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
