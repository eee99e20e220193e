// The two shelves: nine ingredients on the left; on the right the drink counter with its locks, and six more.
#pragma once

#include "level/kitchen/FoodIngredients.h"
#include "level/kitchen/LockSeller.h"

namespace zelvit {

class FoodTrough : public Node, private LockSeller {
public:
    /// Fills the level's lists of shelf items, and slides the shelves in.
    static FoodTrough* create() { return engine::create<FoodTrough>(); }
    bool init() override;

    static bool offersDrink(int id);

    /// The drinks on the counter.
    static inline std::vector<Weak<FoodIngredients>> foodDrinkVec;

private:
    void initSkinLeft();
    void initSkinRight();
    void initFoodLift(Node* shelf);
    void initFoodRight(Node* shelf);
    Node* addShelf(const char* framePattern, Vec2 design, float startX);

    /// Puts the next drink that is switched on onto the counter slot.
    void createDrink(const kitchenLock& slot);
    void drinkToggleCallback(Toggle* sender);
    /// A drink slot's lock was tapped; only counter slots are sold here.
    void drinkLockCallback(MenuItem* sender);

    void slotOpened(const kitchenLock& lock) override { createDrink(lock); }
    Node* dialogParent() const override { return parent(); }

    Node* rightShelf = nullptr;
};

} // namespace zelvit
