#include "core/ui/Dialog.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/TouchShield.h"

#include <limits>

namespace zelvit {
namespace {

constexpr int backdropZ = 0;
constexpr int panelZ = 1;
constexpr int slideInAction = 1;
constexpr int slideOutAction = 2;

} // namespace

Dialog::Dialog(Backdrop backdrop)
    : Canvas(inDesignSpace(Layer::create(), bindMenu(this, &Dialog::menuCallback))), backdrop_(backdrop)
{
    addTouchListener(swallowEverything());
    panel()->setCascadesOpacity(true);
    addChild(panel(), panelZ);
}

bool Dialog::isArriving() const
{
    return entering_ && !(settlesAt_ && director().input().seconds() >= *settlesAt_);
}

void Dialog::inAction()
{
    willSlide();
    director().input().refuseSecondTap();
    if (!std::exchange(entering_, true)) {
        Node* shield = Node::create();
        shield->addTouchListener({.began = [this](const Touch&) { return isArriving(); },
                                  .wheel = [this](Vec2, float) { return isArriving(); }});
        addChild(shield, std::numeric_limits<int>::max());
    }
    const Vec2 rest = panel()->position();
    panel()->setY(visibleSize().height);
    panel()->run(ActionUtil::slide(rest, call([this] { inCallback(); })), slideInAction);
}

void Dialog::outAction()
{
    if (removed_ || (std::exchange(slidingOut_, true) && liveButtons_.empty()))
        return;
    beginClosing();
    willSlide();
    panel()->stopActionsByTag(slideInAction);
    // Only the last slide ends in `outCallback`, so that the dialog goes once.
    panel()->stopActionsByTag(slideOutAction);
    panel()->run(ActionUtil::slide(panel()->position() + Vec2{0, visibleSize().height}, call([this] {
                                       removed_ = true;
                                       outCallback();
                                   })),
                 slideOutAction);
}

void Dialog::beginClosing()
{
    if (!std::exchange(closing_, true))
        shieldFromTouches(this, liveButtons_);
}

void Dialog::addBackdrop()
{
    if (!std::exchange(hasBackdrop_, true))
        addChild(ColorLayer::create(backdropColor), backdropZ);
}

void Dialog::menuCallback(MenuItem*)
{
    sound().playSound(Sfx::click);
    outAction();
}

void Dialog::inCallback()
{
    if (backdrop_ == Backdrop::Own)
        addBackdrop();
    // Timed by the clock of touches rather than by an action, which a paused director would hold.
    settlesAt_ = director().input().seconds() + (popIns_.empty() ? 0 : ActionUtil::bubbleFadeSeconds);
    for (Node* widget : std::exchange(popIns_, {}))
        if (widget)
            ActionUtil::bubbleAction(widget);
}

void Dialog::onExit()
{
    director().input().refuseSecondTap();
    Layer::onExit();
}

void Dialog::outCallback()
{
    removeFromParent();
}

} // namespace zelvit
