// The one way to play music and effects: the audio engine behind the player's two switches.
#pragma once

#include "core/Service.h"
#include "core/sound/Sounds.h"

#include <array>
#include <string>

namespace zelvit {

class SoundData : public Service<SoundData> {
public:
    /// Loops the track, unless it is the one that is playing already.
    void playMusic(const std::string& file);
    void pauseMusic();
    /// Starts `currentMusic` again when nothing is playing.
    void resumeMusic();

    /// The effect's id; 0 while effects are off.
    unsigned playSound(const std::string& file, bool loop = false);
    void stopSound(unsigned id);
    /// Also empties `loopIds`, whatever the switch.
    void stopAllSound();
    void pauseSound();
    /// Brings back only the loops of `loopIds`.
    void resumeSound();

    /// Loops the effect and keeps its id in the slot, in place of any loop that was there.
    void startLoop(LoopSlot slot, const std::string& file);
    void stopLoop(LoopSlot slot);

    float musicVolume = 0.8f;
    bool musicOn = true;
    /// Off until the title has read the stored switch.
    bool soundOn = false;
    /// By `LoopSlot`; 0 for none.
    std::array<unsigned, LOOP_SLOT_COUNT> loopIds{};
    std::string currentMusic;
};

inline SoundData& sound()
{
    return *SoundData::getInstance();
}

} // namespace zelvit
