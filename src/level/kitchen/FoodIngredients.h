// An ingredient or a drink on the shelves, with its count of portions and its restock bar.
#pragma once

#include "core/Common.h"
#include "core/state/Records.h"

namespace zelvit {

class FoodIngredients : public Sprite {
public:
    static FoodIngredients* create() { return engine::create<FoodIngredients>(); }

    void initSkin(const Food& shelfItem, bool asDrink);
    /// Hides the count, on a copy that shows the item elsewhere.
    void setFountHide();

    bool canBeTaken() const { return count > 0 && ready; }
    void minusCount();
    /// Delivers at once, or after the restock bar, whose end gives a phone line back. Only while `ready`.
    void addCount(int amount, bool now);

    Food food;
    int count = 9;
    /// Part of the phone order that is being placed.
    bool ordered = false;
    /// False while the restock bar runs.
    bool ready = true;

private:
    /// Brings the count, its label and the item's look up to date.
    void updataLable(bool now);
    void setEmptydelay();
    /// Start and step of the restock bar.
    void createClip();
    void updataClip(float seconds);

    int pending = 0;
    Weak<Sprite> barBack;
    Weak<ProgressTimer> bar;
};

} // namespace zelvit
