// What the engine needs of the machine it runs on. `SdlPlatform` is the real one; `HeadlessPlatform` runs on
// a virtual clock for tests and tools.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class Audio;

struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 0, stencilBits = 8;
};

class Platform {
public:
    virtual ~Platform() = default;

    /// Opens the window and its GL context. On failure the platform has said why.
    virtual bool openView(const std::string& title, const ContextAttributes& attributes) = 0;
    /// The size of the drawing surface in pixels.
    virtual Size frameSize() const = 0;

    /// Milliseconds since the epoch. The player can set this clock, so it may jump either way.
    virtual std::int64_t wallClockMillis() const = 0;

    /// The folder of the baked assets.
    virtual std::filesystem::path packagePath() const = 0;
    /// The folder for saved data.
    virtual std::filesystem::path writablePath() const = 0;

    virtual void messageBox(const std::string& message, const std::string& title) = 0;
    /// Asks a yes or no question and waits for the answer. A box that is closed or cannot be shown means no.
    virtual bool confirm(const std::string& question, const std::string& title) = 0;
    virtual void log(const std::string& line) = 0;

    virtual Audio& audio() = 0;

    /// Whether textures are decoded ahead of their first use, on a loader thread. A platform that seldom
    /// draws says no: pixels are then read only when a picture is asked for, and every run is the same.
    virtual bool decodesInBackground() const = 0;
};

} // namespace engine
