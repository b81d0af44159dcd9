// The firearms, drawn pointing left from their muzzle. Level 1 is plain steel, level 2
// gunmetal with hazard-orange bands, level 3 black with a cyan energy line: an upgrade is
// visible at a glance in the hand, on the field and in the HUD.
#include "gfx/guns.h"

#include <algorithm>

#include "gfx/paint.h"

namespace gfx {

namespace {

// Barrel lengths by weapon (rows) and level (columns).
const int BARREL_LENGTH[WEAPON_COUNT][LEVEL_COUNT] = {
    {34, 34, 34}, {43, 42, 42}, {38, 37, 37}, {32, 32, 32},
    {32, 38, 38}, {32, 32, 32}, {36, 37, 32}, {32, 28, 37},
};

// The three colours a level paints with: body for the main boxes, trim for the level's accent,
// dark for grips, barrels, stocks and detail lines.
struct Finish {
  Color body;
  Color trim;
  Color dark;
};

// Level 1 gives gunmetal with hazard-orange trim and level 2 near-black with cyan trim; level 0,
// and any other value, falls to plain steel.
Finish FinishOf(int level) {
  switch (level) {
    case 1: return {Hex(0x565E69), pal::HAZARD, Hex(0x2C3138)};
    case 2: return {Hex(0x33383F), Hex(0x4FD8FF), Hex(0x16191D)};
    default: return {Hex(0x8A939E), Hex(0xB8C0C9), Hex(0x3C434C)};
  }
}

// Takes two corners and turns them into a width and height for cairo, so Box(cr, 0, -4, 20, 1.5,
// c) becomes a 20 by 5.5 rectangle at (0, -4), which Plate then paints.
void Box(cairo_t* cr, double x0, double y0, double x1, double y1, Color c) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  Plate(cr, c, 1.0);
}

// Gun parts are laid out by their corners.
void Fill(cairo_t* cr, double x0, double y0, double x1, double y1, Color c) {
  Band(cr, x0, y0, x1 - x0, y1 - y0, c);
}

// A level-3 weapon carries a glowing energy line.
void EnergyLine(cairo_t* cr, double x0, double x1, double y, int level) {
  // Levels 0 and 1 return without drawing. Level 2 gets a wide translucent cyan glow with a thin
  // pale core laid over it.
  if (level < 2) return;
  Line(cr, x0, y, x1, y, WithAlpha(Hex(0x4FD8FF), 0.5), 2.6);
  Line(cr, x0, y, x1, y, Hex(0xCFF6FF), 0.9);
}

void Handgun(cairo_t* cr, int level, const Finish& f) {
  // The level-2 slide is 2 px longer. The serration loop stops at len - 2, so the serrations
  // follow the slide's length.
  double len = level == 2 ? 20 : 18;
  Polygon(cr, {{11, 1.5}, {17, 1.5}, {19.5, 8.5}, {14, 9}});  // grip
  Plate(cr, f.dark, 1.0);
  Box(cr, 0, -4, len, 1.5, f.body);  // slide
  Fill(cr, 0, -3.5, 1.2, 1, f.dark);
  // Serrations every 2.2 px from x = 9. For len 18 they fall at 9, 11.2, 13.4 and 15.6, and 17.8
  // fails the x < 16 test.
  for (double x = 9; x < len - 2; x += 2.2) Line(cr, x, -3.2, x, -1.2, f.dark, 0.7);
  // Levels 1 and 2 mount a laser module under the slide. Its emitter dot is red at level 1 and
  // cyan at level 2.
  if (level >= 1) {
    Box(cr, 2, 1.5, 9, 4.2, f.dark);  // laser module
    Disc(cr, 2.4, 2.8, 0.9, level == 2 ? Hex(0x6FE8FF) : Hex(0xFF4030));
  }
  // Only level 1 gets this trim band; level 2 shows its accent through EnergyLine instead.
  if (level == 1) Fill(cr, 4, -4, 7, 1.5, f.trim);
  EnergyLine(cr, 3, len - 3, -2.4, level);
}

void Rifle(cairo_t* cr, int level, const Finish& f) {
  // Parts are painted back to front: magazine and stock first, so the barrel, handguard and
  // receiver drawn after them cover their joints.
  Polygon(cr, {{22, 2.5}, {27, 2.5}, {28, 10}, {23, 10.5}});  // magazine
  Plate(cr, f.dark, 1.0);
  Polygon(cr, {{34, -3}, {43, -2}, {43, 5}, {36, 4}});  // stock
  Plate(cr, f.dark, 1.0);
  Box(cr, 0, -1.2, 14, 1.2, f.dark);    // barrel
  Box(cr, 11, -3, 21, 2.5, f.body);     // handguard
  Box(cr, 20, -4, 35, 3, f.body);       // receiver
  Polygon(cr, {{30, 3}, {34, 3}, {35, 8.5}, {31.5, 8.5}});  // grip
  Plate(cr, f.dark, 1.0);
  // Cooling ribs across the handguard at x = 12.5, 15 and 17.5.
  for (double x = 12.5; x < 20; x += 2.5) Line(cr, x, -2.2, x, 1.6, f.dark, 0.7);
  if (level >= 1) {
    Box(cr, 23, -8, 31, -4.5, f.dark);  // scope
    Disc(cr, 23, -6.2, 1.1, level == 2 ? Hex(0x6FE8FF) : Hex(0xFFB040));
  }
  if (level == 1) Fill(cr, 14, -3, 16, 2.5, f.trim);
  EnergyLine(cr, 21, 34, -1, level);
}

void Shotgun(cairo_t* cr, int level, const Finish& f) {
  Polygon(cr, {{31, -2}, {40, -1}, {40, 5}, {33, 4}});  // stock
  Plate(cr, f.dark, 1.0);
  Box(cr, 0, -3.2, 24, 0.8, f.body);   // barrel
  Box(cr, 0, 0.8, 19, 3.2, f.dark);    // magazine tube
  // The pump takes the trim colour at level 1 and a wood brown at every other level.
  Box(cr, 7, 0.2, 15, 4.6, level == 1 ? f.trim : Hex(0x7A5A3A));  // pump
  Box(cr, 22, -4.5, 32, 3.5, f.body);  // receiver
  Polygon(cr, {{27, 3.5}, {31, 3.5}, {32.5, 9}, {28.5, 9}});
  Plate(cr, f.dark, 1.0);
  Fill(cr, 0, -3, 1.2, 0.6, Hex(0x101214));
  if (level >= 1) {
    for (double x = 3; x < 12; x += 3) Line(cr, x, -3, x, -1.4, f.dark, 1.0);  // heat shield
  }
  EnergyLine(cr, 23, 31, -1.5, level);
}

void Grenade(cairo_t* cr, int level, const Finish& f) {
  Polygon(cr, {{24, 1}, {28, 1}, {30, 9}, {25.5, 9.5}});
  Plate(cr, f.dark, 1.0);
  Box(cr, 0, -5, 16, 4, f.body);  // tube
  Fill(cr, 0, -4.3, 1.5, 3.3, Hex(0x101214));
  Fill(cr, 3, -5, 5, 4, level == 1 ? f.trim : f.dark);
  // Clears the path and its current point, so the arc does not begin with a line drawn from the
  // end of the previous shape.
  cairo_new_path(cr);
  cairo_arc(cr, 20, -0.5, 7, 0, 2 * M_PI);  // drum
  Plate(cr, f.dark, 1.0);
  cairo_arc(cr, 20, -0.5, 3.2, 0, 2 * M_PI);
  Plate(cr, f.body, 0.8);
  Box(cr, 26, -3, 33, 2, f.body);
  if (level >= 1) Box(cr, 6, -8, 12, -5, f.dark);
  EnergyLine(cr, 2, 14, 1.5, level);
}

void Rocket(cairo_t* cr, int level, const Finish& f) {
  // The tube is 28 long at level 0 and 34 above it. GunLength adds 6 for weapon 4 above level 0,
  // and GripOffset uses the same 28/34 choice, so icon centring and the hand stay matched to this
  // drawing.
  double len = level == 0 ? 28 : 34;
  Polygon(cr, {{len - 12, 3}, {len - 8, 3}, {len - 7, 10}, {len - 11, 10}});
  Plate(cr, f.dark, 1.0);
  Polygon(cr, {{0, -8}, {3, -6.5}, {len, -6.5}, {len + 3, -5}, {len + 3, 3}, {len, 4.5},
               {3, 4.5}, {0, 6}});
  Plate(cr, f.body, 1.0);
  cairo_new_path(cr);
  // Cairo converts path points to device space as they are added. The squash by 0.45 therefore
  // stays in the ellipse after the restore, while the fill and any later drawing use the unscaled
  // matrix.
  cairo_save(cr);
  cairo_translate(cr, 1.8, -1);
  cairo_scale(cr, 0.45, 1);
  cairo_arc(cr, 0, 0, 4.6, 0, 2 * M_PI);  // the bore, seen at an angle
  cairo_restore(cr);
  SetColor(cr, Hex(0x0C0E10));
  cairo_fill(cr);
  Fill(cr, 8, -6.5, 10, 4.5, f.dark);
  Fill(cr, len - 6, -6.5, len - 4, 4.5, f.dark);
  // Hazard stripes appear only at level 1, across the middle of the tube.
  if (level == 1) HazardStripes(cr, 12, -6.5, 8, 11, 2, f.trim, Hex(0x1A1A1A));
  Box(cr, 10, -10.5, 17, -6.5, f.dark);  // sight
  EnergyLine(cr, 12, len - 8, -2, level);
}

void Missile(cairo_t* cr, int level, const Finish& f) {
  Polygon(cr, {{15, 4}, {19, 4}, {20, 10}, {16, 10}});
  Plate(cr, f.dark, 1.0);
  ChamferRect(cr, 0, -9, 24, 14, 2);
  Plate(cr, f.body, 1.0);
  // Two rows of tube mouths, at y = -5.5 and y = 1.0. The pale cap is drawn for c = 0 and the red
  // one for c = 1.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      double y = -5.5 + r * 6.5;
      double x = 3 + c * 0.01;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
      SetColor(cr, Hex(0x0C0E10));
      cairo_fill(cr);
      Disc(cr, x - 0.4, y - 0.4, 1.3, c == 0 ? Hex(0xE8E0D0) : Hex(0xC84030));
    }
  }
  Fill(cr, 7, -9, 8.5, 5, f.dark);
  if (level == 1) HazardStripes(cr, 10, -9, 10, 3, 1.5, f.trim, Hex(0x1A1A1A));
  EnergyLine(cr, 10, 22, 2, level);
}

