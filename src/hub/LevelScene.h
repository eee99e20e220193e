// The map of the levels, and the hub of the game. A new one is built for every visit. LevelScene.cpp holds
// what scrolls, LevelSceneControls.cpp what lies over it, and LevelSceneEntry.cpp what happens on arrival.
#pragma once

#include "core/Common.h"

namespace zelvit {

class HubDialog;
class LevelButton;
class LockLayer;

/// The z-orders of the map's children.
namespace MapZ {
inline constexpr int sideButtons = 5;
inline constexpr int badges = 6;
/// Hub dialogs and the shop.
inline constexpr int dialog = 10;
inline constexpr int topBar = 15;
inline constexpr int settings = 16;
inline constexpr int lockPopup = 20;
/// The milestone reward and the tutorial.
inline constexpr int overlay = 99;
inline constexpr int notices = 1000;
} // namespace MapZ

/// The hub menu, as a child of the map.
inline constexpr int TAG_MORE_MENU = 6;

class LevelScene : public Layer, private ScrollViewDelegate {
public:
    static Scene* createScene();
    static LevelScene* create() { return engine::create<LevelScene>(); }
    /// The map of the running scene, or null.
    static LevelScene* running();
    bool init() override;

    void openDialog(HubDialog* dialog);
    /// Folds the hub menu out, with its toggle to match.
    void openHubMenu();
    /// Opens the locked chapter and moves the lock on to the next.
    void updataLock();
    /// Goes on to the current stage after a moment, in which nothing can call that off.
    void leaveForStage();

    /// The entry sequence waits while this is set. The milestone reward clears it when it has finished.
    bool tipBlocked = false;

protected:
    void onAppeared() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

private:
    // What scrolls

    void initLevelBg();
    void createBtn(Node* layer);
    void addMilestoneMarker(Node* layer);
    /// Stands the lock on the line of a button at `buttonY`, and ends the scrolling just above it.
    void placeLock(float buttonY);
    /// The point of the button that the lock moves to at the next unlock: at most the closing button, as on a
    /// map built afresh.
    Vec2 nextLockPos() const;
    /// How far the map scrolls: to a little above the lock, and at most to its top.
    float scrollHeight() const;
    /// The lowest content offsets, at the right and the top ends of the whole map.
    float minOffsetX() const;
    float minOffsetY() const;
    void scrollViewDidScroll(ScrollView* view) override;
    void levelCallback(MenuItem* sender);
    /// Opens the entry dialog of `GameData::currentLevel`.
    void openLevelEntry();
    /// Takes taps on levels again.
    void isCanChecked();

    // Controls

    void uiSkin();
    void menuCallback(MenuItem* sender);
    void toggleCallback(Toggle* toggle);
    void countDown();
    /// Every second: the countdowns under the power button.
    void updataCount();
    /// Twice a second: the top bar, and the lucky wheel that a video has earned.
    void updataData();

    // Arrival

    void refundPower();
    void creditRefund();
    /// Every frame until the notices and the milestone reward are done; then the tutorial or a request.
    void updataTip();
    void answerEntryRequest();
    void guideFunc1();
    void guideFunc2();

    ScrollView* scrollView = nullptr;
    Node* mapContent = nullptr;
    /// By level - 1.
    std::vector<LevelButton*> levelButtons;
    /// Null when no button carries the lock.
    LockLayer* lockLayer = nullptr;
    Toggle* hubMenuToggle = nullptr;
    Label* powerCountLabel = nullptr;
    Label* infiniteCountLabel = nullptr;

    bool levelTapLocked = false;
    bool rewardLabelShown = false;
    bool refundInFlight = false;
    bool leaving = false;
};

} // namespace zelvit
