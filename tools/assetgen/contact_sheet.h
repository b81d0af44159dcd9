// One labelled picture of every generated image, for reviewing the art (not game data).
#pragma once

#include <string>
#include <vector>

#include "image_io.h"
#include "manifest.h"

namespace assetgen {

struct SheetItem {
  const ManifestEntry* entry;
  const Picture* picture;
};

bool WriteContactSheet(const std::vector<SheetItem>& items, const std::string& path,
                       std::string* error);

}  // namespace assetgen
