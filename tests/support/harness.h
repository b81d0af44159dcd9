// Shared test support: a headless platform with a virtual clock, injected input and a
// scratch working directory.
#pragma once

#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace test {

// Starts the platform once for the whole test run (dummy video and audio drivers, software
// renderer) with a 640x480 window, the virtual clock and the injected input below.
void StartHeadlessPlatform();
// Starts it again after a test ran the whole game, whose end shuts the platform down.
void RestartHeadlessPlatform();

// The input the next platform::SampleInput() delivers. Tests edit it between frames.
platform::InputFrame& NextInput();
void ClearInput();

// Runs a test inside a fresh empty directory, restoring the working directory afterwards.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  const std::filesystem::path& path() const { return path_; }
  // Writes a file relative to the scratch directory (creating its folders).
  void Write(const std::string& relative, const std::string& contents) const;
  std::string Read(const std::string& relative) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace test
