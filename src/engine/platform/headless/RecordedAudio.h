// Plays nothing, but notes what was started and what would be heard. Effects that do not loop end at once;
// music goes on until it is stopped.
#pragma once

#include "engine/audio/Audio.h"

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class RecordedAudio : public Audio {
public:
    explicit RecordedAudio(std::filesystem::path package) : package_(std::move(package)) {}

    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }
    std::vector<std::string> audibleLoops() const;

    void preloadMusic(const std::string& file) override { check(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { music_.clear(); }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return !music_.empty(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    void preloadEffect(const std::string& file) override { check(file); }
    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopAllEffects() override { loops_.clear(); }
    void pauseAllEffects() override;

private:
    struct Loop {
        EffectId id;
        std::string file;
        bool paused;
    };

    /// Reports the file if the package lacks it.
    void check(const std::string& file);

    std::filesystem::path package_;
    std::set<std::string> checked_;
    std::vector<std::string> started_;
    std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    std::vector<Loop> loops_;
    EffectId lastId_ = 0;
};

} // namespace engine
