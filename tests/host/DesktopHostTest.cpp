/*
 * Sends payment, advertisement and link commands through the bridge to the desktop host, once for
 * each answer to its questions, and checks the boxes, the saved coins and the pending video
 * reward.
 */
#include "host/desktop/DesktopHost.h"
#include "core/bridge/PlatfromBridge.h"
#include "support/GameTest.h"

namespace zelvit::test {
namespace {

using testing::HasSubstr;

using DesktopHostTest = GameTest;

TEST_F(DesktopHostTest, PurchasesAndVideosAreQuestionsAndAdvertisementsShowNothing)
{
    start();
    const DesktopHost host;
    // No comes first: both rounds share one game, so the untouched values must be checked before
    // yes adds the 1500 coins.
    for (const bool yes : {false, true}) {
        game->platform().setAnswer(yes);
        bridge().pay(PRODUCT_COIN_PACK);
        bridge().showVideoAd();
        bridge().showBanner(true);
        bridge().showInsetAd();
        bridge().openUrl(LINK_MORE_GAMES);
        game->frame();

        EXPECT_THAT(game->takeEvents().boxes,
                    ElementsAre(HasSubstr("Nothing will be charged"), HasSubstr("no advertisements"),
                                HasSubstr("not set up")));
        EXPECT_EQ(game->saved(StoreKey::coins), yes ? 1500 : 0);
        EXPECT_EQ(gameData().videoRewardPending, yes);
    }
}

} // namespace
} // namespace zelvit::test
