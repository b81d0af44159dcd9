// The bosses and set pieces of stages 4 to 11 and their parts: the elevator gunship, the
// background battleship and the allied craft, the bridge fortress, the spider tank, the
// pile-driver walker and the two-way turret. Bodies that the game never mirrors (one
// frame) are drawn from the front or nearly so, so they read whichever way they move.
// Parts follow the conventions of the standard parts: guns point left, limb segments lie
// along x, hatches open through their frames.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// ---------------------------------------------------------------------------------------
// Shared boss parts

// A weak point: an armoured socket with a glowing core; frame 1 (of 2) or the later frames
// (of 4) flare as the core overheats. tone=orange for a furnace core.
void DrawWeakPoint(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, r = std::min(w, h) / 2 - 2;
  Color core = assetgen::Arg(e, "tone") == "orange" ? epal::SHOT : epal::PINK;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double flare = e.cut.count > 1 ? i / double(e.cut.count - 1) : 0;
    for (int k = 0; k < 6; ++k) {
      double a = k * M_PI / 3 + M_PI / 6;
      ArmorPoly(c, {{w / 2 + std::cos(a - 0.4) * r, h / 2 + std::sin(a - 0.4) * r},
                    {w / 2 + std::cos(a + 0.4) * r, h / 2 + std::sin(a + 0.4) * r},
                    {w / 2 + std::cos(a) * r * 0.55, h / 2 + std::sin(a) * r * 0.55}},
                epal::OLIVE_DARK);
    }
    cairo_new_path(c);
    cairo_arc(c, w / 2, h / 2, r * 0.62, 0, 2 * M_PI);
    Plate(c, epal::JOINT, 1.0, 0.2);
    Glow(c, w / 2, h / 2, r * (0.7 + 0.4 * flare), WithAlpha(core, 0.8 + 0.2 * flare));
    Disc(c, w / 2, h / 2, r * 0.3, Mix(core, Hex(0xFFFFFF), 0.4 + 0.5 * flare));
    Disc(c, w / 2 - r * 0.1, h / 2 - r * 0.1, r * 0.12, Hex(0xFFFFFF));
  });
}

// A hatch over a missile rack: 0 shut, 1 and 2 sliding open, 3 open with warheads ready.
void DrawRackHatch(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double open = i / 3.0;
    ArmorBox(c, 4, 8, w - 8, h - 16, 6, epal::OLIVE_DARK);
    cairo_rectangle(c, 10, 14, w - 20, h - 28);
    SetColor(c, epal::BLACKISH);
    cairo_fill(c);
    for (int k = 0; k < 3; ++k) {
      double y = 18 + k * (h - 36) / 2.0;
      RoundedRect(c, 14, y - 4, w - 28, 8, 4);
      Plate(c, epal::STEEL, 0.8);
      Polygon(c, {{14, y - 4}, {8, y}, {14, y + 4}});
      Plate(c, epal::PINK, 0.6);
    }
    // Two doors slide apart.
    double dw = (w - 20) / 2 * (1 - open);
    if (dw > 0.5) {
      cairo_rectangle(c, 10, 14, dw, h - 28);
      Plate(c, epal::OLIVE, 1.0);
      cairo_rectangle(c, w - 10 - dw, 14, dw, h - 28);
      Plate(c, epal::OLIVE, 1.0);
      HazardStripes(c, 12, h / 2 - 3, std::max(1.0, dw - 4), 6, 3, epal::HAZARD, epal::BLACKISH);
    }
    if (i == 3) Glow(c, w / 2, h / 2, w * 0.3, WithAlpha(epal::SHOT, 0.35));
  });
}

