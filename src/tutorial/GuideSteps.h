// What each step of the tutorial is made of. Which step follows which is up to the screens that show them.
#pragma once

#include "core/Common.h"
#include "core/ui/Utils.h"
#include "tutorial/GuideState.h"

#include <array>
#include <optional>

namespace zelvit {

/// A design point, which keeps its distance from the centre line unless it is stretched with the screen.
struct GuidePoint {
    float x = 0, y = 0;
    bool stretched = false;

    Vec2 onScreen() const;
};

/// Where the guide stands and speaks.
struct GuideLayout {
    const char* character;
    GuidePoint characterPlace;
    const char* box;
    GuidePoint boxPlace;
    GuidePoint textPlace;
    float textWidth;
    GuidePoint arrowPlace;
    /// The box along the bottom edge, which jumps up where the small ones fade in.
    bool wide = false;
};

/// A nearly clear picture over what a step shades. It only draws: the step's window decides what a touch
/// reaches, so the pictures need not meet, nor reach the sides of a wide screen.
struct GuideShade {
    const char* file = nullptr;
    GuidePoint place{};
};

/// What a step with shades leaves open to touches, in design points that keep their distance from the centre
/// line. A side on an edge of the design screen stays on that edge of a wider one. Outside it the overlay
/// swallows every touch.
struct GuideWindow {
    float left = 0, bottom = 0, right = designSize.width, top = designSize.height;

    Rect onScreen() const;
};

struct GuideStep {
    /// What a touch does that misses the target, where no window shuts it out.
    enum class Elsewhere { ReachesTheScreen, IsBlocked, GoesOn };
    /// The curve along which the finger shows a drag, from where it stands.
    struct Swipe {
        GuidePoint by, to;
    };

    GUIDE_STATE id;
    /// Null for a step without words.
    const GuideLayout* layout = nullptr;
    bool animated = false;
    bool arrow = true;
    std::optional<GuidePoint> finger{};
    std::optional<Swipe> swipe{};
    Elsewhere elsewhere = Elsewhere::ReachesTheScreen;
    int elsewhereTag = 0;
    std::array<GuideShade, 3> shades{};
    /// Set whenever there are shades.
    std::optional<GuideWindow> window{};
    /// A spot of the finger's size that goes on.
    std::optional<GuidePoint> target{};
    int targetTag = 1;
};

/// The step as the tap skin and as the drag skin show it; null when the skin has none.
const GuideStep* tapStep(int id);
const GuideStep* dragStep(int id);

} // namespace zelvit