void Lightning(cairo_t* cr, int level, const Finish& f) {
  Polygon(cr, {{21, 3}, {25, 3}, {26.5, 9.5}, {22, 9.5}});
  Plate(cr, f.dark, 1.0);
  Polygon(cr, {{0, -5}, {8, -3}, {8, -1}, {1, -2.5}});  // prongs
  Plate(cr, f.dark, 0.8);
  Polygon(cr, {{0, 4}, {8, 2}, {8, 0.5}, {1, 2}});
  Plate(cr, f.dark, 0.8);
  Box(cr, 20, -5, 32, 4, f.body);
  // Three coils at x = 9, 13 and 17, each 3 wide, between the prongs and the body.
  for (int i = 0; i < 3; ++i) {
    double x = 9 + i * 4;
    RoundedRect(cr, x, -5, 3, 9, 1.2);
    Plate(cr, level == 1 ? f.trim : Hex(0xB87333), 0.8);  // copper coils
  }
  Box(cr, 7, -1.6, 21, 0.8, f.dark);
  // The charge glow sits at the muzzle between the two prongs.
  Glow(cr, 3, -0.3, 5, WithAlpha(Hex(0x7FE8FF), 0.8));
  Disc(cr, 3, -0.3, 1.3, Hex(0xE8FDFF));
  EnergyLine(cr, 21, 31, -2.5, level);
}

