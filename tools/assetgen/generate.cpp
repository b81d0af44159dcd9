/*
 * Turns one manifest entry into file bytes according to its kind. Images are drawn by a named
 * recipe on a surface sized from the entry's cut, then flattened and encoded as BMP or PNG to
 * match the path. Sounds and music are rendered from the recipe line, and text and fonts are
 * copied from disk. WriteFileAtomic then stores the bytes, skipping the write when the file
 * already holds them.
 */
#include "generate.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio_gen.h"
#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace assetgen {

namespace {

bool GenerateImage(const ManifestEntry& e, Generated* out, std::string* error) {
  const gfx::Recipe* recipe = gfx::FindRecipe(e.recipe);
  // An unknown recipe fails before any surface is created.
  if (!recipe) {
    *error = "no image recipe named '" + e.recipe + "'";
    return false;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SheetWidth(e.cut), SheetHeight(e.cut));
  cairo_t* cr = cairo_create(surface);
  gfx::UseArmyColours(ArgInt(e, "army", 0));  // enemy hulls in the colours of that area's army
  recipe->draw(cr, e);
  // Cairo records drawing errors on the context, so the status is read before the context is
  // destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    *error = std::string("drawing failed: ") + cairo_status_to_string(status);
    return false;
  }
  ImageFormat format = FormatOfPath(e.path);
  out->picture = Flatten(surface, format);
  cairo_surface_destroy(surface);
  out->isPicture = true;
  if (format == ImageFormat::BMP) {
    // Quantizing in place means the picture kept for the contact sheet shows the colours the BMP
    // really holds.
    QuantizeForPalette(&out->picture);
    out->bytes = EncodeBmp(out->picture);
    return true;
  }
  return EncodePng(out->picture, &out->bytes, error);
}

bool CopySource(const std::string& path, Generated* out, std::string* error) {
  if (!ReadWholeFile(path, &out->bytes)) {
    *error = "cannot read the source file " + path;
    return false;
  }
  return true;
}

}  // namespace

// Returns false when the file cannot be opened or a read error occurs. A missing file just fails
// here.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool GenerateEntry(const ManifestEntry& e, const std::string& sourceRoot, Generated* out,
                   std::string* error) {
  switch (e.kind) {
    case AssetKind::IMAGE:
      return GenerateImage(e, out, error);
    case AssetKind::SOUND:
      return audiogen::RenderSound(RecipeLine(e), &out->bytes, error);
    case AssetKind::MUSIC:
      return audiogen::RenderMusic(RecipeLine(e), &out->bytes, error);
    case AssetKind::TEXT:
      // Text recipes are relative to sourceRoot, while font recipes are used as given.
      return CopySource(sourceRoot + "/" + e.recipe, out, error);
    case AssetKind::FONT:
      return CopySource(e.recipe, out, error);
  }
  *error = "unknown kind";
  return false;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string* error) {
  namespace fs = std::filesystem;
  std::vector<uint8_t> existing;
  if (ReadWholeFile(path, &existing) && existing == bytes) return true;
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) {
    *error = "cannot create the directory of " + path + ": " + ec.message();
    return false;
  }
  // The temporary file sits beside the target, so the rename stays within one directory.
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream closes when this block ends, before the rename.
    if (!out.good()) {
      *error = "cannot write " + temp;
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    // On a failed rename the temporary file is removed and the target keeps its old contents.
    std::remove(temp.c_str());
    *error = "cannot rename " + temp + " to " + path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace assetgen
