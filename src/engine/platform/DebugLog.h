// Notes for a developer, which a player never sees.
#pragma once

#include <string>

namespace engine {

/// Goes to SDL's log at debug priority, which shows once `SDL_LogSetAllPriority` has asked for it.
void logDebug(const std::string& line);

} // namespace engine