void Railgun(cairo_t* cr, int level, const Finish& f) {
  double len = 26;
  Polygon(cr, {{len + 1, 3}, {len + 5, 3}, {len + 6, 10}, {len + 2, 10}});
  Plate(cr, f.dark, 1.0);
  Box(cr, 0, -5, len, -2.5, f.body);  // rails
  Box(cr, 0, 1.5, len, 4, f.body);
  Fill(cr, 1, -2.5, len, 1.5, WithAlpha(Hex(0x1E5A8A), 1));
  Line(cr, 1.5, -0.5, len - 1, -0.5, WithAlpha(Hex(0x8FE8FF), 0.9), 1.4);
  // Clamps at x = 5, 11, 17 and 23, each reaching past both rails.
  for (double x = 5; x < len; x += 6) Fill(cr, x, -6, x + 2, 5, f.dark);  // rail clamps
  ChamferRect(cr, len - 2, -7, 14, 13, 2);
  Plate(cr, f.body, 1.0);
  // The emitter takes the trim colour at level 1 and cyan otherwise. At level 2 that cyan matches
  // the trim.
  Disc(cr, len + 4, -0.5, 2.2, level == 1 ? f.trim : Hex(0x4FD8FF));
  if (level == 1) Fill(cr, len + 8, -7, len + 10, 6, f.trim);
  EnergyLine(cr, len, len + 10, 3, level);
}

}  // namespace