// An engine pod with its flame: the flame flickers through the four frames.
void DrawEnginePod(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool ally = assetgen::ArgInt(e, "ally", 0) != 0;
  bool flameOnly = assetgen::ArgInt(e, "flame", 0) != 0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (flameOnly) {
      ThrusterFlame(c, 3, h / 2, 0, (w - 6) * (0.75 + 0.08 * ((i * 3) % 4)), h * 0.5, i, !ally);
      return;
    }
    ThrusterFlame(c, w / 2, h * 0.62, M_PI / 2, h * (0.32 + 0.05 * ((i * 3) % 4)), w * 0.3, i, !ally);
    ArmorPoly(c, {{w * 0.22, h * 0.2}, {w * 0.35, h * 0.06}, {w * 0.65, h * 0.06}, {w * 0.78, h * 0.2},
                  {w * 0.72, h * 0.62}, {w * 0.28, h * 0.62}},
              ally ? epal::ALLY : epal::OLIVE);
    Vents(c, w * 0.32, h * 0.24, w * 0.36, h * 0.2, 3, ally ? epal::ALLY : epal::OLIVE);
    Band(c, w * 0.26, h * 0.5, w * 0.48, 3, epal::HAZARD);
    SensorEye(c, w * 0.5, h * 0.14, 1.8, i % 2 ? 0.5 : 1.0);
  });
}

// Shoulder armour of a walking boss, 96 x 64: a heavy curved plate.
void DrawShoulderPlate(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 96.0;
  cairo_scale(cr, s, s);
  ArmorPoly(cr, {{6, 40}, {14, 14}, {40, 4}, {80, 8}, {92, 24}, {88, 52}, {60, 60}, {20, 58}},
            epal::OLIVE);
  ArmorPoly(cr, {{8, 40}, {16, 16}, {40, 7}, {46, 30}, {24, 54}}, epal::KHAKI);
  HazardStripes(cr, 52, 44, 34, 8, 4, epal::HAZARD, epal::BLACKISH);
  for (double x = 54; x < 88; x += 10) Rivet(cr, x, 16, 1.4);
  Line(cr, 46, 30, 90, 30, Darken(epal::OLIVE, 0.35), 1.2);
}

// A pile driver arm: a spike that rams out over the frames (0 retracted, 3 fully out).
void DrawPileArm(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double out = i / 3.0;
    double tip = 4 + (1 - out) * 20;
    ArmorPoly(c, {{tip, h / 2}, {tip + 10, h / 2 - 5}, {w * 0.6, h / 2 - 5}, {w * 0.6, h / 2 + 5}, {tip + 10, h / 2 + 5}},
              epal::STEEL_LIGHT, 0.35);
    ArmorBox(c, w * 0.45, h * 0.22, w * 0.5, h * 0.56, 6, epal::OLIVE);
    HazardStripes(c, w * 0.5, h * 0.62, w * 0.4, 6, 3, epal::HAZARD, epal::BLACKISH);
    Vents(c, w * 0.55, h * 0.3, w * 0.3, h * 0.22, 3, epal::OLIVE);
    JointDisc(c, w * 0.8, h / 2, 6);
    if (i == 3) {
      Rng rng(SeedOf(e));
      Sparks(c, tip, h / 2, 6, 2, 14, 1.2, rng, pal::SPARK, M_PI * 0.6, M_PI * 1.4);
    }
    if (i >= 2) Glow(c, tip + 4, h / 2, 6 + i * 2, WithAlpha(epal::SHOT, 0.35 * out));
  });
}

// A boss head: a visor that sweeps its eye from side to side.
void DrawBossHead(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    ArmorPoly(c, {{w * 0.15, h * 0.5}, {w * 0.25, h * 0.16}, {w * 0.75, h * 0.16}, {w * 0.85, h * 0.5},
                  {w * 0.72, h * 0.86}, {w * 0.28, h * 0.86}},
              epal::KHAKI);
    Line(c, w * 0.7, h * 0.16, w * 0.8, 2, epal::JOINT, 1.5);
    RoundedRect(c, w * 0.22, h * 0.4, w * 0.56, h * 0.16, h * 0.08);
    SetColor(c, epal::BLACKISH);
    cairo_fill(c);
    double sweep = std::sin(i * M_PI / 2) * w * 0.18;
    SensorEye(c, w / 2 + sweep, h * 0.48, h * 0.07, 1.0);
    Vents(c, w * 0.36, h * 0.64, w * 0.28, h * 0.14, 2, epal::KHAKI);
  });
}

