/*
 * Builds the lock in two steps: init sets the clouds drifting, then initLock adds the padlock, the
 * banner and the range for a given level. nextLockLevel may only follow initLock, since it uses
 * the padlock made there. lockedLevel, the padlock's tag and the text on the banner have to change
 * together. A tap travels by the padlock's tag, not by lockedLevel, to the popup.
 */
#include "hub/LockLayer.h"

#include "core/sound/SoundData.h"
#include "core/ui/ImageControl.h"
#include "hub/LevelScene.h"
#include "hub/LockPopupLayer.h"

namespace zelvit {
namespace {

// The values run on from 10 to 13, above the clouds, whose highest z is 8.
enum Z { PadlockZ = 10, BannerZ, CaptionZ, RangeZ };

/// The chapter's range of levels on the banner.
constexpr int rangeTag = 1;

struct Cloud {
    int picture;
    Vec2 point;
    int z;
};

// clang-format off
constexpr Cloud clouds[] = {
    {1, {258, 464}, 4},  {2, {425, 680}, 3},   {3, {422, 114}, 1},  {4, {157, 670}, 1},
    {5, {5, 490}, 2},    {6, {89, 264}, 5},    {7, {556, 406}, 6},  {8, {531, 525}, 1},
    {9, {450, 241}, 3},  {10, {223, 148}, 2},  {3, {273, 779}, 2},

    {1, {263, 1395}, 6}, {2, {427, 1691}, 5},  {3, {332, 975}, 3},  {4, {158, 1625}, 3},
    {5, {5, 1458}, 4},   {6, {61, 1196}, 7},   {7, {556, 1324}, 8}, {8, {524, 1515}, 3},
    {9, {488, 1111}, 5}, {10, {180, 1080}, 4}, {3, {256, 1794}, 4}, {10, {350, 1167}, 2},
};
// clang-format on

} // namespace

bool LockLayer::init()
{
    ImageControl::initImageResourse(Atlas::ChapterLock);
    initSkin();
    return true;
}

void LockLayer::initSkin()
{
    for (const Cloud& cloud : clouds) {
        const Vec2 home = Utils::setRelativePos(cloud.point.x, cloud.point.y);
        // A whole number of points to either side: a draw of 0.75 gives 7.5, cut to 7. A draw near
        // 0.5 leaves the cloud standing still.
        const Vec2 drift{static_cast<int>(rng().unit() * 30 - 15), 0};
        // The way back aims at the fixed home point instead of undoing the step, so errors cannot
        // add up over the endless loop.
        Utils::addSpriteFrame(formatText("Y%d.png", cloud.picture), home, this, cloud.z)
            ->run(forever(sequence(moveBy(2, drift), moveTo(2, home))));
    }
}

void LockLayer::initLock(int level)
{
    lockedLevel = level;
    lockItem = Canvas::inPointsOf(this, bindMenu(this, &LockLayer::menuCllbakc))
                   .button("lock.png", level, size().at(0.4453f, 0.3677f), PadlockZ);

    const Canvas canvas = Canvas::inDesignSpace(this);
    canvas.picture("lock_banner.png", {338, 303}, BannerZ);
    const Sprite* caption = canvas.picture(localised("level_locked_%d.png"), {320, 286}, CaptionZ);
    Label* range = Utils::addLabel("", Fonts::display, 30, this,
                                   {caption->x() + height() * 0.025f, height() * 0.2667f}, RangeZ, {});
    range->setAnchor(Anchor::middleLeft);
    range->setOutline(TextColor::darkBrown, 3);
    // updataLock finds the label by this tag, so it has to be set before the call that writes the
    // first text.
    range->setTag(rangeTag);
    updataLock();
}

void LockLayer::nextLockLevel()
{
    lockedLevel += levelsPerChapter;
    // The tag is what the tap passes on; left behind, it would open the popup of the chapter
    // before.
    lockItem->setTag(lockedLevel);
    updataLock();
}

void LockLayer::updataLock()
{
    // Both ends belong to the chapter, hence the -1: with 15 levels to a chapter, 31 reads as
    // 31-45.
    if (auto* range = childByTag<Label>(rangeTag))
        range->setText(formatText("%d-%d", lockedLevel, lockedLevel + levelsPerChapter - 1));
}

void LockLayer::menuCllbakc(MenuItem* sender)
{
    sound().playSound(Sfx::click);
    createPopup(sender->tag());
}

void LockLayer::createPopup(int level)
{
    auto* popup = LockPopupLayer::create();
    popup->initSkin(level);
    // The popup hangs on the map and not on this layer, so that its z of 20 puts it over the top
    // bar and the settings.
    LevelScene::running()->addChild(popup, MapZ::lockPopup);
}

} // namespace zelvit
