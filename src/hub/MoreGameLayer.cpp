/*
 * Shows a grid of game icons over a button of no picture that catches taps elsewhere. Every tap
 * goes through Dialog first, and the icon's tag then serves as the link number.
 */
#include "hub/MoreGameLayer.h"

#include "core/bridge/PlatfromBridge.h"

namespace zelvit {
namespace {

/// The tag of everything beside the icons.
constexpr int elsewhere = 0;
// Matched to the games by index, so the list must not outgrow these four.
constexpr Vec2 slots[] = {{220, 703}, {420, 703}, {220, 490}, {420, 490}};

} // namespace

bool MoreGameLayer::init()
{
    initGameVec();
    initSkin();
    return true;
}

void MoreGameLayer::initGameVec()
{
    games = {GAME_BAKERY, GAME_PIZZERIA, GAME_ICE_CREAM_VAN, GAME_SUSHI_BAR};
}

void MoreGameLayer::initSkin()
{
    picture("gdyx_bg.png", {320, 567});
    picture("gdyx_bt.png", {320, 863}, 1);
    picture("gdyx_xz.png", {320, 348}, 1);
    // Its tag of 0 cannot be mistaken for a game, as the link numbers start at 1.
    button([] { return Layer::create(); }, elsewhere, designSize.centre(), 0);
    for (std::size_t i = 0; i < games.size(); ++i) {
        button(formatText("game_icon_%d.png", games[i]), games[i], slots[i]);
        picture(localised("gdyx_mz_%d_%d.png", games[i]), slots[i] - Vec2{0, 105}, 2);
    }
    inAction();
}

void MoreGameLayer::menuCallback(MenuItem* sender)
{
    Dialog::menuCallback(sender);
    if (sender->tag() != elsewhere)
        bridge().openUrl(sender->tag());
}

} // namespace zelvit
