// Tunes and effects: the recipes in `audio/` are rendered layer by layer, mixed, levelled and encoded.
#pragma once

#include "Support.h"

namespace bake {

void bakeSounds(const fs::path& sources, const Cache& cache, Package& package);

} // namespace bake
