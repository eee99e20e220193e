// The whole bake, from the sources to the package.
#pragma once

#include "Support.h"

#include "engine/assets/TextureArchive.h"

namespace bake {

void bakePackage(const fs::path& sources, const fs::path& destination, const engine::TextureKey& key,
                 const Cache& cache);

} // namespace bake
