// The list of screens that zelvit-gallery takes pictures of and zelvit-bench opens. Each area declares its
// own:
//
//     const Exhibit settings{"settings", {}, [](Game& game) { game.tapPicture("level_setting_btn.png"); }};
#pragma once

#include "support/Game.h"

namespace zelvit::test {

struct Exhibit {
    /// `reach` starts at the title of a game with that save. The picture is taken `seconds` after it returns.
    Exhibit(std::string exhibitName, Saved savedValues, std::function<void(Game&)> reachScreen,
            double seconds = 1)
        : name(std::move(exhibitName)), saved(std::move(savedValues)), reach(std::move(reachScreen)),
          settleSeconds(seconds)
    {
        all().push_back(this);
    }

    static std::vector<const Exhibit*>& all()
    {
        static std::vector<const Exhibit*> declared;
        return declared;
    }

    std::string name;
    Saved saved;
    std::function<void(Game&)> reach;
    double settleSeconds;
};

/// For a way to a screen that waits for something: throws when it never came, as the picture would then show
/// whatever the wait ended on.
inline void require(bool came, const std::string& failure)
{
    if (!came)
        throw std::runtime_error(failure);
}

} // namespace zelvit::test
