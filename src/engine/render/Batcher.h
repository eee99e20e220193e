// Gathers triangles by texture. A change of texture is the dearest thing on a software driver, so triangles
// join an earlier batch of their texture whenever nothing that came in between lies under them.
#pragma once

#include "engine/render/Renderer.h"

#include <glm/common.hpp>

#include <vector>

namespace engine {

struct Bounds {
    Vec2 low;
    Vec2 high;

    /// `vertices` must not be empty.
    static Bounds of(std::span<const Vertex> vertices);

    Bounds joined(const Bounds& other) const
    {
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
    Bounds within(const Bounds& other) const
    {
        return {glm::max(low, other.low), glm::min(high, other.high)};
    }
    /// Bounds that only touch share no pixel.
    bool overlaps(const Bounds& other) const
    {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

class Batcher {
public:
    struct Batch {
        Texture* texture;
        Bounds bounds;
        int lastPiece = -1;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    Batcher();

    /// Gives the batcher's copy of the vertices, which may be changed until the next call.
    std::span<Vertex> add(Texture* texture, std::span<const Vertex> vertices, const Bounds& bounds);
    /// In drawing order.
    const std::vector<Batch>& batches() const { return batches_; }
    /// Lines all vertices up batch by batch, which sets each batch's `firstVertex`.
    std::span<const Vertex> arrange();
    void clear();

private:
    /// The vertices of one call of `add`.
    struct Piece {
        Bounds bounds;
        int firstVertex;
        int vertexCount;
        /// In the same batch, or -1.
        int previous;
    };

    Batch& batchFor(Texture* texture, const Bounds& bounds);
    bool overlaps(const Batch& batch, const Bounds& bounds) const;

    std::vector<Batch> batches_;
    std::vector<Piece> pieces_;
    std::vector<Vertex> added_;
    std::vector<Vertex> arranged_;
};

} // namespace engine
