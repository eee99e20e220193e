// The package: its files, and the caches of what has been loaded from them. A missing or broken resource is
// logged once, recorded, and replaced by an empty stand-in.
#pragma once

#include "engine/render/SpriteFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Platform;
class Renderer;
class Scheduler;
struct ArmatureData;
struct ParticleData;

class Assets {
public:
    Assets(Platform& platform, Scheduler& scheduler);
    ~Assets();

    /// The whole of a file of the package; nothing, and a report, when it cannot be read.
    std::optional<std::string> read(std::string_view file);

    void setTextureKey(const std::array<std::uint32_t, 4>& key);
    /// Loads an image in the background. `done` runs on the rendering thread in a later frame, even on
    /// failure.
    void loadTextureAsync(const std::string& file, std::function<void(Texture*)> done);

    /// Starts decoding a texture that will be wanted later, so that its first use does not stall a frame.
    void prefetch(const std::string& textureFile);
    /// Hands the renderer textures that have been decoded in the background, for a few milliseconds. True
    /// while more are to come.
    bool uploadAhead(Renderer& renderer);

    /// The pixels are decoded in the background; the first frame that draws them waits if it must.
    void addFrames(const std::string& frameList, const std::string& textureFile);
    void removeFrames(const std::string& frameList);
    /// A picture of a loaded atlas. The reference stays good as long as the assets, even after
    /// `removeFrames`.
    const SpriteFrame& frame(std::string_view name);
    /// A loose image file as a picture.
    const SpriteFrame& image(std::string_view file);

    /// Makes the armatures of a skeleton file known by their names.
    void addSkeleton(const std::string& picture, const std::string& frameList, const std::string& config);
    const ArmatureData& armature(std::string_view name);
    const ParticleData& particles(std::string_view file);

    /// An empty name means the system font.
    Font& trueTypeFont(std::string_view file);
    Font& bitmapFont(std::string_view file);

    void reportMissing(std::string_view name, std::string_view reason = "not found");
    /// Every resource that was missing or broken so far, in order, once each.
    const std::vector<std::string>& missing() const;

private:
    /// Null when the file is missing or its header is broken.
    Texture* texture(std::string_view file);
    /// Has `parse` look at a file's text, and reports the file when it objects.
    void load(std::string_view file, const std::function<void(std::string_view text)>& parse);

    struct Caches;

    Platform& platform_;
    Scheduler& scheduler_;
    std::unique_ptr<Caches> caches_;
};

/// The running director's assets.
Assets& assets();

} // namespace engine
