#include "image_io.h"

#include <png.h>

#include <cctype>
#include <cstring>

namespace assetgen {

namespace {

void Put16(std::vector<uint8_t>* b, uint32_t v) {
  b->push_back(uint8_t(v));
  b->push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>* b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

uint32_t Get32LE(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

uint32_t Get32BE(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
         uint32_t(b[at + 3]);
}

uint8_t Unpremultiply(uint32_t c, uint32_t a) {
  uint32_t v = (c * 255 + a / 2) / a;
  return uint8_t(v > 255 ? 255 : v);
}

void AvoidKey(uint8_t* p) {
  if (p[0] == KEY_R && p[1] == KEY_G && p[2] == KEY_B) {
    p[0] = 254;
    p[2] = 254;
  }
}

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

ImageFormat FormatOfPath(const std::string& path) {
  std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
  return end == ".png" ? ImageFormat::PNG : ImageFormat::BMP;
}

Picture Flatten(cairo_surface_t* surface, ImageFormat format) {
  cairo_surface_flush(surface);
  Picture pic;
  pic.width = cairo_image_surface_get_width(surface);
  pic.height = cairo_image_surface_get_height(surface);
  pic.rgba.resize(size_t(pic.width) * pic.height * 4);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pic.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < pic.width; ++x) {
      uint32_t px = row[x];
      uint32_t a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      uint8_t* out = &pic.rgba[(size_t(y) * pic.width + x) * 4];
      bool keep = format == ImageFormat::BMP ? a >= 128 : a > 0;
      if (!keep) {
        out[0] = KEY_R, out[1] = KEY_G, out[2] = KEY_B, out[3] = 0;
        continue;
      }
      out[0] = Unpremultiply(r, a);
      out[1] = Unpremultiply(g, a);
      out[2] = Unpremultiply(b, a);
      out[3] = format == ImageFormat::BMP ? 255 : uint8_t(a);
      AvoidKey(out);
    }
  }
  return pic;
}

std::vector<uint8_t> EncodeBmp(const Picture& pic) {
  const uint32_t rowBytes = (uint32_t(pic.width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * uint32_t(pic.height);
  std::vector<uint8_t> b;
  b.reserve(54 + pixelBytes);
  b.push_back('B');
  b.push_back('M');
  Put32(&b, 54 + pixelBytes);
  Put32(&b, 0);
  Put32(&b, 54);
  Put32(&b, 40);  // BITMAPINFOHEADER
  Put32(&b, uint32_t(pic.width));
  Put32(&b, uint32_t(pic.height));  // positive: rows stored bottom-up
  Put16(&b, 1);
  Put16(&b, 24);
  Put32(&b, 0);  // no compression
  Put32(&b, pixelBytes);
  Put32(&b, 2835);  // 72 dpi
  Put32(&b, 2835);
  Put32(&b, 0);
  Put32(&b, 0);
  for (int y = pic.height - 1; y >= 0; --y) {
    const uint8_t* row = &pic.rgba[size_t(y) * pic.width * 4];
    for (int x = 0; x < pic.width; ++x) {
      b.push_back(row[x * 4 + 2]);
      b.push_back(row[x * 4 + 1]);
      b.push_back(row[x * 4 + 0]);
    }
    for (uint32_t pad = uint32_t(pic.width) * 3; pad < rowBytes; ++pad) b.push_back(0);
  }
  return b;
}

bool EncodePng(const Picture& pic, std::vector<uint8_t>* bytes, std::string* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    *error = "libpng could not start";
    return false;
  }
  std::vector<png_const_bytep> rows(size_t(pic.height));
  for (int y = 0; y < pic.height; ++y) rows[y] = &pic.rgba[size_t(y) * pic.width * 4];
  bytes->clear();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng failed to encode";
    return false;
  }
  png_set_write_fn(png, bytes, WriteToVector, nullptr);
  // A fast level: the files are small and the whole run has a time budget.
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, uint32_t(pic.width), uint32_t(pic.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ImageHeaderSize(const std::vector<uint8_t>& b, ImageFormat* format, int* width,
                     int* height) {
  static const uint8_t PNG_MAGIC[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 24 && std::memcmp(b.data(), PNG_MAGIC, 8) == 0 &&
      std::memcmp(&b[12], "IHDR", 4) == 0) {
    *format = ImageFormat::PNG;
    *width = int(Get32BE(b, 16));
    *height = int(Get32BE(b, 20));
    return true;
  }
  if (b.size() >= 54 && b[0] == 'B' && b[1] == 'M' && Get32LE(b, 14) >= 40) {
    *format = ImageFormat::BMP;
    *width = int(Get32LE(b, 18));
    int32_t h = int32_t(Get32LE(b, 22));
    *height = h < 0 ? -h : h;
    return true;
  }
  return false;
}

}  // namespace assetgen
