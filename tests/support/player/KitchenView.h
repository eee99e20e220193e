// The test player's eyes: the restaurant as it shows on the screen, read from pictures, labels and buttons.
#pragma once

#include "support/Game.h"

#include <optional>

namespace zelvit::test {

struct KitchenView {
    /// Something that a tap selects.
    struct Tick {
        Vec2 point{};
        bool isOn = false;
    };

    struct Order {
        int seat = 0;
        Vec2 point{};
        /// The items that are not ticked off yet.
        std::vector<int> wants{};
        int hearts = 0;
    };

    /// An ingredient, a drink, fries or a snack. Only ingredients are tapped without being selected.
    struct Supply {
        int id = 0;
        int count = 0;
        bool isRestocking = false;
        Tick tick{};

        int available() const { return isRestocking ? 0 : count; }
    };

    struct Portion {
        int id = 0;
        Vec2 point{};
    };

    /// A machine that is free to be loaded.
    struct Station {
        int tool = 0;
        Tick tick{};
        std::vector<Portion> tray{};
        std::optional<Vec2> cookButton{};
    };

    struct Dish {
        /// 0 until its picture has appeared.
        int id = 0;
        /// The machine that it lies on; 0 in the holding slot.
        int tool = 0;
        Tick tick{};
    };

    /// A seat, counter slot or machine that coins can buy, by its button's tag.
    struct Offer {
        int tag = 0;
        int price = 0;
        Vec2 point{};
    };

    /// Looks at the running level.
    static KitchenView of(const Game& game, Node* level);

    /// Null when the kitchen has no such thing.
    const Supply* supply(int id) const;
    const Station* station(int tool) const;
    int available(int id) const;

    std::vector<Order> orders;
    std::vector<Supply> supplies;
    std::vector<Station> stations;
    std::vector<Dish> dishes;
    std::vector<Vec2> heaps;
    std::vector<Offer> offers;
    Vec2 bin{}, phone{};
    /// Only when it is owned.
    std::optional<Vec2> holdingSlot;
    int freePhoneLines = 0;

    int money = 0;
    int stars = 0;
    int secondsLeft = 0;
    /// With a guest goal, those not served yet.
    std::optional<int> guestsLeft;
};

/// The number after `prefix` in the name of the node's picture, or 0.
int pictureNumber(const Node* node, std::string_view prefix);

} // namespace zelvit::test
