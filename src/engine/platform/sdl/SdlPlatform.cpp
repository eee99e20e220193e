/*
 * Runs a director in an SDL window against the real clock. openView makes the window, the GL
 * context and then the renderer; run repeats a turn of events, window state, due steps, drawing
 * and sleep until the director has ended. steppedUntil_ ties this to time: run moves it on by
 * whole steps, and message boxes and changes of the window state shift it so that idle time is not
 * made up. A box has its own event loop in showBox, which holds up run until it is answered.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/assets/Assets.h"
#include "engine/audio/MixerAudio.h"
#include "engine/platform/sdl/MessageBox.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace engine {
namespace {

/// Leaves room for the window's frame and title bar.
constexpr float shareOfScreen = 0.92f;
constexpr int smallestWindowDivisor = 4;
/// A minimised game only has posted work and events to look for.
constexpr std::chrono::milliseconds minimisedPause{100};

// Shrinks a size to the usable part of the first display and keeps its proportions; it never
// enlarges. For 1280 x 960 on 1366 x 768 the scale is 768 * 0.92 / 960 = 0.736, the height of
// 706.56 is cut to 706, and the width follows from that as 941.33, cut to 941.
Size fitToScreen(Size size)
{
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return size;
    const float scale = std::min({1.f, static_cast<float>(screen.w) / size.width,
                                  static_cast<float>(screen.h) * shareOfScreen / size.height});
    // A width that was rounded up would widen the visible area by a sliver.
    const float height = std::floor(size.height * scale);
    return {std::floor(height * size.width / size.height), height};
}

bool isBackKey(const SDL_Event& event)
{
    return event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
}

// Has to run before the window is created, because SDL picks the window's pixel format from these
// attributes.
void requestContext(const ContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

} // namespace

SdlPlatform::SdlPlatform(Options options) : options_(std::move(options))
{
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Where GL is broken, GLX ends the process with a protocol error; EGL fails in a way that can be told.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", false);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // From here on SIGINT and SIGTERM arrive as a request to quit.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

SdlPlatform::~SdlPlatform()
{
    // Sound and renderer go before the SDL parts they rest on: the renderer's destructor calls GL
    // and needs the context. Left to the end as plain members, they would outlive SDL_Quit.
    audio_.reset();
    renderer_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlPlatform::openView(const std::string& title, const ContextAttributes& attributes)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log(fmt::format("no display to open a window on ({})", SDL_GetError()));
        return false;
    }
    requestContext(attributes);
    const glm::ivec2 size = fitToScreen(options_.windowSize).at(1, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    // A window without a context stays in window_ for the destructor, and renderer_ stays null,
    // which sends message boxes to the log.
    if (!context_) {
        log(fmt::format("OpenGL ES 2 is not available ({})", SDL_GetError()));
        return false;
    }
    SDL_SetWindowMinimumSize(window_, size.x / smallestWindowDivisor, size.y / smallestWindowDivisor);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    setIcon();
    // The renderer compiles its shaders on construction, so the context must already be current.
    renderer_ = std::make_unique<Renderer>();
    return true;
}

void SdlPlatform::setIcon()
{
    if (SDL_Surface* icon = IMG_Load((options_.packagePath / options_.iconFile).c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void SdlPlatform::run(Director& director)
{
    steppedUntil_ = Clock::now();
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, director);
        followWindowState(director);
        // The end of a touch that was going on when a box opened has gone to the box.
        if (std::exchange(boxWasShown_, false))
            director.touchCancelled();

        const std::chrono::duration<double> interval(director.frameInterval());
        const auto step = std::chrono::duration_cast<Clock::duration>(interval);
        // Whole steps only: 40 ms at 60 steps a second make 2, and the 6.7 ms left over stay in
        // steppedUntil_ for the next turn. The result may be 0. The interval must be at least one
        // clock tick, since it is the divisor.
        const auto stepsDue = (Clock::now() - steppedUntil_) / step;
        steppedUntil_ += stepsDue * step;
        director.advance(static_cast<double>(stepsDue) * interval.count());

        if (minimised_) {
            std::this_thread::sleep_for(minimisedPause);
            continue;
        }
        present(director);
        // Comes after the swap, so that uploads do not hold back a finished frame.
        director.assets().uploadAhead(*renderer_);
        // Where the swap has waited for a 60 Hz display, little or nothing is left to sleep.
        std::this_thread::sleep_until(steppedUntil_ + step);
    }
    director.enterBackground();
}

void SdlPlatform::present(Director& director, Node* overlay)
{
    // Asked anew for each frame, so a resized window needs no event of its own.
    director.view().setFrameSize(frameSize());
    director.draw(*renderer_);
    if (overlay) {
        overlay->visit(*renderer_, {});
        // The overlay was queued after the director's drawing and would miss this frame without a
        // flush of its own.
        renderer_->flush();
    }
    SDL_GL_SwapWindow(window_);
}

void SdlPlatform::followWindowState(Director& director)
{
    const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
    // Stores the new state and compares the old one, so the director hears of changes alone.
    if (std::exchange(minimised_, minimised) == minimised)
        return;
    // Time not yet stepped is dropped at either change.
    steppedUntil_ = Clock::now();
    if (minimised)
        director.enterBackground();
    else
        director.enterForeground();
}

void SdlPlatform::handle(const SDL_Event& event, Director& director)
{
    // SDL reports the first finger on a touch screen as the mouse.
    switch (event.type) {
    case SDL_QUIT: director.end(); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            director.touchBegan(toVisible(event.button.x, event.button.y, director));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            director.touchMoved(toVisible(event.motion.x, event.motion.y, director));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            director.touchEnded(toVisible(event.button.x, event.button.y, director));
        break;
    case SDL_MOUSEWHEEL:
        director.wheel(toVisible(event.wheel.mouseX, event.wheel.mouseY, director), event.wheel.preciseY);
        break;
    case SDL_KEYUP:
        if (isBackKey(event))
            director.keyReleased(Key::Back);
        else if (event.key.keysym.sym == SDLK_BACKSPACE)
            director.keyReleased(Key::Backspace);
        break;
    default: break;
    }
}

Vec2 SdlPlatform::toVisible(int windowX, int windowY, Director& director) const
{
    // On a dense display the window is measured in larger units than its pixels.
    glm::ivec2 window{1, 1};
    SDL_GetWindowSize(window_, &window.x, &window.y);
    // Half a unit is added to aim at the middle of what was clicked. With a window 400 wide and a
    // frame 800 wide, x = 10 becomes 10.5 * 2 = 21 pixels. The frame size is the one set by the
    // last present, so it fits the picture that was clicked on.
    const Vec2 pixelsPerUnit = director.view().frameSize().at(1, 1) / Vec2(window);
    return director.view().toVisible((Vec2(windowX, windowY) + 0.5f) * pixelsPerUnit);
}

Size SdlPlatform::frameSize() const
{
    if (!window_)
        return options_.windowSize;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::int64_t SdlPlatform::wallClockMillis() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SdlPlatform::messageBox(const std::string& message, const std::string& title)
{
    showBox(message, title, false);
}

bool SdlPlatform::confirm(const std::string& question, const std::string& title)
{
    return showBox(question, title, true);
}

bool SdlPlatform::showBox(const std::string& message, const std::string& title, bool asks)
{
    // Without a view or a running director the text goes to the log, and a question counts as
    // declined.
    if (!renderer_ || !hasDirector() || director().hasEnded()) {
        log(fmt::format("{}: {}", title, message));
        return false;
    }
    const auto opened = Clock::now();
    const Ref<MessageBox> box =
        create<MessageBox>(message, title, asks ? MessageBox::Kind::Question : MessageBox::Kind::Message,
                           options_.messageBoxStyle());
    const auto buttonUnder = [&](const SDL_MouseButtonEvent& click) {
        return click.button == SDL_BUTTON_LEFT ? box->answerAt(toVisible(click.x, click.y, director()))
                                               : std::nullopt;
    };

    // Only a press that began on a button counts, so the tap that opened the box cannot also answer it.
    std::optional<bool> pressed;
    std::optional<bool> answer;
    present(director(), box);
    for (SDL_Event event; !answer && SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) {
            director().end();
            answer = false;
        } else if (event.type == SDL_MOUSEBUTTONDOWN) {
            pressed = buttonUnder(event.button);
        } else if (event.type == SDL_MOUSEBUTTONUP && pressed == buttonUnder(event.button)) {
            // A release answers only over the button that was pressed: pressed on yes and let go
            // on no, true differs from false. Where both are empty, answer stays empty and the
            // wait goes on.
            answer = pressed;
        } else if (event.type == SDL_KEYUP && (isBackKey(event) || event.key.keysym.sym == SDLK_RETURN)) {
            answer = !isBackKey(event);
        } else if (event.type == SDL_WINDOWEVENT) {
            // Nothing else draws while the box waits, so a resized or uncovered window is redrawn
            // here.
            present(director(), box);
        }
    }

    // The world stood still behind the box.
    steppedUntil_ += Clock::now() - opened;
    boxWasShown_ = true;
    // Still empty when SDL_WaitEvent fails, which counts as declined.
    return answer.value_or(false);
}

void SdlPlatform::log(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", options_.programName.c_str(), line.c_str());
}

Audio& SdlPlatform::audio()
{
    if (!audio_)
        audio_ = std::make_unique<MixerAudio>(options_.packagePath, [](const std::string& file) {
            // Looks up the assets when a file turns out to be missing, not when the audio is made.
            assets().reportMissing(file, "not found, or not a sound");
        });
    return *audio_;
}

} // namespace engine