// ---------------------------------------------------------------------------------------
// Stage 4 and 8: the elevator gunship, from the front

void DrawGunshipBoss(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 256.0;
  cairo_scale(cr, s, s);
  // Wings reaching out to the engine pods.
  for (int side : {-1, 1}) {
    double x0 = 128 + side * 40, x1 = 128 + side * 120;
    ArmorPoly(cr, {{x0, 80}, {x1, 92}, {x1, 110}, {x0, 120}}, epal::OLIVE_DARK);
    HazardStripes(cr, std::min(x0, x1) + 10, 100, 60, 6, 4, epal::HAZARD, epal::BLACKISH);
  }
  // Fuselage: a wedge of armour with the cockpit above and the core socket in the middle.
  ArmorPoly(cr, {{128, 14}, {172, 40}, {182, 120}, {160, 170}, {96, 170}, {74, 120}, {84, 40}}, epal::OLIVE);
  ArmorPoly(cr, {{128, 16}, {128, 168}, {96, 168}, {76, 120}, {86, 42}}, epal::KHAKI);
  ArmorPoly(cr, {{112, 28}, {128, 20}, {144, 28}, {140, 44}, {116, 44}}, Hex(0x2A1815));
  Glow(cr, 128, 34, 14, WithAlpha(epal::EYE, 0.7));
  SensorEye(cr, 128, 34, 4);
  // Intakes on the cheeks, seams, the two missile bays above the core and wingtip lamps.
  for (int side : {-1, 1}) {
    double x = 128 + side * 38;
    ArmorPoly(cr, {{x - 8, 52}, {x + 8, 52}, {x + 6, 76}, {x - 6, 76}}, epal::OLIVE_DARK);
    Vents(cr, x - 5, 56, 10, 16, 4, epal::OLIVE_DARK);
    Glow(cr, 128 + side * 118, 100, 6, WithAlpha(side < 0 ? epal::EYE : Hex(0x7AF07A), 0.9));
  }
  for (double x : {117.0, 139.0}) {
    RoundedRect(cr, x - 9, 48, 18, 16, 3);
    Plate(cr, epal::JOINT, 1.0, 0.2);
  }
  Line(cr, 96, 132, 160, 132, Darken(epal::OLIVE, 0.35), 1);
  Line(cr, 86, 76, 104, 76, Darken(epal::KHAKI, 0.3), 1);
  Line(cr, 152, 76, 170, 76, Darken(epal::OLIVE, 0.3), 1);
  Line(cr, 128, 4, 128, 16, epal::JOINT, 1.5);
  JointDisc(cr, 128, 96, 22);
  for (double y = 138; y < 166; y += 7) Band(cr, 106, y, 44, 3, WithAlpha(epal::BLACKISH, 0.35));
  for (double x : {92.0, 164.0}) JointDisc(cr, x, 115, 7);
  ThrusterFlame(cr, 112, 170, M_PI / 2, 14, 10, 1);
  ThrusterFlame(cr, 144, 170, M_PI / 2, 14, 10, 2);
}

// ---------------------------------------------------------------------------------------
// Stage 6 and 8: the background battleship, the allied craft and their fire

