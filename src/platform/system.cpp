// Clock, local date, the library random generator and file access.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/platform_internal.h"

#if defined(_WIN32)
// Last, so that its macros (LoadImage, DrawText...) cannot rename the game's own functions.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace platform {
namespace {

// The wait sleeps until this many microseconds before its deadline and spins the rest:
// enough to absorb the scheduler's usual wake-up lateness (about 50-140 us once the timer slack
// is taken away, see Init), little enough to keep an idle game off the CPU.
#if defined(_WIN32)
// Windows wakes a plain sleep on its timer ticks (a millisecond apart at best, the period SDL
// asks for at start); a high-resolution waitable timer (Windows 10 1803 and later) wakes within
// a fraction of one. Where there is none the margin covers a whole tick.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif
HANDLE PreciseTimer() {
  static HANDLE timer =
      CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  return timer;
}
int64_t SpinMarginUs() { return PreciseTimer() != nullptr ? 600 : 2000; }
void SleepUs(int64_t us) {
  LARGE_INTEGER due;
  due.QuadPart = -us * 10;  // relative, in 100 ns steps
  if (PreciseTimer() != nullptr && SetWaitableTimer(PreciseTimer(), &due, 0, nullptr, nullptr, FALSE)) {
    WaitForSingleObject(PreciseTimer(), INFINITE);
    return;
  }
  Sleep(DWORD(us / 1000));
}
#else
constexpr int64_t SPIN_MARGIN_US = 150;
int64_t SpinMarginUs() { return SPIN_MARGIN_US; }
void SleepUs(int64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }
#endif

bool virtualClock = false;
uint32_t virtualNow = 0;

int64_t MicrosNow() {
  static const Uint64 start = SDL_GetPerformanceCounter();
  static const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 elapsed = SDL_GetPerformanceCounter() - start;
  return int64_t(elapsed / frequency * 1000000 + (elapsed % frequency) * 1000000 / frequency);
}

// The library generator: splitmix64, reduced to a range by rejection so that every value
// is equally likely and every platform draws the same sequence.
uint64_t randomState = 0x9E3779B97F4A7C15ull;

uint64_t NextRandom() {
  uint64_t z = (randomState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

uint32_t NowMs() {
  if (virtualClock) return virtualNow;
  return uint32_t(MicrosNow() / 1000);
}

void WaitUntilMs(uint32_t deadline) {
  if (virtualClock) {
    if (int32_t(deadline - virtualNow) > 0) virtualNow = deadline;
    return;
  }
  int64_t target = int64_t(deadline) * 1000;
  for (;;) {
    int64_t left = target - MicrosNow();
    if (left <= SpinMarginUs()) break;
    SleepUs(left - SpinMarginUs());
  }
  while (int32_t(NowMs() - deadline) < 0) {
  }
}

void UseVirtualClock(bool on) {
  if (on && !virtualClock) virtualNow = 0;
  virtualClock = on;
}

DateTime LocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

int RandomInt(int max) {
  if (max <= 0) return 0;
  uint64_t range = uint64_t(max) + 1;
  uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t value;
  do {
    value = NextRandom();
  } while (value >= limit);
  return int(value % range);
}

void SeedRandom(uint64_t seed) { randomState = seed; }

namespace {
bool seedFixed = false;
uint64_t fixedSeed = 0;
}  // namespace

void FixRandomSeed(uint64_t seed) {
  seedFixed = true;
  fixedSeed = seed;
}

namespace internal {
void SeedRandomAtStart(uint64_t clockSeed) { SeedRandom(seedFixed ? fixedSeed : clockSeed); }
}  // namespace internal
uint64_t RandomState() { return randomState; }
void SetRandomState(uint64_t state) { randomState = state; }

bool ReadDataFile(const char* path, std::string* contents) {
  std::ifstream file(internal::StoredPath(path), std::ios::binary);
  if (!file) return false;
  std::ostringstream buffer;
  buffer << file.rdbuf();
  *contents = buffer.str();
  return true;
}

bool ReadDataLines(const char* path, int maxBytes, int maxLines, bool stopAtEmpty,
                   std::vector<std::string>* lines) {
  lines->clear();
  std::string contents;
  if (!ReadDataFile(path, &contents)) return false;
  size_t pos = 0;
  while (pos < contents.size() && int(lines->size()) < maxLines) {
    size_t end = contents.find('\n', pos);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos = end + 1;
    if (stopAtEmpty && line.empty()) break;
    if (int(line.size()) > maxBytes) line.resize(size_t(maxBytes));
    lines->push_back(std::move(line));
  }
  return true;
}

bool MakeDirectory(const char* path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

bool FileExists(const char* path) {
  std::error_code error;
  return std::filesystem::exists(internal::StoredPath(path), error);
}

bool WriteFileAtomic(const char* path, const std::string& contents) {
  std::filesystem::path target(path);
  std::error_code error;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::string temporary = std::string(path) + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(contents.data(), std::streamsize(contents.size()));
    file.flush();
    if (!file) {
      file.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

namespace {
std::string gameDirectoryOverride;
}

void OverrideGameDirectory(const std::string& directory) { gameDirectoryOverride = directory; }

void EnterGameDirectory() {
  std::error_code error;
  if (!gameDirectoryOverride.empty()) {
    std::filesystem::current_path(gameDirectoryOverride, error);
    return;
  }
  char* base = SDL_GetBasePath();
  if (base == nullptr) return;
  // UTF-8 on every system: a Windows folder named in the player's own alphabet stays found.
  std::filesystem::current_path(std::filesystem::path(reinterpret_cast<const char8_t*>(base)), error);
  SDL_free(base);
}

}  // namespace platform
