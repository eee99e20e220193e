// Says that a recipe has not been studied yet, or is being studied, and offers the way to the recipe book.
#pragma once

#include "economy/study/StudyScreen.h"

namespace zelvit {

class StudyHintsLayer : public StudyScreen {
public:
    enum Mode { NotStudied = 1, BeingStudied = 2 };

    void initSkin(int bookTab, int dish, int mode);

private:
    /// Going to the book also removes the screen that this notice lies on.
    void menuCallback(MenuItem* sender);

    int tab = 0;
    int dishId = 0;
};

} // namespace zelvit