// The enemy battleship far off in the sky: hazed toward the sky colour.
void DrawBattleship(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 256.0;
  cairo_scale(cr, s, s);
  WithTint(cr, Hex(0x8A8C96), 0.28, [&](cairo_t* c) {
    ArmorPoly(c, {{100, 62}, {112, 30}, {150, 26}, {162, 46}, {158, 64}}, epal::OLIVE);
    Band(c, 116, 36, 38, 5, Hex(0x2A1815));
    for (double x = 118; x < 152; x += 7) Band(c, x, 37, 4, 3, WithAlpha(epal::EYE, 0.9));
    Line(c, 130, 28, 128, 8, epal::JOINT, 2);
    ArmorPoly(c, {{4, 110}, {30, 70}, {200, 60}, {250, 80}, {248, 130}, {210, 160}, {40, 160}},
              epal::OLIVE);
    ArmorPoly(c, {{6, 110}, {30, 74}, {80, 70}, {80, 156}, {40, 156}}, epal::KHAKI);
    for (double x = 100; x < 240; x += 30) Line(c, x, 64, x, 156, Darken(epal::OLIVE, 0.3), 1);
    HazardStripes(c, 90, 140, 140, 8, 6, epal::HAZARD, epal::BLACKISH);
    for (double x : {60.0, 110.0, 170.0}) {
      ArmorBox(c, x - 14, 60, 28, 12, 3, epal::OLIVE_DARK);
      BarrelLeft(c, x - 8, 64, 24, 4, epal::STEEL);
    }
    cairo_rectangle(c, 236, 96, 18, 40);
    Plate(c, epal::STEEL_DARK);
    for (double x = 60; x < 220; x += 50) SensorEye(c, x, 150, 2.5, 0.8);
  });
}

// Allied craft in blue-grey: variant 0 a fighter, 1 a heavy bomber; the frames flicker
// the engines and bob the airframe a pixel.
void DrawAllyCraft(cairo_t* cr, const ManifestEntry& e) {
  int variant = assetgen::ArgInt(e, "variant", 0);
  double s = e.cut.width / 96.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    cairo_translate(c, 0, (i == 1 || i == 2) ? 1 : 0);
    Color body = epal::ALLY, dark = Darken(epal::ALLY, 0.35);
    ThrusterFlame(c, 84, 34, 0, 8 + (i % 2) * 4, 8, i, false);
    if (variant == 0) {
      ArmorPoly(c, {{50, 26}, {70, 10}, {80, 10}, {76, 30}}, dark);
      ArmorPoly(c, {{6, 34}, {24, 26}, {80, 26}, {86, 36}, {80, 42}, {20, 42}}, body);
      ArmorPoly(c, {{40, 38}, {64, 38}, {74, 56}, {62, 56}}, dark);
      ArmorPoly(c, {{16, 30}, {26, 26}, {40, 27}, {36, 34}}, Hex(0x1C3A5A));
      Line(c, 20, 30, 30, 28, pal::VISOR_GLOW, 1.2);
      Band(c, 44, 30, 20, 2, pal::VISOR);
    } else {
      ArmorPoly(c, {{60, 22}, {76, 6}, {86, 6}, {84, 26}}, dark);
      ArmorPoly(c, {{4, 34}, {18, 20}, {82, 18}, {90, 30}, {86, 46}, {14, 48}}, body);
      ArmorPoly(c, {{30, 40}, {70, 40}, {80, 58}, {40, 58}}, dark);
      ArmorPoly(c, {{8, 32}, {18, 23}, {32, 22}, {30, 32}}, Hex(0x1C3A5A));
      Band(c, 36, 26, 40, 2, pal::VISOR);
      RoundedRect(c, 40, 48, 20, 7, 3.5);
      Plate(c, epal::STEEL_DARK);
    }
    Disc(c, 70, 22 + variant * 4, 1.6, i % 2 ? Hex(0x7AF07A) : Hex(0x2A5A2A));
  });
}

// A distant tracer in warm yellow: four lengths of the same streak.
void DrawDistantTracer(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double l = w * (0.5 + 0.15 * i);
    Streak(c, w / 2 - l / 2, w / 2 + l / 2, h / 2, 3.5, WithAlpha(pal::SHOT_YELLOW, 0.7));
    Streak(c, w / 2 - l / 4, w / 2 + l / 2, h / 2, 1.6, Hex(0xFFF8E0));
  });
}

// ---------------------------------------------------------------------------------------
// Stage 7: the bridge fortress, a tracked citadel that marches on its legs

