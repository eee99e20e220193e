// Buttons that spend, or ask the host for something, and stay where they are after their tap: the second tap
// of a double tap on one of them acts no second time.
#pragma once

#include "core/Common.h"

namespace zelvit {

/// Whether this tap on `button` may act. It may not when the same button acted less than half a second ago,
/// timed by the world's steps as the touches are; a tap that may act is remembered. Other buttons still act.
bool takesTap(Node* button);

} // namespace zelvit
