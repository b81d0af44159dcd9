/*
 * Turns cairo drawings into the pixel data the game files hold, and encodes it as BMP or PNG.
 * Flatten reads each cairo pixel as a 32-bit word with alpha in the top byte, undoes the
 * premultiplication into a Picture, and writes the key colour into dropped pixels.
 * QuantizeForPalette can then reduce a keyed picture to 255 colours plus the key, so that
 * EncodeBmp takes its 8-bit palette path instead of 24-bit. EncodeBmp and EncodePng only read the
 * Picture, and the BMP writers share BmpHeaders and the little-endian Put helpers. ImageHeaderSize
 * goes the other way, reading the format and size back from encoded bytes.
 */
#include "image_io.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstring>
#include <map>

namespace assetgen {

namespace {

// Appends the low 16 bits of v low byte first and drops any higher bits, so 0x1234 pushes 0x34 and
// then 0x12.
void Put16(std::vector<uint8_t>* b, uint32_t v) {
  b->push_back(uint8_t(v));
  b->push_back(uint8_t(v >> 8));
}

// Little-endian in two halves, low half first: 0x11223344 gives the bytes 44 33 22 11.
void Put32(std::vector<uint8_t>* b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The caller must have checked that at + 4 <= b.size(); ImageHeaderSize does this through its
// minimum sizes.
uint32_t Get32LE(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

// Big-endian reader for the PNG header fields, with the same bounds precondition as Get32LE.
uint32_t Get32BE(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
         uint32_t(b[at + 3]);
}

// Divides c*255 by a and adds a/2 first so the result rounds to nearest. Example: c=64, a=128
// gives (16320+64)/128 = 128. The result is clamped at 255 in case c exceeds a. a must not be
// zero, and Flatten only calls this with a >= 1.
uint8_t Unpremultiply(uint32_t c, uint32_t a) {
  uint32_t v = (c * 255 + a / 2) / a;
  return uint8_t(v > 255 ? 255 : v);
}

// A visible pixel that comes out exactly as the key would read as transparent. Moving red and blue
// to 254 keeps it almost the same colour but off the key.
void AvoidKey(uint8_t* p) {
  if (p[0] == KEY_R && p[1] == KEY_G && p[2] == KEY_B) {
    p[0] = 254;
    p[2] = 254;
  }
}

// The io pointer is the vector that EncodePng passes to png_set_write_fn, and each piece of
// encoded output is appended to its end.
void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

// Only the last four characters are compared, after lowercasing. Any other ending, or a path
// shorter than four characters, gives BMP.
ImageFormat FormatOfPath(const std::string& path) {
  std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
  return end == ".png" ? ImageFormat::PNG : ImageFormat::BMP;
}

Picture Flatten(cairo_surface_t* surface, ImageFormat format) {
  // The flush makes any drawing cairo still has pending reach the image data before it is read
  // directly.
  cairo_surface_flush(surface);
  Picture pic;
  pic.width = cairo_image_surface_get_width(surface);
  pic.height = cairo_image_surface_get_height(surface);
  pic.rgba.resize(size_t(pic.width) * pic.height * 4);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  // Rows start stride bytes apart, which may be more than width*4, so each row pointer is computed
  // from the stride.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pic.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < pic.width; ++x) {
      uint32_t px = row[x];
      uint32_t a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      uint8_t* out = &pic.rgba[(size_t(y) * pic.width + x) * 4];
      // BMP has no alpha, so coverage is thresholded at half. Example: a=100 becomes the key in a
      // BMP but keeps alpha 100 in a PNG.
      bool keep = format == ImageFormat::BMP ? a >= 128 : a > 0;
      if (!keep) {
        out[0] = KEY_R, out[1] = KEY_G, out[2] = KEY_B, out[3] = 0;
        continue;
      }
      out[0] = Unpremultiply(r, a);
      out[1] = Unpremultiply(g, a);
      out[2] = Unpremultiply(b, a);
      // A kept BMP pixel becomes fully opaque at its unpremultiplied colour, while a PNG pixel
      // keeps its straight alpha.
      out[3] = format == ImageFormat::BMP ? 255 : uint8_t(a);
      AvoidKey(out);
    }
  }
  return pic;
}

namespace {

// Packs the first three bytes as 0xRRGGBB and ignores alpha, so the histogram, palette and key all
// share one layout.
uint32_t RgbOf(const uint8_t* p) { return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }

constexpr uint32_t KEY_RGB = uint32_t(KEY_R) << 16 | uint32_t(KEY_G) << 8 | KEY_B;

// The distinct colours of a picture with their pixel counts, in colour order.
std::map<uint32_t, uint32_t> Histogram(const Picture& pic) {
  std::map<uint32_t, uint32_t> counts;
  // Alpha is ignored, so a PNG picture's transparent pixels and a BMP picture's key pixels both
  // count under the key colour.
  for (size_t i = 0; i < pic.rgba.size(); i += 4) ++counts[RgbOf(&pic.rgba[i])];
  return counts;
}

struct WeightedColor {
  uint32_t rgb;
  uint32_t count;
};

// Channel 0 is red (bits 16-23), 1 is green and 2 is blue.
int Channel(uint32_t rgb, int c) { return int((rgb >> (16 - 8 * c)) & 255); }

// Median cut: splits the box of colours with the widest weighted spread until there are
// `size` boxes; each box gives its weighted mean.
std::vector<uint32_t> MedianCut(std::vector<WeightedColor> colors, size_t size) {
  // A box is a contiguous range [begin, end) of colors. Splitting only reorders entries inside
  // that range, so boxes never overlap.
  struct Box {
    size_t begin, end;
    int axis;
    double score;  // weighted spread along axis; 0 when it cannot be split
  };
  // Picks the channel with the widest range, and scores it as that range times the square root of
  // the range's pixel count. A wide but rarely used box can therefore lose: range 100 over 400
  // pixels scores 2000, while range 200 over 25 pixels scores 1000.
  auto measure = [&](size_t begin, size_t end) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    uint64_t weight = 0;
    for (size_t i = begin; i < end; ++i) {
      for (int c = 0; c < 3; ++c) {
        lo[c] = std::min(lo[c], Channel(colors[i].rgb, c));
        hi[c] = std::max(hi[c], Channel(colors[i].rgb, c));
      }
      weight += colors[i].count;
    }
    int axis = 0;
    for (int c = 1; c < 3; ++c) {
      if (hi[c] - lo[c] > hi[axis] - lo[axis]) axis = c;
    }
    double score = end - begin < 2 ? 0 : double(hi[axis] - lo[axis]) * std::sqrt(double(weight));
    return Box{begin, end, axis, score};
  };
  std::vector<Box> boxes = {measure(0, colors.size())};
  // The loop stops at `size` boxes, or earlier when every box holds one colour, so the palette can
  // be shorter than `size`.
  while (boxes.size() < size) {
    size_t best = 0;
    for (size_t i = 1; i < boxes.size(); ++i) {
      if (boxes[i].score > boxes[best].score) best = i;
    }
    if (boxes[best].score <= 0) break;
    Box b = boxes[best];
    // Only the chosen channel decides the order. The stable sort keeps ties in their previous
    // order, so the same input always splits the same way.
    std::stable_sort(colors.begin() + long(b.begin), colors.begin() + long(b.end),
                     [&](const WeightedColor& x, const WeightedColor& y) {
                       return Channel(x.rgb, b.axis) < Channel(y.rgb, b.axis);
                     });
    uint64_t total = 0, half = 0;
    for (size_t i = b.begin; i < b.end; ++i) total += colors[i].count;
    // The cut falls after the first prefix whose count reaches half the total, and never past
    // b.end-1, so both halves are non-empty. Example: counts 1,1,10 never reach 6 before the last
    // entry, so cut = 2 and the boxes are [0,2) and [2,3).
    size_t cut = b.begin + 1;
    for (size_t i = b.begin; i < b.end - 1; ++i) {
      half += colors[i].count;
      cut = i + 1;
      if (half * 2 >= total) break;
    }
    // The first half replaces the split box in its slot, and the second half is appended.
    boxes[best] = measure(b.begin, cut);
    boxes.push_back(measure(cut, b.end));
  }
  std::vector<uint32_t> palette;
  for (const Box& b : boxes) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      for (int c = 0; c < 3; ++c) sum[c] += double(Channel(colors[i].rgb, c)) * colors[i].count;
      weight += colors[i].count;
    }
    uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c) rgb = rgb << 8 | uint32_t(std::lround(sum[c] / weight));
    // A mean that lands on the key would turn those pixels transparent, so it is moved off the key
    // in the same way AvoidKey does.
    if (rgb == KEY_RGB) rgb = 0xFE00FE;
    palette.push_back(rgb);
  }
  return palette;
}

}  // namespace

