// The player's mech, drawn as parts the game assembles each frame: body by facing, head,
// legs (near and far leg share the frames), jet flames, the flight unit, the free and blade
// hands, the gun arms and the aiming aids. Side views face left; the game mirrors legs,
// hands and arms for a mech facing right. Off-white armour, steel joints, a blue visor.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "gfx/guns.h"
#include "gfx/mech.h"
#include "gfx/paint.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

const Color ARMOR = pal::ARMOR;
const Color ARMOR_SHADE = pal::ARMOR_SHADE;
const Color JOINT = pal::JOINT;
const Color JOINT_DARK = pal::JOINT_DARK;

void Joint(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Plate(cr, JOINT, 1.0, 0.3);
  Disc(cr, x, y, r * 0.4, JOINT_DARK);
}

// A limb segment from a to b, wa wide at a and wb at b.
void Segment(cairo_t* cr, Point a, Point b, double wa, double wb, Color c, double outline = 1.0) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < 0.01) return;
  double nx = -dy / len, ny = dx / len;
  Polygon(cr, {{a.x + nx * wa / 2, a.y + ny * wa / 2},
               {b.x + nx * wb / 2, b.y + ny * wb / 2},
               {b.x - nx * wb / 2, b.y - ny * wb / 2},
               {a.x - nx * wa / 2, a.y - ny * wa / 2}});
  Plate(cr, c, outline);
}

// Two-bone reach from root to tip; bendSign picks the side the middle joint bends to.
Point Solve(Point root, Point tip, double l1, double l2, double bendSign) {
  double dx = tip.x - root.x, dy = tip.y - root.y;
  double d = std::clamp(std::hypot(dx, dy), std::abs(l1 - l2) + 0.01, l1 + l2 - 0.01);
  double a = std::atan2(dy, dx);
  double b = std::acos(std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0, 1.0));
  return {root.x + l1 * std::cos(a + bendSign * b), root.y + l1 * std::sin(a + bendSign * b)};
}

// ---------------------------------------------------------------------------------------
// Body

void BodySide(cairo_t* cr) {
  // Backpack with its jet nozzle, behind the torso.
  RoundedRect(cr, 39, 9, 13, 26, 3);
  Plate(cr, ARMOR_SHADE);
  Band(cr, 40.5, 12, 10, 2.2, pal::VISOR);
  RoundedRect(cr, 44, 17, 7, 9, 1.5);
  Plate(cr, JOINT_DARK);
  Line(cr, 45.5, 19.5, 49.5, 19.5, JOINT, 1);
  Line(cr, 45.5, 22.5, 49.5, 22.5, JOINT, 1);
  // Hip joint under the waist armour.
  Joint(cr, 32, 33, 5.5);
  // Torso: a hunched wedge, low in front so the head shows above it.
  Polygon(cr, {{19, 23}, {23, 19}, {30, 20}, {36, 16}, {42, 13}, {47, 15}, {48, 29}, {43, 37},
               {27, 38}, {19, 31}});
  Plate(cr, ARMOR, 1.0, 0.25);
  // Chest plate, the brightest part (it faces the light).
  Polygon(cr, {{19.5, 24}, {24, 20.5}, {30, 21.5}, {30, 29}, {26, 34}, {20, 31}});
  Plate(cr, Lighten(ARMOR, 0.25), 0.8, 0.2);
  Band(cr, 21, 26, 4.5, 2.4, pal::VISOR);
  Band(cr, 21.5, 26.4, 1.8, 1.2, pal::VISOR_GLOW);
  // Panel lines.
  Line(cr, 31, 21, 31, 35, Darken(ARMOR, 0.35), 0.8);
  Line(cr, 31, 28, 46, 28, Darken(ARMOR, 0.3), 0.7);
  Band(cr, 41, 31, 4, 2, pal::HAZARD);
  // Shoulder socket the gun arm turns in.
  Joint(cr, 35, 21, 4.2);
  // Waist skirt.
  Polygon(cr, {{24, 35}, {38, 35}, {36, 42}, {26, 42}});
  Plate(cr, ARMOR_SHADE);
  Line(cr, 31, 36, 31, 41, Darken(ARMOR_SHADE, 0.3), 0.8);
}

