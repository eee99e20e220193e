// The restaurant level: one timed stage. The class is spread over the files of this folder, one per concern;
// the headings below name them.
#pragma once

#include "level/LevelRules.h"
#include "level/kitchen/LockSeller.h"
#include "level/kitchen/StationClock.h"
#include "level/kitchen/Ticks.h"
#include "tutorial/GuideState.h"

#include <optional>

namespace zelvit {

class Blackboard;
class BubbleFood;
class FinishFood;
class FoodIngredients;
class Guest;
class Harvest;
class ReadyLayer;
class Snack;

class GameScene : public Layer, private LockSeller {
public:
    /// Plays the stage that `GameData::gameScore` and `GameData::initNeedFood` have prepared.
    static Scene* createScene();
    static GameScene* create() { return engine::create<GameScene>(); }
    bool init() override;

    enum OverTimeChoice { OVERTIME_DECLINED = 0, OVERTIME_BOUGHT = 1 };
    void overTimeCallback(int choice);
    /// Time is over and no overtime is running: no guest comes, and the floor takes no tap.
    bool isClosed() const { return closed; }
    /// How a lesson ends: the player saw it through, and the host's banner comes back; or the closing of the
    /// level cut it short, and the banner stays hidden under the result.
    enum class LessonEnd { finished, cutShort };
    /// Lets the level go on after a lesson, whose overlay the caller has dealt with.
    static void endLesson(LessonEnd how);
    /// A lesson's window may hold more than the button it points at. The others must do nothing, or they
    /// could undo what the lesson needs to go on.
    static bool lessonForbids(const MenuItem* button);

    // What the running level shares with its actors and dialogs

    /// Seconds left on the clock.
    static inline int gTime = 90;
    static inline Weak<Node> gTimeLogo;
    static inline Weak<Label> gTimeLabel;
    /// A lesson is running, and the clock, the guests and burning stand still.
    static inline bool gIsGuideing = false;
    static inline std::vector<Weak<FoodIngredients>> gFoodVec, gDrinkVec;
    /// In the order of `gDrinkVec`.
    static inline Ticks gDrinkToggleVec;
    /// Each station's cooking tool, and its tray and cook button while it has them.
    static inline int gCookLeftType = COOK_TOOL_HFBJ, gCookRightType = COOK_TOOL_JG;
    static inline std::vector<Weak<BubbleFood>> gLeftBubbleVec, gRightBubbleVec;
    static inline Weak<Node> gLeftBtn, gRightBtn;

    // The tags of the level's buttons. A cook button has its tool's id, and a buy button its catalogue group.

    static constexpr int phoneButtonTag = 201;
    static constexpr int pauseButtonTag = 202;
    static constexpr int holdingTickTag = 31001;
    static constexpr int toolTickTag(int tool) { return tool + 100; }
    static constexpr int dishTickTag(int tool) { return tool + 1000; }
    static constexpr int binTag = 3001;
    /// The clear area over the fries machine's skeleton.
    static constexpr int friesMachineTag = 3005;
    /// Added to the tag of a station or the bin for the tag of its skeleton.
    static constexpr int armatureTagOffset = 100;
    /// While a station cooks, its animation has the number that its dish tick has afterwards.
    static constexpr int cookingAnimationTag(int tool) { return dishTickTag(tool); }
    static constexpr int smokeTag(int tool) { return tool + 10000; }
    /// Over a failed dish.
    static constexpr int blackSmokeTag(int tool) { return dishTickTag(tool) + 99000; }

    // Cooks and serves every order by itself; nothing in the game starts it (AutoServe.cpp)

    void AI_guestNeedOneFinish();
    /// The grill, the waffle machine and the fries machine are busy with that.
    static inline bool AI_makeingJG = false, AI_makeingHFBJ = false, AI_makeingZYG = false;

    // For a drag input, which the game does not have

