// Where the study of a recipe would begin. So far it is only a backdrop.
#pragma once

#include "economy/study/StudyScreen.h"

namespace zelvit {

class Study : public StudyScreen {
public:
    static Study* create() { return engine::create<Study>(); }

    void initSkin(const FoodMenu& /*recipe*/, FoodMenuTableView* /*table*/, int /*tab*/) {}
    void menuCallback(MenuItem* /*sender*/) {}
    void timeForString(long /*seconds*/, const char* /*text*/) {}
};

} // namespace zelvit
