// A picture that the renderer can draw from. Its size is known at once; its pixels are read when needed, and
// are not kept once the renderer has them.
#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Texture {
public:
    /// Gives premultiplied pixels, or nothing when the file is broken. May run on any thread.
    using Decoder = std::function<std::optional<Image>()>;

    /// `onBroken` runs on the rendering thread, when the pixels turn out to be unusable.
    Texture(int width, int height, Decoder decoder, std::function<void()> onBroken);
    /// A texture that is painted on as the game runs. Only what has been painted may be drawn.
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Work that decodes the pixels ahead of their first use, on any thread, even after the texture is gone.
    std::function<void()> decodingJob() const;
    /// Waits for the pixels. A broken texture draws nothing.
    bool isBroken();
    /// Gives the renderer's copy up. Drawing the texture makes another.
    void evict() { upload_.reset(); }

    /// The first of `count` rows of a painted texture, to be changed before the next draw call.
    std::uint8_t* paintRows(int first, int count);

private:
    friend class Renderer;

    struct Decoding;
    /// Shared with the renderer, which frees what no texture holds any more and zeroes the rest when it ends.
    struct Upload {
        unsigned name = 0;
    };

    bool isUploaded() const { return upload_ && upload_->name != 0; }
    bool isDecoded() const;
    /// Waits for the pixels, or decodes them now. Null when they are broken.
    const Image* pixels();
    void dropPixels();

    int width_;
    int height_;
    std::shared_ptr<Decoding> decoding_;
    std::function<void()> onBroken_;
    bool broken_ = false;
    std::shared_ptr<Upload> upload_;

    Image canvas_;
    int firstDirtyRow_ = 0;
    int endDirtyRow_ = 0;
};

} // namespace engine
