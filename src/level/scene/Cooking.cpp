// A station's round: the tray fills, the cook button starts the clock, the dish comes out, and if left it
// burns.

#include "level/scene/GameScene.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/StationClock.h"

#include <algorithm>

namespace zelvit {
namespace {

// The places of a tray in filling order, as `freeBubbleOf` takes the first empty one. Their number
// is the most ingredients a dish can have: six on the grill and the waffle machine, two for fries.
constexpr Vec2 grillTray[] = {{359, 304}, {369, 373}, {437, 396}, {511, 396}, {579, 373}, {589, 304}};
constexpr Vec2 waffleTray[] = {{45, 304}, {55, 373}, {123, 396}, {197, 396}, {265, 373}, {274, 304}};
constexpr Vec2 friesTray[] = {{135, 263}, {218, 263}};

/// What tells the cooking tools apart.
struct Tool {
    std::span<const Vec2> tray;
    Vec2 cookButton;
    const char* sound;
    // The waffle machine and the fries machine name the same clock and burn loops, those of the
    // left station.
    LoopSlot loop, clockLoop, burnLoop;
    /// What stands in for the machine while it cooks.
    const char* animation = nullptr;
    Vec2 animationPlace{};
};

// The table is read by distance from `COOK_TOOL_JG`, so the tool ids must be consecutive and in
// the table's order.
const Tool& toolOf(int id)
{
    static constexpr Tool tools[] = {
        {grillTray,
         {473, 234},
         Sfx::grill,
         LOOP_GRILL,
         LOOP_CLOCK_RIGHT,
         LOOP_BURN_RIGHT,
         "jg_dh_lv%d",
         {442, 328}},
        {waffleTray,
         {161, 234},
         Sfx::waffleMachine,
         LOOP_WAFFLE_MACHINE,
         LOOP_CLOCK_LEFT,
         LOOP_BURN_LEFT,
         "hfbj_dh_lv%d",
         {167, 324}},
        {friesTray, {185, 130}, Sfx::friesMachine, LOOP_FRIES_MACHINE, LOOP_CLOCK_LEFT, LOOP_BURN_LEFT},
    };
    return tools[id - COOK_TOOL_JG];
}

constexpr int trayZ = 29;
constexpr int clockZ = 30;

// An id of 0 marks an empty bubble, so no ingredient may have it.
bool isEmpty(const BubbleFood* bubble)
{
    return bubble->foodId == 0;
}

void pop(Node* node)
{
    ActionUtil::bubbleAction(node, 0.07f);
}

// Goes on the machine's own parent, so that `zAbove` counts from the machine's place in the
// drawing order.
Armature* addLoop(std::string_view name, Vec2 position, const Node* machine, int zAbove, int tag)
{
    return Utils::addArmature(name, Armature::Loop::Forever, Anchor::middle, position, machine->parent(),
                              machine->zOrder() + zAbove, tag);
}

} // namespace

// Lays out a whole tray at once, with its cook button. Every bubble gets a callback that clears
// the entire tray, not just itself.
void GameScene::initBubble(Station& station)
{
    const std::span<const Vec2> tray = toolOf(station.tool).tray;
    for (const Vec2 place : tray) {
        BubbleFood* bubble =
            station.bubbles.emplace_back(BubbleFood::create([this, &station] { removeTray(station); }));
        bubble->setMenuTag(station.isLeft, static_cast<int>(tray.size()));
        bubble->setPosition(Utils::setAbsolutePos(place));
        kitchenLayer->addChild(bubble, trayZ);
        // The bubble is already in the list, so the value runs from 0.03 for the first to 0.18 for
        // the sixth, and they do not all pop alike.
        ActionUtil::bubbleAction(bubble, 0.03f * static_cast<float>(station.bubbles.size()));
    }
    initCookMenu(station);
}

// The button's tag is the tool's id, from which `cookMenuCallback` finds the station. The station
// keeps the button's parent, so removing that takes the button along.
void GameScene::initCookMenu(Station& station)
{
    MenuItem* button = kitchen(bindMenu(this, &GameScene::cookMenuCallback))
                           .button({"cookingBtn.png", localised("cookingBtn_%d.png")}, station.tool,
                                   toolOf(station.tool).cookButton, trayZ);
    button->run(ActionUtil::pop());
    station.cookButton = button->parent();
}

// Empties the station's list before the nodes go, so that the next ingredient lays out a new tray.
// Calling it without a tray does nothing.
void GameScene::removeTray(Station& station)
{
    for (BubbleFood* bubble : std::exchange(station.bubbles, {}))
        if (bubble)
            bubble->removeFromParent();
    if (Node* button = std::exchange(station.cookButton, nullptr))
        button->removeFromParent();
}

// The first ingredient brings the tray with it. Null means that the tray is full.
BubbleFood* GameScene::freeBubbleOf(Station& station)
{
    if (station.bubbles.empty())
        initBubble(station);
    const auto bubble = std::ranges::find_if(station.bubbles, isEmpty);
    return bubble == station.bubbles.end() ? nullptr : bubble->get();
}

void GameScene::dropIntoBubble(Sprite* copy, int foodId, BubbleFood* bubble)
{
    pop(bubble);
    ActionUtil::jumpInAction(copy, bubble->position(), true, 0.5f);
    sound().playSound(Sfx::putDown);
    bubble->initFoodAndBtnDelay(foodId);
}

void GameScene::cookMenuCallback(MenuItem* sender)
{
    Utils::addTapBurst(sender);
    Station& station = stationOf(sender->tag());
    turn(station.tick, false);
    station.tick->setVisible(false);

    // The tool's id is part of the list, so the same ingredients on another tool make a different
    // list.
    std::vector<int> items{station.tool};
    for (const BubbleFood* bubble : station.bubbles)
        if (!isEmpty(bubble))
            items.push_back(bubble->foodId);
    // Sorted so that the order in which the ingredients were dropped does not matter.
    std::ranges::sort(items);
    // Only now, as the loop above reads the ingredients from the bubbles.
    removeTray(station);

    const Tool& tool = toolOf(station.tool);
    sound().startLoop(tool.loop, tool.sound);
    if (station.tool == COOK_TOOL_STJ) {
        startFrying(items);
        cookingMask(station.location, Utils::setAbsolutePos(tool.cookButton));
    } else {
        startCooking(station, items);
        // The clock stands half the machine's height below its position: for a machine 200 high,
        // 100 lower.
        cookingMask(station.location, station.machine->position() - station.machine->size().at(0, 0.5f));
    }
    // Lessons follow the right station only; the left one leaves them alone.
    if (!station.isLeft)
        moveLessonOn(Deed::CookingStarted);
}

// The outcome is settled here, not when the clock runs out. The dish waits unseen at the machine's
// place while the animation plays there, and `finishCooking` brings it out.
void GameScene::startCooking(Station& station, const std::vector<int>& items)
{
    Sprite* machine = station.machine;
    if (machine == waffleMachine())
        machine->setFrame(formatText("hfbj_close_%d.png", waffleLevel));
    // Only made transparent: its position, size and drawing order are still needed for the dish,
    // the effects and the clock.
    machine->setOpacity(0);

    FinishFood* dish = FinishFood::create();
    dish->createFinishFood(dish->contrastType(items));
    dish->setPosition(machine->position());
    dish->setOpacity(0);
    // Untagged: its id, as a tag, would be that of a seat's lock on the same layer (1001 to 1008).
    kitchenLayer->addChild(dish, machine->zOrder() + 1);
    station.dish = dish;

    const Tool& tool = toolOf(station.tool);
    // The smoke lies one step above the animation. Both are kept in `effects` for `removeEffects`.
    station.effects = {addLoop(formatText(tool.animation, levelOf(station)),
                               Utils::setAbsolutePos(tool.animationPlace), machine, 10,
                               cookingAnimationTag(station.tool)),
                       addLoop("yanwudonghua", machine->position(), machine, 11, smokeTag(station.tool))};
}

// Starts the cooking clock of the station at this location; a location without a station is
// ignored.
void GameScene::cookingMask(LOCATION_TYPE location, Vec2 point)
{
    Station* station = stationAt(location);
    if (!station)
        return;
    station->cookingClock =
        StationClock::create(StationClock::Kind::cooking, location, cookingSeconds(levelOf(*station)));
    station->cookingClock->setPosition(point);
    kitchenLayer->addChild(station->cookingClock, clockZ);
    sound().startLoop(toolOf(station->tool).clockLoop, Sfx::cookingClock);
    schedule(&GameScene::cookingCallback);
}

// One callback serves both stations, so it may stop only when neither has a clock left. A station
// that finishes early must not halt the other.
void GameScene::cookingCallback(float seconds)
{
    for (Station* station : {&rightStation, &leftStation})
        if (station->cookingClock && station->cookingClock->advance(seconds))
            finishCooking(*station);
    if (!rightStation.cookingClock && !leftStation.cookingClock)
        unschedule(&GameScene::cookingCallback);
}

void GameScene::finishCooking(Station& station)
{
    Node* clock = std::exchange(station.cookingClock, nullptr);
    clock->removeFromParent();
    sound().stopLoop(toolOf(station.tool).clockLoop);
    sound().stopLoop(toolOf(station.tool).loop);
    // Fries go to their counters instead of becoming a dish, so they get no dish tick and no burn
    // clock.
    if (station.tool == COOK_TOOL_STJ) {
        friesMachine->rewind();
        initChips();
        return;
    }

    // Has to come before `showFailure`, which adds its black smoke to the same list.
    removeEffects(station);
    station.machine->setOpacity(255);
    pop(station.dish);
    pop(addDishTick(dishTickTag(station.tool), station.dish->position()));

    const bool failed = station.dish->dishId == FINISH_FAILED;
    // A dish that has already failed cannot burn, so it gets smoke instead of a burn clock.
    if (failed) {
        showFailure(station);
    } else {
        sound().playSound(Sfx::dishReady);
        ActionUtil::smogAnimation(
            Utils::addSpriteFrame("smog_1.png", station.machine->position(), kitchenLayer, 20));
        breakUpMask(burnLocationOf(station.location), clock->position());
    }
    if (station.isLeft)
        return;
    moveLessonOn(Deed::DishReady);
    if (failed)
        offerBurntFoodLesson();
}

void GameScene::showFailure(Station& station)
{
    sound().playSound(Sfx::dishFailed);
    station.effects.emplace_back(addLoop("yanwudonghuahei", station.machine->position(), station.machine, 11,
                                         blackSmokeTag(station.tool)));
}

void GameScene::removeEffects(Station& station)
{
    for (Node* effect : std::exchange(station.effects, {}))
        effect->removeFromParent();
}

Toggle* GameScene::addDishTick(int tag, Vec2 position)
{
    Toggle* tick = addTick(TickLook::item, bindMenu(this, &GameScene::tickFinishCallback), tag, position,
                           kitchenLayer, dragZOrder - 1);
    // Checked before the new tick joins the list. The first finished dish is thus selected by
    // itself, while a second one leaves the player's choice as it is.
    turn(tick, indexOfSelected(finishToggles) < 0);
    finishToggles.emplace_back(tick);
    return tick;
}

// Takes the location of a burn clock, not that of a cooking clock. An earlier clock is removed
// first, as the station remembers just one and the old one would be left on the kitchen layer.
void GameScene::breakUpMask(int location, Vec2 point)
{
    Station* station = stationAt(location);
    if (!station)
        return;
    // A lesson keeps the clock of a dish that has been taken away until it ends.
    removeBurnClock(*station);
    station->burnClock =
        StationClock::create(StationClock::Kind::burning, location, burnSeconds(levelOf(*station)));
    station->burnClock->setPosition(point);
    kitchenLayer->addChild(station->burnClock, clockZ);
    sound().startLoop(toolOf(station->tool).burnLoop, Sfx::burnWarning);
    schedule(&GameScene::updataBreakUp);
}

void GameScene::updataBreakUp(float seconds)
{
    // Burning stands still during a lesson; even the clock of a dish that is gone waits for its
    // end.
    if (gIsGuideing)
        return;
    for (Station* station : {&rightStation, &leftStation}) {
        if (station->burnClock && !station->dish) {
            // The dish has been served, binned or parked.
            removeBurnClock(*station);
            continue;
        }
        if (!station->burnClock || !station->burnClock->advance(seconds))
            continue;
        removeBurnClock(*station);
        // The same dish object turns into the failed one, so the station keeps its dish and the
        // dish keeps its place.
        station->dish->createFinishFood(FINISH_FAILED);
        pop(station->dish);
        if (!station->isLeft)
            offerBurntFoodLesson();
    }
}

// May be called without a clock; the warning sound is stopped only when there was one.
void GameScene::removeBurnClock(Station& station)
{
    if (Node* clock = std::exchange(station.burnClock, nullptr)) {
        clock->removeFromParent();
        sound().stopLoop(toolOf(station.tool).burnLoop);
    }
}

} // namespace zelvit
