// What must hold between any two frames of play, whatever the bot does: checked by the soak
// after every frame.
#pragma once

#include <string>

namespace soak {

// Empty when all is well, else what broke.
std::string BrokenInvariant();

}  // namespace soak
