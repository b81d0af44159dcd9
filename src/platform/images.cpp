// Image handles: loading whole or cut into frames, canvases, freeing.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform_internal.h"

namespace platform {
namespace {

// One loaded picture (or canvas) in memory, premultiplied; frames are views of its pixels.
struct Sheet {
  pixman_image_t* image = nullptr;
  int refs = 0;
  bool canvas = false;
  internal::VisibleBlocks blocks;  // empty for canvases, whose pixels change
};

struct ImageEntry {
  int sheet = -1;  // -1 = free slot
  SDL_Rect rect = {0, 0, 0, 0};
  pixman_image_t* view = nullptr;  // the frame's own bounded view of the sheet
  SDL_Rect visible = {0, 0, 0, 0};  // see ImageRef
};

// The tables live as long as the process and are never destroyed: a picture still loaded when
// the process ends stays reachable, rather than being orphaned halfway through the static
// destructors.
std::vector<Sheet>& sheets = *new std::vector<Sheet>;
std::vector<ImageEntry>& images = *new std::vector<ImageEntry>;  // handle h lives at images[h - 1]
std::vector<int> freeImageSlots;
std::vector<int> freeSheetSlots;

int NewSheet(pixman_image_t* image, bool canvas, internal::VisibleBlocks blocks = {}) {
  Sheet sheet{image, 0, canvas, std::move(blocks)};
  if (!freeSheetSlots.empty()) {
    int index = freeSheetSlots.back();
    freeSheetSlots.pop_back();
    sheets[index] = std::move(sheet);
    return index;
  }
  sheets.push_back(std::move(sheet));
  return int(sheets.size()) - 1;
}

// A frame is a picture of its own bounds, with its own transform and filter. A frame cut from
// a sheet gets its own compact copy: a turned frame is read across its rows, and rows one
// sheet-width apart would each sit on their own memory page.
pixman_image_t* FrameView(pixman_image_t* sheet, const SDL_Rect& rect) {
  const int stride = pixman_image_get_stride(sheet);
  uint32_t* bits = pixman_image_get_data(sheet) + size_t(rect.y) * size_t(stride / 4) + size_t(rect.x);
  pixman_image_t* view = pixman_image_create_bits(PIXMAN_a8r8g8b8, rect.w, rect.h, bits, stride);
  if (view == nullptr || rect.w == pixman_image_get_width(sheet)) return view;
  pixman_image_t* frame = pixman_image_create_bits(PIXMAN_a8r8g8b8, rect.w, rect.h, nullptr, 0);
  if (frame != nullptr) {
    pixman_image_composite32(PIXMAN_OP_SRC, view, nullptr, frame, 0, 0, 0, 0, 0, 0, rect.w, rect.h);
  }
  pixman_image_unref(view);
  return frame;
}

// The box of a loaded frame's pixels that are not wholly see-through (empty for a blank frame).
SDL_Rect VisibleBox(pixman_image_t* frame) {
  const int w = pixman_image_get_width(frame), h = pixman_image_get_height(frame);
  const uint32_t* bits = pixman_image_get_data(frame);
  const size_t stride = size_t(pixman_image_get_stride(frame) / 4);
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = bits + size_t(y) * stride;
    int first = 0;
    while (first < w && row[first] == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (row[last] == 0) --last;
    left = std::min(left, first), right = std::max(right, last);
    top = std::min(top, y), bottom = y;
  }
  if (right < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

int NewImage(int sheet, SDL_Rect rect) {
  sheets[sheet].refs++;
  const bool canvas = sheets[sheet].canvas;
  pixman_image_t* view = canvas ? pixman_image_ref(sheets[sheet].image) : FrameView(sheets[sheet].image, rect);
  // A canvas changes, so all of it counts as visible.
  const SDL_Rect visible = canvas || view == nullptr ? SDL_Rect{0, 0, rect.w, rect.h} : VisibleBox(view);
  ImageEntry entry{sheet, rect, view, visible};
  if (!freeImageSlots.empty()) {
    int index = freeImageSlots.back();
    freeImageSlots.pop_back();
    images[index] = entry;
    return index + 1;
  }
  images.push_back(entry);
  return int(images.size());
}

ImageEntry* Entry(int handle) {
  if (handle <= 0 || handle > int(images.size())) return nullptr;
  ImageEntry& entry = images[handle - 1];
  return entry.sheet < 0 ? nullptr : &entry;
}

// Makes magenta pixels transparent, and notes what each block of the picture holds, in one
// pass over the pixels. Magenta pixels also lose their colour, so smooth scaling never bleeds
// pink into a sprite's edge.
internal::VisibleBlocks KeyMagentaAndFindBlocks(SDL_Surface* surface) {
  using Blocks = internal::VisibleBlocks;
  constexpr int SIZE = Blocks::SIZE;
  Blocks blocks;
  blocks.columns = (surface->w + SIZE - 1) / SIZE;
  blocks.rows = (surface->h + SIZE - 1) / SIZE;
  // Counted per block: pixels with any alpha, and pixels fully opaque.
  std::vector<int> visible(size_t(blocks.columns) * size_t(blocks.rows), 0);
  std::vector<int> opaque(visible.size(), 0);
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    const size_t first = size_t(y / SIZE) * size_t(blocks.columns);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & 0x00FFFFFFu) == 0x00FF00FFu) row[x] = 0;
      const Uint32 alpha = row[x] >> 24;
      visible[first + size_t(x / SIZE)] += alpha != 0;
      opaque[first + size_t(x / SIZE)] += alpha == 255;
    }
  }
  blocks.content.resize(visible.size());
  for (size_t i = 0; i < visible.size(); ++i) {
    const int column = int(i % size_t(blocks.columns)), row = int(i / size_t(blocks.columns));
    const int w = std::min(SIZE, surface->w - column * SIZE), h = std::min(SIZE, surface->h - row * SIZE);
    blocks.content[i] = visible[i] == 0 ? Blocks::EMPTY : opaque[i] == w * h ? Blocks::OPAQUE : Blocks::MIXED;
  }
  return blocks;
}

