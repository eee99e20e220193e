#include "core/app/HostEffects.h"

#include "core/bridge/PlatfromBridge.h"
#include "hub/TopInformation.h"

namespace zelvit {

void installHostEffects()
{
    bridge().refreshTopBar = TopInformation::updataTopData;
    bridge().openPrizeDialog = [] {
        // WIRE(RouletteWinLayer): create, initSkin(getIndexWithSelf(), false), add to runningScene(), z 100,
        // TAG_ROULETTE_WIN
    };
}

} // namespace zelvit
