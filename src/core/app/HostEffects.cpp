#include "core/app/HostEffects.h"

#include "core/bridge/PlatfromBridge.h"
#include "hub/TopInformation.h"
#include "rewards/RouletteWinLayer.h"

namespace zelvit {

void installHostEffects()
{
    bridge().refreshTopBar = TopInformation::updataTopData;
    bridge().openPrizeDialog = [] { RouletteWinLayer::open(RouletteWinLayer::getIndexWithSelf()); };
}

} // namespace zelvit
