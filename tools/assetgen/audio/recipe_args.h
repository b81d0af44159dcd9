// A recipe as written in the manifest: a name followed by key=value arguments.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace audiogen {

struct RecipeArgs {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;
};

// Splits "name key=value ..." on white space. False (with a reason) for an empty recipe
// or an argument without '=' or with an empty key.
bool ParseRecipe(const std::string& recipe, RecipeArgs* out, std::string* error);

// The argument as a number, or `fallback` when it is absent. A present value that is not
// a number makes the result `fallback` and sets *bad (when given).
double ArgNumber(const RecipeArgs& args, const char* key, double fallback, bool* bad = nullptr);
std::string ArgText(const RecipeArgs& args, const char* key, const std::string& fallback);

}  // namespace audiogen
