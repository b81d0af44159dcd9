// Runs the game unchanged and watches its presents.
//   gravel_probe first-frame        time from start to the first presented frame
//   gravel_probe frames N [S]       frame intervals and CPU use over N frames after S
//                                   frames of settling (default 60), then quits
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "shell/run_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
         usage.ru_stime.tv_usec / 1e6;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
  return values[index];
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  const bool firstFrame = argc >= 2 && std::strcmp(argv[1], "first-frame") == 0;
  const int frames = argc >= 3 && std::strcmp(argv[1], "frames") == 0 ? std::atoi(argv[2]) : 0;
  const size_t settleFrames = argc >= 4 ? size_t(std::max(2, std::atoi(argv[3]))) : 60;
  if (!firstFrame && frames <= 0) {
    std::fprintf(stderr, "usage: gravel_probe first-frame | frames N [settle-frames]\n");
    return 2;
  }

  std::vector<double> stamps;
  double cpuAtSettle = 0;
  platform::SetPresentObserver([&]() {
    double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (firstFrame) {
      if (stamps.empty()) std::printf("first presented frame after %.1f ms\n", now);
      stamps.push_back(now);
      platform::RequestQuit();
      return;
    }
    stamps.push_back(now);
    if (stamps.size() == settleFrames) cpuAtSettle = CpuSeconds();
    if (stamps.size() == settleFrames + size_t(frames)) platform::RequestQuit();
  });
  int result = RunGame();
  if (frames > 0 && stamps.size() > settleFrames + 1) {
    std::vector<double> intervals;
    for (size_t i = settleFrames; i < stamps.size(); ++i) intervals.push_back(stamps[i] - stamps[i - 1]);
    double wall = (stamps.back() - stamps[settleFrames - 1]) / 1000.0;
    double cpu = CpuSeconds() - cpuAtSettle;
    std::printf("frames %zu  interval median %.3f ms  p99 %.3f ms  min %.3f  max %.3f  cpu %.1f%% of one core\n",
                intervals.size(), Percentile(intervals, 0.5), Percentile(intervals, 0.99),
                *std::min_element(intervals.begin(), intervals.end()),
                *std::max_element(intervals.begin(), intervals.end()), 100.0 * cpu / wall);
  }
  return result;
}
