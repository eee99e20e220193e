// The bonus game's plate. It holds the whole order from the start, hidden, and each right tap reveals a
// piece.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

class LittleGameFinish : public Node {
public:
    static LittleGameFinish* create() { return engine::create<LittleGameFinish>(); }

    /// `drink` and `snack` are 0 for none.
    void initSkin(int food, int drink, int snack);

    /// The player tapped that ingredient. A wrong one clears the food away.
    void updataFood(int id);
    void updataDrink(int id);
    void updataSnack(int id);

private:
    void initFinishList(int food);
    Sprite* addHidden(std::string_view frame, Vec2 point, int z, Vec2 anchor, int id = noTag);
    static void serveSide(Sprite* side, int id, const char* soundFile);

    /// From the bottom up, each tagged with its ingredient.
    std::vector<Sprite*> layers;
    Layer* plateLayer = nullptr;
    /// Burgers come without one.
    Sprite* napkin = nullptr;
    Sprite* shadow = nullptr;
    Sprite* drinkSprite = nullptr;
    Sprite* snackSprite = nullptr;
};

} // namespace zelvit
