/*
 * Shared drawing helpers for the enemy sprites: armour plates, joints, eyes, barrels, flames,
 * muzzle flashes, treads, wheels and girders, plus wrappers that composite a drawing as a group to
 * scorch or tint it, a transform that turns a body between facings, a per-entry seed and a palette
 * switch. Most helpers build a cairo path and hand it to Plate, or set a colour and fill. Helpers
 * that read epal colours, such as JointDisc, use whatever UseArmyColours last stored in those
 * globals, so an area's palette applies only to sprites drawn after that call.
 */
#include "gfx/enemy_kit.h"

#include <algorithm>
#include <cmath>

namespace gfx {

void ArmorPoly(cairo_t* cr, const std::vector<Point>& pts, Color base, double contrast) {
  Polygon(cr, pts);
  Plate(cr, base, 1.0, contrast);
}

// The highlight runs along the top and left edges only and starts past the chamfer, so it never
// crosses the cut corners; both strokes are separate subpaths stroked at once.
void ArmorBox(cairo_t* cr, double x, double y, double w, double h, double chamfer, Color base) {
  ChamferRect(cr, x, y, w, h, chamfer);
  Plate(cr, base, 1.0, 0.25);
  // A thin highlight just inside the lit edges.
  cairo_move_to(cr, x + chamfer + 0.5, y + 1.5);
  cairo_line_to(cr, x + w - chamfer, y + 1.5);
  cairo_move_to(cr, x + 1.5, y + chamfer + 0.5);
  cairo_line_to(cr, x + 1.5, y + h - chamfer);
  SetColor(cr, WithAlpha(Lighten(base, 0.45), 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A lit plate, a dark hub at 0.45 r and a specular dot up and to the left, kept at least 0.6 wide
// so tiny joints still show it.
void JointDisc(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Plate(cr, epal::JOINT_LIGHT, 1.0, 0.3);
  Disc(cr, x, y, r * 0.45, epal::JOINT);
  Disc(cr, x - r * 0.35, y - r * 0.35, std::max(0.6, r * 0.18), WithAlpha(Hex(0xB8B8A8), 0.8));
}

// glow runs from 0 to 1: at 0 the halo is transparent and the core stays dark red; at 0.6 the core
// mixes 0.74 of the way to EYE.
void SensorEye(cairo_t* cr, double x, double y, double r, double glow) {
  Glow(cr, x, y, r * 2.6, WithAlpha(epal::EYE, 0.55 * glow));
  Disc(cr, x, y, r + 0.8, epal::BLACKISH);
  Disc(cr, x, y, r, Mix(Hex(0x5A1410), epal::EYE, 0.35 + 0.65 * glow));
  Disc(cr, x - r * 0.3, y - r * 0.3, r * 0.4, Mix(epal::EYE, epal::EYE_GLOW, glow));
}

// Only the left 45% of the slit is lit, the front of a left-facing sprite.
void VisorSlit(cairo_t* cr, double x0, double x1, double y, double h, double glow) {
  RoundedRect(cr, x0, y - h / 2, x1 - x0, h, h / 2);
  SetColor(cr, epal::BLACKISH);
  cairo_fill(cr);
  Glow(cr, x0 + h, y, h * 2.2, WithAlpha(epal::EYE, 0.6 * glow));
  RoundedRect(cr, x0 + 1, y - h / 2 + 1, (x1 - x0) * 0.45, h - 2, (h - 2) / 2);
  SetColor(cr, Mix(Hex(0x5A1410), epal::EYE, 0.3 + 0.7 * glow));
  cairo_fill(cr);
  Disc(cr, x0 + h * 0.7, y - h * 0.1, h * 0.28, Mix(epal::EYE, epal::EYE_GLOW, glow));
}

// The barrel runs leftward from x0 to x1 = x0 - length; for x0 22 and length 18 the muzzle ring
// sits at x 4.
void BarrelLeft(cairo_t* cr, double x0, double y, double length, double width, Color c) {
  double x1 = x0 - length;
  cairo_rectangle(cr, x1, y - width / 2, length, width);
  Plate(cr, c, 1.0, 0.3);
  // Muzzle ring and a bore.
  cairo_rectangle(cr, x1 - 1, y - width / 2 - 1, std::max(2.0, width * 0.6), width + 2);
  Plate(cr, Darken(c, 0.2), 1.0, 0.3);
  Disc(cr, x1, y, std::max(0.8, width * 0.22), epal::BLACKISH);
  Line(cr, x1 + width, y - width / 2 + 1, x0 - 1, y - width / 2 + 1, WithAlpha(Lighten(c, 0.5), 0.7), 1);
}

void ThrusterFlame(cairo_t* cr, double x, double y, double dir, double length, double width,
                   int flicker, bool hot) {
  // For flicker 0 to 3, (flicker * 5) % 4 gives 0, 1, 2, 3, so the flame length cycles 0.8, 0.92,
  // 1.04, 1.16 times length.
  double k = 0.8 + 0.12 * ((flicker * 5) % 4);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, dir);
  // Each tongue is a teardrop from the nozzle, width wd, to a point l along +x after the rotation;
  // dir 0 points right and M_PI / 2 points down, since cairo's y grows downward.
  auto tongue = [&](double l, double wd, Color c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -wd / 2);
    cairo_curve_to(cr, l * 0.4, -wd * 0.55, l * 0.8, -wd * 0.2, l, 0);
    cairo_curve_to(cr, l * 0.8, wd * 0.2, l * 0.4, wd * 0.55, 0, wd / 2);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
  };
  // hot picks orange layers, otherwise blue; the three tongues nest at 1, 0.7 and 0.35 of the
  // length with a pale core.
  Color outer = hot ? Hex(0xFF6A2A, 0.75) : Hex(0x3F8FE8, 0.7);
  Color mid = hot ? Hex(0xFFB040, 0.9) : Hex(0x9FD4FF, 0.9);
  tongue(length * k, width, outer);
  tongue(length * k * 0.7, width * 0.7, mid);
  tongue(length * k * 0.35, width * 0.4, Hex(0xFFF6D8));
  cairo_restore(cr);
}

void EnemyMuzzleFlash(cairo_t* cr, double x, double y, double dir, double size, int step,
                      Color glow) {
  // Each step shrinks and fades the flash by a quarter: step 0 is full size, step 3 a quarter,
  // step 4 and above draw nothing.
  double k = 1.0 - step * 0.25;
  if (k <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, dir);
  Glow(cr, 0, 0, size * 0.7 * k, WithAlpha(glow, 0.8 * k));
  // Three spikes at -0.7, 0 and 0.7 radians; the side spikes are half as long.
  for (int i = -1; i <= 1; ++i) {
    double l = size * k * (i == 0 ? 1.0 : 0.5);
    cairo_save(cr);
    cairo_rotate(cr, i * 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -size * 0.18 * k);
    cairo_line_to(cr, l, 0);
    cairo_line_to(cr, 0, size * 0.18 * k);
    cairo_close_path(cr);
    SetColor(cr, WithAlpha(Mix(glow, Hex(0xFFFFFF), 0.55), 0.95 * k));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Disc(cr, 0, 0, size * 0.16 * k, Hex(0xFFFBEA));
  cairo_restore(cr);
}

void Vents(cairo_t* cr, double x, double y, double w, double h, int n, Color c) {
  for (int i = 0; i < n; ++i) {
    // Lines are centred in n equal bands, each 45% of its band thick and never under 0.8.
    double yy = y + (i + 0.5) * h / n;
    Line(cr, x, yy, x + w, yy, Darken(c, 0.55), std::max(0.8, h / n * 0.45));
  }
}

void Tread(cairo_t* cr, double x, double y, double w, double h, double phase) {
  RoundedRect(cr, x, y, w, h, h / 2);
  Plate(cr, Hex(0x2E2F2A), 1.0, 0.2);
  RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, (h - 6) / 2);
  Plate(cr, Hex(0x4A4B42), 0.8, 0.25);
  // Grousers along the top and bottom runs move with the phase.
  double link = 6;
  // The grouser offset is the fractional phase times the 6-unit link, so phase 0.5 shifts them 3
  // units.
  double off = std::fmod(phase, 1.0) * link;
  // Starting one link early lets the offset grouser slide in; those before the curved end are
  // skipped. The bottom run is mirrored in x, so it moves the opposite way, like a belt.
  for (double s = x + h / 2 - link + off; s < x + w - h / 2; s += link) {
    if (s < x + h / 2 - 1) continue;
    Band(cr, s, y, 2.2, 2.2, Hex(0x6A6B60));
    Band(cr, x + w - (s - x) - 2.2, y + h - 2.2, 2.2, 2.2, Hex(0x55564C));
  }
  // Road wheels.
  int wheels = std::max(2, int((w - h) / (h * 0.7)) + 1);
  for (int i = 0; i < wheels; ++i) {
    double cx = x + h / 2 + (w - h) * i / std::max(1, wheels - 1);
    Wheel(cr, cx, y + h / 2, h * 0.3, phase * 2 * M_PI / 3 + i, epal::OLIVE_DARK);
  }
}

void Wheel(cairo_t* cr, double cx, double cy, double r, double angle, Color hub) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Plate(cr, Hex(0x2A2B26), 1.0, 0.2);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * M_PI);
  Plate(cr, hub, 0.8, 0.3);
  for (int i = 0; i < 5; ++i) {
    double a = angle + i * 2 * M_PI / 5;
    Line(cr, cx + std::cos(a) * r * 0.2, cy + std::sin(a) * r * 0.2, cx + std::cos(a) * r * 0.62,
         cy + std::sin(a) * r * 0.62, Darken(hub, 0.45), std::max(0.8, r * 0.12));
  }
  Disc(cr, cx, cy, r * 0.2, Lighten(hub, 0.3));
}

