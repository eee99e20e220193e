/*
 * Plays music and effects through SDL2_mixer, with all state in a `Device` that exists only once
 * the sound device is open; each call checks for it first. Sounds are loaded on first use and
 * cached by file name until the device closes. An effect gets a channel and a fresh id, and later
 * calls find the channel again by that id.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 32;

int repeats(bool loop)
{
    // The mixer counts repeats after the first play, and -1 stands for endless.
    return loop ? -1 : 0;
}

/// Left to close the file itself, the mixer forgets to when it cannot tell what is in it.
Mix_Chunk* loadEffect(const char* path)
{
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file)
        return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return effect;
}

} // namespace

struct MixerAudio::Device {
    struct Channel {
        // Stays after the effect has ended, until the channel is used again.
        EffectId id = 0;
        bool loops = false;
    };

    // Playback stops before the sounds it reads from are freed, and they are freed while the mixer
    // is still open.
    ~Device()
    {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (const auto& [file, track] : tracks)
            Mix_FreeMusic(track);
        for (const auto& [file, effect] : effects)
            Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    template <class Sound, class Load>
    Sound* cached(std::map<std::string, Sound*>& cache, const std::string& file, Load load)
    {
        // A failed load leaves its null entry in the cache, so the file is neither tried nor
        // reported a second time.
        const auto [entry, isNew] = cache.try_emplace(file);
        if (isNew) {
            entry->second = load((package / file).c_str());
            if (!entry->second)
                onMissing(file);
        }
        return entry->second;
    }
    Mix_Music* track(const std::string& file) { return cached(tracks, file, Mix_LoadMUS); }
    Mix_Chunk* effect(const std::string& file) { return cached(effects, file, loadEffect); }

    /// A free channel, or else the one that will be missed least. Effects that were paused and never resumed
    /// go before any that is heard, and old ones before new ones.
    int channelToUse() const
    {
        // The smallest tuple wins, and false sorts before true. A free channel comes first, then a
        // paused one, then a heard effect that plays once, then a loop; the lower id settles ties.
        // So a one-shot with id 9 gives way before a loop with id 3. A paused channel still counts
        // as playing for the mixer, hence the separate second entry.
        const auto worth = [&](int index) {
            return std::tuple(Mix_Playing(index), !Mix_Paused(index), channels[index].loops,
                              channels[index].id);
        };
        return std::ranges::min(std::views::iota(0, channelCount), {}, worth);
    }

    std::optional<int> channelOf(EffectId id) const
    {
        const auto found = std::ranges::find(channels, id, &Channel::id);
        // Channels not used yet carry id 0, so the search can find one for it; 0 must still name
        // no effect.
        if (id == 0 || found == channels.end())
            return std::nullopt;
        return static_cast<int>(found - channels.begin());
    }

    std::filesystem::path package;
    std::function<void(const std::string&)> onMissing;
    std::map<std::string, Mix_Music*> tracks;
    std::map<std::string, Mix_Chunk*> effects;
    std::array<Channel, channelCount> channels;
    EffectId lastId = 0;
};

MixerAudio::MixerAudio(std::filesystem::path package, std::function<void(const std::string&)> onMissing)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
        // No `Device` will exist to undo the initialisation in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Must match the size of `channels`, which is indexed by the mixer's channel numbers.
    Mix_AllocateChannels(channelCount);
    device_ = std::make_unique<Device>();
    device_->package = std::move(package);
    device_->onMissing = std::move(onMissing);
}

// Defined here, where `Device` is a complete type that `unique_ptr` can delete.
MixerAudio::~MixerAudio() = default;

void MixerAudio::preloadMusic(const std::string& file)
{
    if (device_)
        device_->track(file);
}

void MixerAudio::playMusic(const std::string& file, bool loop)
{
    // Comes before the lookup, so a track that cannot be loaded leaves silence and not the
    // previous music.
    stopMusic();
    if (Mix_Music* track = device_ ? device_->track(file) : nullptr)
        Mix_PlayMusic(track, repeats(loop));
}

void MixerAudio::stopMusic()
{
    if (device_)
        Mix_HaltMusic();
}

void MixerAudio::pauseMusic()
{
    if (device_)
        Mix_PauseMusic();
}

void MixerAudio::resumeMusic()
{
    if (device_)
        Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const
{
    return device_ && Mix_PlayingMusic();
}

void MixerAudio::setMusicVolume(float volume)
{
    // The clamp also keeps out negative values, which the mixer takes as a question about the
    // volume and not as a setting.
    if (device_)
        Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void MixerAudio::preloadEffect(const std::string& file)
{
    if (device_)
        device_->effect(file);
}

Audio::EffectId MixerAudio::playEffect(const std::string& file, bool loop)
{
    Mix_Chunk* effect = device_ ? device_->effect(file) : nullptr;
    // The channel is named outright, so when all are busy the mixer replaces the effect on it;
    // asked for any free one, it would refuse.
    const int channel = effect ? Mix_PlayChannel(device_->channelToUse(), effect, repeats(loop)) : -1;
    if (channel < 0)
        return 0;
    // Counting up before use leaves 0 to mean none, and the new id makes the replaced effect's id
    // match nothing.
    device_->channels[channel] = {++device_->lastId, loop};
    return device_->lastId;
}

void MixerAudio::stopEffect(EffectId id)
{
    if (const auto channel = device_ ? device_->channelOf(id) : std::nullopt)
        Mix_HaltChannel(*channel);
}

void MixerAudio::resumeEffect(EffectId id)
{
    if (const auto channel = device_ ? device_->channelOf(id) : std::nullopt)
        Mix_Resume(*channel);
}

void MixerAudio::stopAllEffects()
{
    if (device_)
        Mix_HaltChannel(-1);
}

void MixerAudio::pauseAllEffects()
{
    // Effects come back one at a time through `resumeEffect`; until then `channelToUse` gives
    // their channels away before those that are heard.
    if (device_)
        Mix_Pause(-1);
}

} // namespace engine
