// The heavy walkers: the big two-legged walker and its assault variant, the crab walker,
// their leg segments, the beam cannon and twin guns they carry and the crab's sensor
// masts. Hulls turn through six frames (left, four turning, right); legs are separate
// parts. Limb segments lie along x across the whole frame, the upper joint at the left,
// their front edge (knee guards, toes) toward the bottom of the frame, so a segment turned
// to point down faces left; the right-facing frames are the same pieces flipped top to
// bottom.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// ---------------------------------------------------------------------------------------
// Hulls

// The big walker, 192 x 192: an armoured cab with a sensor head at the front, an engine
// block behind, hip sockets underneath and a cannon mount on the shoulder. The assault
// variant carries a missile box instead and wears more hazard paint.
void WalkerHull(cairo_t* cr, bool assault) {
  Color main = assault ? epal::KHAKI : epal::OLIVE;
  Color second = assault ? epal::OLIVE : epal::KHAKI;
  // Engine block and exhausts behind.
  ArmorBox(cr, 112, 58, 46, 56, 8, epal::OLIVE_DARK);
  Vents(cr, 120, 68, 30, 30, 6, epal::OLIVE_DARK);
  cairo_rectangle(cr, 150, 50, 10, 14);
  Plate(cr, epal::STEEL_DARK);
  cairo_rectangle(cr, 140, 46, 8, 18);
  Plate(cr, epal::STEEL_DARK);
  // Hip block with the two sockets the legs hang from.
  ArmorPoly(cr, {{60, 114}, {132, 114}, {126, 136}, {66, 136}}, epal::OLIVE_DARK);
  JointDisc(cr, 80, 128, 10);
  JointDisc(cr, 114, 128, 10);
  // Main hull.
  ArmorPoly(cr, {{40, 80}, {58, 56}, {96, 48}, {128, 52}, {138, 66}, {136, 108}, {120, 122},
                 {62, 122}, {42, 108}},
            main);
  // Front armour, the brightest face.
  ArmorPoly(cr, {{42, 82}, {58, 60}, {84, 56}, {84, 104}, {72, 118}, {46, 106}}, second);
  for (double y = 66; y < 110; y += 12) Rivet(cr, 80, y, 1.4);
  HazardStripes(cr, 92, 104, 36, 9, 4, epal::HAZARD, epal::BLACKISH);
  Line(cr, 88, 58, 88, 118, Darken(main, 0.35), 1.2);
  Line(cr, 88, 84, 134, 84, Darken(main, 0.3), 1.0);
  // Sensor head jutting forward.
  ArmorPoly(cr, {{24, 70}, {30, 58}, {50, 54}, {58, 62}, {56, 80}, {32, 84}}, second);
  VisorSlit(cr, 24, 44, 70, 7);
  SensorEye(cr, 36, 78, 2.2, 0.6);
  if (assault) {
    // Missile box on the shoulder with four tubes.
    ArmorBox(cr, 86, 26, 40, 26, 4, epal::OLIVE_DARK);
    for (int i = 0; i < 4; ++i) {
      Disc(cr, 92 + i * 9, 33, 3.2, epal::BLACKISH);
      Disc(cr, 92 + i * 9, 33, 2, epal::SHOT);
    }
    HazardStripes(cr, 88, 44, 36, 6, 3, epal::HAZARD, epal::BLACKISH);
  } else {
    // Cannon ring (the cannon part turns on it) and an antenna.
    ArmorPoly(cr, {{84, 50}, {92, 38}, {118, 38}, {124, 50}}, epal::OLIVE_DARK);
    JointDisc(cr, 104, 46, 9);
    Line(cr, 126, 52, 134, 20, epal::JOINT, 2);
    Disc(cr, 134, 20, 2.2, epal::EYE);
  }
}

void DrawWalkerHull(cairo_t* cr, const ManifestEntry& e) {
  bool assault = assetgen::ArgInt(e, "assault", 0) != 0;
  double s = e.cut.width / 192.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    FacingFrame(c, e.cut.width, i, e.cut.count, [&](cairo_t* g) {
      cairo_scale(g, s, s);
      WalkerHull(g, assault);
    });
  });
}