    /// Moves a carried item a step towards the finger, trailing a streak.
    void tickMove(Node* sprite, Vec2 point);
    /// Shows the recipe of the guest's first item.
    void delayShowBlackBoard(const Guest* guest);

private:
    /// One of the two places to cook: on the right the grill, on the left the waffle or the fries machine.
    struct Station {
        const bool isLeft;
        /// Where its clocks stand.
        const LOCATION_TYPE location;
        const int& tool;
        std::vector<Weak<BubbleFood>>& bubbles;
        Weak<Node>& cookButton;
        /// The dish on it, from the start of cooking until it is taken away.
        Weak<FinishFood>& dish;
        /// The machine's picture; for the fries machine, the clear area over its skeleton.
        Weak<Sprite> machine{};
        /// Null until the machine is owned.
        Weak<Toggle> tick{};
        Weak<StationClock> cookingClock{}, burnClock{};
        /// The animation and the smoke over it.
        std::vector<Weak<Node>> effects{};
    };

    /// The z of an item in flight, above all of the kitchen.
    static constexpr int dragZOrder = 40;

    // Flow.cpp

    void onAppeared() override;
    void onExit() override;
    void initSkin();
    void gameStep();
    void startAction();
    void scheduleSpawning(float firstGuestSeconds);
    void timeStep();
    /// Waits, after time is up, for the restaurant to empty.
    void timeCallbackStep();
    void closingStep();
    /// Closes the stage, or opens it again for overtime. The floor's shield goes up and down with it.
    void setClosed(bool value);
    void closingCallback();
    void closingCalculate();
    static bool hasGuestGoal() { return gameData().goalType == LEVEL_GOAL_PEOPLE; }
    bool metGuestGoal() const { return createdGuests >= gameData().targetGuests && lostGuests == 0; }
    Canvas kitchen(MenuCallback onTap = {}) const
    {
        return Canvas::inDesignSpace(kitchenLayer, std::move(onTap));
    }

    Layer* kitchenLayer = nullptr;
    Weak<ReadyLayer> readyLayer;
    /// Time is over, and no overtime is running. Only `setClosed` changes it. The floor's shield asks it: no
    /// seat, lock or machine is bought or used behind the overtime offer and the result.
    bool closed = false;
    /// The first closing has decided on the overtime offer: it has been made, or was not due.
    bool overTimeDone = false;
    /// The first closing check has run. It is the check that decides on the offer, so one flag serves both.
    bool overTimeJudged() const { return overTimeDone; }

    // Hud.cpp

    enum GoalMark { MoneyMark = 9901, GuestsMark = 9902 };

    void initLayerTop();
    void initCoinRegister(const Canvas& hud);
    void initScoreDial(const Canvas& hud);
    void showTime();
    void showPeopleCount();
    void updataPlayingMoney();
    void calculateNowMoney();
    void lightStars(int count);
    int litStars() const;
    /// Does nothing when the mark is there already.
    void stampGoalMark(GoalMark mark, bool reached, Action then = {});
    /// Hearts have arrived at the fever meter.
    void updataHeartMask();
    /// One tick of the fever.
    void heartMaskMinus();

    Layer* topLayer = nullptr;
    Blackboard* blackboard = nullptr;
    Label* moneyLabel = nullptr;
    Label* peopleLabel = nullptr;
    ProgressTimer* heartMeter = nullptr;
    ProgressTimer* scoreBar = nullptr;
    std::vector<Sprite*> starLights, starFrames;
    /// The money label runs after the level's money, by `moneyStep` a frame.
    int shownMoney = 0;
    float moneyStep = 0;
    int feverHearts = 0;
    int registerBonus = 0;

    // Guests.cpp

    void createGuestStepOnce();
    void createGuest();
    void stopSpawning();
    /// The seat is free again.
    void seatCallback(int seat);
    /// One second of every guest's patience.
    void watingStep();
    void walkOut(Guest* guest);
    /// A served guest pays.
    void guestLeave(Guest* guest);
    void flyHearts(const Guest* guest);

    /// Seated, and neither paid nor walked out.
    std::vector<Guest*> guests;
    std::vector<Harvest*> harvests;
    std::vector<int> freeSeats;
    std::vector<int> specialItems;
    /// With a guest goal the guests still to serve, otherwise those served.
    int peopleCount = 0;
    int lostGuests = 0;
    int createdGuests = 0;
    int levelHearts = 0;

