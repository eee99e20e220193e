// A platform without a window or a sound device: the clock is virtual, sounds and message boxes are recorded,
// and GL is started only when a picture is asked for.
#pragma once

#include "engine/assets/Image.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Director;
class RecordedAudio;
class Renderer;

class HeadlessPlatform : public Platform {
public:
    struct Options {
        std::filesystem::path packagePath;
        std::filesystem::path writablePath;
        Size frameSize{640, 1136};
        std::int64_t clockMillis = 0;
        /// Plays the sounds, which are then not recorded.
        Audio* audio = nullptr;
        bool decodesInBackground = false;
    };

    struct Shot {
        Image image;
        int drawCalls = 0;
    };

    explicit HeadlessPlatform(Options options);
    ~HeadlessPlatform() override;

    /// Moves the wall clock, either way. Fractions of a millisecond add up.
    void moveClock(double seconds);

    /// The file names of the music and the effects started since the last call.
    std::vector<std::string> takeSounds();
    /// The message boxes since the last call, each as "title: message".
    std::vector<std::string> takeMessageBoxes();
    /// What questions are answered with; yes at first. They are recorded as message boxes.
    void setAnswer(bool yes) { answer_ = yes; }
    /// The looping effects and the music that would be heard now.
    std::vector<std::string> audibleLoops() const;

    /// Draws the director's frame with the real renderer; nothing when there is no GL.
    std::optional<Shot> takeShot(Director& director);
    static bool savePng(const Image& image, const std::filesystem::path& file);

    bool openView(const std::string& title, const ContextAttributes& attributes) override;
    Size frameSize() const override;
    std::int64_t wallClockMillis() const override;
    std::filesystem::path packagePath() const override;
    std::filesystem::path writablePath() const override;
    void messageBox(const std::string& message, const std::string& title) override;
    bool confirm(const std::string& question, const std::string& title) override;
    void log(const std::string& line) override;
    Audio& audio() override;
    bool decodesInBackground() const override { return options_.decodesInBackground; }

private:
    Options options_;
    double movedMillis_ = 0;
    bool answer_ = true;
    std::vector<std::string> messageBoxes_;
    std::unique_ptr<RecordedAudio> audio_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace engine
