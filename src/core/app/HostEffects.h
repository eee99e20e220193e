// What the host's commands do to the screens.
#pragma once

namespace zelvit {

/// Creates the bridge, from when on commands are accepted, and connects it to the screens.
void installHostEffects();

} // namespace zelvit