void Girder(cairo_t* cr, double x, double y, double w, double h, Color c, double damage) {
  // Each chord is 18% of the height, at least 2 thick.
  double t = std::max(2.0, h * 0.18);
  Color dark = Darken(c, 0.35);
  cairo_rectangle(cr, x, y, w, t);
  Plate(cr, c, 1.0);
  cairo_rectangle(cr, x, y + h - t, w, t);
  Plate(cr, Darken(c, 0.1), 1.0);
  // Diagonal lattice between the chords.
  double step = h - 2 * t;
  // The lattice is split into panels about as wide as the gap between the chords.
  int n = std::max(1, int(w / step));
  for (int i = 0; i < n; ++i) {
    double x0 = x + i * w / n, x1 = x + (i + 1) * w / n;
    // For i 0 to 4, (i * 7 + 3) % 5 gives 3, 0, 2, 4, 1; damage 0.4 skips values below 2, dropping
    // panels 1 and 4, the same panels each time.
    if (damage > 0 && ((i * 7 + 3) % 5) < damage * 5) continue;
    Line(cr, x0 + 1, y + t, x1 - 1, y + h - t, dark, std::max(1.2, t * 0.6));
    Line(cr, x0 + 1, y + h - t, x1 - 1, y + t, dark, std::max(1.2, t * 0.6));
    Line(cr, x0 + 1, y + t, x0 + 1, y + h - t, c, std::max(1.2, t * 0.5));
  }
}

