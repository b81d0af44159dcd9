// Runs the real game in a real window at its own pace and watches its presents.
//   gravel_probe first-frame           time from start to the first presented frame
//   gravel_probe frames N [input [M]]  frame intervals, CPU use and peak memory over N frames
//                                      after the first M (default 60: a one-second settle),
//                                      then quits
// The input is a replay script (.script) or a recording (.replay) that drives the game;
// without one the game sits at its title untouched. The game runs in a scratch directory
// with its own Option/ (a 640x480 window unless the input's settings say otherwise).
// When the environment holds GT_PROBE_LAUNCHED_NS (the wall clock in nanoseconds when the
// process was launched, e.g. `GT_PROBE_LAUNCHED_NS=$(date +%s%N) gravel_probe first-frame`)
// the first frame is also timed from the launch, which counts the loading of the program.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "replay_file.h"
#include "replay_run.h"
#include "replay_script.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t DEFAULT_SETTLE_FRAMES = 60;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
         usage.ru_stime.tv_usec / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
  return values[index];
}

// The input of a run: a script or a recording, or a long stretch of nothing.
bool LoadInput(const char* file, size_t frames, replay::Recording* recording) {
  std::string error;
  if (file == nullptr) {
    return replay::CompileScript("wait " + std::to_string(frames + 600) + "\n", recording, &error);
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const bool script = std::string(file).size() > 7 && std::string(file).rfind(".script") == std::strlen(file) - 7;
  bool ok = in && (script ? replay::CompileScript(text.str(), recording, &error)
                          : replay::ReadRecording(text.str(), recording, &error));
  if (!ok) std::fprintf(stderr, "%s: %s\n", file, error.empty() ? "cannot read" : error.c_str());
  return ok;
}

std::string GameDirectory() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  return self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  const bool firstFrame = argc >= 2 && std::strcmp(argv[1], "first-frame") == 0;
  const long frames = argc >= 3 && std::strcmp(argv[1], "frames") == 0 ? std::atol(argv[2]) : 0;
  if (!firstFrame && frames <= 0) {
    std::fprintf(stderr, "usage: gravel_probe first-frame | frames N [file.script | file.replay [settle-frames]]\n");
    return 2;
  }
  const size_t settle = argc >= 5 ? size_t(std::max(2L, std::atol(argv[4]))) : DEFAULT_SETTLE_FRAMES;
  replay::Recording recording;
  const char* input = argc >= 4 && argv[3][0] != '\0' ? argv[3] : nullptr;  // "" for none
  if (!LoadInput(input, settle + size_t(std::max(frames, 1L)), &recording)) return 2;

  std::vector<double> stamps;
  double cpuAtSettle = 0;
  int result = replay::PlayLive(GameDirectory(), recording, [&](size_t) {
    const double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    stamps.push_back(now);
    if (firstFrame) {
      if (stamps.size() > 1) return;
      std::printf("first presented frame after %.1f ms from main\n", now);
      if (const char* launched = std::getenv("GT_PROBE_LAUNCHED_NS")) {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const double launch = double(std::atoll(launched)) / 1e6;
        const double ms = std::chrono::duration<double, std::milli>(sinceEpoch).count() - launch;
        std::printf("first presented frame after %.1f ms from launch\n", ms);
      }
      platform::RequestQuit();
      return;
    }
    if (stamps.size() == settle) cpuAtSettle = CpuSeconds();
    if (stamps.size() == settle + size_t(frames)) platform::RequestQuit();
  });
  if (frames > 0 && stamps.size() > settle + 1) {
    std::vector<double> intervals;
    for (size_t i = settle; i < stamps.size(); ++i) intervals.push_back(stamps[i] - stamps[i - 1]);
    const double wall = (stamps.back() - stamps[settle - 1]) / 1000.0;
    const double cpu = CpuSeconds() - cpuAtSettle;
    std::printf("frames %zu  interval median %.3f ms  p99 %.3f ms  min %.3f  max %.3f  cpu %.1f%% of one core\n",
                intervals.size(), Percentile(intervals, 0.5), Percentile(intervals, 0.99),
                *std::min_element(intervals.begin(), intervals.end()),
                *std::max_element(intervals.begin(), intervals.end()), 100.0 * cpu / wall);
  }
  std::printf("peak memory %.1f MB\n", PeakMegabytes());
  return result;
}