// The key is removed from the count and never remapped, so at most 255 colours plus the key
// remain, which fits EncodeBmp's limit of 256.
void QuantizeForPalette(Picture* pic) {
  std::map<uint32_t, uint32_t> counts = Histogram(*pic);
  counts.erase(KEY_RGB);
  if (counts.size() <= 255) return;
  std::vector<WeightedColor> colors;
  for (const auto& [rgb, n] : counts) colors.push_back({rgb, n});
  std::vector<uint32_t> palette = MedianCut(std::move(colors), 255);
  // Nearest palette entry, remembered per 6-bit-per-channel cell.
  std::vector<int16_t> nearest(1 << 18, -1);
  // Squared distance is weighted 3, 4 and 2 for red, green and blue. The answer is cached for each
  // cell of the top 6 bits per channel, 2^18 cells, so the first colour looked up in a cell
  // decides the result for the whole cell. -1 marks a cell not yet computed, and int16 holds any
  // palette index.
  auto lookup = [&](int r, int g, int b) {
    int cell = (r >> 2) << 12 | (g >> 2) << 6 | (b >> 2);
    if (nearest[cell] < 0) {
      int best = 0;
      int bestDistance = 1 << 30;
      for (size_t i = 0; i < palette.size(); ++i) {
        int dr = Channel(palette[i], 0) - r, dg = Channel(palette[i], 1) - g,
            db = Channel(palette[i], 2) - b;
        int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestDistance) {
          bestDistance = d;
          best = int(i);
        }
      }
      nearest[cell] = int16_t(best);
    }
    return palette[size_t(nearest[cell])];
  };
  // Floyd-Steinberg over the visible pixels; the key never takes or gives error.
  int w = pic->width, h = pic->height;
  // Two rows of carried error, selected by y parity: cur for this row and next for the row below.
  // next is zeroed before each row so that error from two rows up does not carry over.
  std::vector<std::array<float, 3>> error(size_t(w) * 2);
  for (int y = 0; y < h; ++y) {
    std::array<float, 3>* cur = &error[size_t(y % 2) * w];
    std::array<float, 3>* next = &error[size_t((y + 1) % 2) * w];
    for (int x = 0; x < w; ++x) next[x] = {0, 0, 0};
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &pic->rgba[(size_t(y) * w + x) * 4];
      if (RgbOf(p) == KEY_RGB) continue;
      int want[3];
      // The target is the pixel plus its carried error, rounded and clamped to 0..255. The new
      // error is measured from this clamped value.
      for (int c = 0; c < 3; ++c) want[c] = std::clamp(int(std::lround(p[c] + cur[x][c])), 0, 255);
      uint32_t got = lookup(want[0], want[1], want[2]);
      for (int c = 0; c < 3; ++c) {
        float e = float(want[c] - Channel(got, c));
        p[c] = uint8_t(Channel(got, c));
        // Weights are 7/16 to the right, 3/16 below-left, 5/16 below and 1/16 below-right. Shares
        // that would fall outside the row are dropped, and error that reaches a key pixel is never
        // used.
        if (x + 1 < w) cur[x + 1][c] += e * 7 / 16;
        if (x > 0) next[x - 1][c] += e * 3 / 16;
        next[x][c] += e * 5 / 16;
        if (x + 1 < w) next[x + 1][c] += e * 1 / 16;
      }
    }
  }
}

