// The fixture of tests that start on the map.
#pragma once

#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit::test {

class HubTest : public GameTest {
protected:
    /// Returns once the map's entry sequence has had time to finish.
    Game& onMap(const Saved& saved)
    {
        start({.saved = saved}).goToMap();
        game->wait(0.2);
        game->takeEvents();
        return *game;
    }

    /// Taps a picture and lets what it opens arrive, or what it closes slide out.
    void press(std::string_view picture)
    {
        game->tapPicture(picture);
        game->settle();
    }

    bool isOnMap() const { return runningScene()->childByTag(TAG_LEVEL_LAYER) != nullptr; }
};

} // namespace zelvit::test
