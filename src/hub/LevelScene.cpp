/*
 * Builds the scrolling map and leads from it to dialogs, stages and the title. `init` stacks the
 * background and then lays buttons, lock and milestone marker on `mapContent`, which the scroll
 * view moves. `GameData::unlockedLevel` decides which levels open and where the map first stands,
 * and `GameData::lockLevel` how far up it scrolls. A tap passes through `levelCallback` to the
 * entry dialog, which calls `leaveForStage` once the power is paid.
 */
#include "hub/LevelScene.h"

#include "core/app/WelcomeScene.h"
#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/state/CalculateTimes.h"
#include "core/store/ConfigXml.h"
#include "core/text/DataLoader.h"
#include "core/ui/ImageControl.h"
#include "core/ui/TouchShield.h"
#include "economy/FoodMenuTableView.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelButton.h"
#include "hub/LockLayer.h"
#include "level/scene/GameScene.h"
#include "rewards/Milestones.h"

#include <glm/common.hpp>

#include <algorithm>

namespace zelvit {
namespace {

enum ContentZ { BackgroundZ = 0, LandmarkZ = 1, ButtonZ = 2, MarkerZ = 4, LockZ = 5 };

constexpr int backgroundCount = 12;
constexpr int mostStars = stageCount * maxStars;
constexpr unsigned mostCoins = 99'999'999;
/// How far beyond the highest unlocked level the marker announces a milestone.
constexpr int markerReach = 4;

struct Landmark {
    Vec2 point;
    bool pinnedLeft = false;
};

// The order matters, as an entry's place gives its picture number: the pinned one is seventh and
// gets `level_bg_ui_07.png`.
constexpr Landmark landmarks[] = {
    {{113, 473}},       {{529, 831}},  {{159, 1252}}, {{49, 2305}},  {{258, 4043}}, {{622, 4451}},
    {{72, 5584}, true}, {{468, 5984}}, {{173, 6477}}, {{369, 8000}}, {{3, 9100}},
};

Vec2 buttonPoint(int level)
{
    // Level 7 is looked up as `btnLv_007`. An empty row puts the button at 0, 0 instead of
    // failing.
    const auto row = numberRow(formatText("btnLv_%03d", level), 0, {.minCount = 2});
    return Utils::setAbsolutePos(row.empty() ? Vec2{0, 0} : Vec2{row[0], row[1]});
}

} // namespace

Scene* LevelScene::createScene()
{
    auto* scene = Scene::create();
    scene->setTag(TAG_LEVEL_SCENE);
    scene->addChild(create(), 0, TAG_LEVEL_LAYER);
    return scene;
}

LevelScene* LevelScene::running()
{
    // Null without a running scene or when that scene has no map layer, so it doubles as a test
    // for being on the map.
    return runningScene() ? runningScene()->childByTag<LevelScene>(TAG_LEVEL_LAYER) : nullptr;
}

bool LevelScene::init()
{
    GameData& data = gameData();
    ImageControl::initImageResourse(Atlas::MilestoneReward);
    data.savePowerData();
    CalculateTimes::addTo(this);
    bridge().showBanner(false);
    FoodMenuTableView::initAoFoodMenu();
    // `updataLock` adds a whole chapter without a cap, so the stored value can lie past the
    // closing button. It is pulled back before the map is built from it.
    if (data.lockLevel > closingLevel) {
        data.lockLevel = closingLevel;
        store(StoreKey::lockLevel, data.lockLevel);
    }
    rng().seedFromClock();
    initLevelBg();
    uiSkin();
    // Only reports the totals: the map is already built and stays open.
    if (data.totalStars > mostStars || data.coins > mostCoins)
        messageBox("Data error", "4001");
    return true;
}

void LevelScene::initLevelBg()
{
    mapContent = Layer::create();
    const Canvas map = Canvas::inDesignSpace(mapContent);
    Size size;
    for (int number = 1; number <= backgroundCount; ++number) {
        // Strips are anchored at their bottom edge and placed at the height reached so far, so
        // they stack upwards: after one of 800, the next starts at 800.
        Sprite* strip = map.picture(formatText("level_bg_%02d.png", number), {320, size.height}, BackgroundZ);
        strip->setAnchor(Anchor::middleBottom);
        size = {strip->width(), size.height + strip->height()};
    }
    mapContent->setSize(size);

    int number = 0;
    for (const auto& [point, pinnedLeft] : landmarks) {
        Sprite* landmark = map.picture(formatText("level_bg_ui_%02d.png", ++number), point, LandmarkZ);
        if (pinnedLeft)
            landmark->setPosition(Utils::setAbsoluteLeftPos(point.x, point.y));
    }

    scrollView = ScrollView::create(visibleSize());
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->container()->addChild(mapContent);
    scrollView->setContentSize(size);
    scrollView->setDelegate(this);
    addChild(scrollView);
    // Needs the content and the scroll view in place, since it sizes the scroll range and sets the
    // first offset.
    createBtn(mapContent);
}

void LevelScene::createBtn(Node* layer)
{
    const GameData& data = gameData();
    ImageControl::initImageResourse(Atlas::MapButtons);
    // Runs one past the last level, for the closing button. Level n is stored at index n - 1 and
    // tagged n.
    for (int level = 1; level <= closingLevel; ++level) {
        auto* button = LevelButton::create();
        button->createBtn(bindMenu(this, &LevelScene::levelCallback), level, buttonPoint(level));
        layer->addChild(button, ButtonZ, level);
        levelButtons.push_back(button);
    }
    // A lock level below 1 means no lock: `lockLayer` stays null and `scrollHeight` gives the
    // whole map.
    if (data.lockLevel >= 1) {
        lockLayer = LockLayer::create();
        lockLayer->initLock(data.lockLevel);
        layer->addChild(lockLayer, LockZ);
        placeLock(levelButtons[std::min(data.lockLevel, closingLevel) - 1]->getPosY());
    }
    addMilestoneMarker(layer);

    const LevelButton* frontier = levelButtons[std::clamp(data.unlockedLevel, 1, closingLevel) - 1];
    // Brings the highest unlocked level to the middle of the view: at y 2000 in a view 1000 high,
    // the offset is 500 - 2000 = -1500.
    scrollView->setContentOffset({0, visibleSize().height / 2 - frontier->getPosY()});
}

void LevelScene::addMilestoneMarker(Node* layer)
{
    const int frontier = gameData().unlockedLevel;
    // Finds the first milestone at or beyond the highest unlocked level, which requires
    // `milestoneRewardArr` to be sorted by level. From level 10, one at 14 is announced and one at
    // 15 is not.
    const auto next = std::ranges::lower_bound(milestoneRewardArr, frontier, {}, &Milestone::level);
    if (next == milestoneRewardArr.end() || next->level > frontier + markerReach)
        return;
    const Vec2 low = buttonPoint(next->level) + Vec2{0, 30};
    Utils::addSpriteFrame(formatText("level_dd_bq_%d.png", next->kind), low, layer, MarkerZ)
        ->run(forever(sequence(moveTo(0.45f, low), moveTo(0.45f, low + Vec2{0, 20}))));
}

void LevelScene::placeLock(float buttonY)
{
    // The lock has to move before the content size is set, because `scrollHeight` reads its
    // position.
    lockLayer->setY(buttonY - 0.05f * visibleSize().height);
    scrollView->setContentSize({mapContent->width(), scrollHeight()});
}

Vec2 LevelScene::nextLockPos() const
{
    return buttonPoint(std::min(gameData().lockLevel + levelsPerChapter, closingLevel));
}

float LevelScene::scrollHeight() const
{
    if (!lockLayer)
        return mapContent->height();
    // Leaves some map visible above the lock but never more than the picture has: a lock at 3000
    // and 200 high gives 3000 + 340 = 3340.
    return std::min(lockLayer->y() + 1.7f * lockLayer->height(), mapContent->height());
}

float LevelScene::minOffsetX() const
{
    return scrollView->width() - mapContent->width();
}

float LevelScene::minOffsetY() const
{
    // Offsets run from 0, at the bottom of the map, down to this negative value at its top: a view
    // of 1000 on a map of 9000 gives -8000.
    return scrollView->height() - mapContent->height();
}

void LevelScene::updataLock()
{
    for (LevelButton* button : levelButtons)
        button->liftLock();
    // Taken before `lockLevel` grows, because `nextLockPos` adds a chapter itself; afterwards it
    // would point one chapter too far.
    const Vec2 next = nextLockPos();
    gameData().lockLevel += levelsPerChapter;
    store(StoreKey::lockLevel, gameData().lockLevel);
    lockLayer->nextLockLevel();
    placeLock(next.y);
}

void LevelScene::scrollViewDidScroll(ScrollView* view)
{
    // The view may bounce at the lock, but never past the ends of the picture.
    const Vec2 inside =
        glm::min(glm::max(view->contentOffset(), Vec2{minOffsetX(), minOffsetY()}), Vec2{0, 0});
    if (inside != view->contentOffset())
        view->setContentOffset(inside);
}

void LevelScene::levelCallback(MenuItem* sender)
{
    // The tag is the level. `levelTapLocked` drops a second tap that would open another dialog on
    // top of the first.
    if (gameData().unlockedLevel < sender->tag() || levelTapLocked)
        return;
    Utils::addTapBurst(sender);
    sound().playSound(Sfx::click);
    // Must be set before the dialog is created, since `CheckedLayer` reads the level while it
    // builds itself.
    gameData().currentLevel = sender->tag();
    openLevelEntry();
}

void LevelScene::openLevelEntry()
{
    levelTapLocked = true;
    openDialog(CheckedLayer::create());
    run(sequence(delay(0.25f), call([this] { isCanChecked(); })));
}

void LevelScene::isCanChecked()
{
    levelTapLocked = false;
}

void LevelScene::openDialog(HubDialog* dialog)
{
    addChild(dialog, MapZ::dialog);
}

void LevelScene::leaveForStage()
{
    // From here the back key is ignored; otherwise it could ask for the title while the change to
    // the stage is pending.
    leaving = true;
    // The shield takes new touches for the whole scene, and `cancelTouch` ends one that is already
    // down, so nothing else can be opened in the last tenth of a second.
    TouchShield::addTo(parent(), std::numeric_limits<int>::max(), [](Vec2) { return true; });
    director().input().cancelTouch();
    run(sequence(delay(0.1f), call([] { director().replaceScene(GameScene::createScene()); })));
}

void LevelScene::onKeyReleased(Key key)
{
    if (leaving || (key != Key::Back && key != Key::Backspace))
        return;
    // The title loads the save anew.
    creditRefund();
    gameData().savePowerData();
    director().replaceScene(WelcomeScene::createScene());
}

} // namespace zelvit
