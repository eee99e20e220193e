// What the tests of the shop, the upgrades and the recipe book share.
#pragma once

#include "core/sound/Sounds.h"
#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit::test {

class EconomyTest : public GameTest {
protected:
    void startOnMap(int level, const Saved& changes = {})
    {
        start({.saved = savedAt(level, 1, changes)}).goToMap();
        game->wait(1);
    }

    /// Taps, lets what follows play out, and answers the sounds.
    std::vector<std::string> tap(const Node* node, double wait = 0.6)
    {
        game->takeEvents();
        game->tap(node);
        game->wait(wait);
        return game->takeEvents().sounds;
    }
    std::vector<std::string> tap(int tag, double wait = 0.6) { return tap(game->button(tag), wait); }
    std::vector<std::string> tap(std::string_view picture) { return tap(game->picture(picture)); }

    /// How often tapping the button replaces the save file.
    int writesOfTap(int tag)
    {
        const int before = ConfigXml::writeCount;
        tap(tag, 0.1);
        return ConfigXml::writeCount - before;
    }

    /// Drags the open list on by about a third of its height, and lets it come to rest.
    void scroll()
    {
        game->drag({200, 300}, {200, 520}, 2);
        game->wait(1.5);
    }

    /// Scrolls until the button lies well inside the list.
    MenuItem* scrollTo(int tag)
    {
        for (int drags = 0; drags < 30; ++drags, scroll())
            if (MenuItem* button = game->button(tag))
                if (!game->find<TableView>()->clipsPoint(button->worldBox().origin))
                    return button;
        return nullptr;
    }
};

} // namespace zelvit::test
