// The board that slides down from the top and shows how a dish is made.
#pragma once

#include "core/Common.h"

namespace zelvit {

/// What is written on the board: the dish, its items and its cooking tool.
class Recipe : public Layer {
public:
    static Recipe* create() { return engine::create<Recipe>(); }
    /// Drinks have no recipe: with `isDrink` nothing is written.
    void BlackboardSkin(int dishId, float, bool isDrink);
};

class Blackboard : public Layer {
public:
    static Blackboard* create() { return engine::create<Blackboard>(); }
    bool init() override;

    /// Drinks and snacks have no recipe, and leave the board as it is.
    void updataRecipe(int id, float = 0);
    void showBlackboard(bool show);

    Sprite* board = nullptr;
    /// The board is down or on its way down.
    bool shown = false;
    int dishId = 0;

private:
    Weak<Recipe> recipe;
};

} // namespace zelvit