// Loads a picture with magenta made transparent, premultiplied, and what its blocks hold.
pixman_image_t* LoadKeyedPicture(const char* path, int* w, int* h, internal::VisibleBlocks* blocks) {
  if (internal::Display().backBuffer == nullptr || path == nullptr) return nullptr;
  // Only BMP and PNG files that pass a first look reach their decoder; the decoder is named,
  // so the contents never pick another one.
  std::string bytes;
  const internal::PictureKind kind = internal::ReadPictureFile(path, &bytes);
  if (kind == internal::PictureKind::NONE) {
    if (!bytes.empty()) std::fprintf(stderr, "GRAVEL_TITAN: %s is not a picture the game can read\n", path);
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* loaded = IMG_LoadTyped_RW(source, 1, kind == internal::PictureKind::PNG ? "PNG" : "BMP");
  if (loaded == nullptr) return nullptr;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (surface == nullptr) return nullptr;
  SDL_LockSurface(surface);
  *blocks = KeyMagentaAndFindBlocks(surface);
  SDL_UnlockSurface(surface);
  *w = surface->w;
  *h = surface->h;
  return internal::PremultipliedImage(surface);
}

void ReleaseEntry(ImageEntry& entry) {
  if (entry.view != nullptr) pixman_image_unref(entry.view);
  entry = ImageEntry{};
}

}  // namespace

namespace internal {

pixman_image_t* PremultipliedImage(SDL_Surface* argb8888) {
  const int w = argb8888->w, h = argb8888->h;
  // Rounded c * a / 255 per channel, in place: the picture keeps the decoder's pixels rather
  // than a fresh copy, which spares a start-up the allocation and the first touch of every
  // picture's memory.
  SDL_LockSurface(argb8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb8888->pixels) + y * argb8888->pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      if (a == 255) continue;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      auto scale = [a](uint32_t c) { uint32_t t = c * a + 128; return (t + (t >> 8)) >> 8; };
      row[x] = a << 24 | scale((p >> 16) & 255) << 16 | scale((p >> 8) & 255) << 8 | scale(p & 255);
    }
  }
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, static_cast<uint32_t*>(argb8888->pixels),
                                                   argb8888->pitch);
  if (image == nullptr) {
    SDL_UnlockSurface(argb8888);
    SDL_FreeSurface(argb8888);
    return nullptr;
  }
  pixman_image_set_destroy_function(
      image,
      [](pixman_image_t*, void* surface) {
        SDL_UnlockSurface(static_cast<SDL_Surface*>(surface));
        SDL_FreeSurface(static_cast<SDL_Surface*>(surface));
      },
      argb8888);
  return image;
}

