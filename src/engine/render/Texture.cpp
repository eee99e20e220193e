/*
 * Keeps a picture's pixels for the renderer, either from a decoder that runs on demand or from a
 * canvas painted by rows. A decoding job may do the work early on another thread; `pixels` then
 * waits for it, or decodes itself, through the same shared `Decoding`.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {

/// Whichever thread comes first decodes; the other waits for it.
struct Texture::Decoding {
    explicit Decoding(Decoder source) : decoder(std::move(source)) {}

    void finish()
    {
        // Held through the whole decode, so a second caller blocks here and then finds `done` set.
        const std::lock_guard lock(mutex);
        if (!done)
            image = decoder();
        done = true;
    }

    const Decoder decoder;
    std::mutex mutex;
    std::atomic<bool> done = false;
    std::optional<Image> image;
};

Texture::Texture(int width, int height, Decoder decoder, std::function<void()> onBroken)
    : width_(width), height_(height), decoding_(std::make_shared<Decoding>(std::move(decoder))),
      onBroken_(std::move(onBroken))
{
}

Texture::Texture(int width, int height) : width_(width), height_(height)
{
    canvas_.width = width;
    canvas_.height = height;
    // Rows take up memory only once they are painted.
    canvas_.pixels.reserve(std::size_t{4} * width * height);
}

std::function<void()> Texture::decodingJob() const
{
    // The weak pointer turns a late job into a no-op once the pixels were dropped or the texture
    // is gone.
    return [wanted = std::weak_ptr(isUploaded() ? nullptr : decoding_)] {
        if (const auto decoding = wanted.lock())
            decoding->finish();
    };
}

bool Texture::isBroken()
{
    return !isUploaded() && !pixels();
}

bool Texture::isDecoded() const
{
    return !decoding_ || decoding_->done;
}

const Image* Texture::pixels()
{
    if (broken_)
        return nullptr;
    if (!decoding_)
        return &canvas_;
    decoding_->finish();
    const auto& image = decoding_->image;
    if (image && image->width == width_ && image->height == height_)
        return &*image;
    // Set before the callback, so later calls return null at once and `onBroken_` runs a single
    // time.
    broken_ = true;
    dropPixels();
    onBroken_();
    return nullptr;
}

void Texture::dropPixels()
{
    // A fresh `Decoding` frees the pixels but keeps the decoder, so an evicted texture can be
    // decoded again.
    if (decoding_)
        decoding_ = std::make_shared<Decoding>(decoding_->decoder);
    firstDirtyRow_ = endDirtyRow_ = 0;
}

std::uint8_t* Texture::paintRows(int first, int count)
{
    // Equal bounds mean nothing is dirty. Painting rows 4 to 5 and then 10 to 11 leaves the range
    // 4 to 12, the untouched rows between included.
    firstDirtyRow_ = firstDirtyRow_ == endDirtyRow_ ? first : std::min(firstDirtyRow_, first);
    endDirtyRow_ = std::max(endDirtyRow_, first + count);
    canvas_.pixels.resize(std::max(canvas_.pixels.size(), std::size_t{4} * width_ * endDirtyRow_));
    return canvas_.pixels.data() + std::size_t{4} * width_ * first;
}

} // namespace engine