void WithDamage(cairo_t* cr, double w, double h, double amount, uint32_t seed,
                const std::function<void(cairo_t*)>& draw) {
  // Drawing into a group lets ATOP paint soot and scars only where the sprite already has pixels,
  // so the transparent surroundings stay clear; the seed makes the scars repeat for the same seed.
  cairo_push_group(cr);
  draw(cr);
  if (amount > 0) {
    Rng rng(seed);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Soot darkens everything a little, then burnt patches and cracks.
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, WithAlpha(Hex(0x15130F), 0.25 * amount));
    cairo_fill(cr);
    // amount 1 gives 9 burnt patches and 7 cracks; amount 0.5 gives 6 and int(4.5) = 4.
    int patches = int(3 + amount * 6);
    for (int i = 0; i < patches; ++i) {
      double px = rng.Range(0.15, 0.85) * w, py = rng.Range(0.15, 0.85) * h;
      double r = rng.Range(0.08, 0.2) * std::min(w, h);
      Glow(cr, px, py, r, WithAlpha(Hex(0x120E0A), 0.85 * amount));
      if (rng.Uniform() < 0.4 * amount) Glow(cr, px, py, r * 0.35, WithAlpha(Hex(0xFF7A2A), 0.7));
    }
    int cracks = int(2 + amount * 5);
    for (int i = 0; i < cracks; ++i) {
      double px = rng.Range(0.1, 0.9) * w, py = rng.Range(0.1, 0.9) * h;
      cairo_new_path(cr);
      cairo_move_to(cr, px, py);
      for (int k = 0; k < 4; ++k) {
        px += rng.Range(-0.08, 0.08) * w;
        py += rng.Range(-0.08, 0.08) * h;
        cairo_line_to(cr, px, py);
      }
      SetColor(cr, WithAlpha(epal::BLACKISH, 0.9));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    // The operator goes back to OVER before the group is painted, since cairo_paint uses the
    // current operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Same group-and-ATOP scheme as WithDamage: the tint covers only the sprite's own pixels, at alpha
// a.
void WithTint(cairo_t* cr, Color tint, double a, const std::function<void(cairo_t*)>& draw) {
  cairo_push_group(cr);
  draw(cr);
  if (a > 0) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColor(cr, WithAlpha(tint, a));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Clears every pixel whose alpha, the top byte of a cairo ARGB32 pixel, is below 3; cairo requires
// the flush before touching the data directly and mark_dirty after.
void DropFaintPixels(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) < 3) row[x] = 0;
    }
  }
  cairo_surface_mark_dirty(s);
}

