// The list of screens that zelvit-gallery takes pictures of. Each area declares its own:
//
//     const Exhibit settings{"settings", {}, [](Game& game) { game.tapPicture("level_setting_btn.png"); }};
#pragma once

#include "support/Game.h"

namespace zelvit::test {

struct Exhibit {
    /// `reach` starts at the title of a game with that save. The picture is taken a second after it returns.
    Exhibit(std::string exhibitName, Saved savedValues, std::function<void(Game&)> reachScreen);

    std::string name;
    Saved saved;
    std::function<void(Game&)> reach;
};

} // namespace zelvit::test
