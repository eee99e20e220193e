/*
 * Builds the ordered food, drink and snack as hidden sprites tagged with their ids, then reveals
 * them as taps arrive. Visibility is the only record of progress: the first hidden layer is the
 * ingredient expected next. initSkin has to run before the taps, and a tap for a part that was not
 * ordered has no effect.
 */
#include "minigame/LittleGameFinish.h"

#include "core/sound/SoundData.h"
#include "minigame/BonusMenu.h"
#include "minigame/LittleActionUtil.h"

#include <algorithm>

namespace zelvit {
namespace {

/// How long a layer falls before it meets what is below.
constexpr float dropSeconds = 0.05f;

} // namespace

void LittleGameFinish::initSkin(int food, int drink, int snack)
{
    plateLayer = Layer::create();
    addChild(plateLayer);
    initFinishList(food);
    if (drink)
        drinkSprite = addHidden(bonus::drinkFrame(drink), {252, 628}, 3, Anchor::middleBottom, drink);
    if (snack) {
        snackSprite = addHidden(bonus::snackFrame(snack), {238, 532}, 4, Anchor::middleBottom, snack);
        snackSprite->setScale(bonus::isLargeSnack(snack) ? 0.74f : 1);
    }
}

void LittleGameFinish::initFinishList(int food)
{
    const auto recipe = bonus::recipeOf(food);
    const auto points = bonus::layerPointsOf(food);
    for (int i = 0; i < std::ssize(recipe); ++i)
        layers.push_back(addHidden(formatText("lt_op_food_%d.png", recipe[i]), points[i], i + 2,
                                   Anchor::middle, recipe[i]));

    // Burgers return early, so `napkin` stays null and updataFood must test for it.
    if (bonus::currentLevel() > bonus::lastBreakfastLevel) {
        shadow = addHidden("littleGame_shadow_3.png", {108, 540}, 1, Anchor::middleBottom);
        return;
    }
    napkin = addHidden("littleGame_napkin.png", {101, 610}, 0, Anchor::middle);
    shadow = addHidden(recipe.front() == bonus::Toast ? "littleGame_shadow_1.png" : "littleGame_shadow_2.png",
                       {110, 553}, 1, Anchor::middleBottom);
}

Sprite* LittleGameFinish::addHidden(std::string_view frame, Vec2 point, int z, Vec2 anchor, int id)
{
    Sprite* sprite = Canvas::inDesignSpace(plateLayer).picture(frame, point, z);
    sprite->setAnchor(anchor);
    sprite->setTag(id);
    sprite->setVisible(false);
    return sprite;
}

// For food 1002 the taps must be Toast, Egg, Toast. Bacon after the Egg hides both layers, and
// Toast is expected again. Once all layers show, further taps are ignored without a sound.
void LittleGameFinish::updataFood(int id)
{
    const auto next = std::ranges::find(layers, false, &Node::isVisible);
    if (next == layers.end())
        return;

    const bool right = (*next)->tag() == id;
    sound().playSound(right ? Sfx::click : Sfx::refused);
    if (right) {
        (*next)->setVisible(true);
        LittleActionUtil::downSpring(*next);
        // The layer below bounces when the new one lands, so `dropSeconds` has to match the fall
        // time in downSpring.
        if (next != layers.begin())
            LittleActionUtil::spring(*std::prev(next), dropSeconds);
    } else {
        for (Sprite* layer : layers)
            layer->setVisible(false);
    }

    // Napkin and shadow come with the first right layer and go with a wrong tap. Skipping those
    // already in the wanted state keeps them from bouncing at each further layer.
    for (Sprite* underlay : {napkin, shadow}) {
        if (!underlay || underlay->isVisible() == right)
            continue;
        underlay->setVisible(right);
        if (right)
            LittleActionUtil::spring(underlay, dropSeconds);
    }
}

void LittleGameFinish::updataDrink(int id)
{
    serveSide(drinkSprite, id, Sfx::pourDrink);
}

void LittleGameFinish::updataSnack(int id)
{
    serveSide(snackSprite, id, Sfx::click);
}

// A wrong or repeated tap is refused but, unlike with the food, takes nothing away.
void LittleGameFinish::serveSide(Sprite* side, int id, const char* soundFile)
{
    if (!side)
        return;
    if (side->isVisible() || side->tag() != id) {
        sound().playSound(Sfx::refused);
        return;
    }
    sound().playSound(soundFile);
    side->setVisible(true);
    LittleActionUtil::downSpring(side);
}

} // namespace zelvit
