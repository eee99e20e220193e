// The base of every modal dialog. It keeps touches from what lies below, slides its panel in and out, lays
// the backdrop and pops the buttons in; a dialog's own file is its layout and what its buttons do.
#pragma once

#include "core/ui/Arrival.h"
#include "core/ui/Canvas.h"
#include "core/ui/TouchShield.h"

namespace zelvit {

class Dialog : public Layer, protected Canvas {
public:
    /// Slides the panel out and removes the dialog. From now on it ignores touches but on the buttons that
    /// it keeps live (`keepLiveWhileClosing`). Without those a second call does nothing; with them it starts
    /// the slide again from where the panel is.
    void outAction();
    /// From the start of the entrance until the dialog has arrived (see `Arrival`): all that time it takes no
    /// tap on anything. One that never slides in has arrived as soon as it is made.
    bool isArriving() const { return arrival_->life() == Arrival::Life::Entering; }
    bool hasArrived() const { return arrival_->hasArrived(); }
    /// From `outAction` or `beginClosing` on: it takes no touch but on the buttons that it keeps live.
    bool isClosing() const
    {
        return arrival_->life() == Arrival::Life::Closing || arrival_->life() == Arrival::Life::Gone;
    }
    /// The panel has slid in (`inCallback` has run), though the dialog may take no tap yet.
    bool hasLanded() const { return arrival_->hasLanded(); }

protected:
    enum class Backdrop { Own, None };

    explicit Dialog(Backdrop backdrop = Backdrop::Own);

    /// The screen-sized layer that slides, and that the `Canvas` operations fill. Its opacity cascades.
    Node* panel() const { return node(); }

    /// A button that is transparent until the panel has landed, when it pops in, or pops in at once when it
    /// has; the dialog arrives once the last of them has, and one that pops in after that has it entering
    /// again until it rests.
    MenuItem* popInButton(const ButtonFace& face, int tag, Vec2 point, int z = 1)
    {
        return popIn(button(face, tag, point, z));
    }
    MenuItem* popInButton(const ComposedFace& face, int tag, Vec2 point, int z = 1)
    {
        return popIn(button(face, tag, point, z));
    }
    template <class T>
    T* popIn(T* widget)
    {
        if (hasLanded())
            arrival_->popIn(widget);
        else {
            widget->setOpacity(0);
            popIns_.emplace_back(widget);
        }
        return widget;
    }
    /// The node plays the action as part of the entrance: the dialog arrives once it has ended. `then` runs
    /// however it ends, run out or stopped.
    void await(Node* node, Action action, std::function<void()> then = {})
    {
        arrival_->await(node, std::move(action), std::move(then));
    }

    /// Slides the panel down from above the screen. Call it when the layout is done. The touch in progress
    /// acts on nothing more. Whenever the dialog is hidden and shown again, or shows another layer in place
    /// of its panel, it has to be seen anew, and the touch in progress acts on nothing more.
    void inAction();
    /// Takes no more touches but on its live buttons, for a dialog that is on its way out without
    /// `outAction`, which it then no longer answers unless it keeps buttons live. Once the dialog has gone,
    /// what it uncovers takes no second tap of the press that closed it.
    void beginClosing();
    /// The button stays usable while the panel slides out; nothing else of the dialog does. Nothing of the
    /// dialog may lie over it.
    void keepLiveWhileClosing(MenuItem* button) { liveButtons_.emplace_back(button); }
    /// Darkens what lies below, once.
    void addBackdrop();
    /// A listener of the dialog's own, with a fixed priority, which hears no touch that begins while the
    /// dialog arrives.
    TouchListener* addArrivedTouchListener(TouchHandlers handlers, int fixedPriority);

    /// Gets the taps on the dialog's buttons. As it stands, any button clicks and closes.
    virtual void menuCallback(MenuItem* sender);
    /// Either slide is about to start.
    virtual void willSlide() {}
    /// The panel has landed: lays the backdrop and pops the buttons in; the dialog arrives once they have
    /// ended their pop-in and it has been on screen for half a second. Skipped when the dialog closes sooner.
    virtual void inCallback();
    /// The panel has left: removes the dialog.
    virtual void outCallback();

private:
    /// Where its shield keeps touches off it, now: everywhere until it has arrived, and once it closes
    /// everywhere but on its live buttons.
    bool shields(Vec2 point) const;

    /// The buttons that pop in once the panel has landed.
    std::vector<Weak<Node>> popIns_;
    std::vector<Weak<MenuItem>> liveButtons_;
    Arrival* arrival_;
    Backdrop backdrop_;
    bool hasBackdrop_ = false;
};

} // namespace zelvit
