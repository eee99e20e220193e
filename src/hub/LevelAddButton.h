// The hub menu, which folds out of the map's corner: upgrades in a column, recipes and achievements in a row.
// It is not modal, and stays open under the screens it leads to.
#pragma once

#include "core/ui/Arrival.h"
#include "core/ui/Canvas.h"

namespace zelvit {

class LevelScene;

class LevelAddButton : public Layer {
public:
    static LevelAddButton* create() { return engine::create<LevelAddButton>(); }
    bool init() override;

    /// Folds the menu in and removes it.
    void outAction();

private:
    void leftSkin();
    void bottomSkin();
    void addButton(Node* panel, const char* frame, int tag, Vec2 point, int z = 0);
    void inAction();
    /// The panels have slid in: pops the buttons in.
    void inCallback();
    void outCallback() { removeFromParent(); }
    void menuCallback(MenuItem* sender);

    Node* leftPanel = nullptr;
    Node* bottomPanel = nullptr;
    /// The map that the menu was made for, which takes the screens it opens.
    LevelScene* mapLayer = nullptr;
    std::vector<MenuItem*> buttons;
    Arrival* arrival = nullptr;
};

} // namespace zelvit
