// A study under way: a bar that follows the wall clock, and a way to finish at once for cash.
#pragma once

#include "economy/study/StudyScreen.h"

namespace zelvit {

class Studying : public StudyScreen {
public:
    enum Button { Close, FinishNow };

    Studying() : StudyScreen(Backdrop::None) {}

    /// Shows how far a study has come. Both are wall-clock seconds; a start below 1 means not begun.
    void residueTime(long start, long duration);
    void menuCallback(Node* sender);
    void inAction();
    void outAction();

    // These have nothing to do until studies have durations and prices.

    void initSkin(const FoodMenu& /*recipe*/, FoodMenuTableView* /*table*/, int /*tab*/) {}
    void timeForString() {}
    void finishTimeAdd(float /*seconds*/) {}
    void studyingFinish() {}

    /// The cash that finishing at once costs.
    int price = 0;
    float slideDistance = 0;

private:
    ProgressTimer* bar = nullptr;
    long secondsLeft = 0;
};

} // namespace zelvit
