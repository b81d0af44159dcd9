// The walking enemies of the industrial base: the foot soldier, the gunner, the heavy
// gunner, the grenadier and the crawler. Bodies are drawn without legs (the feet are parts
// that step on their own sheets); the four frames turn the body from facing left to facing
// right. Olive and khaki plates, dark joints, red sensor eyes, hazard-orange markings.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// ---------------------------------------------------------------------------------------
// Bodies (side views facing left; the frame's centre is the enemy's body centre)

// Foot soldier, 64 x 80: a hunched torso with a sensor head and a shoulder gun; the hips
// sit low so the feet (parts) hang from them.
void SoldierBody(cairo_t* cr) {
  // Backpack with the jet nozzle (the jet part burns below it).
  ArmorBox(cr, 38, 24, 14, 22, 3, epal::OLIVE_DARK);
  Vents(cr, 41, 28, 8, 10, 3, epal::OLIVE_DARK);
  // Hip block.
  ArmorPoly(cr, {{22, 44}, {42, 44}, {40, 54}, {24, 54}}, epal::OLIVE_DARK);
  JointDisc(cr, 32, 50, 4.5);
  // Torso wedge.
  ArmorPoly(cr, {{18, 30}, {24, 22}, {40, 20}, {44, 26}, {44, 42}, {38, 48}, {24, 48}, {18, 40}},
            epal::OLIVE);
  ArmorPoly(cr, {{19, 31}, {25, 24}, {32, 24}, {32, 38}, {26, 44}, {20, 40}}, epal::KHAKI);
  Band(cr, 34, 40, 8, 3, epal::HAZARD);
  // Head: a low dome with a single eye looking forward.
  ArmorPoly(cr, {{20, 20}, {23, 13}, {32, 10}, {38, 13}, {38, 21}, {24, 23}}, epal::KHAKI);
  VisorSlit(cr, 19, 30, 17, 4.5);
  // Shoulder gun over the near shoulder.
  ArmorBox(cr, 26, 26, 16, 9, 2, epal::OLIVE_DARK);
  BarrelLeft(cr, 27, 30.5, 17, 4, epal::STEEL);
  JointDisc(cr, 36, 30.5, 3.2);
}

// Gunner, 64 x 80: taller, with a bare shoulder socket where the turret part mounts, and
// an antenna.
void GunnerBody(cairo_t* cr) {
  Line(cr, 40, 20, 46, 4, epal::JOINT, 1.5);
  Disc(cr, 46, 4, 1.6, epal::EYE);
  ArmorBox(cr, 36, 20, 16, 26, 3, epal::OLIVE_DARK);
  Vents(cr, 40, 26, 9, 12, 4, epal::OLIVE_DARK);
  ArmorPoly(cr, {{22, 44}, {42, 44}, {40, 54}, {24, 54}}, epal::OLIVE_DARK);
  JointDisc(cr, 32, 50, 4.5);
  ArmorPoly(cr, {{20, 24}, {28, 16}, {40, 16}, {44, 22}, {44, 42}, {38, 48}, {24, 48}, {18, 38}},
            epal::OLIVE);
  ArmorPoly(cr, {{21, 26}, {28, 19}, {33, 19}, {33, 34}, {27, 42}, {21, 37}}, epal::KHAKI);
  HazardStripes(cr, 34, 40, 9, 4, 2.5, epal::HAZARD, epal::BLACKISH);
  // Head sunk between the shoulders, two eyes stacked.
  ArmorPoly(cr, {{22, 16}, {25, 8}, {34, 6}, {38, 10}, {37, 17}}, epal::KHAKI);
  SensorEye(cr, 26, 12, 2.2);
  SensorEye(cr, 31, 11, 1.4, 0.7);
  // Turret socket (the gun part turns on it).
  JointDisc(cr, 32, 27, 6);
}

