/*
 * Applies a switch to the sound state and saves it inverted, as an off flag. Music also stops,
 * resumes or starts at once, while effects change only the flag.
 */
#include "core/sound/Switches.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace zelvit {

void switchMusic(bool on, const std::string& track)
{
    engine::Audio& audio = engine::director().platform().audio();
    sound().musicOn = on;
    store(StoreKey::musicOff, !on);
    if (!on)
        audio.stopMusic();
    else if (audio.isMusicPlaying())
        sound().resumeMusic();
    else
        sound().playMusic(track);
}

void switchEffects(bool on)
{
    sound().soundOn = on;
    store(StoreKey::soundOff, !on);
}

} // namespace zelvit
