// One texture for the glyphs of all TrueType fonts and sizes, filled as they are first drawn. When it is full
// it starts afresh.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

class Renderer;

class GlyphAtlas {
public:
    using Key = std::uint64_t;

    /// Eight-bit coverage, top row first.
    struct Bitmap {
        const std::uint8_t* rows = nullptr;
        int pitch = 0;
        int width = 0, height = 0;
        /// From the pen to the top left corner.
        int left = 0, top = 0;
    };

    const SpriteFrame* find(Key key) const;
    const SpriteFrame* add(Key key, const Bitmap& bitmap, Renderer& renderer);

private:
    /// Made when first needed: most headless runs never draw.
    std::optional<Texture> texture_;
    std::unordered_map<Key, SpriteFrame> glyphs_;
    int x_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
};

} // namespace engine
