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

} // namespace

Dialog::Dialog(Backdrop backdrop)
    : Canvas(inDesignSpace(Layer::create(), bindMenu(this, &Dialog::menuCallback))),
      shield_(TouchShield::addTo(this, std::numeric_limits<int>::max())),
      arrival_(Arrival::addTo(this, [this] { shield_->lower(); })), backdrop_(backdrop)
{
    addTouchListener(swallowEverything());
    panel()->setCascadesOpacity(true);
    addChild(panel(), panelZ);
}

void Dialog::inAction()
{
    willSlide();
    if (hasArrived()) {
        arrival_->enter();
        shield_->raise();
    }
    const Vec2 rest = panel()->position();
    panel()->setY(visibleSize().height);
    panel()->run(ActionUtil::slide(rest, call([this] { inCallback(); })), slideInAction);
}

void Dialog::showAnew()
{
    if (isClosing())
        return;
    arrival_->enter();
    shield_->raise();
    arrival_->landed();
}

void Dialog::outAction()
{
    if (arrival_->life() == Arrival::Life::Gone || (isClosing() && liveButtons_.empty()))
        return;
    beginClosing();
    willSlide();
    panel()->stopActionsByTag(slideInAction);
    // Only the last slide ends in `outCallback`, so that the dialog goes once.
    panel()->stopActionsByTag(slideOutAction);
    panel()->run(ActionUtil::slide(panel()->position() + Vec2{0, visibleSize().height}, call([this] {
                                       arrival_->end();
                                       outCallback();
                                   })),
                 slideOutAction);
}

void Dialog::beginClosing()
{
    if (isClosing())
        return;
    arrival_->close();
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
    for (Node* widget : popIns_)
        if (widget)
            arrival_->popIn(widget);
    arrival_->landed();
}

void Dialog::outCallback()
{
    removeFromParent();
}

} // namespace zelvit
