#include "audio_gen.h"

namespace audiogen {

bool RenderSound(const std::string& recipe, std::vector<uint8_t>*, std::string* error) {
  *error = "no sound synthesiser for recipe '" + recipe + "'";
  return false;
}

bool RenderMusic(const std::string& recipe, std::vector<uint8_t>*, std::string* error) {
  *error = "no music composer for recipe '" + recipe + "'";
  return false;
}

}  // namespace audiogen
