// The mixer's channels, on SDL's driver that plays to nowhere.

#include "engine/audio/MixerAudio.h"
#include "support/Folders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* sound = "mp3/sound_dzl.mp3";

class Mixer : public testing::Test {
protected:
    MixerAudio open(const char* driver)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return {zelvit::test::packageFolder(), [this](const std::string& file) { missing.push_back(file); }};
    }

    static int audible() { return Mix_Playing(-1) - Mix_Paused(-1); }

    std::vector<std::string> missing;
};

TEST_F(Mixer, EffectsLeftPausedNeverKeepNewOnesFromPlaying)
{
    MixerAudio audio = open("dummy");
    const Audio::EffectId first = audio.playEffect(sound, true);
    for (int i = 0; i < 100; ++i) {
        audio.pauseAllEffects();
        ASSERT_NE(audio.playEffect(sound, true), 0u);
    }
    audio.resumeEffect(first);
    audio.stopEffect(first);
    EXPECT_EQ(audible(), 1) << "an old id must not reach the effect that took its channel";

    const Audio::EffectId last = audio.playEffect(sound, true);
    audio.pauseAllEffects();
    audio.resumeEffect(last);
    EXPECT_EQ(audible(), 1);
    audio.stopEffect(last);
    EXPECT_EQ(audible(), 0);
}

TEST_F(Mixer, AMissingFileOrDeviceGivesSilence)
{
    for (const char* driver : {"dummy", "no such driver"}) {
        MixerAudio audio = open(driver);
        for (int i = 0; i < 2; ++i) {
            audio.playMusic("tune.mp3", true);
            EXPECT_FALSE(audio.isMusicPlaying());
            EXPECT_EQ(audio.playEffect("bang.mp3", false), 0u);
        }
    }
    EXPECT_THAT(missing, testing::ElementsAre("tune.mp3", "bang.mp3"));
}

} // namespace
} // namespace engine
