// The power clock: a node that refills power and counts the unlimited hour down while its scene runs.
#pragma once

#include "core/Common.h"

namespace zelvit {

class CalculateTimes : public Node {
public:
    static CalculateTimes* create() { return engine::create<CalculateTimes>(); }
    /// Creates a clock, starts it and adds it to the scene's layer.
    static void addTo(Node* layer);

    /// Turns the gathered seconds into points, and answers whether there were any. Points beyond the capacity
    /// are dropped, not banked.
    static bool creditPower();

    /// Ticks at once, and then every second.
    void calculate();
    void updateTimes();
};

} // namespace zelvit