// The crab walker, 128 x 64: a wide low hull carried between arched legs, a sensor cluster
// at the front.
void CrabHull(cairo_t* cr) {
  ArmorPoly(cr, {{10, 34}, {20, 20}, {96, 16}, {118, 26}, {120, 42}, {104, 54}, {22, 54}},
            epal::OLIVE);
  ArmorPoly(cr, {{12, 34}, {21, 22}, {60, 19}, {60, 40}, {14, 42}}, epal::KHAKI);
  Vents(cr, 70, 24, 36, 14, 4, epal::OLIVE);
  HazardStripes(cr, 64, 44, 40, 6, 3, epal::HAZARD, epal::BLACKISH);
  for (double x = 26; x < 58; x += 10) Rivet(cr, x, 24, 1.2);
  // Three leg sockets along the belly.
  for (double x : {34.0, 64.0, 94.0}) {
    ArmorPoly(cr, {{x - 8, 46}, {x + 8, 46}, {x + 6, 58}, {x - 6, 58}}, epal::OLIVE_DARK);
    JointDisc(cr, x, 54, 4);
  }
  // Sensor cluster.
  ArmorPoly(cr, {{4, 30}, {10, 24}, {20, 26}, {20, 40}, {8, 40}}, epal::OLIVE_DARK);
  SensorEye(cr, 9, 30, 2.6);
  SensorEye(cr, 12, 36, 1.8, 0.8);
  SensorEye(cr, 16, 30, 1.4, 0.6);
}

// ceiling=1: the twin that walks upside down along a ceiling, its legs above it; a cut
// narrower than 128 draws the hull scaled down to fit.
void DrawCrabHull(cairo_t* cr, const ManifestEntry& e) {
  if (assetgen::ArgInt(e, "ceiling", 0) == 0 && e.cut.width == 128) {
    ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { FacingFrame(c, e.cut.width, i, e.cut.count, CrabHull); });
    return;
  }
  bool ceiling = assetgen::ArgInt(e, "ceiling", 0) != 0;
  double s = e.cut.width / 128.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (ceiling) {
      cairo_translate(c, 0, e.cut.height);
      cairo_scale(c, 1, -1);
    }
    cairo_translate(c, 0, (e.cut.height - 64 * s) / 2);
    FacingFrame(c, e.cut.width, i, e.cut.count, [&](cairo_t* g) {
      cairo_scale(g, s, s);
      CrabHull(g);
    });
  });
}

// ---------------------------------------------------------------------------------------
// Limb segments (along x, upper joint left, front toward +y)

enum class Segment { THIGH, SHIN, FOOT };

void LimbSegment(cairo_t* cr, double w, double h, Segment kind, Color main, double slim) {
  // t is the limb's thickness room: the frame's height, but no more than half its length,
  // so square frames hold slim limbs.
  double cy = h / 2, t = std::min(h, w * 0.5), r = std::min(t * 0.3, w * 0.12);
  switch (kind) {
    case Segment::THIGH:
      ArmorPoly(cr, {{r, cy - t * 0.34 * slim}, {w - r, cy - t * 0.26 * slim},
                     {w - r, cy + t * 0.28 * slim}, {r, cy + t * 0.4 * slim}},
                main);
      Line(cr, r + 4, cy - 1, w - r - 4, cy - 1, epal::JOINT, 2);  // hydraulic line
      HazardStripes(cr, w * 0.45, cy + t * 0.12 * slim, w * 0.22, t * 0.16 * slim, 2.5,
                    epal::HAZARD, epal::BLACKISH);
      JointDisc(cr, r + 1, cy, r);
      JointDisc(cr, w - r - 1, cy, r * 0.85);
      break;
    case Segment::SHIN:
      // A knee guard bulging to the front, a piston along the back.
      Line(cr, r + 2, cy - t * 0.16, w - r - 2, cy - t * 0.14, epal::STEEL_DARK, 2.4);
      ArmorPoly(cr, {{r, cy - t * 0.22 * slim}, {w - r, cy - t * 0.2 * slim},
                     {w - r, cy + t * 0.22 * slim}, {w * 0.35, cy + t * 0.36 * slim},
                     {r * 0.6, cy + t * 0.42 * slim}},
                main);
      ArmorPoly(cr, {{1, cy - 2}, {r + 4, cy + 2}, {r + 2, cy + t * 0.46}, {2, cy + t * 0.36}},
                Lighten(main, 0.15));
      JointDisc(cr, r + 1, cy - 2, r * 0.9);
      JointDisc(cr, w - r - 1, cy, r * 0.7);
      break;
    case Segment::FOOT: {
      // Ankle at the left, the sole across the right end, the toe toward +y.
      ArmorPoly(cr, {{r, cy - t * 0.28}, {w * 0.62, cy - t * 0.34}, {w * 0.66, cy + t * 0.46},
                     {r * 1.4, cy + t * 0.2}},
                main);
      ArmorPoly(cr, {{w * 0.6, cy - t * 0.47}, {w - 2, cy - t * 0.44}, {w - 1.5, cy + t * 0.48},
                     {w * 0.56, cy + t * 0.48}},
                epal::OLIVE_DARK);
      Band(cr, w - 5, cy - t * 0.4, 3, t * 0.8, epal::JOINT);
      JointDisc(cr, r + 1, cy - t * 0.15, r * 0.8);
      break;
    }
  }
}