// A leg seen from the front: hip joint at (x, 36), foot on the ground at y 64.
void FrontLeg(cairo_t* cr, double x, double spread) {
  Segment(cr, {x, 36}, {x + spread * 0.5, 48}, 8, 7, ARMOR_SHADE);
  Joint(cr, x + spread * 0.5, 48, 3.5);
  Polygon(cr, {{x + spread * 0.5 - 4.5, 47}, {x + spread * 0.5 + 4.5, 47},
               {x + spread + 4, 59}, {x + spread - 4, 59}});
  Plate(cr, ARMOR, 1.0, 0.25);
  Band(cr, x + spread * 0.75 - 1.5, 51, 3, 2, pal::VISOR);
  Polygon(cr, {{x + spread - 6, 59}, {x + spread + 6, 59}, {x + spread + 7, 63.5},
               {x + spread - 7, 63.5}});
  Plate(cr, ARMOR_SHADE);
}

// The whole mech seen from the front while it turns (the game draws no legs then);
// lean -1 still faces left, +1 right.
void BodyFront(cairo_t* cr, double lean) {
  double s = lean * 3;
  FrontLeg(cr, 26, -2);
  FrontLeg(cr, 38, 2);
  RoundedRect(cr, 12 + s, 11, 9, 22, 3);  // backpack wings either side
  Plate(cr, ARMOR_SHADE);
  RoundedRect(cr, 43 + s, 11, 9, 22, 3);
  Plate(cr, ARMOR_SHADE);
  Polygon(cr, {{18, 20}, {24, 17}, {40, 17}, {46, 20}, {45, 32}, {39, 38}, {25, 38}, {19, 32}});
  Plate(cr, ARMOR, 1.0, 0.25);
  Polygon(cr, {{21 + s, 21}, {32 + s, 19}, {32 + s, 31}, {25 + s, 34}, {21 + s, 30}});
  Plate(cr, Lighten(ARMOR, 0.25), 0.8);
  Polygon(cr, {{32 + s, 19}, {43 + s, 21}, {43 + s, 30}, {39 + s, 34}, {32 + s, 31}});
  Plate(cr, ARMOR, 0.8);
  Glow(cr, 32 + s, 26, 5, WithAlpha(pal::VISOR, 0.8));
  Disc(cr, 32 + s, 26, 2, pal::VISOR);
  Disc(cr, 31.5 + s, 25.5, 0.8, pal::VISOR_GLOW);
  Joint(cr, 19 + s * 0.5, 22, 4);
  Joint(cr, 45 + s * 0.5, 22, 4);
  Polygon(cr, {{24, 35}, {40, 35}, {38, 42}, {26, 42}});
  Plate(cr, ARMOR_SHADE);
}

void Mirror(cairo_t* cr, double width) {
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
}

void DrawBody(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int facing) {
    switch (facing) {
      case 0: BodySide(c); break;
      case 1: BodyFront(c, -1); break;
      case 2: BodyFront(c, 1); break;
      default: Mirror(c, e.cut.width); BodySide(c); break;
    }
  });
}

// ---------------------------------------------------------------------------------------
// Head

void HeadSide(cairo_t* cr) {
  Polygon(cr, {{17, 7}, {26, 1.5}, {27, 4}, {23, 9}});  // crest fin
  Plate(cr, JOINT, 1.0, 0.3);
  Polygon(cr, {{7, 15}, {10, 8.5}, {17, 5.5}, {23, 7}, {26.5, 12}, {26.5, 21}, {21, 24.5},
               {11, 24.5}, {7, 20.5}});
  Plate(cr, ARMOR, 1.0, 0.25);
  // Visor: a blue slit across the face with a bright glint.
  Polygon(cr, {{6, 13.5}, {17.5, 12.3}, {18, 17.8}, {6, 18.2}});
  Plate(cr, Hex(0x16324F), 0.8);
  Polygon(cr, {{7, 14.3}, {16.6, 13.3}, {16.9, 16.8}, {7, 17.2}});
  SetColor(cr, pal::VISOR);
  cairo_fill(cr);
  Line(cr, 8, 15, 12.5, 14.5, pal::VISOR_GLOW, 1.2);
  // Cheek vents and a stripe over the brow.
  for (double x = 19.5; x < 25; x += 2) Line(cr, x, 15.5, x, 20.5, Darken(ARMOR, 0.4), 0.9);
  Polygon(cr, {{11, 9}, {18, 6.5}, {21, 8.5}, {12, 10.8}});
  SetColor(cr, pal::VISOR);
  cairo_fill(cr);
}

