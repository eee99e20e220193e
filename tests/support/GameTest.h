// The fixture of tests that play the game. Whatever else a test checks, no resource may have been missing.
#pragma once

#include "support/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace zelvit::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class GameTest : public testing::Test {
protected:
    /// Starts a game at the title. Starting again ends the one before and begins with a new save.
    Game& start(Game::Options options = {})
    {
        TearDown();
        return game.emplace(std::move(options));
    }

    void TearDown() override
    {
        if (game) {
            EXPECT_THAT(game->missing(), IsEmpty());
        }
        game.reset();
    }

    std::optional<Game> game;
};

} // namespace zelvit::test