namespace {

void BmpHeaders(std::vector<uint8_t>* b, const Picture& pic, int bits, uint32_t compression,
                uint32_t pixelBytes, uint32_t paletteSize) {
  // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
  // palette entry. Example: 256 colours give 54 + 1024 = 1078.
  uint32_t offset = 54 + paletteSize * 4;
  b->push_back('B');
  b->push_back('M');
  // File size, then a reserved zero word, then the pixel data offset.
  Put32(b, offset + pixelBytes);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);  // BITMAPINFOHEADER
  Put32(b, uint32_t(pic.width));
  Put32(b, uint32_t(pic.height));  // positive: rows stored bottom-up
  // One plane, then bits per pixel.
  Put16(b, 1);
  Put16(b, uint32_t(bits));
  // EncodeBmp passes 1 for RLE8 and 0 for uncompressed data.
  Put32(b, compression);
  Put32(b, pixelBytes);
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  // Colours used and colours important, both 0 for a 24-bit file.
  Put32(b, paletteSize);
  Put32(b, paletteSize);
}

std::vector<uint8_t> Bmp24(const Picture& pic) {
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, padded to 16. Pixels go out
  // bottom row first as blue, green, red, and alpha is dropped.
  const uint32_t rowBytes = (uint32_t(pic.width) * 3 + 3) & ~3u;
  std::vector<uint8_t> b;
  BmpHeaders(&b, pic, 24, 0, rowBytes * uint32_t(pic.height), 0);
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

// Encoded rows, bottom-up: runs of one index as (count, index); stretches without repeats
// in absolute mode (0, count, indices, padded to an even length); each row ends with (0, 0).
std::vector<uint8_t> Rle8Rows(const std::vector<uint8_t>& indices, int w, int h) {
  std::vector<uint8_t> out;
  for (int y = h - 1; y >= 0; --y) {
    const uint8_t* row = &indices[size_t(y) * w];
    int x = 0;
    while (x < w) {
      int run = 1;
      while (x + run < w && run < 255 && row[x + run] == row[x]) ++run;
      // Runs of three or more, and the last two pixels of a row, are written as runs. Absolute
      // mode needs at least three literals, because a zero byte followed by 0, 1 or 2 is an escape
      // code.
      if (run >= 3 || w - x < 3) {
        out.push_back(uint8_t(run));
        out.push_back(row[x]);
        x += run;
        continue;
      }
      // Gather literals until a run of three begins.
      int n = 0;
      // Literals end before the next triple, at 255, or at the end of the row.
      while (x + n < w && n < 255) {
        if (x + n + 2 < w && row[x + n] == row[x + n + 1] && row[x + n] == row[x + n + 2]) break;
        ++n;
      }
      // Fewer than three literals cannot use absolute mode, so each one is written as a run of
      // one.
      if (n < 3) {
        for (int i = 0; i < n; ++i) {
          out.push_back(1);
          out.push_back(row[x + i]);
        }
      } else {
        out.push_back(0);
        out.push_back(uint8_t(n));
        out.insert(out.end(), row + x, row + x + n);
        // An absolute stretch must end on a 16-bit boundary, so an odd count gets a pad byte.
        if (n % 2) out.push_back(0);
      }
      x += n;
    }
    // Each row ends with (0,0). The row written last, y == 0, which is the top row, ends with
    // (0,1) instead.
    out.push_back(0);
    out.push_back(y == 0 ? 1 : 0);  // the last row ends the bitmap
  }
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Picture& pic) {
  std::map<uint32_t, uint32_t> counts = Histogram(pic);
  // Colours are counted without alpha. More than 256 falls back to 24-bit, which is what an
  // unquantized picture usually gets.
  if (counts.size() > 256) return Bmp24(pic);
  // Palette in colour order, so the same picture always gives the same file.
  std::map<uint32_t, uint8_t> index;
  std::vector<uint32_t> palette;
  for (const auto& entry : counts) {
    // The index fits in a byte because there are at most 256 entries.
    index[entry.first] = uint8_t(palette.size());
    palette.push_back(entry.first);
  }
  std::vector<uint8_t> indices(size_t(pic.width) * pic.height);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = index[RgbOf(&pic.rgba[i * 4])];
  const uint32_t rowBytes = (uint32_t(pic.width) + 3) & ~3u;
  std::vector<uint8_t> rle = Rle8Rows(indices, pic.width, pic.height);
  // RLE is used only when it is strictly smaller than the padded uncompressed rows.
  bool compress = rle.size() < size_t(rowBytes) * pic.height;
  std::vector<uint8_t> b;
  BmpHeaders(&b, pic, 8, compress ? 1 : 0, compress ? uint32_t(rle.size()) : rowBytes * uint32_t(pic.height),
             uint32_t(palette.size()));
  // Each palette entry is written as blue, green, red and a zero byte.
  for (uint32_t rgb : palette) {
    b.push_back(uint8_t(rgb));
    b.push_back(uint8_t(rgb >> 8));
    b.push_back(uint8_t(rgb >> 16));
    b.push_back(0);
  }
  if (compress) {
    b.insert(b.end(), rle.begin(), rle.end());
    return b;
  }
  // The uncompressed 8-bit data is the rows of indices, bottom-up, each padded to 4 bytes.
  for (int y = pic.height - 1; y >= 0; --y) {
    b.insert(b.end(), indices.begin() + long(size_t(y) * pic.width),
             indices.begin() + long(size_t(y + 1) * pic.width));
    for (uint32_t pad = uint32_t(pic.width); pad < rowBytes; ++pad) b.push_back(0);
  }
  return b;
}

// On success, bytes holds the whole file. On failure, error is set and bytes may hold partial
// output. rows points into pic.rgba, so pic must stay alive for the call.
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
  // libpng reports errors by jumping back here, and this branch frees the structs and returns
  // false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng failed to encode";
    return false;
  }
  png_set_write_fn(png, bytes, WriteToVector, nullptr);
  // A fast level: the files are small and the whole run has a time budget.
  png_set_compression_level(png, 6);
  // 8 bits per channel RGBA with no interlacing, which matches the Picture layout row for row.
  png_set_IHDR(png, info, uint32_t(pic.width), uint32_t(pic.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// For PNG, the signature must match and the first chunk must be IHDR, whose big-endian width and
// height sit at bytes 16 and 20. For BMP, the info header size at byte 14 must be at least 40, and
// the height is read as signed because a negative value marks top-down rows. Anything shorter than
// 24 or 54 bytes respectively is rejected.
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
