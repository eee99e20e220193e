/*
 * Builds picture exhibits for the steps of four lessons. Each call to the helper makes one vector
 * of exhibits sharing a saved state and a way to begin. Nothing is played while the vectors are
 * built: an exhibit keeps a function that goes to the map, begins the lesson and follows it to its
 * own step.
 */
#include "Gallery.h"

#include "support/Lessons.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

/// One exhibit for each step from `first` to `last` of the lesson that `begin` starts from the map.
std::vector<Exhibit> lesson(GUIDE_STATE first, GUIDE_STATE last, const Saved& saved,
                            const std::function<void(Game&)>& begin)
{
    std::vector<Exhibit> steps;
    // Exhibits are known by their address.
    steps.reserve(last - first + 1);
    for (int step = first; step <= last; ++step) {
        // Captures by value, because the function runs after this loop and after the temporary
        // behind begin is gone.
        steps.emplace_back(formatText("lesson-%d", step), saved, [=](Game& game) {
            game.goToMap();
            begin(game);
            followLesson(game, static_cast<GUIDE_STATE>(step));
        });
    }
    // Handing the vector over keeps its elements where they are, so their addresses stay valid.
    return steps;
}

void playLevel2(Game& game)
{
    enterStage(game, 2);
    game.wait(5);
}

const std::vector<Exhibit> lessons[] = {
    lesson(GUIDE_MAP_1, GUIDE_CHECKED_2, {}, [](Game&) {}),
    lesson(GUIDE_COOK_1, GUIDE_COOK_9, {}, [](Game&) {}),
    lesson(GUIDE_SEAT_1, GUIDE_SEAT_2,
           savedAt(3, 1, {{StoreKey::seatBought(1002), 0}, {StoreKey::coins, 500}}),
           [](Game& game) { enterStage(game, 3); }),
    lesson(GUIDE_PHONE_1, GUIDE_PHONE_4, savedAt(2, 1, {{StoreKey::restockLessonDone, 0}}),
           [](Game& game) {
               playLevel2(game);
               useUpTheEggs(game);
           }),
    lesson(GUIDE_BURNT_1, GUIDE_BURNT_2, savedAt(2, 1, {{StoreKey::burntLessonDone, 0}}),
           [](Game& game) {
               playLevel2(game);
               grillEggs(game, 2);
           }),
};

} // namespace
} // namespace zelvit::test
