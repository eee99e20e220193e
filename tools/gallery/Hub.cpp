/*
 * Registers pictures of the map and of what opens over it: menus, the lock, notices, markers,
 * level entry, settings and the lists of games. The steps start from the local goToMap(), which
 * adds a pause to the game's own. Some exhibits then tap their way on, while others change the
 * game data or add nodes to the running scene, which works only once the map is that scene.
 */
#include "Gallery.h"

#include "core/state/AchievementData.h"
#include "hub/MoreGameTableView.h"
#include "hub/RemindInformation.h"
#include "support/Progress.h"

#include <set>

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
    // The list is moved into the returned step, which owns it and can run after the caller's
    // vector is gone.
    return [pictures = std::move(pictures)](Game& game) {
        goToMap(game);
        for (const std::string& picture : pictures) {
            // What a tap opens takes the next one once it has arrived; the picture is taken sooner.
            if (picture != pictures.front())
                game.wait(0.1);
            // The half second after each tap also follows the last one, so the picture is taken
            // that much later than the exhibit's own settling time.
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

/// One banner of each kind and one for each feature, hung one over another.
void showNotices(Game& game)
{
    goToMap(game);
    GameData& data = gameData();
    // Made claimable before the loop, so that it already holds whenever the notices are rebuilt.
    achievements().front().state = ACHIEVEMENT_CLAIMABLE;
    std::map<int, RemindMode> samples;
    // Walks through a chapter as if the player stood at the first stage of each level in turn, and
    // rebuilds the upgrades and then the notices for that state.
    for (int level = 1; level <= levelsPerChapter; ++level) {
        data.unlockedLevel = data.currentLevel = level;
        data.stageProgress = stageNumber(level, 1);
        data.initUpgradeVec();
        RemindInformation::initRemindVec();
        // Features are keyed by id and other notices by kind, so a later level's notice replaces
        // an earlier one with the same key. This relies on no feature id being equal to the number
        // of another kind.
        for (const RemindMode& notice : data.remindVec)
            samples[notice.kind == REMIND_FEATURE ? notice.id : notice.kind] = notice;
    }
    // The samples replace what the last level left, in the order of their keys, before the layer
    // is created.
    data.remindVec.clear();
    for (const auto& [key, notice] : samples)
        data.remindVec.push_back(notice);

    auto* notices = RemindInformation::create();
    runningScene()->addChild(notices);
    // Counts down to zero so that the last banner stays at the top: with three samples they go to
    // -280, -140 and 0. The layer must have one child for each sample for the rows to come out
    // right.
    int row = static_cast<int>(samples.size());
    for (Node* banner : notices->children()) {
        // A banner's running actions are stopped first, as one that moves it would undo the
        // position set next.
        banner->stopAllActions();
        banner->setY(-140 * static_cast<float>(--row));
    }
}

/// The marker of each kind of milestone, in rows of four.
void showMarkers(Game& game)
{
    goToMap(game);
    // The set drops repeated kinds and sorts them, so the order of the markers doesn't depend on
    // that of the milestones.
    std::set<int> kinds;
    for (const Milestone& milestone : milestoneRewardArr)
        kinds.insert(milestone.kind);
    int place = 0;
    for (const int kind : kinds) {
        // Place 5 is the second column of the second row: x is 140 + 120 * 1 = 260 and y is 800 -
        // 130 * 1 = 670.
        const Vec2 point{140 + 120 * (place % 4), 800 - 130 * (place / 4)};
        Canvas::inDesignSpace(runningScene()).picture(formatText("level_dd_bq_%d.png", kind), point);
        ++place;
    }
}

void showUnlimitedPower(Game& game)
{
    goToMap(game);
    gameData().grantInfinitePower();
}

// Shared by several exhibits. The entry of level 9 is the one being played, while level 8 has
// stars stored for its third stage.
const Saved underway = savedAt(9, 2,
                               {{StoreKey::coins, 12450},
                                {StoreKey::cash, 36},
                                {StoreKey::power, 12},
                                {StoreKey::stageStars(6, 1), 1},
                                {StoreKey::stageStars(7, 1), 1},
                                {StoreKey::stageStars(7, 2), 1},
                                {StoreKey::stageStars(8, 3), 2}});
// The lock is stored at the same level that the player has reached, so both lock exhibits start
// right at it.
const Saved atTheLock = savedAt(31, 1, {{StoreKey::lockLevel, 31}});

const Exhibit mapFoot{"map-foot", savedAt(2), goToMap};
const Exhibit mapMenu{"map-menu", underway, tapping({"more_toggle.png"})};
const Exhibit mapMiddle{"map-middle", savedAt(65, 1, {{StoreKey::coins, 1234567}}, 2), goToMap};
const Exhibit mapTop{"map-top", savedAt(121), goToMap};
const Exhibit mapLock{"map-lock", atTheLock, goToMap};
const Exhibit lockTerms{"map-lock-terms", atTheLock, tapping({"lock.png"})};
// Stores 0 for the shown mark of this one feature notice.
const Exhibit notice{"map-notice", savedAt(4, 1, {{StoreKey::noticeShown(REMIND_FEATURE + 203), 0}}),
                     goToMap};
const Exhibit notices{"map-notice-kinds", {}, showNotices};
const Exhibit markers{"map-markers", savedAt(2), showMarkers};
const Exhibit unlimited{"map-unlimited-power", underway, showUnlimitedPower};
const Exhibit entry{"level-entry", underway, entryOf(9)};
const Exhibit entryWon{"level-entry-won", underway, entryOf(8)};
const Exhibit settings{"settings", savedAt(2, 1, {{StoreKey::soundOff, 1}}),
                       tapping({"level_setting_btn.png"})};
const Exhibit language{"settings-language", savedAt(2), tapping({"level_setting_btn.png", "sz_yy_1_"})};
const Exhibit gameGrid{"more-games-grid", savedAt(2), showOverMap<MoreGameLayer>};
const Exhibit gameList{"more-games-list", savedAt(2), showOverMap<MoreGameTableView>};

} // namespace
} // namespace zelvit::test
