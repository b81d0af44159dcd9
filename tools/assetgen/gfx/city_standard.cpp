// The standard enemies the city of Lowmarch adds to the family: the dasher and its shield
// plates, the shield-bearing brute, the alarm turret, and the alarm net (the wall sensor,
// its sweeping eye, the sensor car, its dish, and the red search rays). The scavengers
// build from salvage, so their plates are patched and riveted; their colours come from
// the sheet's army= key like every other enemy's. Bodies face left and turn through their
// frames.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// A salvaged patch welded over a plate: a darker square with rivets at its corners.
void Patch(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  Plate(cr, epal::OLIVE_DARK, 0.8, 0.15);
  for (double px : {x + 1.5, x + w - 1.5}) {
    for (double py : {y + 1.5, y + h - 1.5}) Rivet(cr, px, py, 0.8);
  }
}

// ---------------------------------------------------------------------------------------
// The dasher, 64 x 80: a lean runner leaning into its charge, a ram plate on its brow and a
// booster on its back (the dash flame is the shared part). The feet are parts.
void DasherBody(cairo_t* cr) {
  // Back booster.
  ArmorBox(cr, 40, 18, 12, 26, 3, epal::OLIVE_DARK);
  cairo_rectangle(cr, 50, 24, 5, 14);
  Plate(cr, epal::STEEL_DARK);
  // Hips.
  ArmorPoly(cr, {{24, 46}, {42, 46}, {40, 56}, {26, 56}}, epal::OLIVE_DARK);
  JointDisc(cr, 33, 52, 4.5);
  // Torso leaning forward.
  ArmorPoly(cr, {{14, 28}, {24, 16}, {40, 16}, {46, 24}, {44, 44}, {38, 50}, {24, 50}, {16, 40}},
            epal::OLIVE);
  ArmorPoly(cr, {{15, 29}, {24, 19}, {31, 19}, {31, 36}, {25, 46}, {17, 39}}, epal::KHAKI);
  Patch(cr, 34, 30, 8, 8);
  // Ram plate over the head: the wedge it leads its dash with.
  ArmorPoly(cr, {{6, 22}, {18, 10}, {34, 8}, {36, 14}, {20, 18}, {10, 26}}, epal::KHAKI);
  HazardStripes(cr, 12, 14, 16, 4, 2.5, epal::HAZARD, epal::BLACKISH);
  VisorSlit(cr, 14, 26, 22, 4);
  JointDisc(cr, 30, 30, 4);
}

void DrawDasher(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { FacingFrame(c, e.cut.width, i, e.cut.count, DasherBody); });
}

// The dasher's shield plates, 48 x 48, hung from the frame's centre: plate 0..3 are its
// four plates (two arm guards, the chest slab, the greave); the four frames of each dent
// and scorch as it takes hits, the last hanging cracked.
void DrawShieldPlate(cairo_t* cr, const ManifestEntry& e) {
  int plate = assetgen::ArgInt(e, "plate", 0);
  double w = e.cut.width, h = e.cut.height, s = w / 48.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double wear = i / 3.0;
    WithDamage(c, w, h, wear * 0.8, SeedOf(e, i), [&](cairo_t* g) {
      cairo_scale(g, s, s);
      cairo_translate(g, 24, 24);
      if (i == 3) cairo_rotate(g, 0.18);
      switch (plate) {
        case 0:  // fore arm guard: a long curved slab
        case 1:
          ArmorPoly(g, {{-18, -8}, {-10, -14}, {16, -12}, {20, -4}, {16, 10}, {-12, 12}, {-20, 4}},
                    plate == 0 ? epal::OLIVE : epal::OLIVE_DARK);
          ArmorPoly(g, {{-17, -6}, {-10, -11}, {4, -10}, {2, 9}, {-11, 10}, {-18, 3}}, epal::KHAKI);
          break;
        case 2:  // chest slab with a hazard edge
          ArmorPoly(g, {{-16, -16}, {14, -18}, {18, 12}, {-14, 16}}, epal::OLIVE);
          ArmorPoly(g, {{-15, -14}, {0, -15}, {0, 14}, {-13, 14}}, epal::KHAKI);
          HazardStripes(g, -14, 8, 30, 5, 3, epal::HAZARD, epal::BLACKISH);
          break;
        default:  // greave
          ArmorPoly(g, {{-8, -20}, {8, -20}, {12, 16}, {-12, 16}}, epal::OLIVE);
          ArmorPoly(g, {{-7, -18}, {0, -18}, {0, 14}, {-10, 14}}, epal::KHAKI);
          break;
      }
      for (double x : {-10.0, 10.0}) Rivet(g, x, -6, 1.2);
      JointDisc(g, 0, 0, 3.5);
      // Dents from the hits: dark pits that grow frame by frame.
      for (int k = 0; k < i; ++k) Disc(g, -8 + k * 7, 4 - k * 3, 1.6 + 0.4 * k, Darken(epal::OLIVE, 0.55));
    });
  });
}

