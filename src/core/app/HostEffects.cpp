#include "core/app/HostEffects.h"

#include "core/bridge/PlatfromBridge.h"
#include "hub/TopInformation.h"
#include "level/dialogs/PauseLayer.h"
#include "rewards/RouletteWinLayer.h"

namespace zelvit {
namespace {

void offerPrize()
{
    // In a paused world the prize could not slide in, yet it would keep every touch from the pause dialog.
    if (const PauseLayer* pause = PauseLayer::running()) {
        pause->parent()->run(sequence(delay(0.3f), call([] { offerPrize(); })));
        return;
    }
    RouletteWinLayer::open(RouletteWinLayer::getIndexWithSelf());
}

} // namespace

void installHostEffects()
{
    bridge().refreshTopBar = TopInformation::updataTopData;
    bridge().openPrizeDialog = offerPrize;
}

} // namespace zelvit
