// Helpers shared by the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Moves the process into a private scratch directory once (done before the first input),
// so that readers of files under Option/ and data/ read what the fuzzer wrote there.
void EnterScratchDirectory();
// Writes bytes to a file relative to the scratch directory (creating its folders).
void WriteFile(const std::string& path, const uint8_t* data, size_t size);

}  // namespace fuzz
