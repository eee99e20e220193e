/*
 * Slides a strip with the stage's targets across the screen and sends the clock up to the HUD.
 * `initSkin` lays out the row and starts `readyAction`, one long sequence that calls `logoAct`
 * midway and the owner's callback at the end. The strip and the backdrop are separate children, so
 * the backdrop can fade while the strip still stands, and touches are swallowed throughout.
 */
#include "level/dialogs/ReadyLayer.h"

#include "core/ui/ActionUtil.h"
#include "core/ui/Canvas.h"
#include "core/ui/ImageControl.h"
#include "level/scene/GameScene.h"

namespace zelvit {
namespace {

// Tells `hudCounterpart` which HUD node a flying copy belongs to.
enum Tag { ClockIcon = 1, TimeText = 2 };

constexpr Vec2 onRow{320, 570};
constexpr const char* goalFont = "bmFont/ready_num1.fnt";

Node* hudCounterpart(const Node* flier)
{
    // The answer may be null, and both callers check for that.
    return flier->tag() == ClockIcon ? GameScene::gTimeLogo.get() : GameScene::gTimeLabel.get();
}

} // namespace

bool ReadyLayer::init()
{
    ImageControl::initImageResourse(Atlas::Ready);
    setCascadesOpacity(true);
    addTouchListener(swallowEverything());
    backdrop = ColorLayer::create(backdropColor);
    addChild(backdrop);
    return true;
}

void ReadyLayer::initSkin(int money, int guests, Action whenGone)
{
    callback = std::move(whenGone);
    content = Layer::create();
    content->setCascadesOpacity(true);
    addChild(content);

    const Canvas strip = Canvas::inDesignSpace(content);
    strip.picture("ready_bg.png", {320, 604});
    strip.picture(localised("ready_target_%d.png"), {320, 705}, 1);

    clockIcon = strip.picture("ready_ui_sz.png", onRow, 1);
    clockIcon->setTag(ClockIcon);
    timeLabel = strip.digits("bmFont/ready_num2.fnt", isFirstStage() ? "0:30" : "1:30", onRow, 2);
    timeLabel->setTag(TimeText);
    Node* moneyLabel = strip.digits(goalFont, std::to_string(money), onRow, 2);
    Node* coin = strip.picture("ready_ui_coin.png", onRow, 1);

    // Everything starts on the same point and is then set beside a neighbour, so a neighbour must
    // have its final place first. The clock icon comes last because the time label moves in both
    // branches.
    if (guests == 0) {
        Utils::twoCenter(timeLabel, moneyLabel, strip.at(onRow).x, 40);
        Utils::putRightOf(coin, moneyLabel, 10);
    } else {
        Utils::twoCenter(moneyLabel, coin, strip.at({360, 0}).x, 10);
        Utils::putLeftOf(timeLabel, moneyLabel, 40);
        Node* guestsLabel = strip.digits(goalFont, std::to_string(guests), onRow, 2);
        Utils::putRightOf(guestsLabel, coin, 20);
        Utils::putRightOf(strip.picture("ready_ui_rs.png", onRow, 1), guestsLabel, 10);
    }
    Utils::putLeftOf(clockIcon, timeLabel, 10);
    readyAction();
}

void ReadyLayer::readyAction()
{
    const float width = visibleSize().width;
    const Vec2 rest = position();
    const Vec2 overshoot{width / 20, 0};
    content->setX(-2 * width);
    // The strip runs a twentieth of the width too far and settles back. `logoAct` starts 2.15
    // seconds in (0.3 + 0.25 + 0.1 + 1.5), and the callback runs after 4.05.
    content->run(sequence(delay(0.3f), moveTo(0.25f, rest + overshoot), moveTo(0.1f, rest), delay(1.5f),
                          call([this] { logoAct(); }), delay(1.5f), moveTo(0.1f, rest - overshoot),
                          moveTo(0.3f, {width, rest.y}), callback));
}

void ReadyLayer::logoAct()
{
    const auto fly = [](Node* flier, Tag tag, float wait) {
        flier->setTag(tag);
        const Node* target = hudCounterpart(flier);
        // Without a HUD node the copy is sent to where it already is, and so just disappears
        // there. The later copy lands after 0.4 seconds, well within the 1.5 that the strip still
        // stands.
        moveAction(flier, wait, (target ? target : flier)->position(), call(moveCallback));
    };
    const Canvas strip = Canvas::inPointsOf(content);
    fly(strip.picture("gs_time_logo.png", clockIcon->position(), 2), ClockIcon, 0);
    const Vec2 timeStart = timeLabel->position() - Vec2{timeLabel->width() / 2, 0};
    fly(strip.digits("bmFont/gs_num_time.fnt", timeLabel->text(), timeStart, 2), TimeText, 0.1f);
    backdrop->run(fadeOut(0.2f));
}

void ReadyLayer::moveAction(Node* node, float wait, Vec2 target, Action onArrival)
{
    node->setOpacity(0);
    // Hidden during the wait, then shown at once by the fade of length 0. The arrival call must
    // come before the node removes itself, as it reads the node's tag.
    node->run(sequence(delay(wait), fadeIn(0), moveTo(0.3f, target), std::move(onArrival), removeSelf()));
}

void ReadyLayer::moveCallback(Node* sender)
{
    if (Node* target = hudCounterpart(sender))
        ActionUtil::syjAct(target);
}

} // namespace zelvit