// Heavy gunner, 80 x 96: broad armoured chest, the shoulder cannon part mounts high.
void HeavyBody(cairo_t* cr) {
  ArmorBox(cr, 46, 22, 18, 34, 4, epal::OLIVE_DARK);
  Vents(cr, 50, 28, 11, 16, 5, epal::OLIVE_DARK);
  ArmorPoly(cr, {{26, 56}, {54, 56}, {52, 68}, {28, 68}}, epal::OLIVE_DARK);
  JointDisc(cr, 40, 62, 5.5);
  ArmorPoly(cr, {{20, 30}, {30, 18}, {50, 16}, {58, 24}, {58, 50}, {50, 60}, {30, 60}, {20, 48}},
            epal::OLIVE);
  ArmorPoly(cr, {{21, 32}, {30, 21}, {40, 21}, {40, 44}, {32, 54}, {22, 47}}, epal::KHAKI);
  ArmorPoly(cr, {{16, 40}, {24, 34}, {28, 50}, {20, 56}}, epal::OLIVE_DARK);  // fore arm guard
  HazardStripes(cr, 44, 50, 12, 5, 3, epal::HAZARD, epal::BLACKISH);
  for (double x = 44; x <= 54; x += 5) Rivet(cr, x, 22, 1.1);
  ArmorPoly(cr, {{26, 18}, {30, 9}, {42, 7}, {46, 12}, {45, 19}}, epal::KHAKI);
  VisorSlit(cr, 25, 38, 14, 5);
  JointDisc(cr, 44, 30, 6.5);
}

// Grenadier, 96 x 96: a squat heavy walker with a mortar tube over its back.
void GrenadierBody(cairo_t* cr) {
  // Mortar on the back, tube raised toward the front.
  cairo_save(cr);
  cairo_translate(cr, 62, 28);
  cairo_rotate(cr, 0.55);
  ArmorBox(cr, -26, -7, 34, 14, 3, epal::OLIVE_DARK);
  cairo_rectangle(cr, -30, -8, 6, 16);
  Plate(cr, epal::STEEL_DARK);
  HazardStripes(cr, -8, -7, 8, 14, 2.5, epal::HAZARD, epal::BLACKISH);
  cairo_restore(cr);
  JointDisc(cr, 62, 30, 6);
  ArmorPoly(cr, {{32, 66}, {64, 66}, {62, 78}, {34, 78}}, epal::OLIVE_DARK);
  JointDisc(cr, 48, 72, 6);
  ArmorPoly(cr, {{22, 42}, {34, 30}, {64, 30}, {76, 40}, {76, 62}, {66, 72}, {30, 72}, {20, 60}},
            epal::OLIVE);
  ArmorPoly(cr, {{24, 44}, {34, 34}, {48, 34}, {48, 60}, {40, 68}, {26, 60}}, epal::KHAKI);
  Vents(cr, 54, 40, 16, 14, 4, epal::OLIVE);
  HazardStripes(cr, 52, 60, 18, 6, 3, epal::HAZARD, epal::BLACKISH);
  // Cab at the front with a wide visor.
  ArmorPoly(cr, {{18, 44}, {22, 34}, {36, 30}, {40, 36}, {38, 48}, {22, 50}}, epal::KHAKI);
  VisorSlit(cr, 19, 34, 41, 5.5);
  SensorEye(cr, 30, 56, 2.0, 0.7);
}

// Crawler, 32 x 32: a low explosive charge on treads with a blinking sensor.
void CrawlerBody(cairo_t* cr, double treadPhase) {
  Tread(cr, 3, 20, 26, 10, treadPhase);
  ArmorPoly(cr, {{5, 20}, {9, 11}, {23, 10}, {28, 14}, {28, 21}}, epal::OLIVE);
  HazardStripes(cr, 14, 12, 10, 4, 2, epal::HAZARD, epal::BLACKISH);
  Disc(cr, 19, 9, 2.5, epal::STEEL_DARK);  // detonator cap
  SensorEye(cr, 8, 16, 2.0);
}

void DrawFacingSheet(cairo_t* cr, const ManifestEntry& e, void (*body)(cairo_t*)) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { FacingFrame(c, e.cut.width, i, e.cut.count, body); });
}

void DrawSoldier(cairo_t* cr, const ManifestEntry& e) { DrawFacingSheet(cr, e, SoldierBody); }
void DrawGunner(cairo_t* cr, const ManifestEntry& e) { DrawFacingSheet(cr, e, GunnerBody); }

void DrawHeavyGunner(cairo_t* cr, const ManifestEntry& e) { DrawFacingSheet(cr, e, HeavyBody); }

void DrawGrenadier(cairo_t* cr, const ManifestEntry& e) { DrawFacingSheet(cr, e, GrenadierBody); }

void DrawCrawler(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    FacingFrame(c, e.cut.width, i, e.cut.count,
                [&](cairo_t* g) { CrawlerBody(g, i * 0.5); });
  });
}

// ---------------------------------------------------------------------------------------
// One-sprite legs: a thigh, shin and foot drawn as one picture that the game swaps by the
// step. Hip at the top centre; facing left, so "forward" is toward smaller x.

