#include "core/app/HostEffects.h"

#include "core/bridge/PlatfromBridge.h"

namespace zelvit {

void installHostEffects()
{
    bridge().refreshTopBar = [] {
        // WIRE(TopInformation): TopInformation::getInstance()->updataTopData(); it must be harmless without a
        // bar
    };
    bridge().openPrizeDialog = [] {
        // WIRE(RouletteWinLayer): create, initSkin(getIndexWithSelf(), false), add to runningScene(), z 100,
        // TAG_ROULETTE_WIN
    };
}

} // namespace zelvit