    // Kitchen.cpp

    /// The decor and the seats.
    void girdSkin();
    void btnSkin();
    void initCookingTool();
    void initHoldingSlot();
    void initGrill();
    void initWaffleMachine();
    void addToolTick(Station& station);
    /// Puts a lock or a buy button on a machine that is not owned.
    void addMachineLock(Sprite* machine, UpgradeGroup group, int unlockLevel);
    void addBuyButton(Sprite* picture, UpgradeGroup group, const char* frame, float buttonY, const char* font,
                      float priceY);
    void buyCookingToolCallback(MenuItem* sender);
    void menuCallback(MenuItem* sender);
    void cookToggleCallback(Toggle* sender);
    /// Shows a station's tray as selected or not; unless `other`, also hides the other's cook button.
    void updataCookTool(bool left, bool selected, bool other);
    void tickFinishCallback(Toggle* sender);
    /// Of the tool that a dish tick's dish comes from, or of the holding slot.
    int toolLevelOf(const Toggle* dishTick) const;
    Station& stationOf(int tool) { return tool == COOK_TOOL_JG ? rightStation : leftStation; }
    /// Of a cooking clock's or a burn clock's location; null for any other number.
    Station* stationAt(int location)
    {
        switch (location) {
        case LOCATION_RIGHT:
        case LOCATION_RIGHT_BURN: return &rightStation;
        case LOCATION_LEFT:
        case LOCATION_LEFT_BURN: return &leftStation;
        default: return nullptr;
        }
    }
    /// The waffle machine's picture; null in the fries kitchen.
    Sprite* waffleMachine() const
    {
        return gCookLeftType == COOK_TOOL_HFBJ ? leftStation.machine.get() : nullptr;
    }
    int levelOf(const Station& station) const;
    bool takesIngredients(const Station& station) const;

    /// 0 while it is not owned.
    int grillLevel = 0, waffleLevel = 0, friesMachineLevel = 0, holdingSlotLevel = 0;
    Weak<FinishFood> rightFinish, leftFinish, holdingFinish;
    Station rightStation{false, LOCATION_RIGHT, gCookRightType, gRightBubbleVec, gRightBtn, rightFinish};
    Station leftStation{true, LOCATION_LEFT, gCookLeftType, gLeftBubbleVec, gLeftBtn, leftFinish};
    Sprite* holdingSlot = nullptr;
    Ticks cookToggles, finishToggles;

    // Cooking.cpp

    void initBubble(Station& station);
    void initCookMenu(Station& station);
    void removeTray(Station& station);
    /// Builds the tray if need be. Null when it is full.
    BubbleFood* freeBubbleOf(Station& station);
    void dropIntoBubble(Sprite* copy, int foodId, BubbleFood* bubble);
    void cookMenuCallback(MenuItem* sender);
    void startCooking(Station& station, const std::vector<int>& items);
    void cookingMask(LOCATION_TYPE location, Vec2 point);
    void cookingCallback(float seconds);
    void finishCooking(Station& station);
    void showFailure(Station& station);
    static void removeEffects(Station& station);
    Toggle* addDishTick(int tag, Vec2 position);
    /// Starts the burn clock at `LOCATION_LEFT_BURN` or `LOCATION_RIGHT_BURN`; `updataBreakUp` is its step.
    void breakUpMask(int location, Vec2 point);
    void updataBreakUp(float seconds);
    static void removeBurnClock(Station& station);

    // Serving.cpp