bool ResolveImage(int handle, ImageRef* out) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr) return false;
  const Sheet& sheet = sheets[entry->sheet];
  out->image = entry->view;
  out->rect = entry->rect;
  out->blocks = sheet.canvas ? nullptr : &sheet.blocks;
  out->visible = entry->visible;
  return out->image != nullptr;
}

pixman_image_t* CanvasImage(int handle) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr || !sheets[entry->sheet].canvas) return nullptr;
  return sheets[entry->sheet].image;
}

void DropAllImages() {
  for (ImageEntry& entry : images) ReleaseEntry(entry);
  for (Sheet& sheet : sheets) {
    if (sheet.image != nullptr) pixman_image_unref(sheet.image);
  }
  sheets.clear();
  images.clear();
  freeImageSlots.clear();
  freeSheetSlots.clear();
}

}  // namespace internal

int LoadImage(const char* path) {
  int w = 0, h = 0;
  internal::VisibleBlocks blocks;
  pixman_image_t* picture = LoadKeyedPicture(path, &w, &h, &blocks);
  if (picture == nullptr) return 0;
  return NewImage(NewSheet(picture, false, std::move(blocks)), SDL_Rect{0, 0, w, h});
}

bool LoadImageFrames(const char* path, int count, int cols, int rows, int w, int h, int* handles) {
  for (int i = 0; i < count; ++i) handles[i] = 0;
  if (count <= 0 || cols <= 0 || rows <= 0 || w <= 0 || h <= 0 || count > cols * rows) return false;
  int imageW = 0, imageH = 0;
  internal::VisibleBlocks blocks;
  pixman_image_t* picture = LoadKeyedPicture(path, &imageW, &imageH, &blocks);
  if (picture == nullptr) return false;
  if (imageW < cols * w || imageH < rows * h) {
    std::fprintf(stderr, "GRAVEL_TITAN: %s is %dx%d, too small for %dx%d frames of %dx%d\n", path,
                 imageW, imageH, cols, rows, w, h);
    pixman_image_unref(picture);
    return false;
  }
  int sheet = NewSheet(picture, false, std::move(blocks));
  for (int i = 0; i < count; ++i) {
    handles[i] = NewImage(sheet, SDL_Rect{(i % cols) * w, (i / cols) * h, w, h});
  }
  // Frames narrower than the sheet hold copies of their pixels; the sheet's own are not needed.
  if (w < imageW) {
    pixman_image_unref(sheets[sheet].image);
    sheets[sheet].image = nullptr;
  }
  return true;
}

void FreeImage(int handle) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr) return;
  const int sheetIndex = entry->sheet;
  Sheet& sheet = sheets[sheetIndex];
  if (internal::Draw().target == handle) SetDrawTarget(0);
  ReleaseEntry(*entry);
  if (--sheet.refs <= 0) {
    if (sheet.image != nullptr) pixman_image_unref(sheet.image);
    sheet = Sheet{};
    freeSheetSlots.push_back(sheetIndex);
  }
  freeImageSlots.push_back(handle - 1);
}

bool ImageSize(int handle, int* w, int* h) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr) return false;
  *w = entry->rect.w;
  *h = entry->rect.h;
  return true;
}

int CreateCanvas(int w, int h) {
  if (internal::Display().backBuffer == nullptr || w <= 0 || h <= 0 || w > 8192 || h > 8192) return 0;
  pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
  if (picture == nullptr) return 0;
  int handle = NewImage(NewSheet(picture, true), SDL_Rect{0, 0, w, h});
  int previous = internal::Draw().target;
  SetDrawTarget(handle);
  FillTarget(0);
  SetDrawTarget(previous);
  return handle;
}

int LiveImageCount() { return int(images.size() - freeImageSlots.size()); }

}  // namespace platform