void DrawFortressBoss(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 256.0;
  cairo_scale(cr, s, s);
  ArmorPoly(cr, {{40, 150}, {60, 120}, {196, 120}, {216, 150}, {200, 176}, {56, 176}}, epal::OLIVE_DARK);
  for (double x : {70.0, 128.0, 186.0}) JointDisc(cr, x, 168, 10);
  ArmorPoly(cr, {{20, 96}, {50, 40}, {128, 20}, {206, 40}, {236, 96}, {220, 128}, {36, 128}}, epal::OLIVE);
  ArmorPoly(cr, {{22, 96}, {50, 44}, {128, 24}, {128, 124}, {38, 124}}, epal::KHAKI);
  for (double x = 60; x < 200; x += 20) Rivet(cr, x, 112, 1.5);
  HazardStripes(cr, 44, 98, 168, 9, 6, epal::HAZARD, epal::BLACKISH);
  // Command cupola with a row of eyes.
  ArmorPoly(cr, {{92, 30}, {104, 8}, {152, 8}, {164, 30}}, epal::OLIVE_DARK);
  for (double x = 108; x <= 148; x += 10) SensorEye(cr, x, 20, 2.6, x == 128 ? 1.0 : 0.7);
  Vents(cr, 150, 50, 50, 30, 5, epal::OLIVE);
  Vents(cr, 56, 50, 50, 30, 5, epal::KHAKI);
  // Smoke stacks and masts behind the cupola, a ram plate at the front of the base.
  for (double x : {174.0, 190.0}) {
    cairo_rectangle(cr, x, 14, 10, 26);
    Plate(cr, epal::STEEL_DARK);
    Glow(cr, x + 5, 12, 6, WithAlpha(Hex(0x5A5450), 0.6));
  }
  Line(cr, 76, 36, 70, 4, epal::JOINT, 2);
  Disc(cr, 70, 4, 2.2, epal::EYE);
  ArmorPoly(cr, {{40, 150}, {56, 130}, {84, 130}, {74, 176}, {56, 176}}, epal::KHAKI);
  for (double x = 96; x < 196; x += 25) Line(cr, x, 124, x - 6, 174, Darken(epal::OLIVE_DARK, 0.3), 1.2);
  Line(cr, 30, 96, 226, 96, Darken(epal::OLIVE, 0.3), 1);
  for (double x : {60.0, 196.0}) JointDisc(cr, x, 74, 12);  // arm sockets
}

// ---------------------------------------------------------------------------------------
// Stage 9: the spider tank

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void SpiderBody(cairo_t* cr, bool running) {
  // Abdomen: a swollen armoured egg behind, banded in segments, an exhaust at its tail.
  if (running) ThrusterFlame(cr, 248, 84, 0.2, 8, 10, 1);
  Ellipse(cr, 186, 72, 64, 50);
  Plate(cr, epal::OLIVE, 1.0, 0.3);
  for (int k = 0; k < 4; ++k) {
    double x = 150 + k * 24;
    cairo_save(cr);
    Ellipse(cr, 186, 72, 64, 50);
    cairo_clip(cr);
    Line(cr, x, 20, x + 10, 124, Darken(epal::OLIVE, 0.35), 2);
    Line(cr, x + 2, 20, x + 12, 124, WithAlpha(Lighten(epal::OLIVE, 0.3), 0.6), 1);
    cairo_restore(cr);
  }
  Ellipse(cr, 178, 54, 34, 18);
  FillLit(cr, Lighten(epal::KHAKI, 0.05), 0.3);
  cairo_new_path(cr);
  HazardStripes(cr, 168, 104, 48, 8, 4, epal::HAZARD, epal::BLACKISH);
  SensorEye(cr, 236, 64, 3, 0.6);
  // Waist joint and thorax.
  JointDisc(cr, 128, 82, 14);
  ArmorPoly(cr, {{30, 84}, {46, 50}, {96, 38}, {132, 52}, {140, 92}, {118, 124}, {56, 126}, {34, 108}}, epal::KHAKI);
  ArmorPoly(cr, {{32, 84}, {47, 53}, {80, 45}, {82, 120}, {56, 122}, {36, 106}}, Lighten(epal::KHAKI, 0.12));
  Line(cr, 82, 44, 84, 122, Darken(epal::KHAKI, 0.35), 1.2);
  for (double x = 56; x < 132; x += 14) Rivet(cr, x, 66, 1.4);
  // Leg sockets under the thorax, the gun ring on top, the head socket in front.
  for (double x : {52.0, 78.0, 104.0, 128.0}) {
    ArmorPoly(cr, {{x - 10, 114}, {x + 10, 114}, {x + 8, 132}, {x - 8, 132}}, epal::OLIVE_DARK);
    JointDisc(cr, x, 128, 7);
  }
  JointDisc(cr, 96, 44, 11);
  JointDisc(cr, 36, 94, 10);
}

