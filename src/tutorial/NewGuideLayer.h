// The overlay that shows one step of the tutorial: the guide and her words, a finger, and the items that
// decide what can be touched. The screen below it moves the lesson on, by replacing it with the next step.
#pragma once

#include "core/Common.h"
#include "tutorial/GuideState.h"

namespace zelvit {

class Arrival;
struct GuideStep;

class NewGuideLayer : public Layer {
public:
    /// The callback hears the tap that ends a dialogue, or a tap on the step's target. A step with shades
    /// leaves a real control open instead.
    static NewGuideLayer* create(GUIDE_STATE step, const MenuCallback& callback = {});
    /// Creates the step and puts it on `parent`, in place of any other.
    static NewGuideLayer* showOn(Node* parent, GUIDE_STATE step, const MenuCallback& callback = {});

    /// Adds a finger and a target. The target's parent stands at the point.
    void setPhoneFingerPos(Vec2 point, const MenuCallback& callback);
    /// Slides the step off the bottom of the screen and removes the overlay, which takes no tap on its way.
    void outAction();

    /// The `GUIDE_STATE` created last. It outlasts its overlay, until the lesson's end resets it.
    static inline int state = GUIDE_NONE;

    static constexpr const char* fingerFrame = "guide_sz.png";
    /// From the middle of the finger's picture to what it points at.
    static constexpr Vec2 fingerTip{-30, 30};

private:
    void initSkin(const MenuCallback& callback);
    /// The skins of the two operation modes. The level has no drag input, and nothing offers that mode.
    void guideClick(const MenuCallback& callback);
    void guideDrag(const MenuCallback& callback);

    void build(const GuideStep* step, const char* textKey, const MenuCallback& callback);
    void addSpeech(const GuideStep& step, const std::string& words);
    void addFinger(Vec2 point, Action afterPopping = {});
    void addTouchItems(const GuideStep& step, const MenuCallback& callback);
    /// Swallows every touch outside the window.
    void shadeAllBut(const Rect& window, const MenuCallback& swallow);
    void addTarget(Vec2 point, int tag, const MenuCallback& callback);
    /// Gets the touches that are only to be swallowed.
    void menuCallback(MenuItem*) {}
    void outCallback() { removeFromParent(); }

    /// The guide springs up.
    static void PruvoAction(Node* node);
    static void bigBoxAction(Node* node, bool fade);
    static void smallBoxAction(Node* node);
    /// The arrow pops in; `jtActCallback` then bobs it.
    static void jtAction(Node* node);
    static void jtActCallback(Node* node);
    /// The finger pops in; then comes `end`, or else the pulse of `fingerActionFuncBig`.
    void fingerActionNormal(Node* node, Action end);
    void fingerActionFuncBig();
    /// Starts the current step's swipe, if it has one.
    void fingerActionFuncMove();
    static void fingerAction(Node* node, Vec2 from, Vec2 by, Vec2 to);

    Layer* content = nullptr;
    Sprite* finger = nullptr;
    /// A step that any tap moves on has an entrance; every step has a way out.
    Arrival* arrival = nullptr;
};

} // namespace zelvit
