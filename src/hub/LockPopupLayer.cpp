#include "hub/LockPopupLayer.h"

#include "core/text/ResourceLoader.h"
#include "hub/LevelScene.h"

#include <algorithm>

namespace zelvit {
namespace {

struct ChapterGate {
    int previousLevel;
    /// Of all stars earned, whether spent or not.
    int stars;
};

/// The last four are for chapters yet to be made.
constexpr ChapterGate lockArr[] = {{30, 200},  {45, 350},   {60, 500},   {75, 620},   {90, 750},
                                   {105, 890}, {120, 1040}, {135, 1200}, {150, 1300}, {165, 1450}};

/// Null at the end of the map.
const ChapterGate* gateAt(int level)
{
    return level > levelCount ? nullptr : &lockArr[std::max(level - firstLockLevel, 0) / levelsPerChapter];
}

} // namespace

void LockPopupLayer::initSkin(int level)
{
    lockedLevel = level;
    const Sprite* box = picture("lock_popup.png", {320, 611});
    picture(localised("lock_gqsd_%d.png"), {320, 811}, 1);

    const ChapterGate* gate = gateAt(level);
    Label* terms = label(gate ? text("qt_lock_x", gate->previousLevel, gate->stars) : text("qt_lock_0"),
                         Fonts::system, 30, TextColor::brown, {320, 638}, 2);
    terms->setBox({0.8f * box->width(), 0});
    terms->setAlignment(Align::Centre);

    // Unlike other dialogs' buttons, this one already shows during the slide.
    popInButton({"hint_an.png", localised("lock_ok_%d.png")}, level, {320, 433})->setOpacity(255);
    inAction();
}

void LockPopupLayer::menuCallback(MenuItem* sender)
{
    Dialog::menuCallback(sender);
    const ChapterGate* gate = gateAt(lockedLevel);
    if (gate && gameData().totalStars >= gate->stars && gameData().unlockedLevel >= lockedLevel)
        LevelScene::running()->updataLock();
}

} // namespace zelvit
