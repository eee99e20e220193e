// A counter with portions of fries or of a snack. It is hidden while it has none.
#pragma once

#include "core/Common.h"

namespace zelvit {

class Snack : public Sprite {
public:
    static Snack* create() { return engine::create<Snack>(); }

    void initSnack(int id, int portions, int tier);
    void initChips(int dishId, int portions);
    void takeOne();
    /// Call after changing `count`.
    void updataNum();
    void hideNum() { countLabel->setVisible(false); }
    void showChipsOrSnack(bool visible) { setVisible(visible); }

    int itemId = 0;
    int count = 0;
    /// How many hearts a snack gives back.
    int level = 0;
    /// What a guest pays for fries.
    float price = 0;

private:
    void initSkin(const char* framePattern, int id, int portions, float labelInset);

    Weak<Label> countLabel;
};

} // namespace zelvit
