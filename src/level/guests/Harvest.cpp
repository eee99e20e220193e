/*
 * Drops a heap of coins at its place and, when it is collected, sends its worth to the coin
 * register. `initSkin` starts the drop-ins, whose end callbacks count `pendingDrops` down until
 * `ready` is set. `moveAction` then launches five coins and the rising amounts. Only the first
 * coin to arrive changes the level's money, so the node has to live until then. All heaps share
 * `coinRegister`, which must be set before one is collected.
 */
#include "level/guests/Harvest.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/Utils.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr const char* extraFont = "bmFont/green_num.fnt";
/// The animation of the pile of coins.
constexpr int pileTag = 501;

/// A step upwards by that share of the screen's height.
Vec2 up(float share)
{
    return visibleSize().at(0, share);
}

} // namespace

void Harvest::initSkin(float x, int heapGrade, int payment, int bonus, int fromRegister, bool onUpperRow,
                       int tipCoins)
{
    posX = x;
    grade = heapGrade;
    coins = payment;
    bonusType = bonus;
    registerBonus = fromRegister;
    upperRow = onUpperRow;
    tip = tipCoins;
    // Only the hit sprite's drop-in lands the heap.
    pendingDrops = 1;

    const Vec2 place = Utils::setAbsoluteLeftPos(posX, upperRow ? 760 : 690);
    // Stays invisible, yet is needed: it gives the heap's place, is tested for touches, and its
    // drop-in times the landing.
    hitSprite = Utils::addSpriteFrame("hei.png", place, this, 1);
    hitSprite->setVisible(false);
    initHarvestAction(hitSprite, 0);

    if (bonusType != NoBonus) {
        bonusIcon =
            Utils::addSpriteFrame(bonusType == CashBonus ? "btn_level_cash_ui.png" : "btn_level_power_ui.png",
                                  place + Vec2{10, 0}, this, 10);
        initHarvestAction(bonusIcon, 0.01f);
    }

    // Five grades share three animations: grades 1 and 2 use 1, grades 3 and 4 use 3, grade 5 uses
    // 5. The clamp keeps the index inside the array, so grade 0 counts as 1.
    constexpr std::array pileOfGrade{1, 1, 3, 3, 5};
    Utils::addArmature(formatText("jinbidonghua%d", pileOfGrade[std::clamp(grade, 1, 5) - 1]),
                       Armature::Loop::AsAuthored, Anchor::middleBottom, place + up(0.01f), this, 6, pileTag);
}

void Harvest::initHarvestAction(Sprite* sprite, float wait)
{
    // `rest` is read once, here, so the sprite must already stand at its final place. The three
    // hops take 0.12, 0.08 and 0.04 s, together the 0.24 s of the scaling beside them.
    const auto hop = [rest = sprite->position()](float height, float seconds) {
        return sequence(moveTo(seconds, rest + Vec2{0, height}), moveTo(seconds, rest));
    };
    sprite->setScale(0.5f);
    sprite->run(sequence(
        delay(wait), together(scaleTo(0.24f, 1), sequence(hop(40, 0.06f), hop(25, 0.04f), hop(10, 0.02f))),
        scaleThrough({{0.075f, 1.15f}, {0.05f, 0.85f}, {0.03f, 1}}),
        call([this] { harvestActionCallFunc(); })));
}

void Harvest::harvestActionCallFunc()
{
    // With a bonus icon this runs twice. The heap's call brings the counter from 1 to 0 and sets
    // `ready`; the icon's, 0.01 s later, makes it -1 and changes nothing.
    if (--pendingDrops == 0)
        ready = true;
}

bool Harvest::containsPoint(Vec2 point) const
{
    return (hitSprite && Utils::containsPoint(hitSprite, point)) ||
           (bonusIcon && Utils::containsPoint(bonusIcon, point));
}

// Does not look at `ready`; that is up to the caller. Taking `hitSprite` out of its member makes a
// second call return early, and leaves `containsPoint` nothing to hit there.
void Harvest::moveAction()
{
    Sprite* heap = std::exchange(hitSprite, nullptr);
    if (!heap || !coinRegister)
        return;
    // Read before the sprite is removed, since the coins and labels start from it.
    const Vec2 place = heap->position();
    heap->removeFromParent();

    if (Sprite* icon = std::exchange(bonusIcon, nullptr)) {
        const Vec2 target = icon->position() + up(0.3f);
        icon->run(sequence(moveTo(0.4f, target - Vec2{0, 20}), together(moveTo(0.1f, target), fadeOut(0.1f)),
                           removeSelf()));
    }
    // The coins leave 0.1 s apart, with opacities from 255 down to 135. Only coin 0 is marked as
    // first, so the worth is not added five times.
    for (int i = 0; i < 5; ++i) {
        Sprite* coin = Utils::addSpriteFrame("coin_fly.png", place + up(0.02f), this, 1);
        coin->setOpacity(255 - 30 * i);
        moneyFlyAction(coin, 0.1f * static_cast<float>(i), i == 0);
    }
    moveUpAction(Utils::addBMFont("bmFont/upNum.fnt", formatText("%d", coins), {posX, place.y + up(0.05f).y},
                                  this, 3));
    if (tip > 0)
        moveUpAction(
            Utils::addBMFont(extraFont, formatText("+%d", tip), {posX, place.y + up(0.02f).y}, this, 2),
            0.2f);
    if (auto* pile = childByTag<Armature>(pileTag))
        pile->play(1);
}

void Harvest::moneyFlyAction(Sprite* coin, float wait, bool first)
{
    const Vec2 target = coinRegister->position();
    // The trail is added after the wait, when the coin takes off. The callback captures the heap,
    // not the coin, which is removed one step earlier.
    coin->run(sequence(delay(wait), call(delayCreateParticle),
                       bezierTo(0.3f, coin->position(), target - Vec2{upperRow ? 200 : 0, 100}, target),
                       removeSelf(),
                       call([this, first] { first ? moneyCallFunc() : moneyCallFuncNormal(); })));
}

void Harvest::delayCreateParticle(Node* coin)
{
    Utils::addFlightTrail(coin);
}

void Harvest::moneyCallFuncNormal()
{
    if (coinRegister)
        ActionUtil::syjAct(coinRegister);
}

void Harvest::moneyCallFunc()
{
    // A restart hands the register and the level's money to the next level, in the last frame of this one.
    if (!coinRegister || !coinRegister->isRunning())
        return;
    moneyCallFuncNormal();
    sound().playSound(Sfx::coinRegister);
    // The one place where the heap pays. With 100 coins, 20 from the register and a tip of 5, the
    // level gains 125, though the labels show the three amounts apart.
    gameData().levelMoney += coins + registerBonus + tip;
    gameData().moneyChanged = true;
    removeChildByTag(pileTag);
    if (registerBonus != 0)
        moveUpAction(Utils::addBMFont(extraFont, formatText("+%d", registerBonus),
                                      coinRegister->position() - up(0.02f), this, 2));
}

void Harvest::moveUpAction(Label* label, float wait)
{
    // Hidden first, so that a label with a wait, such as the tip's 0.2 s, does not show before its
    // turn.
    label->setOpacity(0);
    ActionUtil::moveUpAction(label, {}, wait);
}

} // namespace zelvit