void DrawHead(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i == 1) Mirror(c, e.cut.width);
    HeadSide(c);
  });
}

// ---------------------------------------------------------------------------------------
// Legs

struct LegPose {
  double hipX, hipY;
  double ankleX, ankleY;
  double pitch;       // degrees, positive = toe down
  double kneeX = 0;   // explicit knee (kneeling), when kneeY > 0
  double kneeY = 0;
};

constexpr double THIGH = 15, SHIN = 16;

void DrawFoot(cairo_t* cr, Point ankle, double pitch) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_rotate(cr, -pitch * M_PI / 180);
  Polygon(cr, {{-13, 3.5}, {-12, 0.5}, {-5, -2.5}, {4, -2.5}, {6.5, 1}, {6, 5}, {-12.5, 5}});
  Plate(cr, ARMOR_SHADE, 1.0, 0.25);
  Band(cr, -12.5, 3.8, 19, 1.2, JOINT_DARK);
  cairo_restore(cr);
}

void DrawLeg(cairo_t* cr, const LegPose& p) {
  Point hip{p.hipX, p.hipY}, ankle{p.ankleX, p.ankleY};
  Point knee = p.kneeY > 0 ? Point{p.kneeX, p.kneeY} : Solve(hip, ankle, THIGH, SHIN, 1);
  Segment(cr, hip, knee, 10, 8, ARMOR_SHADE);  // thigh
  // Piston behind the shin.
  Line(cr, knee.x + 2, knee.y, ankle.x + 3, ankle.y - 2, JOINT_DARK, 2.2);
  Joint(cr, knee.x, knee.y, 4);
  DrawFoot(cr, ankle, p.pitch);
  // Shin armour, widest below the knee, with a knee guard at the front.
  double dx = ankle.x - knee.x, dy = ankle.y - knee.y, len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;  // n points to the front
  if (nx > 0) nx = -nx, ny = -ny;
  Polygon(cr, {{knee.x + nx * 5.5 - ux * 2, knee.y + ny * 5.5 - uy * 2},
               {knee.x - nx * 4, knee.y - ny * 4},
               {ankle.x - nx * 3.2, ankle.y - ny * 3.2},
               {ankle.x + nx * 4, ankle.y + ny * 4},
               {knee.x + nx * 5 + ux * 7, knee.y + ny * 5 + uy * 7}});
  Plate(cr, ARMOR, 1.0, 0.25);
  Line(cr, knee.x + nx * 3 + ux * 8, knee.y + ny * 3 + uy * 8, ankle.x + nx * 2,
       ankle.y + ny * 2, Lighten(ARMOR, 0.5), 0.9);
  Band(cr, knee.x - 1.5 + ux * 10, knee.y - 1 + uy * 10, 3, 2, pal::VISOR);
  Joint(cr, ankle.x, ankle.y, 2.6);
  Joint(cr, hip.x, hip.y, 4.5);
}

// Frames: 0..4 airborne (push-off, tuck, extend, ready to land), 5 a bent stance,
// 6 and 7 standing, 8..11 the stride (8 forward, 9 forward of centre, 10 behind, 11 back),
// 12 and 13 the near leg crouching (shallow, deep), 14 and 15 the far leg crouching.
const LegPose LEG_POSES[16] = {
    {32, 14, 35, 43, 35},  {32, 14, 35, 37, 25},  {32, 14, 36, 30, 15},
    {32, 14, 31, 38, 10},  {32, 14, 28, 42, 0},   {32, 18, 30, 42, 0},
    {32, 14, 29, 42, 0},   {32, 14, 35, 42, 0},   {32, 14, 19, 41, -12},
    {32, 14, 24, 42, 0},   {32, 14, 39, 42, 5},   {32, 14, 45, 38, 32},
    {32, 21, 26, 42, 0},   {32, 33, 22, 42, 0},   {32, 21, 38, 42, 0},
    {32, 33, 53, 40, 40, 40, 43},
};

void DrawLegs(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { DrawLeg(c, LEG_POSES[i % 16]); });
}