int BarrelLength(int code) {
  // A code is weapon + 8 × level. Code 13 gives weapon 5 at level 1, a barrel of 32. Code 29 gives
  // level 3, which is clamped to 2.
  int w = code % WEAPON_COUNT, l = std::clamp(code / WEAPON_COUNT, 0, LEVEL_COUNT - 1);
  return BARREL_LENGTH[w][l];
}

double GunLength(int weapon, int level) {
  static const double LENGTH[WEAPON_COUNT] = {20, 43, 40, 33, 37, 24, 32, 40};
  // Only weapon 4 grows with its level. At level 1 it measures 37 + 6 = 43.
  return LENGTH[weapon] + (weapon == 4 && level > 0 ? 6 : 0);
}

void DrawGun(cairo_t* cr, int weapon, int level, double muzzleX, double barrelY) {
  cairo_save(cr);
  // Moves the muzzle to the origin. Every part function draws at positive x, back along the gun,
  // so the drawn weapon points left.
  cairo_translate(cr, muzzleX, barrelY);
  Finish f = FinishOf(level);
  switch (weapon) {
    case 0: Handgun(cr, level, f); break;
    case 1: Rifle(cr, level, f); break;
    case 2: Shotgun(cr, level, f); break;
    case 3: Grenade(cr, level, f); break;
    case 4: Rocket(cr, level, f); break;
    case 5: Missile(cr, level, f); break;
    case 6: Lightning(cr, level, f); break;
    // Weapon 7 and any value not listed above draw the railgun.
    default: Railgun(cr, level, f); break;
  }
  // Undoes the translation, so the caller's coordinates are unchanged after the call.
  cairo_restore(cr);
}

}  // namespace gfx

namespace gfx {

Point GripOffset(int weapon, int level) {
  switch (weapon) {
    case 0: return {15.5, 5};
    case 1: return {32.5, 5.5};
    case 2: return {29.5, 5.5};
    case 3: return {26.5, 5.5};
    // The rocket grip sits 9.5 px in from the end of the tube, using Rocket's own length: 18.5 at
    // level 0 and 24.5 above it.
    case 4: return {(level == 0 ? 28 : 34) - 9.5, 6.5};
    case 5: return {17.5, 6.5};
    case 6: return {23.5, 6};
    default: return {29, 6.5};
  }
}

}  // namespace gfx
