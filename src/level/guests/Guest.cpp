/*
 * Runs one customer from arrival to departure. `init` draws the looks and the order,
 * `createRoundabout` shows the person, and 0.4 seconds later `roundaboutCallback` adds the order
 * box and sets `ready`, which the patience count and the touch tests wait for. From then on
 * `waitting` wears down `patience`, from which mood and hearts follow, while `setNeedOk` ticks off
 * what is served. `updataPersonAction` switches the picture, and its leave state is final: it ends
 * in `outCallback`.
 */
#include "level/guests/Guest.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/Canvas.h"
#include "level/LevelRules.h"
#include "level/kitchen/FoodTrough.h"

#include <algorithm>

namespace zelvit {
namespace {

/// The patience at which each heart breaks, from the right.
constexpr std::array heartThresholds{48, 36, 24, 12, 1};
constexpr float secondsPerFrame = 0.1f;
// The action tag by which a running mood is found and stopped.
constexpr int moodAction = 1;
/// A tick's tag over its item's.
constexpr int tickTagOffset = 1000;

bool isSmallItem(int id)
{
    return isDrink(id) || isFriesDish(id);
}

std::string smallPicture(int id)
{
    return formatText("finish2_%d.png", id);
}

std::string dishPicture(int id)
{
    return formatText("finish_%d.png", id);
}

} // namespace

bool Guest::init()
{
    const GameData& data = gameData();
    // A failed `init` means that no guest can be made: either there are no guest types or nothing
    // is left that this type would order first.
    if (data.guestTypeVec.empty())
        return false;
    rng().seedFromClock();
    // A random head start for the count in `updataPersonHear`, so that guests do not all cheer on
    // the same tick.
    feverTicks = rng().index(5);
    guestType = rng().pick(data.guestTypeVec);

    // Filters a copy, so the stage's own list stays whole for the next guest.
    auto firsts = data.finishModeVec;
    std::erase_if(firsts, [&](const FinishMode& mode) {
        return !compareDrink(mode.id, FIRST_NEED) || dislikes(mode.id);
    });
    if (firsts.empty())
        return false;
    orderMode = rng().pick(firsts);
    need1 = orderMode.id;

    auto seconds = data.secondNeedVec;
    std::erase_if(seconds, [&](int id) { return dislikes(*compareDrink(id, SECOND_NEED)); });
    // A drink that is not on offer stays in the draw as 0 and then means no second item. The
    // dereference is sound because `compareDrink` answers nothing for a first need alone.
    need2 = seconds.empty() ? 0 : *compareDrink(rng().pick(seconds), SECOND_NEED);
    return true;
}

// Food and available drinks pass through unchanged. An unavailable drink rules out a first need,
// but merely turns a second need into 0.
std::optional<int> Guest::compareDrink(int id, int mode)
{
    if (!isDrink(id) || FoodTrough::offersDrink(id))
        return id;
    return mode == FIRST_NEED ? std::nullopt : std::optional(0);
}

bool Guest::dislikes(int item) const
{
    switch (guestType) {
    case 6: return (item >= 2003 && item <= 2006) || item == 2008;
    case 3:
    case 9: return item == 2001;
    default: return false;
    }
}

void Guest::createRoundabout(int seatNumber, bool computeX)
{
    seat = seatNumber;
    // At a width of 640, seat 1 lies at 18.5 + 135.4, about 153.9. Without `computeX` the guest
    // stands at the `seatX` it already has.
    if (computeX)
        seatX = visibleSize().width * 0.0289f + static_cast<float>(seat) * visibleSize().width * 0.2115f;
    scheduleOnce(&Guest::roundaboutCallback, 0.4f);
    createPerson();
}

void Guest::createPerson()
{
    sound().playSound(Sfx::guestArrives);
    personSprite = Utils::addSpriteFrame(formatText("guest_%d_1.png", guestType),
                                         Utils::setAbsoluteLeftPos(seatX, 704), this, 1);
    personSprite->setAnchor(Anchor::middleBottom);
    hitArea = Utils::addSpriteFrame("guest_area.png", Utils::setAbsoluteLeftPos(seatX, 749.5f), this);
    hitArea->setOpacity(0);
    updataPersonAction(PERSON_ENTER);
}

void Guest::roundaboutCallback()
{
    createBox();
    updataPersonAction(PERSON_HAPPY);
    patience = fullPatience;
    // Set last, because `isTouchedAt` and `takesDishAt` use the order box as soon as this is true.
    ready = true;
}

void Guest::createBox()
{
    orderBox = Utils::addSpriteFrame("xuyaokuang.png", Utils::setAbsoluteLeftPos(seatX, 906), this, 2);
    orderBox->setAnchor(Anchor::middleBottom);
    // The anchor has moved to the bottom edge, so the box is lowered by half its height to stay
    // centred on the same point.
    orderBox->setY(orderBox->y() - orderBox->height() / 2);
    createNeed(need2 <= 0 ? NEED_SINGLE : isSmallItem(need1) ? NEED_TWO_SIDES : NEED_DISH_AND_SIDE);

    const Canvas box = Canvas::inFractionsOf(orderBox);
    // Built from the right, so that index 0 is the heart that breaks first and matches the first
    // entry of `heartThresholds`.
    for (int i = maxHearts - 1; i >= 0; --i) {
        const Vec2 place{0.175f * static_cast<float>(i) + 0.15f, 0.23f};
        Sprite* frame = heartFrames.emplace_back(box.picture("heart_b.png", place, 3));
        frame->setOpacity(0);
        frame->setTag(i);
        heartLights.emplace_back(box.picture("heart_t.png", place, 4))->setTag(i);
    }
    hearts = maxHearts;
    sound().playSound(Sfx::guestOrders);
    ActionUtil::boxInAct(orderBox);
}

void Guest::createNeed(NEED_STATE layout)
{
    const Canvas box = Canvas::inFractionsOf(orderBox);
    constexpr float row = 0.545f;
    switch (layout) {
    case NEED_SINGLE:
        need1Icon = isDrink(need1) ? box.picture(smallPicture(need1), {0.5f, row}, 2, 0.9f)
                                   : box.picture(dishPicture(need1), {0.5f, row}, 2, 0.75f);
        need1Icon->setTag(need1);
        need1Tick = addTick(need1Icon->position(), 0.5f);
        // There is no second item to wait for, so it counts as served from the start.
        need2Done = true;
        break;
    case NEED_DISH_AND_SIDE:
        need1Icon = box.picture(dishPicture(need1), {0.6f, row}, 2, 0.7f);
        need1Icon->setTag(need1);
        need2Icon = box.picture(smallPicture(need2), {0.27f, 0.525f}, 1, 0.85f);
        need2Icon->setTag(need2);
        need2Icon->setAnchor(Anchor::middleBottom);
        need1Tick = addTick(need1Icon->position(), 0.35f);
        need1Tick->setTag(need1 + tickTagOffset);
        need2Tick = addTick(need2Icon->boundingBox().centre(), 0.35f);
        need2Tick->setTag(need2 + tickTagOffset);
        break;
    case NEED_TWO_SIDES:
        need1Icon = box.picture(smallPicture(need1), {0.25f, row}, 2, 0.85f);
        need2Icon = box.picture(smallPicture(need2), {0.75f, row}, 2, 0.85f);
        need1Tick = addTick(need1Icon->position(), 0.35f);
        need2Tick = addTick(need2Icon->position(), 0.35f);
        break;
    }
    if (orderMode.isNew && layout != NEED_TWO_SIDES)
        box.picture("finish_new.png", {0.7f, 0.92f}, 2);
}

Sprite* Guest::addTick(Vec2 position, float shareLeftOfPosition)
{
    Sprite* tick = Utils::addSpriteFrame("gs_tick.png", position, orderBox, 10);
    Utils::holdByLeftEdge(tick, shareLeftOfPosition);
    tick->setOpacity(0);
    return tick;
}

void Guest::waitting()
{
    if (!ready || served)
        return;
    // Fever returns before the count, so patience stands still while it lasts. The glow waits
    // until the guest has fully appeared.
    if (gameData().feverOn) {
        if (personSprite->opacity() == 255)
            fullHeartAction();
        return;
    }

    --patience;
    // Six marks each, after the first: happy, impatient, angry.
    const auto mark = std::ranges::find(patienceMarks, patience) - patienceMarks.begin();
    // Position 0 changes nothing, 1 is happy, 7 is the first impatient mark and 13 the first angry
    // one.
    if (mark >= 1 && mark <= 18)
        updataPersonAction(mark <= 6 ? PERSON_HAPPY : mark <= 12 ? PERSON_IMPATIENT : PERSON_ANGRY);
    updateHearts();
    for (std::size_t i = 0; i < heartThresholds.size(); ++i) {
        // Tests for equality, so that a heart's break is played once, on the tick that reaches its
        // threshold: the first goes when patience falls from 49 to 48.
        if (heartThresholds[i] == patience) {
            ActionUtil::heartAction(heartLights[i], true);
            ActionUtil::heartAction(heartFrames[i], false);
        }
    }
}

void Guest::updateHearts()
{
    for (std::size_t i = 0; i < heartLights.size(); ++i) {
        // A heart is whole while patience is above its threshold. After a rise from 20 to 40 the
        // hearts for 36 and 24 light up again, and the one for 48 stays broken.
        if (heartThresholds[i] >= patience)
            continue;
        // The heart may be in the middle of breaking.
        heartLights[i]->stopAllActions();
        heartLights[i]->setScale(1);
        heartLights[i]->setOpacity(255);
        heartFrames[i]->stopAllActions();
        heartFrames[i]->setOpacity(0);
    }
}

void Guest::eatSnack(int n)
{
    // Once patience has reached 0, a snack no longer wins the guest back.
    if (patience == 0)
        return;
    patience = std::min(patience + patiencePerHeart * n, fullPatience);
    updateHearts();
    // The mood follows the new patience directly, without waiting for a mark: 37 is happy, 36
    // impatient and 17 angry.
    updataPersonAction(patience > 36 ? PERSON_HAPPY : patience >= 18 ? PERSON_IMPATIENT : PERSON_ANGRY);
}

void Guest::fullHeartAction()
{
    // The pointer doubles as the sign that the glow is on, so repeated calls during fever add one
    // glow and not a pile.
    if (!orderBox || fullHeart)
        return;
    fullHeart = Utils::addSpriteFrame("fullHeart_1.png", orderBox->size().centre(), orderBox, 10);
    fullHeart->run(forever(ActionUtil::frames("fullHeart_%d.png", 1, 15, 0.04f)));
}

void Guest::updataPersonHear()
{
    // Acts on every tenth call. A guest who started at 3 first reacts on the seventh.
    if (++feverTicks <= 9)
        return;
    feverTicks = 0;
    if (!need1Done || !need2Done)
        updataPersonAction(PERSON_HAPPY);
}

void Guest::endFever()
{
    // Clearing the pointer along with the node lets the next fever add a new glow.
    if (Sprite* glow = std::exchange(fullHeart, nullptr))
        glow->removeFromParent();
}

void Guest::setNeedOk(bool first, bool second)
{
    const auto tickOff = [](const Sprite* icon, Sprite* tick, bool& done) {
        // An order of one item has no second icon, so asking for it does nothing.
        if (!icon || !tick)
            return;
        sound().playSound(Sfx::served);
        done = true;
        ActionUtil::tickAction(tick);
    };
    if (first)
        tickOff(need1Icon, need1Tick, need1Done);
    if (second)
        tickOff(need2Icon, need2Tick, need2Done);
}

void Guest::updataPersonAction(PERSON_ACTION_TYPE type)
{
    // A guest who is going keeps going: a later patience mark or snack cannot bring back a mood.
    if (actionType == PERSON_LEAVE)
        return;
    actionType = type;
    if (type == PERSON_ENTER) {
        ActionUtil::guestInAct(personSprite);
    } else if (type == PERSON_LEAVE) {
        leave();
    } else {
        // Each mood has three frames, and ends on its first.
        const int first = 3 * (type - PERSON_PLAIN) + 1;
        // The doubled percent sign survives the first formatting: type 3 gives guest_3_%d.png,
        // which `frames` fills in.
        const std::string pattern = formatText("guest_%d_%%d.png", guestType);
        personSprite->stopActionsByTag(moodAction);
        personSprite->run(sequence(ActionUtil::frames(pattern, first, first + 2, secondsPerFrame),
                                   ActionUtil::frames(pattern, first, first, secondsPerFrame)),
                          moodAction);
    }
}

void Guest::leave()
{
    sound().playSound(Sfx::guestLeaves);
    callBoxOut();
    personSprite->stopAllActions();
    // Seven frames of 0.1 seconds play out before `callGuestOut` moves the guest away. Other
    // actions are stopped first so that none changes the picture meanwhile.
    personSprite->run(
        sequence(ActionUtil::frames(formatText("guest_%d_%%d.png", guestType), 13, 19, secondsPerFrame),
                 call([this] { callGuestOut(); })));
}

void Guest::callBoxOut()
{
    leaving = true;
    ActionUtil::boxOutAct(orderBox);
}

void Guest::callGuestOut()
{
    ActionUtil::guestOutAct(personSprite, call([this] { outCallback(); }));
}

bool Guest::isTouchedAt(Vec2 point) const
{
    // `ready` is tested first, as the order box does not exist before it.
    return ready && (Utils::containsPoint(personSprite, point) || Utils::containsPoint(orderBox, point));
}

bool Guest::takesDishAt(Vec2 point) const
{
    // Dishes are matched against the invisible `hitArea`, where a plain touch goes by the person's
    // picture.
    return ready && (Utils::containsPoint(hitArea, point) || Utils::containsPoint(orderBox, point));
}

Vec2 Guest::servingPoint() const
{
    // The sprite is held by its bottom edge, so this lies a tenth of its height above its base.
    return personSprite->position() + personSprite->size().at(0, 0.1f);
}

} // namespace zelvit
