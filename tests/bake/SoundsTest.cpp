// The game's sounds as SDL2_mixer decodes them, and how the baker treats a recipe.

#include "Workshop.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <regex>
#include <span>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Samples per second, so rate / 100 is a span of 10 ms.
constexpr int rate = 44100;

// Opens the mixer anew for each test, because decoding converts a file to the format of the open
// device.
class Sounds : public testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before the device is opened. The dummy driver lets the tests run on a
        // machine without a sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    /// The left channel, from -1 to 1.
    static std::vector<float> decoded(const fs::path& file)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk)
            throw Error(file, Mix_GetError());
        // A stereo frame of 16-bit samples takes 4 bytes, so 176400 bytes make 44100 values. The
        // even samples are the left channel.
        std::vector<float> left(chunk->alen / 4);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = reinterpret_cast<const std::int16_t*>(chunk->abuf)[2 * i] / 32768.f;
        // The samples have been copied into the vector, so the chunk can go.
        Mix_FreeChunk(chunk);
        return left;
    }
};

float peakOf(std::span<const float> samples)
{
    // With a projection, max returns the sample itself and not its absolute value: -0.5 and 0.2
    // give -0.5, hence the outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// A loop clicks when the step from its last sample to its first stands out from the steps on either side.
void expectSmoothSeam(const std::vector<float>& loop)
{
    // The largest step within 10 ms of either end. The loop needs at least rate / 100 samples, or
    // the indices leave the vector.
    float usual = 0;
    for (std::size_t i = 1; i < rate / 100; ++i)
        usual = std::max({usual, std::abs(loop[i] - loop[i - 1]),
                          std::abs(loop[loop.size() - i] - loop[loop.size() - i - 1])});
    // With a usual step of 0.02 the seam may jump by 0.032. The constant keeps a nearly silent
    // seam from failing over rounding.
    EXPECT_LT(std::abs(loop.front() - loop.back()), 1.5f * usual + 0.002f);
}

TEST_F(Sounds, EverySoundTheGameNamesIsAudibleUnclippedAndEndsCleanly)
{
    // Matched against the whole name of the constant, not against its file.
    const std::regex loopingEffect("grill|.*Machine|cookingClock|burnWarning|wheelSpin");
    const std::regex declaration(R"re((\w+) = "(mp3/.+)")re");
    const std::string header = readFile(ZELVIT_SOURCES "/../src/core/sound/Sounds.h");
    std::size_t count = 0;
    for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it, ++count) {
        const std::string file = it->str(2);
        SCOPED_TRACE(file);
        const std::vector<float> sound = decoded(fs::path(ZELVIT_PACKAGE) / file);
        const std::span samples(sound);
        EXPECT_THAT(peakOf(sound), AllOf(testing::Gt(0.08f), testing::Lt(0.85f)));

        if (file.starts_with("mp3/music")) {
            // An assertion, since the seam and the spans below need enough samples.
            ASSERT_GE(sound.size(), 45u * rate);
            expectSmoothSeam(sound);
            EXPECT_GT(peakOf(samples.first(rate / 100)), 0.003f) << "a gap before the tune";
            EXPECT_GT(peakOf(samples.last(rate / 100)), 0.003f) << "a gap after the tune";
        } else if (std::regex_match(it->str(1), loopingEffect)) {
            expectSmoothSeam(sound);
        } else {
            // An effect must be heard within 50 ms and have faded out by its last millisecond.
            EXPECT_GT(peakOf(samples.first(rate / 20)), 0.003f) << "starts late";
            EXPECT_LT(peakOf(samples.last(rate / 1000)), 0.005f) << "is cut off";
        }
    }
    // Fails if the package holds a sound that the header does not name, and also if the pattern
    // above stops matching the header.
    EXPECT_EQ(count, filesIn(ZELVIT_PACKAGE "/mp3", ".mp3").size());
}

TEST_F(Sounds, ALoopKeepsItsExactLengthAndItsTailWrapsRound)
{
    const Workshop shop;
    // The tone starts at 0.8 s and lasts 0.4 s in a loop of 1 s, so its last 0.2 s must come out
    // at the beginning.
    shop.source("audio/a.txt", "[hum]\nloop = 1\nsynth 0.8 0 = 0.4 sine 440 vol 0.5 fade t 0.05 0 0.05");
    shop.bake();

    const std::vector<float> loop = decoded(shop.package / "mp3/hum.mp3");
    ASSERT_EQ(loop.size(), std::size_t{rate});
    // -18 dB is a factor of 0.126, and the peak of a sine is 1.414 times its RMS, which gives
    // 0.178.
    EXPECT_NEAR(peakOf(std::span(loop).first(rate / 100)), 0.18, 0.02); // a sine at -18 dB RMS
    // From 0.5 to 0.6 s, between the end of the wrapped tail and the start of the tone.
    EXPECT_LT(peakOf(std::span(loop).subspan(rate / 2, rate / 10)), 0.001f);
    expectSmoothSeam(loop);
}

TEST_F(Sounds, ABrokenRecipeStopsTheBakeWithFileAndReason)
{
    const struct {
        std::string line, place, reason;
    } cases[] = {
        {"synth soon 0 = 1 sine 440", "a.txt:3", "\"soon\" is not a number"},
        {"whistle 0 0 = 1", "a.txt:3", "neither a setting nor a layer"},
        {"synth 0 0 = 1 kazoo", "a.txt:3", "sox failed"},
        {"synth 0 0 = 1 sine 440 vol 4", "a.txt:3", "clipped"},
        {"synth 2 0 = 1 sine 440 vol 0.5", "a.txt:3", "starts after"},
        {"score 0 0 = gone.abc", "gone.abc", "cannot be read"},
        {"score 0 0 = short.abc", "short.abc", "Bar 1 has 3"},
    };
    for (const auto& broken : cases) {
        // A new folder for each case, so that nothing baked for one case can serve the next.
        const Workshop shop;
        shop.source("audio/short.abc", "X:1\nT:Short\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n");
        shop.source("audio/a.txt", "[a]\nlength = 1\n" + broken.line);
        EXPECT_THAT([&] { shop.bake(); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(broken.place), HasSubstr(broken.reason))));
    }
}

} // namespace
} // namespace bake
