/*
 * Turns the notices in remindVec into banners and plays them one at a time. initRemindVec has to
 * run first, since the layer builds its banners from that list and indexes both alike.
 * actionCallback starts a banner, and rise calls it again when that banner has left. Clearing the
 * list at the end is also the signal on which LevelScene::updataTip goes on.
 */
#include "hub/RemindInformation.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/Canvas.h"
#include "core/ui/ImageControl.h"
#include "economy/FoodUnlocks.h"

#include <algorithm>

namespace zelvit {
namespace {

// A feature is open once unlockedLevel is above its number: the hub menu from 9, the roulette from
// 4.
constexpr Milestone featureUnlockArr[] = {{FEATURE_HUB_MENU, 8}, {FEATURE_ROULETTE, 3}};

/// Banners bounce through this point on their way in and out.
constexpr Vec2 dip{0, -20};

Vec2 aboveScreen()
{
    return visibleSize().at(0, 0.5f);
}

void announce(RemindKind kind, int item, std::string_view picturePattern, float scale = 1)
{
    // The sum is the key under which the notice is remembered, so two notices with the same sum
    // would count as one. The ranges of the kinds must not overlap.
    const int id = kind + item;
    if (stored(StoreKey::noticeShown(id)) == 0)
        gameData().remindVec.push_back(
            {.kind = kind, .image = formatText(picturePattern, item), .scale = scale, .id = id});
}

void announceUpgrades(RemindKind kind, UpgradeRow row, DrinkKind drinkKind, std::string_view picturePattern,
                      float scale)
{
    // Drinks and snacks share one row, and drinkKind tells them apart. Only items whose unlock
    // level is exactly the current level are due.
    for (const UpgradeKitchen& item : gameData().upgradeVec[row])
        if (item.drinkKind == drinkKind && item.state == UPGRADE_BUYABLE &&
            item.unlockLevel == gameData().currentLevel)
            announce(kind, item.id, picturePattern, scale);
}

} // namespace

bool isFeatureUnlocked(MilestoneKind feature)
{
    return std::ranges::any_of(featureUnlockArr, [feature](const Milestone& row) {
        return row.kind == feature && gameData().unlockedLevel > row.level;
    });
}

void RemindInformation::initRemindVec()
{
    GameData& data = gameData();
    // The order of the loops below is the order in which the banners appear. Starting from an
    // empty list keeps an earlier visit's notices from being queued again.
    data.remindVec.clear();
    for (const DishUnlock& dish : finishUnlockArr)
        if (dish.unlockStage == data.stageProgress)
            announce(REMIND_NEW_DISH, dish.id, "finish_%d.png", 0.85f);
    for (const Achievement& achievement : achievements())
        if (achievement.state == ACHIEVEMENT_CLAIMABLE)
            announce(REMIND_ACHIEVEMENT, achievement.id + achievement.level, "tsxx_cj_logo.png");
    announceUpgrades(REMIND_KITCHEN_TOOL, ROW_COOK_TOOLS, KIND_OTHER, "cfsj_logo_%d.png", 0.75f);
    for (const FoodUnlock& food : foodUnlockArr)
        if (food.unlockLevel == data.currentLevel)
            announce(REMIND_NEW_FOOD, food.foodId, "food_%d.png");
    announceUpgrades(REMIND_DRINK, ROW_DRINKS_AND_SNACKS, KIND_DRINK, "finish2_%d.png", 0.75f);
    announceUpgrades(REMIND_SNACK, ROW_DRINKS_AND_SNACKS, KIND_SNACK_COUNTER, "gs_logo_%d.png", 1);
    for (const Milestone& feature : featureUnlockArr)
        if (data.unlockedLevel == feature.level + 1)
            announce(REMIND_FEATURE, feature.kind, "tsxx_xgn_%d.png");
}

bool RemindInformation::init()
{
    ImageControl::initImageResourse(Atlas::Notices);
    // Keeps taps from reaching the map while banners are running. The listener from addEvent does
    // not swallow, so it can hear a tap and still leave it to this one.
    addTouchListener(swallowEverything());
    addEvent();
    initSkin();
    return true;
}

void RemindInformation::addEvent()
{
    // The touch has to be claimed at its beginning, or its end, where the skip happens, would not
    // be reported.
    touchListener = addTouchListener({.began = [](const Touch&) { return true; },
                                      .ended = [this](const Touch&) { skip(); },
                                      .swallows = false},
                                     -2);
}

void RemindInformation::initSkin()
{
    for (const RemindMode& notice : gameData().remindVec) {
        const Canvas banner = Canvas::inDesignSpace(Layer::create());
        banner.picture("tsxx_bg.png", {320, 1108});
        const auto addIcon = notice.isFrame ? Utils::addSpriteFrame : Utils::addSprite;
        addIcon(notice.image, banner.at({118, 1069}), banner.node(), 1, notice.scale);
        banner.picture(localised("tsxx_tw_%d_%d.png", notice.kind), {364, 1076}, 1);

        // Each banner is a whole layer with its pictures already near the top, so (0, 0) is its
        // resting place and half a screen up hides it.
        banner.node()->setPosition(aboveScreen());
        addChild(banner.node());
        bannerVec.push_back(banner.node());
    }
    actionCallback();
}

void RemindInformation::actionCallback()
{
    if (bannerIndex == bannerVec.size()) {
        gameData().remindVec.clear();
        if (touchListener)
            touchListener->remove();
        removeFromParent();
        return;
    }
    // The index moves on before the banner runs, so the notice on show is at bannerIndex - 1.
    curBanner = bannerVec[bannerIndex++];
    curBanner->run(sequence(moveTo(0.5f, dip), moveTo(0.05f, {0, 0}), call([this] { canTouchCallback1(); }),
                            delay(3), call([this] { canTouchCallback2(); }), rise()));
}

Action RemindInformation::rise()
{
    return sequence(moveTo(0.05f, dip), moveTo(0.5f, aboveScreen()), call([this] { actionCallback(); }));
}

void RemindInformation::canTouchCallback1()
{
    canTouch = true;
    RemindMode& notice = gameData().remindVec[bannerIndex - 1];
    // Recorded only once the banner has settled; one cut off while still falling is announced
    // again on a later visit if it is still due.
    notice.seen = true;
    store(StoreKey::noticeShown(notice.id), 1);
    sound().playSound(Sfx::notice);
}

void RemindInformation::skip()
{
    // Taps count only while the banner rests. Taking the flag keeps a second tap from starting the
    // rise over.
    if (!std::exchange(canTouch, false))
        return;
    // Drops the waiting delay and its own rise too; otherwise actionCallback would run twice and
    // start two banners.
    curBanner->stopAllActions();
    curBanner->run(rise());
}

} // namespace zelvit
