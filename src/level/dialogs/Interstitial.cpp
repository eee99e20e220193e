/*
 * Decides after a result whether an interstitial is due and later collects the prize it may bring.
 */
#include "level/dialogs/Interstitial.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/state/GameData.h"
#include "rewards/RouletteWinLayer.h"

#include <utility>

namespace zelvit {
namespace {

constexpr int lastLevelWithoutAds = 2;
constexpr int lastLevelAtHalfPace = 5;
constexpr int resultScreenPlacement = 1;

} // namespace

bool showInterstitialIfDue()
{
    auto& data = gameData();
    if (data.unlockedLevel <= lastLevelWithoutAds)
        return false;
    if (data.unlockedLevel <= lastLevelAtHalfPace) {
        // The first result raises the counter to 1 and shows nothing; the second reaches 2, resets
        // it and goes on.
        if (++data.adPacingCounter <= 1)
            return false;
        data.adPacingCounter = 0;
    }
    bridge().showInsetAd(resultScreenPlacement);
    return true;
}

bool takeInterstitialPrize()
{
    auto& data = gameData();
    data.adRewardPending = false;
    // Reading also clears the flag, so one prize is taken once.
    if (!std::exchange(data.adRewardFixedPrize, false))
        return false;
    if (rng().index(2) == 0)
        RouletteWinLayer::open(RouletteWinLayer::getIndexWithSelf());
    return true;
}

} // namespace zelvit
