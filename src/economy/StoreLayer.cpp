/*
 * Runs the shop dialog over the map or over a level, from opening on a wanted page to handing the
 * screen back. open is the way in: it reuses a shop that is already there, or creates one, gives
 * it its pages with initMulitplex and adds it. When the slide in ends the assistant appears, and
 * when the slide out ends outCallback puts back the hub dialog named by openPopupTag, if the shop
 * lay on the map.
 */
#include "economy/StoreLayer.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "economy/FoodMenuLayer.h"
#include "economy/ShopPages.h"
#include "economy/UpgradeFoodLayer.h"
#include "economy/UpgradeKitchenLayer.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelScene.h"
#include "hub/TopInformation.h"
#include "rewards/AchievementLayer.h"
#include "rewards/SignInLayer.h"

namespace zelvit {
namespace {

constexpr int closeButton = 0;

constexpr TabStyle tabStyle{.off = "cz_bq_%d_0.png",
                            .on = "cz_bq_%d_1.png",
                            .caption = "cz_bqy_%d_%d.png",
                            .captionHeight = 0.7f,
                            .y = 910,
                            .gap = 0.007f * designSize.height,
                            .burstSpacing = 200,
                            .burstY = 910,
                            .barZ = 4,
                            .pagesZ = 6};

/// Null for a tag that names none.
HubDialog* createHubDialog(int tag)
{
    switch (tag) {
    case TAG_UPGRADE_KITCHEN: return UpgradeKitchenLayer::create();
    case TAG_UPGRADE_FOOD: return UpgradeFoodLayer::create();
    // The book comes back on its first category, whichever one was on show before.
    case TAG_FOOD_MENU: return FoodMenuLayer::createOnTab(0);
    case TAG_CHECKED: return CheckedLayer::create();
    case TAG_ACHIEVEMENT: return AchievementLayer::create();
    case TAG_SIGN_IN: return SignInLayer::create();
    default: return nullptr;
    }
}

} // namespace

void StoreLayer::open(int page)
{
    TopInformation::RemoveBeforeLayer();

    // The map is looked for first, and a running level only if there is no map.
    Node* layer = runningScene()->childByTag(TAG_LEVEL_LAYER);
    if (!layer)
        layer = runningScene()->childByTag(TAG_GAME_LAYER);
    if (!layer)
        return;

    // Found by the tag that addChild gives it below, so a second request turns the page and does
    // not stack another shop.
    if (auto* shop = layer->childByTag<StoreLayer>(TAG_STORE)) {
        shop->changeMulitplex(page);
        return;
    }
    StoreLayer* shop = create();
    shop->initMulitplex(page);
    layer->addChild(shop, MapZ::dialog, TAG_STORE);
}

bool StoreLayer::init()
{
    ImageControl::initImageResourse(Atlas::Shop);
    initSkin();
    return true;
}

void StoreLayer::initSkin()
{
    picture("cz_bg.png", {320, 678});
    picture(localised("cz_bt_%d.png"), {320, 1008}, 1);
    picture("cz_fgx.png", {320, 589}, 1);
    // A second close starts the slide again; the packs that pass under the finger meanwhile buy nothing.
    keepLiveWhileClosing(popInButton("public_ui_close.png", closeButton, {585, 1008}));
    picture("cz_ts_bg.png", {320, 93}, 1);

    assistant = picture("cz_ts_rw.png", {130, 22}, 2);
    assistant->setAnchor(Anchor::middleBottom);
    // Stays invisible while the panel slides in; inCallback starts the action that brings it up.
    assistant->setOpacity(0);
}

void StoreLayer::initMulitplex(int page)
{
    // The order has to match StorePage, since a page's index is the number that callers pass and
    // also the tag of its tab.
    const std::vector<Node*> pages{CashLayr::create(), CoinLayr::create(), EnergyLayer::create()};
    // The wanted page is given as the first one, so opening the shop sets off no burst.
    tabs.emplace(content(), tabStyle, pages, page, bindMenu(this, &StoreLayer::toggleCallback));
    inAction();
}

void StoreLayer::changeMulitplex(int page)
{
    tabs->select(page);
}

void StoreLayer::toggleCallback(MenuItem* tab)
{
    // Played for every tap, also on the tab that is already lit.
    sound().playSound(Sfx::click);
    changeMulitplex(tab->tag());
}

void StoreLayer::peopleAction()
{
    assistant->run(ActionUtil::springUp());
}

void StoreLayer::willSlide()
{
    TopInformation::topInfoAct();
}

void StoreLayer::inCallback()
{
    Dialog::inCallback();
    peopleAction();
}

void StoreLayer::outCallback()
{
    // Over a level the tag still names the dialog that started the level.
    if (auto* map = dynamic_cast<LevelScene*>(parent()))
        if (HubDialog* dialog = createHubDialog(gameData().openPopupTag))
            map->openDialog(dialog);
    Dialog::outCallback();
}

} // namespace zelvit