void DrawSpider(cairo_t* cr, const ManifestEntry& e) {
  double sx = e.cut.width / 256.0, sy = e.cut.height / 160.0;
  bool dead = assetgen::ArgInt(e, "dead", 0) != 0;
  cairo_scale(cr, sx, sy);
  if (!dead) return SpiderBody(cr, true);
  WithDamage(cr, 256, 160, 1.0, SeedOf(e), [&](cairo_t* g) {
    cairo_translate(g, 128, 100);
    cairo_rotate(g, 0.12);
    cairo_translate(g, -128, -84);
    SpiderBody(g, false);
  });
  for (double x : {90.0, 190.0}) Glow(cr, x, 90, 18, WithAlpha(pal::FIRE_ORANGE, 0.6));
}

// The spider's head: mandibles that open over the frames, a cluster of eyes.
void DrawSpiderHead(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double open = i / 3.0 * 0.5;
    for (int side : {-1, 1}) {
      cairo_save(c);
      cairo_translate(c, w * 0.3, h / 2);
      cairo_rotate(c, side * open);
      ArmorPoly(c, {{0, side * 6.0}, {-w * 0.26, side * 10.0}, {-w * 0.3, side * 3.0}, {-w * 0.2, 0}}, epal::STEEL_LIGHT, 0.35);
      cairo_restore(c);
    }
    if (i > 0) Glow(c, w * 0.14, h / 2, 4 + 4 * i, WithAlpha(epal::SHOT, 0.25 * i));
    ArmorPoly(c, {{w * 0.24, h * 0.5}, {w * 0.36, h * 0.18}, {w * 0.8, h * 0.14}, {w * 0.96, h * 0.4},
                  {w * 0.9, h * 0.78}, {w * 0.4, h * 0.84}},
              epal::OLIVE);
    for (int k = 0; k < 4; ++k) SensorEye(c, w * (0.36 + k * 0.07), h * (0.34 + (k % 2) * 0.12), 2.4 - k * 0.3, 1.0 - k * 0.15);
    HazardStripes(c, w * 0.55, h * 0.62, w * 0.3, 6, 3, epal::HAZARD, epal::BLACKISH);
  });
}

// The hatch in the arena floor the spider climbs out of.
void DrawFloorHatch(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ArmorPoly(cr, {{2, h - 2}, {10, 10}, {w - 10, 10}, {w - 2, h - 2}}, Hex(0x5E646A), 0.25);
  HazardStripes(cr, 14, 14, w - 28, 10, 6, epal::HAZARD, epal::BLACKISH);
  Band(cr, w / 2 - 1, 24, 2, h - 28, epal::BLACKISH);
  for (double x : {20.0, w - 20}) Rivet(cr, x, h - 12, 1.8);
  for (double x : {w * 0.3, w * 0.7}) SensorEye(cr, x, 38, 2.4, 0.9);
}

// ---------------------------------------------------------------------------------------
// Stage 11: the pile-driver walker, a broad torso from the front

