// Celebrates a finished study: the dish drops onto a stage, a tap lights it up, and OK saves the new level.
#pragma once

#include "economy/study/StudyScreen.h"

namespace zelvit {

class Studyed : public StudyScreen {
public:
    void initSkin(const FoodMenu& studied, FoodMenuTableView* grid, int bookTab);

private:
    /// Drops the dish.
    void suShiSkin();
    /// The dish first hits the ground, and has come to rest.
    void smokeCallback();
    void suShiCallback();
    /// Adds the banner, the glow, the stars and the OK button.
    void dynamicSkin();
    void menuCallback(MenuItem* sender);

    FoodMenu recipe;
    Weak<FoodMenuTableView> table;
    int tab = 0;
    Menu* continueMenu = nullptr;
};

} // namespace zelvit
