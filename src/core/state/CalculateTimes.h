// The power clock: a node that refills power and counts the unlimited hour down while its scene runs.
#pragma once

#include "core/Common.h"

namespace zelvit {

class CalculateTimes : public Node {
public:
    static CalculateTimes* create() { return engine::create<CalculateTimes>(); }
    /// Creates a clock, starts it and adds it to the scene's layer.
    static void addTo(Node* layer);

    /// Ticks at once, and then every second.
    void calculate();
    void updateTimes();
};

} // namespace zelvit