// Flight frames: 0..4 lean from trailing to reaching forward as the body tilts, 5..9 the
// same with the knees drawn up.
const LegPose FLY_POSES[10] = {
    {32, 14, 38, 40, 40}, {32, 14, 35, 42, 30}, {32, 14, 31, 43, 20}, {32, 14, 27, 42, 10},
    {32, 14, 23, 40, 0},  {32, 14, 40, 33, 50}, {32, 14, 37, 35, 40}, {32, 14, 34, 36, 30},
    {32, 14, 30, 36, 20}, {32, 14, 26, 35, 10},
};

void DrawFlyLegs(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { DrawLeg(c, FLY_POSES[i % 10]); });
}

// ---------------------------------------------------------------------------------------
// Jet flames: plasma from the mech's thrusters, blue-white with cyan edges, pointing right
// from the frame's centre. Drawn on black because the game adds them to the picture.

void Flame(cairo_t* cr, double cx, double cy, double length, double width, Rng& rng,
           double heat) {
  auto plume = [&](double len, double w, Color c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -w * 0.5);
    cairo_curve_to(cr, len * 0.35, -w, len * 0.75, -w * 0.45, len, 0);
    cairo_curve_to(cr, len * 0.75, w * 0.45, len * 0.35, w, -2, w * 0.5);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  plume(length * 1.1, width * 1.5, Hex(0x1848C8, 0.55));
  plume(length, width, Hex(0x2F8FFF, 0.8));
  plume(length * 0.72, width * 0.68, Hex(0x7FE0FF, 0.95));
  plume(length * 0.45, width * 0.42, Hex(0xFFFFFF, 1.0));
  // Shock diamonds along the core.
  for (int i = 1; i <= 3; ++i) {
    double x = cx + length * (0.18 + 0.17 * i) + rng.Range(-1, 1);
    cairo_save(cr);
    cairo_translate(cr, x, cy);
    cairo_scale(cr, 2.2, 1);
    Glow(cr, 0, 0, width * 0.32, WithAlpha(Hex(0xE8FBFF), 0.8 * heat));
    cairo_restore(cr);
  }
  for (int i = 0; i < 5; ++i) {  // embers
    double x = cx + length * rng.Range(0.6, 1.2), y = cy + rng.Range(-width, width) * 0.6;
    Disc(cr, x, y, rng.Range(0.6, 1.3), WithAlpha(Hex(0xFFD27A), rng.Range(0.5, 0.9)));
  }
}

void DrawJet(cairo_t* cr, const ManifestEntry& e, double scale) {
  static const double LENGTH[4] = {16, 28, 38, 34};
  static const double WIDTH[4] = {8, 11, 13, 12};
  Rng rng(HashString(e.path));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    FillBlack(c, e.cut.width, e.cut.height);
    BlurredLayer(c, e.cut.width, e.cut.height, 1, [&](cairo_t* l) {
      Flame(l, e.cut.width / 2.0, e.cut.height / 2.0, LENGTH[i % 4] * scale, WIDTH[i % 4] * scale,
            rng, 1.0);
      Glow(l, e.cut.width / 2.0, e.cut.height / 2.0, 7 * scale, WithAlpha(Hex(0xBFF0FF), 0.9));
    });
  });
}

void DrawMechJet(cairo_t* cr, const ManifestEntry& e) { DrawJet(cr, e, 1.0); }
void DrawBoosterJet(cairo_t* cr, const ManifestEntry& e) { DrawJet(cr, e, 1.5); }

// ---------------------------------------------------------------------------------------
// Flight unit: a winged booster on the mech's back, nose to the right; its main nozzle
// opens 14 pixels behind the centre, where the game puts the thruster flame.

