// Music and sound effects, by their file names in the package. A missing file or device gives silence.
#pragma once

#include <string>

namespace engine {

class Audio {
public:
    /// Names one playing effect. 0 names none, and the id of an effect that has ended is harmless.
    using EffectId = unsigned;

    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// True from `playMusic` until the track is stopped or ends, also while it is paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
};

} // namespace engine
