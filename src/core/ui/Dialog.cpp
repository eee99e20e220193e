#include "core/ui/Dialog.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"

#include <algorithm>
#include <limits>

namespace zelvit {
namespace {

constexpr int backdropZ = 0;
constexpr int panelZ = 1;
constexpr int slideInAction = 1;
constexpr int slideOutAction = 2;
constexpr int arrivalAction = 3;

} // namespace

Dialog::Dialog(Backdrop backdrop)
    : Canvas(inDesignSpace(Layer::create(), bindMenu(this, &Dialog::menuCallback))),
      shield_(TouchShield::addTo(this, std::numeric_limits<int>::max())), backdrop_(backdrop)
{
    addTouchListener(swallowEverything());
    panel()->setCascadesOpacity(true);
    addChild(panel(), panelZ);
}

void Dialog::inAction()
{
    willSlide();
    if (life_ == Life::Arrived) {
        life_ = Life::Entering;
        shield_->raise();
    }
    const Vec2 rest = panel()->position();
    panel()->setY(visibleSize().height);
    panel()->run(ActionUtil::slide(rest, call([this] { inCallback(); })), slideInAction);
}

void Dialog::outAction()
{
    if (life_ == Life::Gone || (isClosing() && liveButtons_.empty()))
        return;
    beginClosing();
    willSlide();
    panel()->stopActionsByTag(slideInAction);
    // Only the last slide ends in `outCallback`, so that the dialog goes once.
    panel()->stopActionsByTag(slideOutAction);
    panel()->run(ActionUtil::slide(panel()->position() + Vec2{0, visibleSize().height}, call([this] {
                                       life_ = Life::Gone;
                                       outCallback();
                                   })),
                 slideOutAction);
}

void Dialog::beginClosing()
{
    if (isClosing())
        return;
    life_ = Life::Closing;
    stopActionsByTag(arrivalAction);
    shield_->raise(liveButtons_);
    director().input().beginsToSendAway(*this);
}

TouchListener* Dialog::addArrivedTouchListener(TouchHandlers handlers, int fixedPriority)
{
    handlers.began = [this, began = std::move(handlers.began)](const Touch& touch) {
        return !isArriving() && began(touch);
    };
    return addTouchListener(std::move(handlers), fixedPriority);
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
    bool popping = false;
    for (Node* widget : popIns_)
        if (widget) {
            ActionUtil::bubbleAction(widget);
            popping = true;
        }
    if (popping)
        run(sequence(delay(ActionUtil::bubbleFadeSeconds), call([this] { arrive(); })), arrivalAction);
    else
        arrive();
}

void Dialog::arrive()
{
    if (life_ != Life::Entering)
        return;
    life_ = Life::Arrived;
    shield_->lower();
}

void Dialog::outCallback()
{
    removeFromParent();
}

} // namespace zelvit
