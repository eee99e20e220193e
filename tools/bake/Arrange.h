// Lays a sheet's pictures out in rows, so that it opens tidily in an editor.
#pragma once

#include "Support.h"

namespace bake {

/// Rewrites the `x` and `y` of the pictures and the size of the root, and not a byte else.
void arrangeSheet(const fs::path& file);

} // namespace bake