struct StepPose {
  double hipY;
  double ankleX, ankleY;
  double pitch;  // degrees, toe down positive
};

// 0..4 airborne (push-off, tuck, high tuck, reach, ready to land), 5..7 the stride
// (forward, under, back), 8..10 staggered by a hit, 11 and 12 a squat, 13..15 the running
// stride (longer and higher).
const StepPose STEP_POSES[16] = {
    {20, 30, 42, 30}, {18, 27, 34, 20}, {16, 23, 30, 8},  {18, 20, 40, -5}, {20, 20, 43, -8},
    {20, 14, 43, -10}, {20, 24, 44, 0}, {20, 32, 42, 18}, {24, 29, 43, 12}, {27, 29, 44, 8},
    {23, 26, 44, 4},  {28, 21, 44, 0},  {25, 23, 44, 0},  {20, 11, 41, -20}, {19, 24, 38, 5},
    {20, 36, 36, 38},
};

// Knee of a two-bone leg from hip to ankle, bending forward (toward smaller x).
Point KneeOf(Point hip, Point ankle, double l1, double l2) {
  double dx = ankle.x - hip.x, dy = ankle.y - hip.y;
  double d = std::clamp(std::hypot(dx, dy), std::abs(l1 - l2) + 0.01, l1 + l2 - 0.01);
  double a = std::atan2(dy, dx);
  double b = std::acos(std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0, 1.0));
  return {hip.x + l1 * std::cos(a + b), hip.y + l1 * std::sin(a + b)};
}

void LimbBar(cairo_t* cr, Point a, Point b, double wa, double wb, Color c) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < 0.01) return;
  double nx = -dy / len, ny = dx / len;
  ArmorPoly(cr, {{a.x + nx * wa / 2, a.y + ny * wa / 2}, {b.x + nx * wb / 2, b.y + ny * wb / 2},
                 {b.x - nx * wb / 2, b.y - ny * wb / 2}, {a.x - nx * wa / 2, a.y - ny * wa / 2}},
            c);
}

void StepLeg(cairo_t* cr, const StepPose& p, double scale, bool heavy) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  Point hip{24, p.hipY}, ankle{p.ankleX, p.ankleY};
  double l1 = 13, l2 = 14;
  Point knee = KneeOf(hip, ankle, l1, l2);
  LimbBar(cr, hip, knee, heavy ? 11 : 9, heavy ? 9 : 7, epal::OLIVE_DARK);
  Line(cr, knee.x + 2, knee.y, ankle.x + 3, ankle.y - 2, epal::JOINT, 2);  // piston
  JointDisc(cr, knee.x, knee.y, heavy ? 4.5 : 3.8);
  // Foot: a wedge with a toe pointing forward.
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_rotate(cr, -p.pitch * M_PI / 180);
  ArmorPoly(cr, {{-10, 3}, {-8, -1.5}, {4, -2.5}, {7, 1}, {6, 4.5}, {-10, 4.5}}, epal::KHAKI);
  Band(cr, -10, 3.6, 16, 1.2, epal::JOINT);
  cairo_restore(cr);
  LimbBar(cr, knee, ankle, heavy ? 10 : 8, heavy ? 7 : 6, epal::OLIVE);
  if (heavy) {
    HazardStripes(cr, knee.x - 3 + (ankle.x - knee.x) * 0.4, knee.y + (ankle.y - knee.y) * 0.4, 6, 3, 1.5,
                  epal::HAZARD, epal::BLACKISH);
  }
  JointDisc(cr, ankle.x, ankle.y, 2.6);
  JointDisc(cr, hip.x, hip.y, heavy ? 5 : 4);
  cairo_restore(cr);
}

// first: the frame index of the sheet's first picture within the sprite row.
void DrawStepSheet(cairo_t* cr, const ManifestEntry& e) {
  int first = assetgen::ArgInt(e, "first", 0);
  bool heavy = assetgen::ArgInt(e, "heavy", 0) != 0;
  double scale = e.cut.width / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { StepLeg(c, STEP_POSES[(first + i) % 16], scale, heavy); });
}

const Recipe RECIPES[] = {
    {"enemy_soldier", DrawSoldier},       {"enemy_gunner", DrawGunner},
    {"enemy_heavy_gunner", DrawHeavyGunner}, {"enemy_grenadier", DrawGrenadier},
    {"enemy_crawler", DrawCrawler},       {"enemy_step_leg", DrawStepSheet},
};

}  // namespace

extern const RecipeFamily ENEMY_WALKER_FAMILY = {"enemy walkers", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
