/*
 * Slides a panel in from above, takes taps once it has arrived, and slides it up and out again.
 * `inAction` leads to `inCallback`, which starts the pop-ins and reports the landing; `outAction`
 * leads to `outCallback`, which removes the dialog. The `Arrival` child holds the stage of this
 * life, and the touch shield asks it at each point whether a tap may pass.
 */
#include "core/ui/Dialog.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"

#include <algorithm>
#include <limits>

namespace zelvit {
namespace {

// The backdrop is added after the panel, so these depths, not the order of adding, keep it
// underneath.
constexpr int backdropZ = 0;
constexpr int panelZ = 1;
constexpr int slideInAction = 1;
constexpr int slideOutAction = 2;

} // namespace

Dialog::Dialog(Backdrop backdrop)
    : Canvas(inDesignSpace(Layer::create(), bindMenu(this, &Dialog::menuCallback))),
      arrival_(Arrival::addTo(this)), backdrop_(backdrop)
{
    TouchShield::addTo(this, std::numeric_limits<int>::max(), [this](Vec2 point) { return shields(point); });
    addTouchListener(swallowEverything());
    panel()->setCascadesOpacity(true);
    addChild(panel(), panelZ);
}

void Dialog::inAction()
{
    willSlide();
    // A new arrival counts as arrived, so the first call begins the entrance; a call while
    // entering or closing begins none.
    if (hasArrived())
        arrival_->beginEntrance();
    // The panel's position at the call is where it comes to rest, so it has to be laid out before.
    const Vec2 rest = panel()->position();
    panel()->setY(visibleSize().height);
    panel()->run(ActionUtil::slide(rest, call([this] { inCallback(); })), slideInAction);
}

void Dialog::outAction()
{
    // A closing dialog ignores further calls unless it has live buttons, whose taps may start the
    // slide again.
    if (arrival_->life() == Arrival::Life::Gone || (isClosing() && liveButtons_.empty()))
        return;
    beginClosing();
    willSlide();
    // Stopping the slide in also drops its `inCallback`, so nothing pops in or lands on a dialog
    // that is leaving.
    panel()->stopActionsByTag(slideInAction);
    // Only the last slide ends in `outCallback`, so that the dialog goes once.
    panel()->stopActionsByTag(slideOutAction);
    // The way out is measured from where the panel is: caught at y 300 with a height of 960, it
    // goes to 1260.
    panel()->run(ActionUtil::slide(panel()->position() + Vec2{0, visibleSize().height}, call([this] {
                                       // Comes first, as `outCallback` removes the dialog together
                                       // with its arrival.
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
    director().input().beginsToSendAway(*this);
}

// True where a tap is to be held back: everywhere until the dialog has arrived, nowhere once it
// has, and while it closes, everywhere but on a live button that its menu finds at the point.
// Buttons that have gone are passed over.
bool Dialog::shields(Vec2 point) const
{
    if (!isClosing())
        return !hasArrived();
    return std::ranges::none_of(liveButtons_, [&](const Weak<MenuItem>& button) {
        const auto* menu = button ? dynamic_cast<const Menu*>(button->parent()) : nullptr;
        return menu && menu->itemAt(point) == button.get();
    });
}

TouchListener* Dialog::addArrivedTouchListener(TouchHandlers handlers, int fixedPriority)
{
    // The arrival is asked first, so `began` does not run for a touch made too early. It is called
    // without a check and must be set.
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
    // The list is emptied as it is taken, so a later entrance does not pop the same widgets again.
    for (Node* widget : std::exchange(popIns_, {}))
        if (widget)
            arrival_->popIn(widget);
    // Reported last: with the pop-ins already awaited, the dialog cannot arrive before they have
    // ended.
    arrival_->landed();
}

void Dialog::outCallback()
{
    removeFromParent();
}

} // namespace zelvit
