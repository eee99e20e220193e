// The real platform: a window with a GL ES 2 context, the sound device, and the loop that runs a director in
// real time.
#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/MessageBoxStyle.h"

#include <chrono>
#include <functional>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Director;
class Node;
class Renderer;

class SdlPlatform : public Platform {
public:
    struct Options {
        /// Starts every line of the log.
        std::string programName;
        std::filesystem::path packagePath;
        std::filesystem::path writablePath;
        /// A PNG file of the package.
        std::string iconFile;
        /// The window opens at this size, or smaller where the screen is.
        Size windowSize;
        /// Asked for at each box, since the language may have changed.
        std::function<MessageBoxStyle()> messageBoxStyle = [] { return MessageBoxStyle{}; };
    };

    explicit SdlPlatform(Options options);
    ~SdlPlatform() override;

    /// Runs a launched application until it ends, the window is closed or the process is told to terminate.
    /// It is then sent to the background, which is when an application saves.
    void run(Director& director);

    bool openView(const std::string& title, const ContextAttributes& attributes) override;
    Size frameSize() const override;
    std::int64_t wallClockMillis() const override;
    std::filesystem::path packagePath() const override { return options_.packagePath; }
    std::filesystem::path writablePath() const override { return options_.writablePath; }
    void messageBox(const std::string& message, const std::string& title) override;
    bool confirm(const std::string& question, const std::string& title) override;
    void log(const std::string& line) override;
    Audio& audio() override;
    bool decodesInBackground() const override { return true; }

private:
    using Clock = std::chrono::steady_clock;

    void setIcon();
    /// Waits for the box to be closed, and answers whether that was with the accepting button.
    bool showBox(const std::string& message, const std::string& title, bool asks);
    /// Draws the running scene, and the overlay if there is one, and shows the frame.
    void present(Director& director, Node* overlay = nullptr);
    void handle(const SDL_Event& event, Director& director);
    /// Tells the director when the window has been minimised or restored.
    void followWindowState(Director& director);
    Vec2 toVisible(int windowX, int windowY, Director& director) const;

    Options options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;

    /// The moment of real time that the world has been stepped up to.
    Clock::time_point steppedUntil_;
    bool minimised_ = false;
    bool boxWasShown_ = false;
};

} // namespace engine
