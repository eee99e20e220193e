// Weighted draws: a shuffled bag that holds each value as often as its weight.
#pragma once

#include "engine/base/Random.h"

#include <span>
#include <vector>

namespace zelvit {

struct Tickets {
    int value;
    int count;
};

class TicketBag {
public:
    TicketBag() = default;
    explicit TicketBag(std::span<const Tickets> rows)
    {
        for (const Tickets& row : rows)
            tickets_.insert(tickets_.end(), row.count, row.value);
        engine::rng().shuffle(tickets_);
    }

    /// The ticket goes back into the bag, which must not be empty.
    int draw() const { return engine::rng().pick(tickets_); }
    const std::vector<int>& tickets() const { return tickets_; }

private:
    std::vector<int> tickets_;
};

} // namespace zelvit
