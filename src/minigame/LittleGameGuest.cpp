/*
 * Runs one guest of the bonus game: the figure, the bubble with the order, and the patience bar.
 * initSkin builds all three, the updata methods for food, drink and snack tick off what was
 * tapped, and updataTime counts down frame by frame. The food's progress is kept in the opacity of
 * the stacked sprites, that of drink and snack in flags. The guest does not leave by itself: allOk
 * and `timeOver` report the outcome, and personState starts the departure.
 */
#include "minigame/LittleGameGuest.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "minigame/BonusMenu.h"

#include <algorithm>

namespace zelvit {
namespace {

/// The state of an ingredient in the stack is its opacity; all three look alike.
enum StackState { Pending = 253, Current = 254, Done = 255 };

constexpr float stackX = 331;
constexpr int framesPerPatienceUnit = 50;
constexpr float secondsPerPose = 0.1f;

float stackCentreY()
{
    return 0.8054f * visibleSize().height;
}

/// The sauces stand in bottles on the shelf, which are too tall for the stack.
std::string stackFrame(int ingredient)
{
    const bool isSauce = ingredient == bonus::Syrup || ingredient == bonus::Ketchup;
    return isSauce ? formatText("littleGame_food_other_%d.png", ingredient)
                   : bonus::ingredientFrame(ingredient);
}

std::string poseFrame(int type, int pose)
{
    return formatText("guest_%d_%d.png", type, pose);
}

Action poses(int type, std::initializer_list<int> numbers)
{
    std::vector<std::string> frames;
    for (const int number : numbers)
        frames.push_back(poseFrame(type, number));
    return animate(frames, secondsPerPose);
}

} // namespace

void LittleGameGuest::initSkin(int look, int food, int drink, int snack)
{
    type = look;
    foodId = food;
    drinkId = drink;
    snackId = snack;
    // A part that was not ordered counts as done from the start; otherwise allOk could never
    // become true.
    drinkDone = drink == 0;
    snackDone = snack == 0;
    price = bonus::priceOf({food, drink, snack});

    figureLayer = Layer::create();
    addChild(figureLayer, 0);
    figure = Canvas::inDesignSpace(figureLayer).picture(poseFrame(type, 4), {165, 780});
    figure->setAnchor(Anchor::middleBottom);
    // Must come before guestInAct, because personState stops all actions on the figure.
    personState(LITTLE_GAME_PERSON_WAIT);
    ActionUtil::guestInAct(figure);
    sound().playSound(Sfx::guestArrives);

    orderBox = Layer::create();
    // Lets the box's opacity reach the pictures inside it, so that the whole bubble fades as one.
    orderBox->setCascadesOpacity(true);
    orderBox->setOpacity(0);
    addChild(orderBox, 1);
    bubble().picture("littleGame_GuestBox.png", {386, 910});
    initFinish(food);
    initSides();
    initPatience();
    orderBox->setY(50);
    ActionUtil::inOrOutAction(orderBox, 0.2f, {0, 0}, ORIENTATION_DOWN, true);
}

void LittleGameGuest::initFinish(int food)
{
    const auto recipe = bonus::recipeOf(food);
    const int count = static_cast<int>(recipe.size());
    const int step = count <= 6 ? 40 : 35;
    for (int i = 0; i < count; ++i) {
        Sprite* ingredient = bubble().picture(stackFrame(recipe[i]), {stackX, 0}, i + 2, 0.9f);
        // Spreads the stack evenly about its centre: three layers at a step of 40 stand at -40, 0
        // and 40, four at -60, -20, 20 and 60. The closer step of 35 serves foods with 7 or 8
        // layers.
        ingredient->setY(stackCentreY() + static_cast<float>(i * step - (count - 1) * step / 2));
        ingredient->setTag(recipe[i]);
        ingredient->setOpacity(Pending);
        orderStack.push_back(ingredient);
    }
    patienceTime = bonus::patienceFor(recipe.size());

    arrow = bubble().picture("littleGame_jt.png", {259, 0}, 1);
    pointAt(orderStack.front());
    // The swing moves only x, so pointAt can set y while it runs.
    arrow->run(forever(sequence(moveBy(0.15f, {-10, 0}), moveBy(0.15f, {10, 0}))));
}

void LittleGameGuest::initSides()
{
    if (drinkId) {
        drinkSprite = bubble().picture(bonus::drinkFrame(drinkId), {448, 946}, 2, 0.78f);
        drinkSprite->setAnchor(Anchor::middleBottom);
    }
    if (snackId) {
        snackSprite = bubble().picture(bonus::snackFrame(snackId), {446, 858}, 2,
                                       bonus::isLargeSnack(snackId) ? 0.83f : 0.74f);
        snackSprite->setAnchor(Anchor::middleBottom);
    }
    if (drinkId || snackId) {
        // Drink and snack share one tick, which waits until both are done.
        sideTick = addTick({449, 825});
        sideTick->setVisible(false);
    }
}

void LittleGameGuest::initPatience()
{
    const Sprite* track = bubble().picture("littleGame_time_b.png", {513, 915}, 1);
    patienceBar = Utils::addTimerOver(track, "littleGame_time_t.png", ProgressTimer::Type::Bar, 2);
    // Midpoint and change rate make the bar shrink downwards only, towards its lower edge.
    patienceBar->setMidpoint({0, 0});
    patienceBar->setBarChangeRate({0, 1});
    patienceBar->setPercentage(100);
    schedule(&LittleGameGuest::updataTime);
}

Sprite* LittleGameGuest::addTick(Vec2 point)
{
    Sprite* tick = bubble().picture("littleGame_tick.png", point, 3);
    Utils::holdByLeftEdge(tick);
    return tick;
}

// Leaves the other layers alone; the caller must first have moved the former current one to Done
// or Pending, so that only one is Current.
void LittleGameGuest::pointAt(Sprite* ingredient)
{
    ingredient->setOpacity(Current);
    arrow->setY(ingredient->y());
}

// A wrong ingredient sets the whole stack back to Pending and starts again at the bottom. When no
// layer is Current the food is complete, and the tap does nothing.
void LittleGameGuest::updataFood(int id)
{
    const auto current = std::ranges::find(orderStack, Current, &Node::opacity);
    if (current == orderStack.end())
        return;

    if ((*current)->tag() != id) {
        for (Sprite* ingredient : orderStack)
            ingredient->setOpacity(Pending);
        pointAt(orderStack.front());
        return;
    }
    (*current)->setOpacity(Done);
    // Compares sprites, not ingredients: in Toast, Egg, Toast the lower Toast is not taken for the
    // last layer.
    if (*current != orderStack.back()) {
        pointAt(*std::next(current));
        return;
    }
    std::exchange(arrow, nullptr)->removeFromParent();
    syntheticFood();
}

void LittleGameGuest::syntheticFood()
{
    // Set before the layers have merged, so allOk can report success while the animation still
    // runs.
    foodDone = true;
    for (Sprite* ingredient : orderStack) {
        // Only the last layer carries the callback, so that syntheticCallback runs once and not
        // once per layer.
        const Action then =
            ingredient == orderStack.back() ? call([this] { syntheticCallback(); }) : Action{};
        ingredient->run(sequence(moveTo(0.05f, {ingredient->x(), stackCentreY()}), then));
    }
}

void LittleGameGuest::syntheticCallback()
{
    sound().playSound(Sfx::served);
    // Emptying `orderStack` first leaves no pointers to the removed sprites for a later tap to
    // find.
    for (Sprite* ingredient : std::exchange(orderStack, {}))
        ingredient->removeFromParent();
    ActionUtil::bubbleAction(
        bubble().picture(formatText("syntheticFinish_%d.png", foodId), {stackX, 915}, 2));
    ActionUtil::bubbleAction(addTick({stackX, 825}), 0.5f);
}

void LittleGameGuest::updataDrink(int id)
{
    // Once done, the drink stays done; a wrong id neither undoes it nor costs anything.
    drinkDone = drinkDone || id == drinkId;
    showTickRight();
}

void LittleGameGuest::updataSnack(int id)
{
    snackDone = snackDone || id == snackId;
    showTickRight();
}

void LittleGameGuest::showTickRight()
{
    // The visibility test makes sound and tick come only once, however many taps follow.
    if (!sideTick || sideTick->isVisible() || !drinkDone || !snackDone)
        return;
    sound().playSound(Sfx::served);
    sideTick->setVisible(true);
    ActionUtil::bubbleAction(sideTick, 0.5f);
}

// More than a question: when the order is complete it also stops the patience clock, so `timeOver`
// can no longer be set.
bool LittleGameGuest::allOk()
{
    if (!foodDone || !drinkDone || !snackDone)
        return false;
    unschedule(&LittleGameGuest::updataTime);
    return true;
}

void LittleGameGuest::updataTime()
{
    const int frames = framesPerPatienceUnit * patienceTime;
    const int framesLeft = frames - ++framesWaited_;
    patienceBar->setPercentage(100.f * static_cast<float>(framesLeft) / static_cast<float>(frames));
    // The cast drops the fraction, so a multiple of 20 can last several frames. With 300 frames,
    // 242, 241 and 240 left all give 80, and the pose sequence starts anew on each.
    if (static_cast<int>(patienceBar->percentage()) % 20 == 0)
        personState(LITTLE_GAME_PERSON_WAIT);
    if (framesLeft <= 0) {
        unschedule(&LittleGameGuest::updataTime);
        timeOver = true;
    }
}

// Needs a figure, which is gone once the leaving sequence ends. The clock must have stopped before
// the guest leaves, as updataTime calls this too and would cut the departure short.
void LittleGameGuest::personState(LITTLE_GAME_PERSON_STATE state)
{
    figure->stopAllActions();
    if (state == LITTLE_GAME_PERSON_WAIT) {
        figure->run(poses(type, {4, 5, 6, 4}));
        return;
    }
    sound().playSound(Sfx::guestLeaves);
    figure->run(sequence(poses(type, {13, 14, 15, 16, 17, 18, 19}), delay(0.2f), fadeOut(0.3f),
                         call([this] { removePersonCallback(); })));
}

void LittleGameGuest::removePersonCallback()
{
    std::exchange(figure, nullptr)->removeFromParent();
}

} // namespace zelvit
