#include "core/ui/Dialog.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/TouchShield.h"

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
    : Canvas(inDesignSpace(Layer::create(), bindMenu(this, &Dialog::menuCallback))), backdrop_(backdrop)
{
    addTouchListener(swallowEverything());
    panel()->setCascadesOpacity(true);
    addChild(panel(), panelZ);
}

bool Dialog::isArriving() const
{
    if (!entering_ || settled_)
        return false;
    settled_ = arrived_ && std::ranges::none_of(popIns_, [](const Weak<Node>& widget) {
                   return widget && widget->opacity() == 0;
               });
    return !settled_;
}

void Dialog::inAction()
{
    willSlide();
    director().input().refuseSecondTap();
    if (!std::exchange(entering_, true))
        shieldWhile(this, std::numeric_limits<int>::max(), [this] { return isArriving(); });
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
    arrived_ = true;
    for (Node* widget : popIns_)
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
