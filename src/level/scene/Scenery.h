// The street behind the counter and the awning above it, which the restaurant and the bonus game share.
#pragma once

#include "core/Common.h"

namespace zelvit {

void addStreet(Node* parent, int level);
/// The awning hangs in its place.
Sprite* addAwning(Node* parent, int level, int z);

} // namespace zelvit
