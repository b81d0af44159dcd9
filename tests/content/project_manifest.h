// The project's own content manifest, read as the generator reads it, for the tests that walk
// every entry.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manifest.h"

namespace test {

// Every entry of content/manifest; a manifest that does not read fails the calling test.
inline std::vector<assetgen::ManifestEntry> ProjectManifest() {
  std::vector<assetgen::ManifestEntry> entries;
  std::string error;
  const std::string dir = std::string(GT_SOURCE_DIR) + "/content/manifest";
  EXPECT_TRUE(assetgen::ReadManifestDir(dir, &entries, &error)) << error;
  return entries;
}

}  // namespace test
