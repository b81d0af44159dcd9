#include "fuzz_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzz {

void EnterScratchDirectory() {
  static bool entered = false;
  if (entered) return;
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gravel_fuzz_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  entered = true;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace fuzz

// Every target works in its own scratch directory from the start; corpus paths given to a
// target must therefore be absolute.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDirectory();
  return 0;
}
