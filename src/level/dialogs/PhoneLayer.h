// The restock order: tick shelf items, one per phone line, and have them delivered in a while for the level's
// money, or at once for cash on top. The level runs on behind it.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class FoodIngredients;

class PhoneLayer : public Dialog {
public:
    enum Button { Close, NormalOrder, ExpressOrder };

    static PhoneLayer* create() { return engine::create<PhoneLayer>(); }
    bool init() override;
    /// Gives the ticked lines back and closes, as Close does. The end of the stage puts the phone down, so
    /// that it does not lie over the result.
    void putDown();

private:
    static constexpr int expressPrice = 10;

    void initSkin();
    void ingredientsSkin();
    void addCell(FoodIngredients* item, bool isDrink);
    void labelSkin();
    /// Shows how many lines are in use.
    void updataPhoneData();
    void inCallback() override;

    void addEvent();
    bool onTouchBegan(const Touch& touch);
    void toggleCellAt(Vec2 point);
    /// Unticks every cell and gives its line back.
    void freeLines();

    void menuCallback(MenuItem* sender) override;
    void order(bool express);
    /// Pays for the items that are marked `ordered` and restocks them, if the player can afford it.
    bool buy(bool express, int cost);
    void hangUp();

    /// The lesson's finger was tapped.
    void guideFunc1(Node* sender);
    void finishLesson();

    /// The cells' ticks, each tagged with the shelf slot of its cell. A tick is opaque while it is on.
    std::vector<Sprite*> ticks;
    /// The cells' touch areas, in the order of `ticks`.
    std::vector<Sprite*> cellFrames;
    Weak<TouchListener> cellListener;
    Label* linesLabel = nullptr;
    Label* cashLabel = nullptr;
    /// The last cell whose item has run out, at which the lesson points.
    Vec2 guideTarget{0, 0};
};

} // namespace zelvit
