// Sound effects and music made by code for the asset generator.
// A recipe is the recipe field of a manifest line (kind "sound" or "music") with its arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

// Renders one sound effect as a complete WAV file.
bool RenderSound(const std::string& recipe, std::vector<uint8_t>* wav, std::string* error);

// Composes, renders and encodes one music track as a complete Ogg Vorbis file.
bool RenderMusic(const std::string& recipe, std::vector<uint8_t>* ogg, std::string* error);

}  // namespace audiogen
