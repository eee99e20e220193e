/*
 * Passes calls on to the platform's audio engine if the switch for music or effects allows it. It
 * remembers the current track and the ids of looping effects, so that both can be brought back
 * after a pause.
 */
#include "core/sound/SoundData.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace zelvit {
namespace {

engine::Audio& audio()
{
    return engine::director().platform().audio();
}

} // namespace

void SoundData::playMusic(const std::string& file)
{
    if (!musicOn || (audio().isMusicPlaying() && file == currentMusic))
        return;
    currentMusic = file;
    audio().setMusicVolume(musicVolume);
    audio().playMusic(file, true);
}

void SoundData::pauseMusic()
{
    if (musicOn && audio().isMusicPlaying())
        audio().pauseMusic();
}

void SoundData::resumeMusic()
{
    if (!musicOn)
        return;
    // With nothing to resume, the remembered track starts from `playMusic`, which lets it through
    // because no music is playing.
    if (audio().isMusicPlaying())
        audio().resumeMusic();
    else if (!currentMusic.empty())
        playMusic(currentMusic);
}

unsigned SoundData::playSound(const std::string& file, bool loop)
{
    return soundOn ? audio().playEffect(file, loop) : 0;
}

void SoundData::stopSound(unsigned id)
{
    if (soundOn)
        audio().stopEffect(id);
}

void SoundData::stopAllSound()
{
    if (soundOn)
        audio().stopAllEffects();
    loopIds.fill(0);
}

void SoundData::pauseSound()
{
    if (soundOn)
        audio().pauseAllEffects();
}

void SoundData::resumeSound()
{
    if (!soundOn)
        return;
    for (const unsigned id : loopIds)
        audio().resumeEffect(id);
}

void SoundData::startLoop(LoopSlot slot, const std::string& file)
{
    // Comes first, because overwriting the id would leave the old loop with nothing to stop it by.
    // With effects off the slot then holds 0.
    stopLoop(slot);
    loopIds[slot] = playSound(file, true);
}

void SoundData::stopLoop(LoopSlot slot)
{
    stopSound(std::exchange(loopIds[slot], 0));
}

} // namespace zelvit
