/*
 * Turns a recipe line into its leading name plus key=value pairs in written order, and looks
 * arguments up by key for the recipe functions. Lookups search the pairs linearly and take the
 * first matching key, so a repeated key keeps its first value.
 */
#include "recipe_args.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace audiogen {

bool ParseRecipe(const std::string& recipe, RecipeArgs* out, std::string* error) {
  *out = RecipeArgs{};
  std::istringstream in(recipe);
  std::string word;
  while (in >> word) {
    if (out->name.empty()) {
      if (word.find('=') != std::string::npos) {
        *error = "recipe must start with a name, got '" + word + "'";
        return false;
      }
      out->name = word;
      continue;
    }
    size_t eq = word.find('=');
    // A leading '=' such as =5 is rejected, but an empty value such as key= is kept.
    if (eq == std::string::npos || eq == 0) {
      *error = "argument '" + word + "' is not key=value";
      return false;
    }
    out->values.emplace_back(word.substr(0, eq), word.substr(eq + 1));
  }
  if (out->name.empty()) {
    *error = "empty recipe";
    return false;
  }
  return true;
}

static const std::string* Find(const RecipeArgs& args, const char* key) {
  for (const auto& kv : args.values)
    if (kv.first == key) return &kv.second;
  return nullptr;
}

double ArgNumber(const RecipeArgs& args, const char* key, double fallback, bool* bad) {
  const std::string* v = Find(args, key);
  if (!v) return fallback;
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(v->c_str(), &end);
  // Rejects values that are empty, have trailing text such as 3x, overflow, or read as inf or nan;
  // each of these returns the fallback.
  if (v->empty() || *end != '\0' || errno != 0 || !std::isfinite(d)) {
    if (bad) *bad = true;
    return fallback;
  }
  return d;
}

std::string ArgText(const RecipeArgs& args, const char* key, const std::string& fallback) {
  const std::string* v = Find(args, key);
  return v ? *v : fallback;
}

}  // namespace audiogen
