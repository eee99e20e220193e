// How a program wants its message boxes to look and read.
#pragma once

#include <string>

namespace engine {

struct MessageBoxStyle {
    /// Image files of the package: a panel of 560 x 480 and buttons of 200 x 76.
    std::string panel, acceptButton, declineButton;
    std::string ok, yes, no;
};

} // namespace engine
