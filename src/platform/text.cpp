// Strings in the default font, with a small cache of rendered lines: menus and scenes draw
// the same few strings every frame.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/platform_internal.h"

namespace platform {
namespace {

// Point size handed to TTF_OpenFont for every string.
constexpr int FONT_SIZE = 16;
// Number of rendered lines kept; once every slot holds one, a new string replaces the one used
// least recently.
constexpr int CACHE_SIZE = 96;
// Tried in order and each passed through StoredPath; the first that opens is used.
const char* const FONT_PATHS[] = {"data/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// One string rendered in one colour; a null image marks a free slot, and lastUse is a useClock
// stamp where higher means more recent.
struct CachedLine {
  std::string text;
  uint32_t rgb = 0;
  pixman_image_t* image = nullptr;
  int w = 0, h = 0;
  uint64_t lastUse = 0;
};

TTF_Font* font = nullptr;
// Makes the font open only once: if no path opens, Font stays null and no text is drawn until
// DropTextCache clears this flag.
bool fontTried = false;
CachedLine cache[CACHE_SIZE];
uint64_t useClock = 0;

TTF_Font* Font() {
  if (font == nullptr && !fontTried) {
    fontTried = true;
    for (const char* path : FONT_PATHS) {
      font = TTF_OpenFont(internal::StoredPath(path).c_str(), FONT_SIZE);
      if (font != nullptr) break;
    }
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  return font;
}

CachedLine* RenderedLine(const char* utf8, uint32_t rgb) {
  if (internal::Display().backBuffer == nullptr || Font() == nullptr || utf8 == nullptr || utf8[0] == '\0') return nullptr;
  // While searching for a match the loop also finds the slot with the smallest lastUse; free slots
  // keep 0 while used ones have at least 1, so a free slot is filled before any line is evicted.
  CachedLine* oldest = &cache[0];
  for (CachedLine& line : cache) {
    if (line.image != nullptr && line.rgb == rgb && line.text == utf8) {
      line.lastUse = ++useClock;
      return &line;
    }
    if (line.lastUse < oldest->lastUse) oldest = &line;
  }
  // rgb is read as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0, fully opaque.
  SDL_Color color = {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(Font(), utf8, color);
  if (surface == nullptr) return nullptr;
  // The evicted picture is released first, so when conversion or premultiplying fails the slot is
  // left with a null image and can never be matched.
  if (oldest->image != nullptr) pixman_image_unref(oldest->image);
  oldest->image = nullptr;
  // PremultipliedImage expects ARGB8888 and takes the converted surface over, so only the TTF
  // surface is freed here.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (argb == nullptr) return nullptr;
  oldest->w = argb->w;
  oldest->h = argb->h;
  oldest->image = internal::PremultipliedImage(argb);
  if (oldest->image == nullptr) return nullptr;
  // Text and colour are recorded only once the picture exists.
  oldest->text = utf8;
  oldest->rgb = rgb;
  oldest->lastUse = ++useClock;
  return oldest;
}

}  // namespace

namespace internal {

// Besides emptying every slot, this closes the font and clears fontTried, so the next Font call
// tries the paths again.
void DropTextCache() {
  for (CachedLine& line : cache) {
    if (line.image != nullptr) pixman_image_unref(line.image);
    line = CachedLine{};
  }
  if (font != nullptr) TTF_CloseFont(font);
  font = nullptr;
  fontTried = false;
}

}  // namespace internal

void DrawString(int x, int y, const char* utf8, uint32_t rgb) {
  if (!internal::Display().drawingEnabled) return;
  CachedLine* line = RenderedLine(utf8, rgb);
  if (line == nullptr) return;
  // Letters are drawn over what is there (or added to it), never darkened: brightness is
  // for sprites.
  internal::DrawState& draw = internal::Draw();
  // Brightness is saved, forced to full for this one composition, and restored afterwards so later
  // sprites keep it.
  const uint8_t bright[3] = {draw.bright[0], draw.bright[1], draw.bright[2]};
  draw.bright[0] = draw.bright[1] = draw.bright[2] = 255;
  // Passing transparent lets the see-through pixels around the letters show what is below; the
  // current blend and level still apply.
  internal::ComposePicture(line->image, 0, 0, x, y, line->w, line->h, true);
  std::copy(bright, bright + 3, draw.bright);
}

int StringWidth(const char* utf8) {
  int w = 0, h = 0;
  // Measured by the font without the cache; 0 when there is no font, no string or a failed
  // measure.
  if (Font() == nullptr || utf8 == nullptr || TTF_SizeUTF8(Font(), utf8, &w, &h) != 0) return 0;
  return w;
}

std::string ShiftJisToUtf8(const std::string& sjis) {
  bool plain = true;
  for (unsigned char c : sjis) plain = plain && c < 0x80;
  // Text with no byte at or above 0x80 is returned as it came, without calling iconv.
  if (plain) return sjis;
  // The length includes the terminating null; on failure the input comes back unchanged.
  char* converted = SDL_iconv_string("UTF-8", "SHIFT-JIS", sjis.c_str(), sjis.size() + 1);
  if (converted == nullptr) return sjis;
  std::string result(converted);
  SDL_free(converted);
  return result;
}

}  // namespace platform