void MirrorX(cairo_t* cr, double w) {
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
}

void FacingFrame(cairo_t* cr, double w, int i, int n,
                 const std::function<void(cairo_t*)>& side) {
  // Angle of the turn: 0 facing left, pi facing right; the squeeze is |cos|, never thinner
  // than about half so a turning body still has mass.
  double t = double(i) / (n - 1);
  double squeeze = std::max(0.55, std::abs(std::cos(t * M_PI)));
  bool right = t > 0.5;
  cairo_save(cr);
  // Scaling about the frame's vertical centre line keeps the body centred while it narrows and
  // flips.
  cairo_translate(cr, w / 2, 0);
  cairo_scale(cr, right ? -squeeze : squeeze, 1);
  cairo_translate(cr, -w / 2, 0);
  if (i > 0 && i < n - 1) {
    // A turning body shows its front: darken it slightly so the swing reads.
    WithTint(cr, Hex(0x101010), 0.18, side);
  } else {
    side(cr);
  }
  cairo_restore(cr);
}

uint32_t SeedOf(const assetgen::ManifestEntry& e, int salt) {
  // Different salts, such as frame indices, give different seeds for the same path, so each frame
  // gets its own damage pattern; the sum wraps modulo 2^32.
  return uint32_t(HashString(e.path)) + uint32_t(salt) * 2654435761u;
}

}  // namespace gfx

namespace gfx {

// Overwrites five global epal colours, which every later drawing uses until the next call.
void UseArmyColours(int area) {
  struct ArmyColours {
    Color hull, light, dark, joint, jointLight;
  };
  static const ArmyColours AREAS[4] = {
      // The industrial base: olive drab.
      {pal::ENEMY_OLIVE, pal::ENEMY_KHAKI, Hex(0x474B2E), Hex(0x34362A), Hex(0x5A5C4A)},
      // The city: the scavengers' rust brown, warm against the blue dusk; redder than a
      // plain brown so the machines stand out from the slate-blue ruins behind them.
      {Hex(0x86563C), Hex(0xC48A62), Hex(0x56382A), Hex(0x3A2C24), Hex(0x665446)},
      // The sky armada: naval grey-blue; even the lit upper plates stay a step darker than
      // the pale sky, so a hull never melts into the clouds behind it.
      {Hex(0x55626F), Hex(0x8794A2), Hex(0x36404B), Hex(0x2A3038), Hex(0x4F5965)},
      // The mountain fortress: the guard's oxblood, darkest of all.
      {Hex(0x5C3438), Hex(0xA06C68), Hex(0x381F22), Hex(0x2A2224), Hex(0x4E4446)},
  };
  // An area outside 0 to 3 falls back to the first palette.
  const ArmyColours& c = AREAS[(area >= 0 && area < 4) ? area : 0];
  epal::OLIVE = c.hull;
  epal::KHAKI = c.light;
  epal::OLIVE_DARK = c.dark;
  epal::JOINT = c.joint;
  epal::JOINT_LIGHT = c.jointLight;
}

}  // namespace gfx
