/*
 * Brings the platform up once, with dummy drivers, a virtual clock and an input provider that
 * copies one file-level frame, so tests steer input by editing that frame between frames.
 * ScratchDirectory moves the working directory into a fresh temporary folder and moves it back on
 * destruction.
 */
#include "support/harness.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace test {
namespace {

// Copied whole into every sampled frame, so a field stays set until a test changes it or calls
// ClearInput.
platform::InputFrame injected;
bool started = false;

}  // namespace

platform::InputFrame& NextInput() { return injected; }

void ClearInput() { injected = platform::InputFrame{}; }

void StartHeadlessPlatform() {
  if (started) return;
  // The final 0 leaves any driver already set in the environment in place.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  if (!platform::Init() || !platform::OpenDisplay(true, false)) std::abort();
  platform::UseVirtualClock(true);
  platform::SetInputProvider([](platform::InputFrame* frame) { *frame = injected; });
  started = true;
}

void RestartHeadlessPlatform() {
  started = false;
  StartHeadlessPlatform();
}

ScratchDirectory::ScratchDirectory() {
  previous_ = std::filesystem::current_path();
  std::random_device entropy;
  path_ = std::filesystem::temp_directory_path() /
          ("gravel_test_" + std::to_string(entropy()) + std::to_string(entropy()));
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // The error_code overloads keep the destructor from throwing, and the old directory is restored
  // before the scratch one is removed.
  std::error_code error;
  std::filesystem::current_path(previous_, error);
  std::filesystem::remove_all(path_, error);
}

void ScratchDirectory::Write(const std::string& relative, const std::string& contents) const {
  std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << contents;
}

std::string ScratchDirectory::Read(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace test