    void addEvent();
    bool onTouchBegan(Vec2 point);
    bool touchIngredienisBegan(Vec2 point);
    void touchDrinkBegan(Vec2 point);
    void touchChipsBegan(Vec2 point);
    void touchFinishFoodBegan(Vec2 point);
    void touchSnackBegan(Vec2 point);
    void touchBlackboardBegan(Vec2 point);
    void touchHarvestBeganAndEnd(Vec2 point);
    void touchBoxBeganAndEnd(Vec2 point);
    /// A picture of the item that can fly off while the item stays.
    Sprite* carryCopyOf(const Sprite* item);
    void showTapOn(Sprite* item);
    Guest* guestWaitingFor(int item, Vec2 point) const;
    /// Bills the item and ticks it off; a guest who has everything leaves.
    void serve(Guest* guest, int item, float price);
    void throwAway(FinishFood* dish);
    void park(FinishFood* dish, Toggle* tick);
    Weak<FinishFood>& dishOf(const Toggle* tick);
    /// Retires the tick of a dish that has been taken away, and frees its station.
    void updataToggle(Toggle* tick);
    /// Brings the tool tick back, and selects it unless the other station is selected.
    void reopen(Station& station);
    void showRecipe(int dishId);

    /// While a handler runs: the shelf item or counter under the finger, and the copy of it that flies off.
    FoodIngredients* touchedIngredient = nullptr;
    Sprite* carriedIngredient = nullptr;
    Snack* touchedChips = nullptr;
    Sprite* carriedChips = nullptr;
    Snack* touchedSnack = nullptr;
    Sprite* carriedSnack = nullptr;
    Sprite* binArea = nullptr;
    Armature* bin = nullptr;
    static constexpr float dragStep = 60;
    Weak<MotionStreak> dragTrail;

    // Seats.cpp

    void initSeat(int layout);
    void addSeatLock(const kitchenLock& seat);
    void slotOpened(const kitchenLock& lock) override;
    Node* dialogParent() const override { return kitchenLayer; }

    // Fries.cpp

    /// The fries machine and the fries counters.
    void initSTJ(bool locked, int level);
    void startFrying(const std::vector<int>& items);
    /// Frying has ended.
    void initChips();
    void chipsToggleCallback(Toggle* sender);
    void updataDoubleClick(int counter) { chipsTapped[counter] = false; }
    void moveChipsToGrill(int counter);
    void initSnack(int layout);
    void createSnack(const kitchenLock& slot);
    void snackToggleCallback(Toggle* sender);

    Weak<Armature> friesMachine;
    bool frying = false;
    int fryingDish = 0;
    std::vector<Snack*> chips, snacks;
    Ticks chipsToggles, snackToggles;
    /// Per fries counter: the first tap of a double tap has come.
    std::vector<bool> chipsTapped;

    // Lessons.cpp

    enum class Lesson { FirstOrder, Seat, Phone, BurntFood };
    /// What the player or the kitchen does that a lesson may be waiting for.
    enum class Deed {
        GrillSelected,
        IngredientTaken,
        CookingStarted,
        DishReady,
        DishServed,
        GuestPaid,
        CoinsCollected,
        SeatBought,
        PhoneOpened,
        DishBinned
    };

    /// False while another lesson runs or a dialog covers the kitchen.
    bool beginLesson(Lesson which);
    void moveLessonOn(Deed deed);
    void offerSeatLesson();
    void offerPhoneLesson();
    void offerBurntFoodLesson();
    /// Replaces the overlay. Of the deeds, only `awaiting` moves the new step on.
    void showGuide(GUIDE_STATE step, void (GameScene::*onTap)() = nullptr, std::optional<Deed> awaiting = {});
    void guideFunc1();
    void guideFunc2();
    void guideFunc3();
    void guideFunc4();
    void guideFunc5();
    void guideFunc6();
    void guideFunc7();
    void guideFunc8();
    void guideFuncEnd();

    /// The one that runs while `gIsGuideing` is set.
    Lesson lesson = Lesson::FirstOrder;
    /// What its step waits for; nothing while the step is a dialogue.
    std::optional<Deed> awaitedDeed;

    // AutoServe.cpp

    void AI_guestNeedOneFinishCallback(Guest* guest);
    /// Takes a drink or a portion of fries off its counter, and answers its price.
    float AI_takeSide(int item);
    void AI_allFinish(Guest* guest);
    void AI_createChips(int dishId);

    /// The fries counter that the automatic cook takes a portion from.
    std::size_t aiFriesIndex = 0;
};

} // namespace zelvit
