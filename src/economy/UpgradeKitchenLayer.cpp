/*
 * Builds the kitchen dialog and the notice about a full counter. The dialog makes a list for each
 * catalogue row, hands them all to the tabs and then plays its entrance; a tap on a tab afterwards
 * goes through the tabs object, which switches the pages.
 */
#include "economy/UpgradeKitchenLayer.h"

#include "core/sound/SoundData.h"
#include "economy/UpgradeKitchenTableView.h"

namespace zelvit {
namespace {

enum Button { Close, Confirm };

constexpr TabStyle tabStyle{.off = "cfsj_bq_%d_0.png",
                            .on = "cfsj_bq_%d_1.png",
                            .caption = "cfsj_bq_tw_%d_%d.png",
                            .captionHeight = 0.8f,
                            .y = 0.7535f * designSize.height,
                            .gap = 5,
                            .burstSpacing = 200,
                            .burstY = 860,
                            .barZ = 10,
                            .pagesZ = 9};

} // namespace

bool UpgradeKitchenLayer::init()
{
    initSkin();
    // The tabs exist only from here on. The dialog's public getters dereference them unchecked, so
    // they may be called only after init.
    mulitplexSkin();
    inAction();
    return true;
}

void UpgradeKitchenLayer::initSkin()
{
    picture("cp_bg.png", {320, 533});
    picture(localised("cfsj_cfsj_%d.png"), {320, 967}, 1);
    popInButton("public_ui_close.png", Close, {583, 968});
}

void UpgradeKitchenLayer::mulitplexSkin()
{
    std::vector<Node*> lists;
    for (int tab = 0; tab < UPGRADE_ROW_COUNT; ++tab) {
        auto* list = UpgradeKitchenTableView::create();
        // The tab's index is also the catalogue row, so the order of the lists must stay that of
        // the rows.
        list->createTableView(tab);
        lists.push_back(list);
    }
    tabs.emplace(panel(), tabStyle, lists, 0, bindMenu(this, &UpgradeKitchenLayer::toggleCallback));
}

void UpgradeKitchenLayer::toggleCallback(MenuItem* tab)
{
    // The click sounds only if the tabs report that the tap was accepted.
    if (tabs->select(tab->tag()))
        sound().playSound(Sfx::click);
}

bool UpgradeKitchenDrinkHint::init()
{
    // Lets the opacity of the notice carry over to the pictures and buttons on it.
    setCascadesOpacity(true);
    initSkin();
    inAction();
    return true;
}

void UpgradeKitchenDrinkHint::initSkin()
{
    picture("cfsj_ypts_bg.png", {320, 605});
    picture(localised("cfsj_ypts_ts_%d.png"), {320, 799}, 1);
    picture(localised("cfsj_ypts_ms_%d.png"), {320, 725}, 1);
    picture("cfsj_ypts_logo.png", {320, 579}, 1);
    // Either button starts the slide again from where the panel is.
    keepLiveWhileClosing(popInButton("public_ui_close.png", Close, {513, 802}));
    keepLiveWhileClosing(
        popInButton({"cfsj_ypts_an.png", localised("cfsj_ypts_wmbl_%d.png")}, Confirm, {320, 427}));
}

} // namespace zelvit