// With pivot=1 in the manifest, a segment is drawn from the frame's centre: its upper joint sits on the centre (the point the
// game places and turns the piece about) and it reaches `length` to the right. A foot is short
// and broad: it is drawn `length` long and stretched across its sole by `spread`.
void JointAnchoredSegment(cairo_t* cr, double w, double h, double length, double limbHeight, Segment kind,
                          Color main, double slim, double spread) {
  double t = std::min(limbHeight, length * 0.5), r = std::min(t * 0.3, length * 0.12);
  cairo_save(cr);
  cairo_translate(cr, w / 2 - (r + 1), h / 2);
  cairo_scale(cr, 1, spread);
  cairo_translate(cr, 0, -limbHeight / 2);
  LimbSegment(cr, length, limbHeight, kind, main, slim);
  cairo_restore(cr);
}

// frames: 0 thigh, 1 shin, 2 foot facing left, 3..5 the same facing right, 6 and 7 the
// thigh and shin torn loose (the walker is dying), and for longer rows 8..15 the first
// eight again, scorched (the walker has been badly hit). damage scorches the whole sheet.
// With pivot=1 each piece hangs from the frame's centre (its upper joint) and reaches to
// the right. first: the frame index of the sheet's first picture within the sprite row.
void DrawLegSegments(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  double damage = assetgen::ArgInt(e, "damage", 0) / 100.0;
  bool alt = assetgen::ArgInt(e, "alt", 0) != 0;
  Color main = alt ? epal::KHAKI : epal::OLIVE;
  bool jointPivot = assetgen::ArgInt(e, "pivot", 0) != 0;
  int first = assetgen::ArgInt(e, "first", 0);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int frame) {
    Segment kinds[3] = {Segment::THIGH, Segment::SHIN, Segment::FOOT};
    int i = (first + frame) % 8;
    double scorch = (first + frame) >= 8 ? std::max(0.45, damage) : damage;
    WithDamage(c, w, h, i >= 6 ? std::max(0.8, scorch) : scorch, SeedOf(e, frame), [&](cairo_t* g) {
      if (i >= 3 && i < 6) {
        cairo_translate(g, 0, h);
        cairo_scale(g, 1, -1);
      }
      if (i >= 6) {
        cairo_translate(g, w / 2, h / 2);
        cairo_rotate(g, i == 6 ? 0.12 : -0.1);
        cairo_translate(g, -w / 2, -h / 2);
      }
      const Segment kind = kinds[i % 3];
      const bool foot = kind == Segment::FOOT;
      if (jointPivot) {
        JointAnchoredSegment(g, w, h, foot ? w * 0.2 : w / 2, h * 0.5, kind, main, 1.0, foot ? 3.0 : 1.6);
      } else {
        LimbSegment(g, w, h, kind, main, 1.0);
      }
    });
  });
}

// The crab's legs: 0 and 1 hips (near, far), 2 and 3 knees, 4 and 5 feet, 6 and 7 a
// broken hip and knee; pivot=1 hangs each from the frame's centre like the walker's segments.
void DrawCrabLegs(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool jointPivot = assetgen::ArgInt(e, "pivot", 0) != 0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Segment kind = i < 2 ? Segment::THIGH : i < 4 ? Segment::SHIN : i < 6 ? Segment::FOOT
                                                  : (i == 6 ? Segment::THIGH : Segment::SHIN);
    bool far = i % 2 == 1 && i < 6;
    WithDamage(c, w, h, i >= 6 ? 0.9 : 0, SeedOf(e, i), [&](cairo_t* g) {
      const Color color = far ? epal::OLIVE_DARK : epal::OLIVE;
      const bool foot = kind == Segment::FOOT;
      if (jointPivot) {
        JointAnchoredSegment(g, w, h, foot ? w * 0.3 : w / 2, h * 0.5, kind, color, far ? 0.8 : 1.0, foot ? 2.0 : 1.0);
      } else {
        LimbSegment(g, w, h, kind, color, far ? 0.8 : 1.0);
      }
    });
  });
}

// ---------------------------------------------------------------------------------------
// Guns and fittings (pointing left from the frame's centre, the pivot)

