/*
 * Queues triangles and regroups them by texture without changing what lies on top. add appends the
 * vertices to added_ and links them as a piece into a batch, whose pieces form a chain from the
 * newest back to the oldest. arrange follows these chains to copy each batch into one run of
 * arranged_, and clear starts over with the memory kept.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

namespace engine {
namespace {

// More than the busiest screen needs, so that no frame allocates.
constexpr std::size_t usualBatches = 256;
constexpr std::size_t usualPieces = 4096;
constexpr std::size_t usualVertices = 6 * usualPieces;

} // namespace

Bounds Bounds::of(std::span<const Vertex> vertices)
{
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = bounds.joined({vertex.position, vertex.position});
    return bounds;
}

Batcher::Batcher()
{
    batches_.reserve(usualBatches);
    pieces_.reserve(usualPieces);
    added_.reserve(usualVertices);
    arranged_.reserve(usualVertices);
}

std::span<Vertex> Batcher::add(Texture* texture, std::span<const Vertex> vertices, const Bounds& bounds)
{
    Batch& batch = batchFor(texture, bounds);
    const int count = static_cast<int>(vertices.size());
    pieces_.push_back({bounds, static_cast<int>(added_.size()), count, batch.lastPiece});
    batch.lastPiece = static_cast<int>(pieces_.size()) - 1;
    batch.vertexCount += count;
    batch.bounds = batch.bounds.joined(bounds);
    added_.insert(added_.end(), vertices.begin(), vertices.end());
    return std::span(added_).last(vertices.size());
}

Batcher::Batch& Batcher::batchFor(Texture* texture, const Bounds& bounds)
{
    // The earliest batch that will do leaves the most freedom to what is drawn on top later.
    Batch* earliest = nullptr;
    // Searches from the newest batch back. An overlapped batch ends the search but may itself be
    // joined, since pieces keep their order inside a batch. After a picture and a text, more of
    // the picture joins the first batch unless it overlaps the text.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->texture == texture)
            earliest = &*batch;
        if (overlaps(*batch, bounds))
            break;
    }
    return earliest ? *earliest : batches_.emplace_back(Batch{texture, bounds});
}

bool Batcher::overlaps(const Batch& batch, const Bounds& bounds) const
{
    // The joined bounds may cover gaps, as between two pieces in opposite corners, so they can
    // only rule a batch out.
    if (batch.bounds.overlaps(bounds))
        for (int piece = batch.lastPiece; piece >= 0; piece = pieces_[piece].previous)
            if (pieces_[piece].bounds.overlaps(bounds))
                return true;
    return false;
}

std::span<const Vertex> Batcher::arrange()
{
    arranged_.resize(added_.size());
    int next = 0;
    for (Batch& batch : batches_) {
        batch.firstVertex = next;
        next += batch.vertexCount;
        // Filled from the back, because the chain starts with the newest piece. Batches of 6 and
        // 12 vertices start at 0 and 6, and the second is written from 18 downwards.
        auto end = arranged_.begin() + next;
        for (int piece = batch.lastPiece; piece >= 0; piece = pieces_[piece].previous) {
            const auto first = added_.begin() + pieces_[piece].firstVertex;
            end = std::copy_backward(first, first + pieces_[piece].vertexCount, end);
        }
    }
    return arranged_;
}

void Batcher::clear()
{
    batches_.clear();
    pieces_.clear();
    added_.clear();
}

} // namespace engine
