// The entry dialog of `GameData::currentLevel`: its stars, a tab and the targets of each stage, and the
// button that starts the chosen stage for power.
#pragma once

#include "hub/HubDialog.h"

namespace zelvit {

class CheckedLayer : public HubDialog {
public:
    static CheckedLayer* create() { return engine::create<CheckedLayer>(); }
    CheckedLayer() : HubDialog(TAG_CHECKED) {}
    bool init() override;

    void dismiss() override;

    /// Asks for a rating once in thirty times, after the first level.
    void estimate(float seconds);
    /// Chooses between tapping and dragging with one of `operationTabs`.
    void operationCallback(MenuItem* sender);

    std::vector<Toggle*> operationTabs;
    /// On the start button of the dialog built last; it pops as each power icon arrives.
    static inline Weak<Sprite> powerLogo;

private:
    void initSkin();
    void initSmallStar(int stars, int stage);
    void initToggle(int selected);
    /// The page with a stage's number and targets.
    static Node* initSmallLayer(int stage);
    /// The power icon of the first face built becomes `powerLogo`.
    Node* startFace();

    void inCallback() override;
    void outCallback() override;
    void toggleCallback(Toggle* tab);
    void chooseStage(int stage);
    void menuCallback(MenuItem* sender) override;
    /// Sets the stage up and sends the power on its way to the button.
    void start(int level, int stage);
    /// The power has arrived.
    void powerCallback();

    // The tutorial's steps
    void guideFunc1();
    void guideFunc2();
    void guideFunc3();
    /// The rating prompt, or a finger that was down before the overlay came, can close the dialog in the
    /// middle of the tutorial. The overlay would then block the map for good.
    void callOffLesson();

    /// Power is on its way.
    bool starting = false;
    /// Holds the power icons on their way, so that a close can call the start off.
    Node* powerFlight = nullptr;
    /// The first stage without stars, or the last.
    int selectableStage = stagesPerLevel;
    bool stagePlayable = true;
    std::vector<Sprite*> litStars;
    std::vector<Toggle*> stageTabs;
    Menu* tabMenu = nullptr;
    Multiplexer* stageInfo = nullptr;
};

} // namespace zelvit
