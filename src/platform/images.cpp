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

// One loaded picture (or canvas) on the GPU side; frames point into it.
struct Sheet {
  SDL_Texture* texture = nullptr;
  int refs = 0;
  bool canvas = false;
  internal::VisibleBlocks blocks;  // empty for canvases, whose pixels change
};

struct ImageEntry {
  int sheet = -1;  // -1 = free slot
  SDL_Rect rect = {0, 0, 0, 0};
};

std::vector<Sheet> sheets;
std::vector<ImageEntry> images;  // handle h lives at images[h - 1]
std::vector<int> freeImageSlots;
std::vector<int> freeSheetSlots;

int NewSheet(SDL_Texture* texture, bool canvas, internal::VisibleBlocks blocks = {}) {
  Sheet sheet{texture, 0, canvas, std::move(blocks)};
  if (!freeSheetSlots.empty()) {
    int index = freeSheetSlots.back();
    freeSheetSlots.pop_back();
    sheets[index] = std::move(sheet);
    return index;
  }
  sheets.push_back(std::move(sheet));
  return int(sheets.size()) - 1;
}

int NewImage(int sheet, SDL_Rect rect) {
  sheets[sheet].refs++;
  ImageEntry entry{sheet, rect};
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

// Loads a picture into a texture with magenta made transparent, and what its blocks hold.
SDL_Texture* LoadKeyedTexture(const char* path, int* w, int* h, internal::VisibleBlocks* blocks) {
  SDL_Renderer* renderer = internal::Display().renderer;
  if (renderer == nullptr || path == nullptr) return nullptr;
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
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  *w = surface->w;
  *h = surface->h;
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

namespace internal {

bool ResolveImage(int handle, ImageRef* out) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr) return false;
  const Sheet& sheet = sheets[entry->sheet];
  out->texture = sheet.texture;
  out->rect = entry->rect;
  out->blocks = sheet.canvas ? nullptr : &sheet.blocks;
  return out->texture != nullptr;
}

SDL_Texture* CanvasTexture(int handle) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr || !sheets[entry->sheet].canvas) return nullptr;
  return sheets[entry->sheet].texture;
}

void DropAllImages() {
  for (Sheet& sheet : sheets) {
    if (sheet.texture != nullptr) SDL_DestroyTexture(sheet.texture);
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
  SDL_Texture* texture = LoadKeyedTexture(path, &w, &h, &blocks);
  if (texture == nullptr) return 0;
  return NewImage(NewSheet(texture, false, std::move(blocks)), SDL_Rect{0, 0, w, h});
}

bool LoadImageFrames(const char* path, int count, int cols, int rows, int w, int h, int* handles) {
  for (int i = 0; i < count; ++i) handles[i] = 0;
  if (count <= 0 || cols <= 0 || rows <= 0 || w <= 0 || h <= 0 || count > cols * rows) return false;
  int imageW = 0, imageH = 0;
  internal::VisibleBlocks blocks;
  SDL_Texture* texture = LoadKeyedTexture(path, &imageW, &imageH, &blocks);
  if (texture == nullptr) return false;
  if (imageW < cols * w || imageH < rows * h) {
    std::fprintf(stderr, "GRAVEL_TITAN: %s is %dx%d, too small for %dx%d frames of %dx%d\n", path,
                 imageW, imageH, cols, rows, w, h);
    SDL_DestroyTexture(texture);
    return false;
  }
  int sheet = NewSheet(texture, false, std::move(blocks));
  for (int i = 0; i < count; ++i) {
    handles[i] = NewImage(sheet, SDL_Rect{(i % cols) * w, (i / cols) * h, w, h});
  }
  return true;
}

void FreeImage(int handle) {
  ImageEntry* entry = Entry(handle);
  if (entry == nullptr) return;
  Sheet& sheet = sheets[entry->sheet];
  if (--sheet.refs <= 0) {
    if (internal::Draw().target == handle) SetDrawTarget(0);
    if (sheet.texture != nullptr) SDL_DestroyTexture(sheet.texture);
    sheet = Sheet{};
    freeSheetSlots.push_back(entry->sheet);
  }
  entry->sheet = -1;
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
  SDL_Renderer* renderer = internal::Display().renderer;
  if (renderer == nullptr || w <= 0 || h <= 0) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (texture == nullptr) return 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int handle = NewImage(NewSheet(texture, true), SDL_Rect{0, 0, w, h});
  int previous = internal::Draw().target;
  SetDrawTarget(handle);
  FillTarget(0);
  SetDrawTarget(previous);
  return handle;
}

int LiveImageCount() { return int(images.size() - freeImageSlots.size()); }

}  // namespace platform
