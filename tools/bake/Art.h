// Bakes the sheets: atlases, loose images, bitmap fonts, and contact sheets for looking at them.
#pragma once

#include "Composer.h"

#include "engine/assets/TextureArchive.h"

namespace bake {

struct Art {
    /// By the atlas's name, such as "pvr/hint" or "skeleton/smoke".
    std::map<std::string, std::vector<Drawing>> atlases;
    std::vector<Drawing> looseImages;
    /// By the font's file name.
    std::map<std::string, std::vector<GlyphDrawing>> fonts;
};

bool isSkeleton(const std::string& atlas);

/// Composes what the sheets declare; with `only`, just that atlas or the sheets that have it in their path.
/// Refuses a name that is used twice, and an atlas that is not in art/atlases.txt.
Art composeArt(const fs::path& sources, const Texts& texts, const std::string& only = {});

void bakeArt(const Art& art, const engine::TextureKey& key, const Cache& cache, Package& package);
/// Writes labelled pages of pictures for each atlas, the loose images and the fonts, and answers their paths.
std::vector<fs::path> writeContactSheets(const Art& art, const Cache& cache, const fs::path& folder);

} // namespace bake
