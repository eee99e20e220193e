/*
 * Keeps a list of started files, which grows until it is taken, apart from the state of what still
 * sounds: the looping effects and one piece of music.
 */
#include "engine/platform/headless/RecordedAudio.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Director.h"

namespace engine {

std::vector<std::string> RecordedAudio::audibleLoops() const
{
    std::vector<std::string> files;
    for (const Loop& loop : loops_)
        if (!loop.paused)
            files.push_back(loop.file);
    // Music at volume 0 is left out but still counts as playing, so it is listed again once the
    // volume rises.
    if (isMusicPlaying() && !musicPaused_ && musicVolume_ > 0)
        files.push_back(music_);
    return files;
}

void RecordedAudio::playMusic(const std::string& file, bool /*loop*/)
{
    check(file);
    started_.push_back(file);
    music_ = file;
    musicPaused_ = false;
}

Audio::EffectId RecordedAudio::playEffect(const std::string& file, bool loop)
{
    check(file);
    started_.push_back(file);
    // Effects that do not loop use up a number too, so ids start at 1 and do not repeat.
    ++lastId_;
    if (loop)
        loops_.push_back({lastId_, file, false});
    return lastId_;
}

void RecordedAudio::stopEffect(EffectId id)
{
    std::erase_if(loops_, [id](const Loop& loop) { return loop.id == id; });
}

void RecordedAudio::resumeEffect(EffectId id)
{
    for (Loop& loop : loops_)
        if (loop.id == id)
            loop.paused = false;
}

void RecordedAudio::pauseAllEffects()
{
    for (Loop& loop : loops_)
        loop.paused = true;
}

void RecordedAudio::check(const std::string& file)
{
    std::error_code error;
    // The director is asked first, so a file checked before there is one is not marked as checked
    // and can still be reported later.
    if (hasDirector() && checked_.insert(file).second &&
        !std::filesystem::is_regular_file(package_ / file, error))
        assets().reportMissing(file);
}

} // namespace engine
