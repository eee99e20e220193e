// What the tests stand on: a wait that runs out fails at once, where the test can say what never came,
// instead of letting the test go on and fail later somewhere else.
#include "economy/StoreLayer.h"
#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Harness = GameTest;

TEST_F(Harness, AWaitThatRunsOutFailsAtOnceAndNamesWhatHasNotArrived)
{
    start({.saved = savedAt(12)}).goToMap();
    game->wait(1);
    EXPECT_THAT([&] { game->waitFor<StoreLayer>(0.5); },
                ThrowsMessage<std::runtime_error>(HasSubstr("StoreLayer has not come")));

    // Nothing is seen in the background, so the shop opened there does not arrive.
    game->tap(Vec2{282, 1097});
    game->background();
    EXPECT_THAT([&] { game->waitFor<StoreLayer>(1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("StoreLayer has not arrived")));
    EXPECT_THAT([&] { game->settle(1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("StoreLayer is entering")));

    game->foreground();
    EXPECT_NE(game->waitFor<StoreLayer>(), nullptr);
    game->settle();
}

} // namespace
} // namespace zelvit::test
