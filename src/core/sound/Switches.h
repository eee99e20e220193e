// The player's two sound switches, as the settings and the pause dialog flip them. Both are saved at once.
#pragma once

#include <string>

namespace zelvit {

/// `track` is what starts when the music comes on.
void switchMusic(bool on, const std::string& track);
void switchEffects(bool on);

} // namespace zelvit