// ---------------------------------------------------------------------------------------
// The brute, 96 x 128, six frames turning: a tall salvage mech with a slab of a tower's
// wall bolted to its fore arm as a shield, a furnace glowing in its belly.
void BruteBody(cairo_t* cr) {
  // Back stack.
  ArmorBox(cr, 60, 24, 18, 44, 4, epal::OLIVE_DARK);
  Vents(cr, 63, 30, 12, 30, 6, epal::OLIVE_DARK);
  cairo_rectangle(cr, 66, 12, 8, 14);
  Plate(cr, epal::STEEL_DARK);
  // Hips and thighs (the feet are parts).
  ArmorPoly(cr, {{32, 80}, {64, 80}, {62, 94}, {34, 94}}, epal::OLIVE_DARK);
  JointDisc(cr, 48, 88, 7);
  // Torso.
  ArmorPoly(cr, {{24, 40}, {34, 22}, {62, 20}, {72, 32}, {72, 72}, {62, 84}, {34, 84}, {24, 70}},
            epal::OLIVE);
  ArmorPoly(cr, {{26, 42}, {35, 25}, {48, 25}, {48, 70}, {38, 80}, {27, 68}}, epal::KHAKI);
  Patch(cr, 52, 36, 12, 10);
  Patch(cr, 56, 56, 10, 12);
  // Furnace belly.
  RoundedRect(cr, 36, 58, 18, 12, 3);
  Plate(cr, Hex(0x241812), 1.0, 0.1);
  Glow(cr, 45, 64, 10, WithAlpha(epal::SHOT, 0.7));
  for (double x = 38; x < 54; x += 4) Band(cr, x, 60, 2, 8, Hex(0x3A2418));
  // Head tucked under a brow.
  ArmorPoly(cr, {{30, 22}, {34, 10}, {50, 8}, {56, 14}, {54, 24}}, epal::KHAKI);
  VisorSlit(cr, 30, 46, 17, 5);
  // Shield arm: a slab of concrete wall with rebar, bolted on, held before the body.
  ArmorPoly(cr, {{6, 36}, {22, 32}, {24, 92}, {8, 96}}, Hex(0x7C7A76), 0.3);
  for (double y = 44; y < 92; y += 12) Line(cr, 8, y, 22, y - 2, Hex(0x5A5856), 1);
  Line(cr, 4, 38, 2, 30, Hex(0x8A5A3A), 1.5);  // bent rebar
  Line(cr, 10, 96, 7, 102, Hex(0x8A5A3A), 1.5);
  Band(cr, 8, 58, 16, 4, epal::OLIVE_DARK);
  Band(cr, 8, 74, 16, 4, epal::OLIVE_DARK);
  for (double y : {60.0, 76.0}) Rivet(cr, 16, y, 1.4);
  JointDisc(cr, 30, 46, 7);  // shoulder the gun part turns on
}

void DrawBrute(cairo_t* cr, const ManifestEntry& e) {
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) { FacingFrame(c, e.cut.width, i, e.cut.count, BruteBody); });
}

