#include "Gallery.h"

#include "hub/MoreGameTableView.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

void goToMap(Game& game)
{
    game.goToMap();
    game.wait(0.5);
}

/// Taps these pictures one after another, starting on the map.
auto tapping(std::vector<std::string> pictures)
{
    return [pictures = std::move(pictures)](Game& game) {
        goToMap(game);
        for (const std::string& picture : pictures) {
            game.tapPicture(picture);
            game.wait(0.5);
        }
    };
}

auto entryOf(int level)
{
    return [level](Game& game) {
        goToMap(game);
        openLevel(game, level);
    };
}

template <class Screen>
void showOverMap(Game& game)
{
    goToMap(game);
    runningScene()->addChild(create<Screen>());
}

const Saved underway = savedAt(9, 2,
                               {{StoreKey::coins, 12450},
                                {StoreKey::cash, 36},
                                {StoreKey::power, 12},
                                {StoreKey::stageStars(6, 1), 1},
                                {StoreKey::stageStars(7, 1), 1},
                                {StoreKey::stageStars(7, 2), 1},
                                {StoreKey::stageStars(8, 3), 2}});
const Saved atTheLock = savedAt(31, 1, {{StoreKey::lockLevel, 31}});

const Exhibit mapFoot{"map-foot", savedAt(2), goToMap};
const Exhibit mapMenu{"map-menu", underway, tapping({"more_toggle.png"})};
const Exhibit mapMiddle{"map-middle", savedAt(65, 1, {{StoreKey::coins, 1234567}}, 2), goToMap};
const Exhibit mapTop{"map-top", savedAt(121), goToMap};
const Exhibit mapLock{"map-lock", atTheLock, goToMap};
const Exhibit lockTerms{"map-lock-terms", atTheLock, tapping({"lock.png"})};
const Exhibit notice{"map-notice", savedAt(4, 1, {{StoreKey::noticeShown(REMIND_FEATURE + 203), 0}}),
                     goToMap};
const Exhibit dishNotice{"map-notice-dish", {}, goToMap};
const Exhibit entry{"level-entry", underway, entryOf(9)};
const Exhibit entryWon{"level-entry-won", underway, entryOf(8)};
const Exhibit settings{"settings", savedAt(2, 1, {{StoreKey::soundOff, 1}}),
                       tapping({"level_setting_btn.png"})};
const Exhibit language{"settings-language", savedAt(2), tapping({"level_setting_btn.png", "sz_yy_1_"})};
const Exhibit gameGrid{"more-games-grid", savedAt(2), showOverMap<MoreGameLayer>};
const Exhibit gameList{"more-games-list", savedAt(2), showOverMap<MoreGameTableView>};

} // namespace
} // namespace zelvit::test