void DrawBooster(cairo_t* cr, const ManifestEntry&) {
  Polygon(cr, {{44, 24}, {62, 22}, {40, 3}, {26, 3}, {30, 12}});  // upper wing
  Plate(cr, ARMOR_SHADE);
  Polygon(cr, {{30, 6}, {38, 6}, {52, 21}, {46, 22}});
  SetColor(cr, pal::VISOR);
  cairo_fill(cr);
  Polygon(cr, {{44, 40}, {60, 41}, {38, 60}, {26, 60}, {32, 50}});  // lower wing
  Plate(cr, ARMOR_SHADE);
  RoundedRect(cr, 30, 20, 48, 23, 7);  // engine body
  Plate(cr, ARMOR, 1.0, 0.25);
  Polygon(cr, {{24, 23}, {33, 21}, {33, 42}, {24, 40}});  // main nozzle
  Plate(cr, JOINT_DARK);
  Polygon(cr, {{25, 26}, {29, 25}, {29, 38}, {25, 37}});
  SetColor(cr, Hex(0x2F8FFF));
  cairo_fill(cr);
  RoundedRect(cr, 70, 25, 10, 13, 3);  // intake
  Plate(cr, JOINT);
  Band(cr, 72, 27, 5, 9, JOINT_DARK);
  HazardStripes(cr, 46, 35, 16, 4, 2, pal::HAZARD, Hex(0x202020));
  Line(cr, 40, 26, 68, 26, Lighten(ARMOR, 0.6), 1);
  for (double x : {50.0, 58.0}) Rivet(cr, x, 31);
  RoundedRect(cr, 22, 4, 8, 5, 2);  // wingtip thrusters
  Plate(cr, JOINT);
  RoundedRect(cr, 22, 55, 8, 5, 2);
  Plate(cr, JOINT);
}

// ---------------------------------------------------------------------------------------
// Arms. The shoulder pivot is the frame's centre; arms reach left.

constexpr double UPPER_ARM = 11, FOREARM = 12;

void Arm(cairo_t* cr, Point shoulder, Point hand) {
  Point elbow = Solve(shoulder, hand, UPPER_ARM, FOREARM, -1);
  if (elbow.y < std::min(shoulder.y, hand.y) - 1) elbow = Solve(shoulder, hand, UPPER_ARM, FOREARM, 1);
  Segment(cr, shoulder, elbow, 8, 7, ARMOR_SHADE);
  Joint(cr, elbow.x, elbow.y, 3.4);
  Segment(cr, elbow, hand, 8, 6.5, ARMOR);  // forearm with its bracer
  double dx = hand.x - elbow.x, dy = hand.y - elbow.y, len = std::hypot(dx, dy);
  if (len > 0) {
    Point m{elbow.x + dx * 0.45, elbow.y + dy * 0.45};
    Line(cr, m.x - dy / len * 3, m.y + dx / len * 3, m.x + dy / len * 3, m.y - dx / len * 3,
         pal::VISOR, 1.6);
  }
}

void Shoulder(cairo_t* cr, Point s) {
  Joint(cr, s.x, s.y, 5.5);
  RoundedRect(cr, s.x - 7, s.y - 7.5, 14, 9, 3.5);  // pauldron
  Plate(cr, ARMOR, 1.0, 0.25);
  Band(cr, s.x - 4, s.y - 5.5, 8, 1.5, pal::VISOR);
}

void Fist(cairo_t* cr, Point p, double r) {
  RoundedRect(cr, p.x - r, p.y - r * 0.9, r * 2, r * 1.8, r * 0.6);
  Plate(cr, JOINT, 1.0, 0.3);
  Line(cr, p.x - r * 0.4, p.y - r * 0.6, p.x - r * 0.4, p.y + r * 0.6, JOINT_DARK, 0.7);
}

void GunArm(cairo_t* cr, int code, double cx, double cy) {
  int weapon = code % WEAPON_COUNT, level = code / WEAPON_COUNT;
  double muzzleX = cx - BarrelLength(code), barrelY = cy + 6;
  Point grip = GripOffset(weapon, level);
  Point hand{muzzleX + grip.x, barrelY + grip.y};
  Point shoulder{cx, cy};
  Arm(cr, shoulder, hand);
  DrawGun(cr, weapon, level, muzzleX, barrelY);
  Fist(cr, hand, 3.2);
  Shoulder(cr, shoulder);
}

void DrawGunArms(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int code) {
    GunArm(c, code, e.cut.width / 2.0, e.cut.height / 2.0);
  });
}

// While the mech turns its arm is seen edge-on: the same arm, flattened.
void DrawGunArmsTurning(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int code) {
    cairo_translate(c, 0, e.cut.height / 2.0);
    cairo_scale(c, 1, 0.55);
    GunArm(c, code, e.cut.width / 2.0, -3);
  });
}

