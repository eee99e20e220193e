/*
 * Sends a line to SDL's log at debug priority, taking percent signs literally.
 */
#include "engine/platform/DebugLog.h"

#include <SDL_log.h>

namespace engine {

void logDebug(const std::string& line)
{
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

} // namespace engine
