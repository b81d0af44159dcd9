// Makes the bytes of one manifest entry: draws an image, renders a sound or a track, or
// copies a text or font file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image_io.h"
#include "manifest.h"

namespace assetgen {

struct Generated {
  std::vector<uint8_t> bytes;
  bool isPicture = false;
  Picture picture;  // images: what the file holds, for the contact sheet
};

// sourceRoot is the repository root that text recipes are relative to.
bool GenerateEntry(const ManifestEntry& entry, const std::string& sourceRoot, Generated* out,
                   std::string* error);

// Writes bytes to path through a temporary file and a rename; creates missing directories.
// A file that already holds exactly these bytes is left untouched.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string* error);

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes);

}  // namespace assetgen
