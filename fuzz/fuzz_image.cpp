// Pictures through the platform layer: damaged or hostile BMP and PNG files load as handle 0
// (or as frames that all fail together), never crash, and leave no handle behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/platform.h"

namespace {

// Cuts the game asks for: count, columns, rows, frame width and height.
struct Cut {
  int count, cols, rows, w, h;
};
constexpr Cut CUTS[] = {{1, 1, 1, 1, 1}, {4, 2, 2, 2, 2}, {12, 4, 3, 8, 8}, {3, 3, 1, 5, 7}, {16, 16, 1, 32, 32}};
constexpr int MAX_FRAMES = 16;

bool StartPlatform() {
  static bool started = false, ok = false;
  if (started) return ok;
  started = true;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  ok = platform::Init() && platform::OpenDisplay(true, false);
  return ok;
}

void CheckHandle(int handle) {
  if (handle == 0) return;
  int w = 0, h = 0;
  if (!platform::ImageSize(handle, &w, &h) || w <= 0 || h <= 0) __builtin_trap();
  platform::DrawImage(0, 0, handle, true);  // a loaded picture can be drawn
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || !StartPlatform()) return 0;
  // The first byte picks the file name (the loader reads by contents, the name only says
  // what the game would have asked for) and the cut.
  const char* path = data[0] & 1 ? "data/fuzz.png" : "data/fuzz.bmp";
  const Cut& cut = CUTS[(data[0] >> 1) % (sizeof CUTS / sizeof CUTS[0])];
  fuzz::WriteFile(path, data + 1, size - 1);
  const int before = platform::LiveImageCount();

  int whole = platform::LoadImage(path);
  CheckHandle(whole);
  platform::FreeImage(whole);

  int frames[MAX_FRAMES];
  bool cutOk = platform::LoadImageFrames(path, cut.count, cut.cols, cut.rows, cut.w, cut.h, frames);
  for (int i = 0; i < cut.count; ++i) {
    if ((frames[i] != 0) != cutOk) __builtin_trap();  // all frames or none
    CheckHandle(frames[i]);
    int w = 0, h = 0;
    if (cutOk && (!platform::ImageSize(frames[i], &w, &h) || w != cut.w || h != cut.h)) __builtin_trap();
  }
  if (cutOk && whole == 0) __builtin_trap();  // the same file cannot load cut but not whole
  for (int i = 0; i < cut.count; ++i) platform::FreeImage(frames[i]);
  if (platform::LiveImageCount() != before) __builtin_trap();
  return 0;
}
