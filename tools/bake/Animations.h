// Skeletons and particle files go into the package as they stand, once the pictures they name are found.
#pragma once

#include "Art.h"

namespace bake {

/// Refuses a skeleton that uses a picture outside its own atlas, and a skeleton's atlas without a skeleton.
void bakeSkeletons(const fs::path& sources, const Art& art, Package& package);
/// Refuses a particle file whose texture is not a loose image.
void bakeParticles(const fs::path& sources, const Art& art, Package& package);

} // namespace bake
