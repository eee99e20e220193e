// The base of every modal dialog. It keeps touches from what lies below, slides its panel in and out, lays
// the backdrop and pops the buttons in; a dialog's own file is its layout and what its buttons do.
#pragma once

#include "core/ui/Canvas.h"
#include "core/ui/TouchShield.h"

namespace zelvit {

class Dialog : public Layer, protected Canvas {
public:
    /// A dialog's life, in order. One that never slides in has arrived as soon as it is made.
    enum class Life {
        /// From the start of the entrance until the panel has arrived and its buttons have faded in. All that
        /// time the dialog takes no tap on anything.
        Entering,
        Arrived,
        /// It takes no touch but on the buttons that it keeps live.
        Closing,
        /// The panel has slid out; the dialog is being removed.
        Gone,
    };

    /// Slides the panel out and removes the dialog. From now on it ignores touches but on the buttons that
    /// it keeps live (`keepLiveWhileClosing`). Without those a second call does nothing; with them it starts
    /// the slide again from where the panel is.
    void outAction();
    bool isArriving() const { return life_ == Life::Entering; }
    bool hasArrived() const { return life_ == Life::Arrived; }
    bool isClosing() const { return life_ == Life::Closing || life_ == Life::Gone; }

protected:
    enum class Backdrop { Own, None };

    explicit Dialog(Backdrop backdrop = Backdrop::Own);

    /// The screen-sized layer that slides, and that the `Canvas` operations fill. Its opacity cascades.
    Node* panel() const { return node(); }

    /// A button that is transparent until the panel has arrived, when it pops in.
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
        widget->setOpacity(0);
        popIns_.emplace_back(widget);
        return widget;
    }

    /// Slides the panel down from above the screen. Call it when the layout is done. The touch in progress
    /// acts on nothing more.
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
    /// The panel has arrived: lays the backdrop and pops the buttons in; the dialog has arrived once they
    /// have faded in. Skipped when the dialog closes sooner.
    virtual void inCallback();
    /// The panel has left: removes the dialog.
    virtual void outCallback();

private:
    void arrive();

    /// The buttons that pop in as the panel arrives.
    std::vector<Weak<Node>> popIns_;
    std::vector<Weak<MenuItem>> liveButtons_;
    TouchShield* shield_;
    Backdrop backdrop_;
    Life life_ = Life::Arrived;
    bool hasBackdrop_ = false;
};

} // namespace zelvit
