// The test player's head: what to do next in a kitchen that looks like this.
#pragma once

#include "support/player/KitchenView.h"

namespace zelvit::test {

struct Move {
    Vec2 tap{};
    /// When the tap is on a cook button, the dish that it starts.
    int startsDish = 0;
    /// When the tap is on the phone, what to order.
    std::vector<int> restock{};
};

/// `view.orders` is in the order of arrival, and `cooking` holds the dishes that the machines are busy with.
/// Empty when waiting is best.
std::optional<Move> nextMove(const KitchenView& view, const std::vector<int>& cooking);

} // namespace zelvit::test
