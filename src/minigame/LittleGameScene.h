// The bonus game that follows every fifth won stage: for a minute, one guest after another orders a stack of
// ingredients, which the player taps together from the bottom up. Its money is `GameData::levelMoney`.
#pragma once

#include "core/Common.h"
#include "core/TicketBag.h"

namespace zelvit {

class Harvest;
class LittleGameFinish;
class LittleGameGuest;

class LittleGameScene : public Layer {
public:
    static Scene* createScene();
    static LittleGameScene* create() { return engine::create<LittleGameScene>(); }

    bool init() override;

private:
    enum ButtonKind { IngredientButton, DrinkButton, SnackButton };

    void onAppeared() override;

    /// Lists what this level's guests may order.
    void initNeedVec();
    void initSkin();
    void initLayerTop();
    void initLayerLeft();
    void initLayerRight();
    /// The buttons of the ingredients, drinks and snacks.
    void initAllFood();
    void initFood(int id, int slot, ButtonKind kind);
    Layer* addLayer(int z);

    void foodCallback(MenuItem* sender);
    void drinkCallback(MenuItem* sender);
    void snackCallback(MenuItem* sender);
    /// The pause button.
    void menuCallback(MenuItem* sender);
    /// Answers a tap on a button of that scale. True when a guest is waiting for it.
    bool acceptTap(MenuItem* sender, float scale);
    void checkOrder();

    /// Brings the next guest or, when the time is up, the result.
    void createGuest();
    /// The served guest pays, and the callback collects the coins.
    void completedNeed();
    void completedCallback();
    void clearCounter();

    /// Notices a guest who has given up, and refreshes the score.
    void gameStep();
    /// The clock's second.
    void updataTime();

    Layer* mainLayer = nullptr;
    Layer* topLayer = nullptr;
    Layer* leftLayer = nullptr;
    Layer* rightLayer = nullptr;
    Sprite* orderTray = nullptr;
    LittleGameFinish* plate = nullptr;
    LittleGameGuest* guest = nullptr;
    Label* clockLabel = nullptr;
    Label* scoreLabel = nullptr;
    Label* servedLabel = nullptr;
    Label* missedLabel = nullptr;

    /// One more than the clock shows at first, so that it stays on 1:00 while the first guest comes.
    int secondsLeft = 61;
    int served = 0;
    int missed = 0;
    int cashRewards = 0;
    int powerRewards = 0;
    /// The guest has been served or has given up.
    bool guestResolved = false;

    std::vector<int> foodIds;
    std::vector<int> ingredientIds;
    /// Once the buttons stand, these two are filled up with zeros: the chance that a guest wants none.
    std::vector<int> drinkIds;
    std::vector<int> snackIds;
    TicketBag rewardBag;
    Harvest* coinHeap = nullptr;
};

} // namespace zelvit
