// One customer on one seat: a body with moods, and an order box with the items, their ticks and five hearts.
// The node stays at the kitchen's origin, so its parts are placed in the kitchen's coordinates.
#pragma once

#include "core/Common.h"
#include "core/state/Records.h"

#include <array>
#include <optional>

namespace zelvit {

enum NEED_STATE { NEED_TWO_SIDES, NEED_DISH_AND_SIDE, NEED_SINGLE };
enum PERSON_ACTION_TYPE {
    PERSON_ENTER,
    PERSON_PLAIN,
    PERSON_HAPPY,
    PERSON_IMPATIENT,
    PERSON_ANGRY,
    PERSON_LEAVE
};

class Guest : public Node {
public:
    /// Draws the guest's looks and order. Null when the stage has nothing to order.
    static Guest* create() { return engine::create<Guest>(); }
    bool init() override;

    /// Seats the guest; the order shows 0.4 s later. Unless `computeX`, `seatX` is kept as it is.
    void createRoundabout(int seatNumber, bool computeX);
    /// One second of waiting.
    void waitting();
    /// Gives back `n` hearts' worth of patience.
    void eatSnack(int n);
    /// Ticks off the first or the second item.
    void setNeedOk(bool first, bool second);
    void updataPersonAction(PERSON_ACTION_TYPE type);

    /// Shows the fever's glow over the order.
    void fullHeartAction();
    /// One tick of the fever.
    void updataPersonHear();
    void endFever();

    /// Whether the item is on the order and not served yet.
    bool waitsFor(int item) const { return (item == need1 && !need1Done) || (item == need2 && !need2Done); }
    /// Whether the order is showing and the point lies on it, or on the body (for a dish: the hit area).
    bool isTouchedAt(Vec2 point) const;
    bool takesDishAt(Vec2 point) const;
    /// Where served items fly to.
    Vec2 servingPoint() const;

    Weak<Sprite> personSprite, hitArea, orderBox;
    /// The looks, 1 to 9.
    int guestType = 0;
    FinishMode orderMode;
    /// A dish or a drink; then a drink, fries or 0 for nothing.
    int need1 = 0, need2 = 0;
    bool need1Done = false, need2Done = false;
    int hearts = 5;
    int seat = 0;
    float seatX = 0;
    /// In seconds; a little more than a full order's until the order shows.
    static constexpr int arrivalPatience = 63;
    int patience = arrivalPatience;
    /// Every third second of patience from the arrival down, 60, 57, ... 3: a mood may play there.
    static constexpr std::array<int, 20> patienceMarks = [] {
        std::array<int, 20> marks{};
        int mark = arrivalPatience;
        for (int& entry : marks)
            entry = mark -= 3;
        return marks;
    }();
    /// The prices of what has been served.
    float bill = 0;
    int specialItem = 0;
    /// The order is showing.
    bool ready = false;
    bool served = false;
    bool leaving = false;
    PERSON_ACTION_TYPE actionType = PERSON_ENTER;

private:
    enum NeedMode { FIRST_NEED = 1, SECOND_NEED = 2 };
    /// A dish, or a drink that the counter offers, is ordered as it is. Another drink is drawn again as the
    /// first item, which is answered as no value, and as the second means no second item, 0.
    static std::optional<int> compareDrink(int id, int mode);
    bool dislikes(int item) const;

    void createPerson();
    /// The order shows.
    void roundaboutCallback();
    void createBox();
    void createNeed(NEED_STATE layout);
    Sprite* addTick(Vec2 position, float shareLeftOfPosition);
    void updateHearts();
    /// Leaving: the order goes, the guest waves, fades, and is removed.
    void leave();
    void callBoxOut();
    void callGuestOut();
    void outCallback() { removeFromParent(); }

    /// The items' pictures in the order box, and the ticks over them. No second ones for a single item.
    Weak<Sprite> need1Icon, need2Icon, need1Tick, need2Tick;
    Weak<Sprite> fullHeart;
    /// From the rightmost, which breaks first.
    std::vector<Sprite*> heartFrames, heartLights;
    int feverTicks = 0;
};

} // namespace zelvit
