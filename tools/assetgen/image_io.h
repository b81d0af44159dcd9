// Pictures as the game reads them: 24-bit BMP with magenta as the transparent colour, or
// 8-bit RGBA PNG whose fully transparent pixels are magenta.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

enum class ImageFormat { BMP, PNG };

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

constexpr uint8_t KEY_R = 255, KEY_G = 0, KEY_B = 255;

// By the file name's ending, in any case.
ImageFormat FormatOfPath(const std::string& path);

// Turns cairo's premultiplied drawing into what the file will hold. BMP: a pixel at least
// half covered keeps its colour at full strength, anything less becomes the key colour, so
// no half-blended fringe of the background survives. PNG: soft alpha stays; fully clear
// pixels carry the key colour. Pure magenta inside a sprite is nudged off the key.
Picture Flatten(cairo_surface_t* surface, ImageFormat format);

// Reduces a keyed picture to at most 255 colours besides the key (median cut, then error
// diffusion that never crosses into the key), so it can be stored with a palette. A
// picture with few enough colours is left exactly as it is.
void QuantizeForPalette(Picture* picture);

// A BMP of the picture: 8-bit with a palette (run-length encoded when that is smaller) when
// it has at most 256 colours, else 24-bit.
std::vector<uint8_t> EncodeBmp(const Picture& picture);
bool EncodePng(const Picture& picture, std::vector<uint8_t>* bytes, std::string* error);

// Reads the format and size from a BMP or PNG file's header; false when it is neither.
bool ImageHeaderSize(const std::vector<uint8_t>& bytes, ImageFormat* format, int* width,
                     int* height);

}  // namespace assetgen
