// Shared drawing helpers of the art recipes: the palette, lit plates, glows, noise, a
// seeded random source, blur, frame iteration and the DejaVu faces.
// Light always falls from the upper left: lit fills are brighter toward that corner.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "manifest.h"

namespace gfx {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color Hex(uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}
Color Mix(Color a, Color b, double t);
Color Lighten(Color c, double t);  // toward white by t
Color Darken(Color c, double t);   // toward black by t
Color WithAlpha(Color c, double a);
void SetColor(cairo_t* cr, Color c);

// One family of colours per role, shared by every recipe.
namespace pal {
constexpr Color ARMOR = Hex(0xD8DDE3);       // the player's mech
constexpr Color ARMOR_SHADE = Hex(0xA9B1BB);
constexpr Color JOINT = Hex(0x5B6570);
constexpr Color JOINT_DARK = Hex(0x39414B);
constexpr Color VISOR = Hex(0x3F8FE8);
constexpr Color VISOR_GLOW = Hex(0x9FD4FF);
constexpr Color OUTLINE = Hex(0x1C2128);
constexpr Color SHOT_CYAN = Hex(0x5FE8FF);
constexpr Color SHOT_YELLOW = Hex(0xFFD64A);
constexpr Color ENEMY_OLIVE = Hex(0x6B7046);
constexpr Color ENEMY_KHAKI = Hex(0xA39A6A);
constexpr Color ENEMY_EYE = Hex(0xE8403A);
constexpr Color ENEMY_SHOT = Hex(0xFF8A3D);
constexpr Color ENEMY_PINK = Hex(0xFF4F9A);
constexpr Color HAZARD = Hex(0xE8A33D);      // area 1 accent
constexpr Color STEEL = Hex(0x6E7781);
constexpr Color STEEL_LIGHT = Hex(0x9AA3AD);
constexpr Color STEEL_DARK = Hex(0x3A4048);
constexpr Color NIGHT = Hex(0x141922);
constexpr Color PANEL = Hex(0x2F2F47);       // the HUD panel's (47,47,71)
constexpr Color FIRE_CORE = Hex(0xFFF6D8);
constexpr Color FIRE_YELLOW = Hex(0xFFD24A);
constexpr Color FIRE_ORANGE = Hex(0xFF8A2A);
constexpr Color FIRE_RED = Hex(0xC8361E);
constexpr Color SMOKE_DARK = Hex(0x2C2A2A);
constexpr Color SMOKE = Hex(0x5A5654);
constexpr Color SPARK = Hex(0xFFF3B0);
constexpr Color WHITE = Hex(0xFFFFFF);
constexpr Color BLACK = Hex(0x000000);
}  // namespace pal

struct Point {
  double x, y;
};

// Paths (the current path is replaced).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Polygon(cairo_t* cr, const std::vector<Point>& pts);
// A box with its corners cut at 45 degrees.
void ChamferRect(cairo_t* cr, double x, double y, double w, double h, double c);

// Fills the current path with base colour lit from the upper left (a diagonal gradient over
// the path's extents), then strokes it with a dark outline; the path is consumed.
void Plate(cairo_t* cr, Color base, double outline = 1.0, double contrast = 0.22);
// Fill only, lit, path kept.
void FillLit(cairo_t* cr, Color base, double contrast = 0.22);
// A one-pixel highlight along the upper and left edges of a box.
void EdgeLight(cairo_t* cr, double x, double y, double w, double h, Color c);
// A flat filled box.
void Band(cairo_t* cr, double x, double y, double w, double h, Color c);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double width);
void Disc(cairo_t* cr, double x, double y, double r, Color c);
// A round glow: colour at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double x, double y, double r, Color c, double falloff = 1.0);
void Rivet(cairo_t* cr, double x, double y, double r = 1.2);
// Diagonal yellow-black hazard stripes clipped to a box.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double band,
                   Color a, Color b);

// A seeded random source (the same numbers on every machine).
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed);
  uint32_t Next();
  double Uniform();  // [0, 1)
  double Range(double lo, double hi);
  int Int(int n);  // 0..n-1
};
uint64_t HashString(std::string_view s);

// Smooth value noise in [0, 1] and a few octaves of it.
double Noise(double x, double y, uint32_t seed);
double Fbm(double x, double y, uint32_t seed, int octaves);
// Noise that repeats every period units along x (for seamless rows).
double FbmWrapX(double x, double y, double period, uint32_t seed, int octaves);

// A blur of part of an ARGB32 surface (three box passes, close to a gaussian).
void Blur(cairo_surface_t* surface, int x, int y, int w, int h, int radius);

// Runs draw once per frame of the cut, with the origin at the frame's top-left corner and
// drawing clipped to the frame.
void ForEachFrame(cairo_t* cr, const assetgen::FrameCut& cut,
                  const std::function<void(cairo_t*, int)>& draw);

enum class Face { SANS, SANS_BOLD, MONO, MONO_BOLD, SERIF_BOLD };
// The DejaVu faces of the system, loaded per thread. Null when the font file is missing.
cairo_font_face_t* DejaVu(Face face);
const char* DejaVuPath(Face face);
// Text as a path at (x, y) baseline; sets the face and size.
void TextPath(cairo_t* cr, Face face, double size, double x, double y, const std::string& text);
double TextWidth(cairo_t* cr, Face face, double size, const std::string& text);
// Text centred on x, with a dark drop shadow and an outline, in one colour.
void LabelText(cairo_t* cr, Face face, double size, double cx, double baseline,
               const std::string& text, Color fill, Color outline, double outlineWidth);

// Draws into a scratch layer of w x h at the current origin, blurs it by radius and lays it
// over the drawing (glows, flames, smoke).
void BlurredLayer(cairo_t* cr, int w, int h, int radius,
                  const std::function<void(cairo_t*)>& draw);
// Fills a w x h box at the origin with opaque black: additive sprites stored as BMP add
// nothing where they are black.
void FillBlack(cairo_t* cr, double w, double h);

// A fully transparent w x h surface.
cairo_surface_t* NewSurface(int w, int h);

}  // namespace gfx
