// Renders sound and music recipes to files for listening tests, renders every audio line
// of a manifest (on as many threads as asked), and measures audio files: length, peak,
// loudness, brightness, loudness over time and the loop seam.
//
//   audiogen_preview sound "RECIPE ARGS" out.wav
//   audiogen_preview music "RECIPE ARGS" out.ogg
//   audiogen_preview manifest content/manifest/audio.txt OUTDIR [threads]
//   audiogen_preview analyse FILE...
//   audiogen_preview parts TRACK...     (each part of a composed track on its own)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio_gen.h"
#include "dsp.h"
#include "music.h"
#include "pcm_files.h"

namespace {

// Reads the whole file as raw bytes; false only when it cannot be opened.
bool ReadFile(const std::string& path, std::vector<uint8_t>* data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Creates missing parent directories, writes everything to PATH.tmp and only then renames it over
// PATH, so PATH changes only after a complete write; a failed write leaves the .tmp file behind
// and PATH untouched.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) return false;
  }
  // The stream was closed at the end of the block above, so every byte is flushed before the
  // rename.
  std::filesystem::rename(tmp, path);
  return true;
}

// Amplitude to decibels of full scale (1.0 gives 0 dB, 0.5 about -6 dB); values at or below 1e-9,
// zero included, report -180 instead of minus infinity.
double Db(double v) { return v > 1e-9 ? 20.0 * std::log10(v) : -180.0; }

// In-place iterative radix-2 forward FFT: a bit-reversal reorder, then butterflies of doubling
// length. The size must be a power of two for the index arithmetic to pair every element; Centroid
// always passes 2048.
void Fft(std::vector<std::complex<double>>& a) {
  size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    // Advances j in bit-reversed order: clears the run of set high bits, then sets the next one.
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    // The negative angle makes this the forward transform; wl steps the twiddle factor one
    // position per butterfly at this stage.
    double ang = -2 * M_PI / double(len);
    std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

// Energy-weighted mean frequency over the whole signal.
double Centroid(const std::vector<float>& x, int rate) {
  // Hann-windowed blocks of 2048 samples without overlap; a tail shorter than one block is
  // ignored, so a signal under 2048 samples yields 0.
  const size_t N = 2048;
  double num = 0, den = 0;
  for (size_t start = 0; start + N <= x.size(); start += N) {
    std::vector<std::complex<double>> a(N);
    for (size_t i = 0; i < N; ++i)
      a[i] = x[start + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(N - 1)));
    Fft(a);
    // Bins 1 to N/2-1 only, leaving out DC and Nyquist. Bin k stands for k*rate/N Hz, e.g. bin 10
    // at 44100 Hz is about 215 Hz, and its power weights that frequency.
    for (size_t k = 1; k < N / 2; ++k) {
      double m = std::norm(a[k]);
      num += m * double(k) * rate / double(N);
      den += m;
    }
  }
  return den > 0 ? num / den : 0;
}

