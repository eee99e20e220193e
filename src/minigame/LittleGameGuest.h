// The bonus game's guest: a figure at the counter, and a bubble with the order and the patience that is left.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

enum LITTLE_GAME_PERSON_STATE { LITTLE_GAME_PERSON_WAIT, LITTLE_GAME_PERSON_LEAVE };

class LittleGameGuest : public Node {
public:
    static LittleGameGuest* create() { return engine::create<LittleGameGuest>(); }

    /// Shows the order and starts the wait. `drink` and `snack` are 0 for none.
    void initSkin(int look, int food, int drink, int snack);

    /// The player tapped that ingredient. A wrong one starts the stack over.
    void updataFood(int id);
    void updataDrink(int id);
    void updataSnack(int id);
    /// Whether the whole order is served. Once it is, the guest's patience stops running out.
    bool allOk();
    /// The guest says thanks and goes.
    void removePerson() { personState(LITTLE_GAME_PERSON_LEAVE); }

    bool getTimeOver() const { return timeOver; }
    int getPrice() const { return price; }

    /// The bubble.
    Layer* orderBox = nullptr;
    ProgressTimer* patienceBar = nullptr;

private:
    Canvas bubble() const { return Canvas::inDesignSpace(orderBox); }
    /// Builds the stack of ingredients in the bubble.
    void initFinish(int food);
    void initSides();
    void initPatience();
    Sprite* addTick(Vec2 point);
    void pointAt(Sprite* ingredient);

    /// Collapses the stack, which the callback then replaces with the finished food.
    void syntheticFood();
    void syntheticCallback();
    /// Ticks the drink and the snack off, once both are served.
    void showTickRight();

    /// Takes a frame's worth of patience.
    void updataTime();
    void personState(LITTLE_GAME_PERSON_STATE state);
    void removePersonCallback();

    int patienceTime = 1;
    int framesWaited_ = 0;
    Layer* figureLayer = nullptr;
    Sprite* figure = nullptr;
    /// From the bottom up, each tagged with its ingredient.
    std::vector<Sprite*> orderStack;
    Sprite* arrow = nullptr;
    Sprite* drinkSprite = nullptr;
    Sprite* snackSprite = nullptr;
    Sprite* sideTick = nullptr;
    int price = 0;
    bool timeOver = false;
    int type = 1;
    int foodId = 0;
    int drinkId = 0;
    int snackId = 0;
    bool foodDone = false;
    bool drinkDone = false;
    bool snackDone = false;
};

} // namespace zelvit