// ---------------------------------------------------------------------------------------
// The alarm turret, 64 x 64: a box that slides out of its wall when the alarm sounds. The
// four frames turn it as the other emplacements do; a red beacon on its lid rotates.
void DrawAlarmTurret(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 64.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    FacingFrame(c, w, i, e.cut.count, [&](cairo_t* g) {
      cairo_scale(g, s, s);
      // Rail it slides along.
      cairo_rectangle(g, 30, 40, 32, 10);
      Plate(g, epal::STEEL_DARK);
      for (double x = 34; x < 62; x += 8) Rivet(g, x, 45, 1.2);
      ArmorPoly(g, {{10, 30}, {18, 20}, {50, 20}, {56, 28}, {56, 54}, {14, 54}, {10, 46}}, epal::OLIVE);
      ArmorPoly(g, {{12, 31}, {19, 23}, {32, 23}, {32, 51}, {13, 51}}, epal::KHAKI);
      HazardStripes(g, 36, 46, 18, 6, 3, epal::HAZARD, epal::BLACKISH);
      // Beacon: a red lamp under a cage.
      RoundedRect(g, 28, 10, 14, 10, 4);
      Plate(g, Hex(0x3A1612), 1.0, 0.1);
      Glow(g, 35, 15, 10, WithAlpha(epal::EYE, 0.5 + 0.15 * (i % 2)));
      Disc(g, 35, 15, 2.5, epal::EYE_GLOW);
      for (double x = 29; x < 42; x += 4) Line(g, x, 10, x, 20, epal::JOINT, 0.8);
      SensorEye(g, 16, 36, 2.6);
      JointDisc(g, 24, 40, 5);  // the gun part's mount
    });
  });
}

// ---------------------------------------------------------------------------------------
// The alarm net

// The wall sensor, 32 x 32: a clamp-on box with a lens; the four frames pulse its lamp.
void DrawSensor(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 32.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ArmorBox(c, 6, 6, 20, 20, 4, epal::OLIVE);
    ArmorPoly(c, {{7, 10}, {10, 7}, {16, 7}, {16, 24}, {7, 24}}, epal::KHAKI);
    for (double y : {4.0, 26.0}) {
      cairo_rectangle(c, 10, y, 12, 3);
      Plate(c, epal::STEEL_DARK);
    }
    double pulse = 0.55 + 0.45 * std::sin(i * M_PI / 2);
    Glow(c, 16, 16, 9, WithAlpha(epal::EYE, 0.35 + 0.3 * pulse));
    SensorEye(c, 16, 16, 4, pulse);
  });
}

// The sensor's eye, 32 x 32: a lens on a stalk pointing left, its shutter opening over the
// first three frames so the player sees it look; the last flares as it fires its ray.
void DrawSensorEye(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 32.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    cairo_rectangle(c, 16, 14, 12, 4);
    Plate(c, epal::JOINT);
    ArmorPoly(c, {{6, 10}, {14, 8}, {20, 10}, {20, 22}, {14, 24}, {6, 22}}, epal::OLIVE_DARK);
    double open = std::min(1.0, i / 2.0);
    SensorEye(c, 9, 16, 3.5, 0.4 + 0.6 * open);
    double lid = 6 * (1 - open);
    if (lid > 0.3) {
      cairo_rectangle(c, 4, 16 - lid, 8, 2 * lid);
      Plate(c, epal::OLIVE, 0.8);
    }
    if (i == 3) Glow(c, 9, 16, 7, WithAlpha(epal::EYE_GLOW, 0.8));
    JointDisc(c, 26, 16, 3);
  });
}

// The sensor car, 32 x 32, eight frames: a little wheeled cart with an aerial. Frames 0..3
// roll facing left (the wheels turn), 4..7 the same facing right.
void DrawSensorCar(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 32.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    if (i >= 4) MirrorX(c, w);
    cairo_scale(c, s, s);
    double a = (i % 4) * M_PI / 8;
    ArmorPoly(c, {{4, 22}, {8, 14}, {24, 13}, {29, 18}, {28, 24}, {5, 25}}, epal::OLIVE);
    ArmorPoly(c, {{5, 22}, {8, 16}, {15, 15}, {15, 24}, {6, 24}}, epal::KHAKI);
    Line(c, 24, 14, 27, 3, epal::JOINT, 1);
    Disc(c, 27, 3, 1.3, epal::EYE);
    Band(c, 17, 18, 9, 2, epal::HAZARD);
    Wheel(c, 9, 26, 4.5, a, epal::JOINT_LIGHT);
    Wheel(c, 24, 26, 4.5, a, epal::JOINT_LIGHT);
  });
}