void Analyse(const std::string& path) {
  std::vector<uint8_t> data;
  if (!ReadFile(path, &data)) {
    std::printf("%s: cannot read\n", path.c_str());
    return;
  }
  std::vector<float> mono, left, right;
  int rate = 0;
  std::string error;
  // A file starting with the four bytes OggS goes to the Vorbis decoder; anything else goes to the
  // WAV reader.
  bool ogg = data.size() > 4 && std::equal(data.begin(), data.begin() + 4, "OggS");
  if (ogg) {
    if (!audiogen::DecodeOgg(data, &left, &right, &rate, &error)) {
      std::printf("%s: %s\n", path.c_str(), error.c_str());
      return;
    }
    // Ogg channels are averaged into mono for the step, seam, centroid and loudness figures; peak
    // and rms below still use both channels.
    mono.resize(left.size());
    for (size_t i = 0; i < left.size(); ++i) mono[i] = 0.5f * (left[i] + right[i]);
  } else if (!audiogen::DecodeWav(data, &mono, &rate, &error)) {
    std::printf("%s: %s\n", path.c_str(), error.c_str());
    return;
  } else {
    // A WAV counts as identical left and right so the stereo loop below works on it too.
    left = right = mono;
  }
  double peak = 0, sum = 0;
  size_t clipped = 0;
  std::vector<double> steps;
  for (size_t i = 0; i < left.size(); ++i) {
    // Per frame the louder channel counts; a frame at or above 0.999 (about -0.01 dBFS) is counted
    // as clipped.
    double m = std::max(std::fabs(left[i]), std::fabs(right[i]));
    peak = std::max(peak, m);
    if (m >= 0.999) ++clipped;
    sum += 0.5 * (double(left[i]) * left[i] + double(right[i]) * right[i]);
    // Absolute jump between neighbouring mono samples, collected for the percentile below.
    if (i > 0) steps.push_back(std::fabs(double(mono[i]) - mono[i - 1]));
  }
  size_t n = mono.size();
  double rms = n ? std::sqrt(sum / double(n)) : 0;
  std::sort(steps.begin(), steps.end());
  // 99th percentile of those jumps, e.g. 1000 steps pick index 990 of the sorted list; it is the
  // yardstick for the seam.
  double p99 = steps.empty() ? 0 : steps[steps.size() * 99 / 100];
  // The jump a loop makes from its last sample back to its first; a seam at or below the p99 step
  // is smaller than the largest 1% of jumps inside the file.
  double seam = n ? std::fabs(double(mono[0]) - mono[n - 1]) : 0;
  std::printf("%s: %.2f s, peak %.1f dBFS, rms %.1f dBFS, clipped %zu, centroid %.0f Hz, "
              "ends %.4f/%.4f, seam %.4f (p99 step %.4f)\n",
              path.c_str(), double(n) / rate, Db(peak), Db(rms), clipped, Centroid(mono, rate),
              n ? std::fabs(mono[0]) : 0.0, n ? std::fabs(mono[n - 1]) : 0.0, seam, p99);
  if (ogg) {
    std::printf("  loudness every 4 s (dBFS):");
    // Only Ogg files get this: 4-second windows, 176400 samples at 44100 Hz; the last window may
    // be shorter and is averaged over its own length.
    size_t win = size_t(rate) * 4;
    for (size_t s = 0; s < n; s += win) {
      double acc = 0;
      size_t e = std::min(n, s + win);
      for (size_t i = s; i < e; ++i) acc += double(mono[i]) * mono[i];
      std::printf(" %.0f", Db(std::sqrt(acc / double(e - s))));
    }
    std::printf("\n");
  }
}

// Loudness and brightness of each part of a track before the mix, to balance the band.
void Parts(const std::string& name) {
  const audiogen::TrackDef* track = audiogen::FindTrack(name);
  if (!track) {
    std::printf("no track %s\n", name.c_str());
    return;
  }
  std::vector<audiogen::Note> notes;
  double seconds = 0;
  audiogen::ComposeTrack(*track, &notes, &seconds);
  static const char* ROLE_NAMES[] = {"drums", "bass", "pad", "arp", "lead"};
  std::printf("%s: %.1f s, %zu notes\n", name.c_str(), seconds, notes.size());
  for (int role = 0; role < audiogen::ROLE_COUNT; ++role) {
    // Four seconds past the composed length leave room for notes ringing past it; fresh zeroed
    // buffers per role keep each part on its own.
    size_t total = size_t((seconds + 4) * audiogen::SAMPLE_RATE);
    std::vector<float> l(total, 0.0f), r(total, 0.0f);
    size_t count = 0;
    for (const audiogen::Note& n : notes)
      if (n.role == role) {
        audiogen::RenderNote(n, n.velocity, &l, &r);
        ++count;
      }
    double acc = 0;
    for (size_t i = 0; i < total; ++i) acc += 0.5 * (double(l[i]) * l[i] + double(r[i]) * r[i]);
    // Rms is averaged over the whole buffer including its silent tail; the centroid uses only the
    // left channel.
    std::printf("  %-5s %5zu notes, rms %.1f dBFS, centroid %.0f Hz\n", ROLE_NAMES[role], count,
                Db(std::sqrt(acc / double(total))), Centroid(l, audiogen::SAMPLE_RATE));
  }
}

