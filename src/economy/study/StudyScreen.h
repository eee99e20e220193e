// The base of the screens on which a recipe is studied. The flow is unfinished: nothing in the game opens
// them.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

class FoodMenuTableView;

class StudyScreen : public Layer {
public:
    void removeDelay() { removeFromParent(); }

protected:
    enum class Backdrop { Dark, None };

    explicit StudyScreen(Backdrop kind = Backdrop::Dark);

    /// These screens measure in screen heights: x from the centre line, y from the bottom.
    static Vec2 spot(float x, float y);
    /// A button on `content` that darkens while it is pressed.
    MenuItem* addButton(const ButtonFace& face, MenuCallback callback, int tag, Vec2 point, int z) const;
    /// An unseen button as large as the screen.
    Menu* addTapAnywhere(MenuCallback callback, int z) const;
    /// A centred row of stars that pop in one after another.
    static void addStars(Node* parent, const char* frame, int count, float y, int z);

    Node* backdrop = nullptr;
    Node* content;
};

} // namespace zelvit
