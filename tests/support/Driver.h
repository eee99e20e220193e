// The line language of zelvit-drive, which docs/testing.md describes.
#pragma once

#include "support/Game.h"

namespace zelvit::test {

/// Carries out one line and answers with one line of JSON.
std::string drive(Game& game, const std::string& line);

} // namespace zelvit::test