void DrawHands(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Point shoulder{e.cut.width / 2.0, e.cut.height / 2.0};
    Point hand{shoulder.x - 21, shoulder.y + 3};
    if (i == 1) {
      // The blade's hilt, its emitter glowing where the energy edge starts.
      Arm(c, shoulder, hand);
      RoundedRect(c, hand.x - 12, hand.y - 2, 15, 4, 1.5);
      Plate(c, JOINT_DARK);
      Band(c, hand.x - 9, hand.y - 2, 2, 4, pal::HAZARD);
      Glow(c, hand.x - 12.5, hand.y, 5, WithAlpha(Hex(0x9FE8FF), 0.9));
      Disc(c, hand.x - 12.5, hand.y, 1.6, Hex(0xFFFFFF));
      Fist(c, hand, 3.4);
    } else {
      Arm(c, shoulder, hand);
      Fist(c, {hand.x - 1, hand.y}, 3.8);
    }
    Shoulder(c, shoulder);
  });
}

// ---------------------------------------------------------------------------------------
// Aiming aids

void DrawSight(cairo_t* cr, const ManifestEntry& e) {
  double c = e.cut.width / 2.0;
  auto ring = [&](Color col, double w) {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 11, 0, 2 * M_PI);
    SetColor(cr, col);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      double a = i * M_PI / 2 + M_PI / 4;
      Line(cr, c + std::cos(a) * 7, c + std::sin(a) * 7, c + std::cos(a) * 15,
           c + std::sin(a) * 15, col, w);
    }
    // The chevron shows which way the sight turns with the aim.
    cairo_move_to(cr, c + 14, c - 5);
    cairo_line_to(cr, c + 19, c);
    cairo_line_to(cr, c + 14, c + 5);
    SetColor(cr, col);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  ring(WithAlpha(pal::OUTLINE, 0.8), 3.4);
  ring(Hex(0x8FF0FF), 1.4);
  Disc(cr, c, c, 2.2, WithAlpha(pal::OUTLINE, 0.8));
  Disc(cr, c, c, 1.2, Hex(0xFFFFFF));
}

void DrawLaserSight(cairo_t* cr, const ManifestEntry& e) {
  double h = e.cut.height;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 0.2, 0.6, 1.0, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 0.3, 0.75, 1.0, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.85, 0.97, 1.0, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.65, 0.3, 0.75, 1.0, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 0.2, 0.6, 1.0, 0.0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void Darkened(cairo_t* cr, double amount, const std::function<void()>& draw) {
  cairo_push_group(cr);
  draw();
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 0, 0, 0.05, amount);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

const Recipe RECIPES[] = {
    {"mech_body", DrawBody},
    {"mech_head", DrawHead},
    {"mech_legs", DrawLegs},
    {"mech_legs_fly", DrawFlyLegs},
    {"mech_jet", DrawMechJet},
    {"booster_jet", DrawBoosterJet},
    {"booster_pod", DrawBooster},
    {"mech_hands", DrawHands},
    {"gun_arms", DrawGunArms},
    {"gun_arms_turning", DrawGunArmsTurning},
    {"aim_sight", DrawSight},
    {"laser_sight", DrawLaserSight},
};

}  // namespace

void DrawMechFigure(cairo_t* cr, double x, double y, double scale, bool facingRight, int nearLeg,
                    int farLeg, int gunCode, double aim) {
  cairo_save(cr);
  // The mech's reference point sits 32 pixels above its feet.
  cairo_translate(cr, x, y - 32 * scale);
  cairo_scale(cr, facingRight ? -scale : scale, scale);
  auto at = [&](double dx, double dy, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    draw();
    cairo_restore(cr);
  };
  at(3, -12, [&] {
    cairo_rotate(cr, -aim);
    GunArm(cr, gunCode, 0, 0);
  });
  Darkened(cr, 0.25, [&] { at(-32 + 3, 8 - 24, [&] { DrawLeg(cr, LEG_POSES[farLeg % 16]); }); });
  at(-16, -19 - 16, [&] { HeadSide(cr); });
  at(-32, -32, [&] { BodySide(cr); });
  at(-32, 8 - 24, [&] { DrawLeg(cr, LEG_POSES[nearLeg % 16]); });
  at(3, -12, [&] {
    cairo_rotate(cr, -M_PI / 4);
    cairo_translate(cr, -32, -16);
    Point shoulder{32, 16}, hand{11, 19};
    Arm(cr, shoulder, hand);
    Fist(cr, {hand.x - 1, hand.y}, 3.8);
    Shoulder(cr, shoulder);
  });
  cairo_restore(cr);
}

extern const RecipeFamily MECH_FAMILY = {"mech", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
