#include "core/ui/Dialog.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/TouchShield.h"

namespace zelvit {
namespace {

constexpr int backdropZ = 0;
constexpr int panelZ = 1;
constexpr int slideInAction = 1;
constexpr int slideOutAction = 2;
/// As long as `ActionUtil::bubbleAction` takes.
constexpr float popInSeconds = 0.35f;

} // namespace

Dialog::Dialog(Backdrop backdrop)
    : Canvas(inDesignSpace(Layer::create(), bindMenu(this, &Dialog::menuCallback))), backdrop_(backdrop)
{
    addTouchListener(swallowEverything());
    panel()->setCascadesOpacity(true);
    addChild(panel(), panelZ);
}

void Dialog::inAction()
{
    arriving_ = true;
    willSlide();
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
    const bool popsIn = !popIns_.empty();
    for (Node* widget : std::exchange(popIns_, {}))
        if (widget)
            ActionUtil::bubbleAction(widget);
    if (popsIn)
        run(sequence(delay(popInSeconds), call([this] { arriving_ = false; })));
    else
        arriving_ = false;
}

void Dialog::outCallback()
{
    removeFromParent();
}

} // namespace zelvit