// The sensor car's dish, 32 x 32, twelve frames: the dish turns a full circle on its mast
// (a sweep the player can watch); its lamp burns on the frames it faces the viewer's left.
void DrawSensorDish(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, s = w / 32.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    double a = i * 2 * M_PI / e.cut.count;
    double face = std::cos(a);            // 1 toward the left, -1 toward the right
    double width = std::abs(std::sin(a));  // the dish seen edge-on (0) or full (1)
    cairo_rectangle(c, 14.5, 16, 3, 14);
    Plate(c, epal::JOINT);
    // The bowl: a disc squeezed to its turn, its rim lit, the hollow dark when it faces us.
    cairo_save(c);
    cairo_translate(c, 16 - 3 * face, 12);
    cairo_scale(c, std::max(0.25, 0.35 + 0.65 * width), 1);
    cairo_arc(c, 0, 0, 9, 0, 2 * M_PI);
    cairo_restore(c);
    Plate(c, epal::KHAKI, 1.0, 0.3);
    cairo_save(c);
    cairo_translate(c, 16 - 3 * face, 12);
    cairo_scale(c, std::max(0.15, 0.25 + 0.55 * width), 0.8);
    cairo_arc(c, 0, 0, 8, 0, 2 * M_PI);
    cairo_restore(c);
    SetColor(c, face > 0 ? epal::OLIVE_DARK : epal::OLIVE);
    cairo_fill(c);
    // The feed horn on its strut points out of the bowl the way the dish faces.
    double hornX = 16 - 3 * face - 8 * face * (0.3 + 0.7 * std::abs(face));
    Line(c, 16 - 3 * face, 12, hornX, 12, epal::JOINT, 1.2);
    if (face > 0.2) {
      Glow(c, hornX, 12, 6, WithAlpha(epal::EYE, 0.7 * face));
      Disc(c, hornX, 12, 1.8, epal::EYE_GLOW);
    } else {
      Disc(c, hornX, 12, 1.5, epal::STEEL_DARK);
    }
    JointDisc(c, 16, 18, 2.5);
  });
}

// The search ray, 64 x 32, additive on black, four frames: a red fan of light crawling
// along x. bright=1 is the ray that has caught the player: hotter and pulsing.
void DrawAlarmRay(cairo_t* cr, const ManifestEntry& e) {
  bool bright = assetgen::ArgInt(e, "bright", 0) != 0;
  double w = e.cut.width, h = e.cut.height;
  FillBlack(cr, assetgen::SheetWidth(e.cut), assetgen::SheetHeight(e.cut));
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double strength = bright ? 0.85 + 0.15 * (i % 2) : 0.45;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Color edge = WithAlpha(epal::EYE, 0);
    Color mid = WithAlpha(epal::EYE, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.0, edge.r, edge.g, edge.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1.0, edge.r, edge.g, edge.b, 0);
    cairo_rectangle(c, 0, h * 0.2, w, h * 0.6);
    cairo_set_source(c, p);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    // Motes of light travelling along the ray, a quarter of their spacing per frame.
    for (double x = i * 4; x < w; x += 16) Glow(c, x, h / 2, 4, WithAlpha(epal::EYE_GLOW, strength));
    Band(c, 0, h / 2 - 1, w, 2, WithAlpha(bright ? Hex(0xFFD0C8) : epal::EYE_GLOW, strength));
  });
}

const Recipe RECIPES[] = {
    {"city_dasher", DrawDasher},
    {"city_shield_plate", DrawShieldPlate},
    {"city_brute", DrawBrute},
    {"city_alarm_turret", DrawAlarmTurret},
    {"city_sensor", DrawSensor},
    {"city_sensor_eye", DrawSensorEye},
    {"city_sensor_car", DrawSensorCar},
    {"city_sensor_dish", DrawSensorDish},
    {"city_alarm_ray", DrawAlarmRay},
};

}  // namespace

extern const RecipeFamily CITY_STANDARD_FAMILY = {"city standard enemies", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
