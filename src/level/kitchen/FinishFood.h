// A dish from a station: what its items make, and what a guest pays for it.
#pragma once

#include "core/Common.h"

namespace zelvit {

class FinishFood : public Sprite {
public:
    static FinishFood* create() { return engine::create<FinishFood>(); }

    /// Builds `GameData::foodVec`, the running stage's shelf list.
    static void initFoodVec();

    /// Recognises the dish and its price from the sorted items, the cooking tool among them. What matches no
    /// recipe, or a dish that is still locked, is `FINISH_FAILED`.
    int contrastType(const std::vector<int>& items);
    float FinishFoodPrice(const std::vector<int>& items);
    /// Becomes that dish and shows its picture.
    void createFinishFood(int id);

    int dishId = 0;
    float price = 0;
};

} // namespace zelvit
