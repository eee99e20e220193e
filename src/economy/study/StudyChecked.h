// The details of a recipe: its dish, its rating and what it is made of. A tap anywhere closes it.
#pragma once

#include "economy/study/StudyScreen.h"

namespace zelvit {

class StudyChecked : public StudyScreen {
public:
    enum Button { Close, ShowLookView, ShowMakeView };

    void initSkin(const FoodMenu& recipe);
    /// The view with the ingredients, and the one with the dish alone.
    void initMakeSkin(const FoodMenu& recipe, bool visible);
    void initLookSkin(const FoodMenu& recipe, bool visible);
    void menuCallback(Node* sender);

private:
    enum View { Make = 1, Look = 2 };

    Node* addView(const FoodMenu& recipe, View mode, bool visible);
    static void initNameAndImage(const FoodMenu& recipe, Node* view, View mode);
    void inAction();
    void outAction();

    Node* makeView = nullptr;
    Node* lookView = nullptr;
};

} // namespace zelvit
