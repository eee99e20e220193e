#include "core/app/HostEffects.h"

#include "core/Service.h"
#include "core/bridge/PlatfromBridge.h"
#include "engine/action/Scheduler.h"
#include "hub/TopInformation.h"
#include "level/dialogs/PauseLayer.h"
#include "rewards/RouletteWinLayer.h"

#include <utility>

namespace zelvit {
namespace {

/// A prize has been won and waits for a scene that can show it.
bool prizeWaiting = false;
const StaticsReset statics{prizeWaiting};

/// In a paused world the prize could not slide in, yet it would keep every touch from the pause dialog. It
/// waits outside every scene, since the pause may end in another one: the map, or the stage begun anew.
void openWhenUnpaused()
{
    if (!runningScene() || PauseLayer::running()) {
        director().scheduler().post(openWhenUnpaused);
        return;
    }
    prizeWaiting = false;
    RouletteWinLayer::open(RouletteWinLayer::getIndexWithSelf());
}

void offerPrize()
{
    if (!std::exchange(prizeWaiting, true))
        openWhenUnpaused();
}

} // namespace

void installHostEffects()
{
    bridge().refreshTopBar = TopInformation::updataTopData;
    bridge().openPrizeDialog = offerPrize;
}

} // namespace zelvit