struct Job {
  std::string path, kind, recipe;
};

int RenderManifest(const std::string& manifest, const std::string& outDir, int threads) {
  std::ifstream in(manifest);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", manifest.c_str());
    return 1;
  }
  std::vector<Job> jobs;
  std::string line;
  while (std::getline(in, line)) {
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    Job j;
    std::string cut;
    // A line needs at least three words: output path, kind and one more word that is read and
    // dropped; blank and comment-only lines are skipped.
    if (!(words >> j.path >> j.kind >> cut)) continue;
    // The rest of the line, leading space included, is the recipe.
    std::getline(words, j.recipe);
    // Kinds other than sound and music are dropped without a message.
    if (j.kind == "sound" || j.kind == "music") jobs.push_back(j);
  }
  // longest first: music before effects, so both threads finish together
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.kind == "music" && b.kind != "music"; });
  // Shared by all workers: next hands out job indices, while failures and the byte totals (index 0
  // sounds, 1 music) are summed across threads.
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex printLock;
  std::atomic<uint64_t> bytes[2] = {0, 0};
  auto t0 = std::chrono::steady_clock::now();
  auto worker = [&] {
    // Each fetch-and-increment gives one thread one index, so every job runs exactly once; a
    // worker stops once the counter passes the end.
    for (size_t i; (i = next++) < jobs.size();) {
      const Job& j = jobs[i];
      auto start = std::chrono::steady_clock::now();
      std::vector<uint8_t> data;
      std::string error;
      bool music = j.kind == "music";
      bool ok = music ? audiogen::RenderMusic(j.recipe, &data, &error)
                      : audiogen::RenderSound(j.recipe, &data, &error);
      double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // A failed write becomes a failure with the message cannot write: the comma expression sets
      // error and yields false.
      if (ok) ok = WriteFile(outDir + "/" + j.path, data) || (error = "cannot write", false);
      // Held until the end of the iteration, so the failure count, totals and output line of one
      // job stay together; rendering and writing above run unlocked.
      std::lock_guard<std::mutex> lock(printLock);
      if (!ok) {
        ++failures;
        std::fprintf(stderr, "%s: %s\n", j.path.c_str(), error.c_str());
        continue;
      }
      bytes[music ? 1 : 0] += data.size();
      std::printf("%-36s %8zu bytes %6.2f s\n", j.path.c_str(), data.size(), secs);
    }
  };
  std::vector<std::thread> pool;
  // At least one worker, even for a thread count of zero or less.
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%zu files in %.2f s wall; sounds %.2f MB, music %.2f MB\n", jobs.size(), wall,
              double(bytes[0]) / 1e6, double(bytes[1]) / 1e6);
  // Status 1 if any job failed, even though the other files were still written.
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  // These modes take exactly a recipe and an output path and write the bytes the renderer returns.
  if ((mode == "sound" || mode == "music") && argc == 4) {
    std::vector<uint8_t> data;
    std::string error;
    bool ok = mode == "sound" ? audiogen::RenderSound(argv[2], &data, &error)
                              : audiogen::RenderMusic(argv[2], &data, &error);
    if (!ok || !WriteFile(argv[3], data)) {
      std::fprintf(stderr, "%s\n", ok ? "cannot write the file" : error.c_str());
      return 1;
    }
    return 0;
  }
  if (mode == "manifest" && argc >= 4)
    return RenderManifest(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 2);
  if (mode == "parts" && argc >= 3) {
    for (int i = 2; i < argc; ++i) Parts(argv[i]);
    return 0;
  }
  if (mode == "analyse" && argc >= 3) {
    for (int i = 2; i < argc; ++i) Analyse(argv[i]);
    return 0;
  }
  std::fprintf(stderr,
               "usage: audiogen_preview sound|music \"RECIPE\" OUT\n"
               "       audiogen_preview manifest MANIFEST OUTDIR [threads]\n"
               "       audiogen_preview analyse FILE...\n");
  // Status 2 for an unknown mode or too few arguments, besides 1 for failures and 0 for success.
  return 2;
}