// A beam cannon: frames 0..7 charge (a pink glow gathers in the muzzle), 8..15 fire and
// cool (the vents glow and fade). first: frame index of the sheet's first picture.
void DrawBeamCannon(cairo_t* cr, const ManifestEntry& e) {
  int first = assetgen::ArgInt(e, "first", 0);
  double w = e.cut.width, s = w / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    int f = first + i;
    cairo_scale(c, s, s);
    double recoil = f >= 8 && f < 11 ? (11 - f) * 1.5 : 0;
    cairo_translate(c, recoil, 0);
    ArmorBox(c, 18, 15, 22, 18, 4, epal::OLIVE_DARK);
    // Twin rails of the emitter.
    BarrelLeft(c, 22, 19, 18, 4, epal::STEEL);
    BarrelLeft(c, 22, 29, 18, 4, epal::STEEL);
    cairo_rectangle(c, 8, 21, 16, 6);
    Plate(c, epal::STEEL_DARK);
    Vents(c, 28, 18, 9, 12, 3, epal::OLIVE_DARK);
    JointDisc(c, 30, 24, 5);
    double charge = f < 8 ? (f + 1) / 8.0 : 0;
    double heat = f >= 8 ? 1.0 - (f - 8) / 8.0 : 0;
    if (charge > 0) {
      Glow(c, 6, 24, 4 + charge * 9, WithAlpha(epal::PINK, 0.35 + 0.5 * charge));
      Disc(c, 6, 24, 1 + charge * 2.5, WithAlpha(Hex(0xFFE0F0), 0.5 + 0.5 * charge));
    }
    if (heat > 0) {
      for (int k = 0; k < 3; ++k) Band(c, 29, 19.5 + k * 4, 7, 1.6, WithAlpha(epal::SHOT, heat));
      if (f < 10) Glow(c, 6, 24, 10, WithAlpha(epal::PINK, 0.6 * heat));
    }
  });
}

// Twin machine guns on a swivel: the barrel cluster turns a little each frame and the
// second half of the sheet fires (a flash on every other frame).
void DrawTwinGun(cairo_t* cr, const ManifestEntry& e) {
  int first = assetgen::ArgInt(e, "first", 0);
  double w = e.cut.width, s = w / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    int f = first + i;
    cairo_scale(c, s, s);
    bool firing = f >= 8;
    double kick = firing && f % 2 == 0 ? 2 : 0;
    cairo_translate(c, kick, 0);
    ArmorBox(c, 22, 16, 18, 16, 4, epal::OLIVE);
    double spin = f * M_PI / 8;
    for (int k = 0; k < 2; ++k) {
      double off = std::sin(spin + k * M_PI) * 3;
      Color bc = std::cos(spin + k * M_PI) > 0 ? epal::STEEL_LIGHT : epal::STEEL_DARK;
      BarrelLeft(c, 24, 24 + off, 17, 3, bc);
    }
    Band(c, 8, 21, 4, 6, epal::STEEL_DARK);  // barrel clamp
    JointDisc(c, 32, 24, 4.5);
    SensorEye(c, 27, 19, 1.3, f % 4 < 2 ? 1.0 : 0.6);
    if (firing && f % 2 == 0) EnemyMuzzleFlash(c, 6, 24, M_PI, 12, 0);
  });
}

// A sensor mast that turns its dish through the eight frames.
void DrawSensorMast(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    Line(c, 24, 40, 24, 18, epal::JOINT, 3);
    ArmorBox(c, 17, 38, 14, 8, 2, epal::OLIVE_DARK);
    double a = i * 2 * M_PI / 8;
    double k = std::cos(a);
    cairo_save(c);
    cairo_translate(c, 24, 16);
    cairo_scale(c, std::max(0.18, std::abs(k)), 1);
    cairo_new_path(c);
    cairo_arc(c, 0, 0, 11, 0, 2 * M_PI);
    Plate(c, k > 0 ? epal::KHAKI : epal::OLIVE_DARK, 1.0, 0.3);
    Disc(c, 0, 0, 3, epal::JOINT);
    cairo_restore(c);
    Line(c, 24, 16, 24 + std::sin(a) * 9, 12, epal::STEEL_LIGHT, 1.2);
    SensorEye(c, 24 + std::sin(a) * 9, 12, 1.6, 0.5 + 0.5 * std::abs(std::sin(a)));
  });
}

const Recipe RECIPES[] = {
    {"enemy_walker_hull", DrawWalkerHull}, {"enemy_crab_hull", DrawCrabHull},
    {"enemy_leg_segments", DrawLegSegments}, {"enemy_crab_legs", DrawCrabLegs},
    {"enemy_beam_cannon", DrawBeamCannon}, {"enemy_twin_gun", DrawTwinGun},
    {"enemy_sensor_mast", DrawSensorMast},
};

}  // namespace

extern const RecipeFamily ENEMY_HEAVY_FAMILY = {"enemy heavy walkers", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
