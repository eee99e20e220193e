// The animation presets that screens share. Each starts one timeline on a node and returns; what must follow
// is given as an action, usually a `call`.
#pragma once

#include "core/Common.h"
#include "core/Service.h"

namespace zelvit {

/// The side on which `inOrOutAction` overshoots its target.
enum ORIENTATION_GO {
    ORIENTATION_NONE,
    ORIENTATION_UP,
    ORIENTATION_RIGHT,
    ORIENTATION_DOWN,
    ORIENTATION_LEFT
};

class ActionUtil : public Service<ActionUtil> {
public:
    // Parts for timelines of one's own

    /// The move of a dialog's panel.
    static Action slide(Vec2 target, Action then = {});
    /// The frames that `pattern` names with the numbers from `first` to `last`.
    static Action frames(std::string_view pattern, int first, int last, float secondsPerFrame);
    /// Shrinks to the scale `from`, swells to `peak` and settles at 1.
    static Action pop(float from = 0.4f, float peak = 1.15f);
    /// A figure that stands on its anchor appears flat, and springs up.
    static Action springUp();

    // Panels

    static void layerAction(Node* node, Vec2 target, Action callback = {}, float delay = 0);
    /// Fades in or out on the way to `target`, by way of a point 50 beyond it, in `d` seconds and half that.
    static void inOrOutAction(Node* node, float d, Vec2 target, ORIENTATION_GO direction, bool in,
                              Action callback = {});

    // Pops

    /// The standard pop-in, starting from the given opacity, then `then`. A wait of exactly 0.07 s shows the
    /// node without a fade.
    static void bubbleAction(Node* node, float wait = 0, int opacity = 0, Action then = {});
    /// How long `bubbleAction` takes to fade a node in, after its wait.
    static constexpr float bubbleFadeSeconds = 0.07f;
    static void goalPopAction(float wait, Node* node);
    static void starAction(Node* node, float wait);
    static void bubbleActionQuick(Node* node);
    static void bubbleForeverAction(Node* node);
    static void bubbleActionBig(Node* node);
    /// A wobble about scale `k`.
    static void upFoodAct(Node* node, float wait, float k, Action callback = {});
    /// The coin register's wobble.
    static void syjAct(Node* node, Action callback = {});
    /// Answers a tap on a node of scale `k`.
    static void touchFoodAct(Node* node, float k);
    /// Stamps a check mark.
    static void tickAction(Node* node, Action callback = {});
    static void foodAction(Node* node);
    static void buttonAction(Node* node);
    static void repeatButtonFunc(Node* node);
    static void removeBox(Node* node);

    // The restaurant

    /// Slides a shelf to `rest`, overshooting by `dx`; the callback runs at the far point and again at rest.
    static void foodTroughAction(Node* node, Vec2 rest, int dx, float wait, const Action& callback = {});
    static void boxInAct(Node* node);
    static void boxOutAct(Node* node, Action callback = {});
    static void guestInAct(Node* node);
    static void guestOutAct(Node* node, Action callback = {});
    static void startLogoAct(Node* node);
    static void jumpInAction(Node* node, Vec2 target, bool remove, float scale);
    static void jumpForGuestAction(Node* node, Vec2 target);
    static void giveAction(Vec2 target, Node* node);
    static void heartAction(Node* node, bool broken);
    /// Shows a label, lets it rise and fade, and removes it.
    static void moveUpAction(Node* node, Action callback = {}, float wait = 0);
    /// Hovers for ever.
    static void seatUpDownAction(Node* node);
    /// A puff of smoke that removes itself.
    static void smogAnimation(Sprite* sprite);
};

} // namespace zelvit
