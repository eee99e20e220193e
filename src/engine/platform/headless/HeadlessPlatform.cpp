/*
 * Stands in for a real machine by answering from the options and from what a test has set. The
 * wall clock moves only through `moveClock`, and message boxes pile up until they are taken.
 * Sounds go to the recorder unless the options bring their own audio, and a picture is drawn
 * offscreen on request.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/assets/Png.h"
#include "engine/platform/headless/RecordedAudio.h"
#include "engine/platform/sdl/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <cstdio>

namespace engine {

HeadlessPlatform::HeadlessPlatform(Options options)
    : options_(std::move(options)), audio_(std::make_unique<RecordedAudio>(options_.packagePath))
{
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::moveClock(double seconds)
{
    // Kept as a fraction and rounded only on reading: two moves of 0.0004 seconds make 0.8, which
    // reads as 1 millisecond, where rounding each move would give 0.
    movedMillis_ += seconds * 1000;
}

std::vector<std::string> HeadlessPlatform::takeSounds()
{
    return audio_->takeStarted();
}

std::vector<std::string> HeadlessPlatform::takeMessageBoxes()
{
    return std::exchange(messageBoxes_, {});
}

std::vector<std::string> HeadlessPlatform::audibleLoops() const
{
    return audio_->audibleLoops();
}

std::optional<HeadlessPlatform::Shot> HeadlessPlatform::takeShot(Director& director)
{
    // Opened before the renderer is made or used; without a surface the renderer is left alone. It
    // lives until the pixels have been read back.
    const auto surface = OffscreenSurface::open(director.view().frameSize());
    if (!surface)
        return std::nullopt;
    // Made for the first picture and kept for later ones.
    if (!renderer_)
        renderer_ = std::make_unique<Renderer>();
    director.draw(*renderer_);
    return Shot{surface->read(), renderer_->drawCalls()};
}

bool HeadlessPlatform::savePng(const Image& image, const std::filesystem::path& file)
{
    return writePng(image, file);
}

bool HeadlessPlatform::openView(const std::string& /*title*/, const ContextAttributes& /*attributes*/)
{
    return true;
}

Size HeadlessPlatform::frameSize() const
{
    return options_.frameSize;
}

std::int64_t HeadlessPlatform::wallClockMillis() const
{
    return options_.clockMillis + std::llround(movedMillis_);
}

std::filesystem::path HeadlessPlatform::packagePath() const
{
    return options_.packagePath;
}

std::filesystem::path HeadlessPlatform::writablePath() const
{
    return options_.writablePath;
}

void HeadlessPlatform::messageBox(const std::string& message, const std::string& title)
{
    messageBoxes_.push_back(title + ": " + message);
}

bool HeadlessPlatform::confirm(const std::string& question, const std::string& title)
{
    messageBox(question, title);
    return answer_;
}

void HeadlessPlatform::log(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

Audio& HeadlessPlatform::audio()
{
    // With outside audio the recorder hears nothing, so `takeSounds` and `audibleLoops` stay
    // empty.
    return options_.audio ? *options_.audio : *audio_;
}

} // namespace engine
