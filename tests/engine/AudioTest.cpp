// The mixer's channels, on SDL's driver that plays to nowhere.

#include "engine/audio/MixerAudio.h"
#include "support/Folders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

constexpr const char* sound = "hum.wav";
/// Four samples of eight-bit mono at 8000 Hz.
constexpr char wave[] = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                        "data\4\0\0\0\x70\x80\x90\x80";

class Mixer : public testing::Test {
protected:
    // Leaves out the literal's closing zero. The file is then 48 bytes, 44 of header and 4 of
    // samples, which agrees with the 40 in the RIFF header, a size that leaves out the first 8
    // bytes.
    Mixer() { std::ofstream(folder.path() / sound, std::ios::binary).write(wave, sizeof wave - 1); }

    MixerAudio open(const char* driver)
    {
        // Must come before the mixer is built, which opens the device. The override priority beats
        // a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The callback holds this fixture, so the returned object must not outlive the test.
        return {folder.path(), [this](const std::string& file) { missing.push_back(file); }};
    }

    // SDL_mixer counts a paused channel as playing, hence the subtraction.
    static int audible() { return Mix_Playing(-1) - Mix_Paused(-1); }

    zelvit::test::TempFolder folder;
    std::vector<std::string> missing;
};

// A hundred looping effects are left paused, one a round, and each round must still find a channel
// for a new one.
TEST_F(Mixer, EffectsLeftPausedNeverKeepNewOnesFromPlaying)
{
    MixerAudio audio = open("dummy");
    // The mixer marks a pause with the time, so in its first millisecond it cannot pause.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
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

// Eight requests over two drivers end in two names, since the list belongs to the fixture and
// gathers the reports of both mixers.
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
