// Sound through SDL2_mixer. Without a sound device everything is accepted and nothing is heard.
#pragma once

#include "engine/audio/Audio.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class MixerAudio : public Audio {
public:
    /// `onMissing` hears once of each file that cannot be loaded.
    MixerAudio(std::filesystem::path package, std::function<void(const std::string& file)> onMissing);
    ~MixerAudio() override;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;

private:
    struct Device;
    /// Null when there is none.
    std::unique_ptr<Device> device_;
};

} // namespace engine
