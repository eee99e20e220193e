// The platform under a Java host, which owns the surface, its GL context and the frame loop.
#pragma once

#include "engine/audio/MixerAudio.h"
#include "engine/platform/Platform.h"

namespace zelvit {

class JavaActivity;

class JavaPlatform : public engine::Platform {
public:
    struct Options {
        std::filesystem::path packagePath;
        std::filesystem::path writablePath;
        engine::Size frameSize;
    };

    JavaPlatform(JavaActivity& activity, Options options);

    bool openView(const std::string&, const engine::ContextAttributes&) override { return true; }
    engine::Size frameSize() const override { return options_.frameSize; }
    std::int64_t wallClockMillis() const override;
    std::filesystem::path packagePath() const override { return options_.packagePath; }
    std::filesystem::path writablePath() const override { return options_.writablePath; }
    void messageBox(const std::string& message, const std::string& title) override;
    /// Only the desktop host asks questions.
    bool confirm(const std::string&, const std::string&) override { return false; }
    void log(const std::string& line) override;
    engine::Audio& audio() override { return audio_; }
    bool decodesInBackground() const override { return true; }

private:
    JavaActivity& activity_;
    Options options_;
    engine::MixerAudio audio_;
};

} // namespace zelvit
