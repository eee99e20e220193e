// The lines of zelvit-drive, which scripts outside the game rely on.
#include "support/Driver.h"
#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

using testing::HasSubstr;

// Compared as a whole line, so an answer with anything more in it fails.
constexpr const char* ok = R"({"ok":true})";

class Driver : public GameTest {
protected:
    /// The kitchen's upgrades, a list, on the map of level 12.
    void openTheList()
    {
        start({.saved = savedAt(12)}).goToMap();
        game->wait(1);
        openFromHubMenu(*game, "level_cfsj.png");
    }

    Vec2 offset() const { return game->find<TableView>()->contentOffset(); }
};

TEST_F(Driver, PressMoveAndReleaseDragTheListAsItsDragDoes)
{
    // Both scripts move the finger 100 points in the same time: 0.0667 s is four frames of a
    // sixtieth of a second, which the second script spells out as four moves of 25 points.
    const std::vector<std::string> scripts[] = {
        {"drag 200 300 200 400 0.0667"},
        {"press 200 300", "move 200 325", "move 200 350", "move 200 375", "move 200 400", "release 200 400"}};
    /// Right after the release, and once the list has glided to rest.
    std::vector<std::pair<Vec2, Vec2>> moved;
    for (const auto& script : scripts) {
        // Reopening the list restarts the game, so both scripts begin from the same state.
        openTheList();
        const Vec2 before = offset();
        for (const std::string& line : script)
            ASSERT_EQ(drive(*game, line), ok) << line;
        // This must be read before the wait, which adds the glide to the offset.
        const Vec2 released = offset() - before;
        game->wait(2);
        moved.emplace_back(released, offset() - before);
    }
    EXPECT_GE(moved[0].first.y, 100) << "the list follows the finger";
    EXPECT_GT(moved[0].second.y, moved[0].first.y) << "and glides on";
    // Both the offset at release and the one at rest must match exactly.
    EXPECT_EQ(moved[1], moved[0]);
}

TEST_F(Driver, OneFingerMovesOnlyWhileItIsDownAndGoesDownOnlyOnce)
{
    openTheList();
    EXPECT_THAT(drive(*game, "move 200 300"), HasSubstr(R"("ok":false,"error":"no finger is down")"));
    // Taken before the press, so that the final check covers the whole way from 300 to 400. A
    // refused command that lifted or moved the first finger would show there as a shorter drag.
    const Vec2 before = offset();
    ASSERT_EQ(drive(*game, "press 200 300"), ok);
    for (const char* second : {"press 300 300", "tap 300 300", "drag 300 300 300 200 0.1"})
        EXPECT_THAT(drive(*game, second), HasSubstr(R"("ok":false,"error":"a finger is down already")"))
            << second;
    for (const char* line : {"move 200 350", "move 200 400", "release 200 400"})
        ASSERT_EQ(drive(*game, line), ok) << line;
    EXPECT_GE((offset() - before).y, 100) << "the first finger drags the list all the way";
    EXPECT_EQ(drive(*game, "press 200 300"), ok) << "once it is up, it may go down again";
}

} // namespace
} // namespace zelvit::test