void DrawPileWalker(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 256.0;
  cairo_scale(cr, s, s);
  ArmorPoly(cr, {{92, 150}, {164, 150}, {172, 186}, {84, 186}}, epal::OLIVE_DARK);
  JointDisc(cr, 104, 178, 10);
  JointDisc(cr, 152, 178, 10);
  ArmorPoly(cr, {{40, 70}, {70, 30}, {186, 30}, {216, 70}, {200, 140}, {160, 158}, {96, 158}, {56, 140}}, epal::OLIVE);
  ArmorPoly(cr, {{42, 70}, {70, 34}, {128, 34}, {128, 154}, {96, 154}, {58, 138}}, epal::KHAKI);
  ArmorPoly(cr, {{100, 60}, {156, 60}, {150, 104}, {106, 104}}, epal::OLIVE_DARK);
  Glow(cr, 128, 82, 22, WithAlpha(epal::EYE, 0.5));
  VisorSlit(cr, 108, 148, 80, 10);
  HazardStripes(cr, 80, 120, 96, 10, 6, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 164, 60, 36, 40, 6, epal::OLIVE);
  // Abdominal plates, a frame around the cockpit, exhausts on the shoulders.
  for (double k = 0; k < 3; ++k) {
    ArmorPoly(cr, {{92 + k * 4, 132 + k * 8}, {164 - k * 4, 132 + k * 8}, {160 - k * 4, 138 + k * 8},
                   {96 + k * 4, 138 + k * 8}},
              k == 1 ? epal::OLIVE : epal::KHAKI);
  }
  cairo_rectangle(cr, 98, 58, 60, 48);
  SetColor(cr, Darken(epal::OLIVE, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double x : {66.0, 178.0}) {
    cairo_rectangle(cr, x, 18, 12, 16);
    Plate(cr, epal::STEEL_DARK);
  }
  Line(cr, 128, 34, 128, 58, Darken(epal::KHAKI, 0.35), 1.2);
  for (double x : {50.0, 206.0}) JointDisc(cr, x, 64, 14);  // shoulder sockets
  for (double x = 76; x < 184; x += 18) Rivet(cr, x, 44, 1.6);
}

// ---------------------------------------------------------------------------------------
// Stage 5: the two-way turret body, its sensor light circling the frames

void DrawTwoWayTurret(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ArmorPoly(c, {{6, 60}, {10, 46}, {54, 46}, {58, 60}}, Hex(0x5E646A));
    HazardStripes(c, 12, 50, 40, 6, 4, epal::HAZARD, epal::BLACKISH);
    ArmorPoly(c, {{10, 46}, {16, 20}, {48, 20}, {54, 46}}, epal::OLIVE);
    ArmorPoly(c, {{12, 44}, {17, 22}, {30, 22}, {30, 44}}, epal::KHAKI);
    JointDisc(c, 14, 30, 5);
    JointDisc(c, 50, 30, 5);
    double a = i * M_PI / 2;
    RoundedRect(c, 22, 8, 20, 14, 6);
    Plate(c, epal::OLIVE_DARK);
    SensorEye(c, 32 + std::cos(a) * 5, 15, 2.6, 0.6 + 0.4 * std::abs(std::sin(a + 0.8)));
  });
}

const Recipe RECIPES[] = {
    {"boss_weak_point", DrawWeakPoint},     {"boss_rack_hatch", DrawRackHatch},
    {"boss_engine_pod", DrawEnginePod},     {"boss_shoulder", DrawShoulderPlate},
    {"boss_pile_arm", DrawPileArm},         {"boss_head", DrawBossHead},
    {"boss_gunship", DrawGunshipBoss},      {"stage_battleship", DrawBattleship},
    {"stage_ally_craft", DrawAllyCraft},    {"stage_distant_tracer", DrawDistantTracer},
    {"boss_fortress", DrawFortressBoss},    {"boss_spider", DrawSpider},
    {"boss_spider_head", DrawSpiderHead},   {"stage_floor_hatch", DrawFloorHatch},
    {"boss_pile_walker", DrawPileWalker},   {"enemy_two_way_turret", DrawTwoWayTurret},
};

}  // namespace

extern const RecipeFamily ENEMY_BOSS_FAMILY = {"enemy bosses", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
