/*
 * Drives the game from stage to stage by taps on the map and its dialogs. playNext picks the
 * stage, collects rewards, spends stars and money, and hands over to play, which waits for power,
 * enters the stage and leaves its result. settle runs between these steps, because each of them
 * expects a quiet map without dialogs. shoppingList_ carries the purchases from playNext into
 * play, and a failed expectation throws through require instead of leaving the player stuck.
 */
#include "support/CampaignPlayer.h"

#include "core/state/AchievementData.h"
#include "core/ui/Dialog.h"
#include "economy/IngredientUpgrades.h"
#include "hub/LevelScene.h"
#include "hub/RemindInformation.h"
#include "support/BonusPlayer.h"
#include "support/Lessons.h"
#include "support/Progress.h"
#include "support/player/Shopping.h"

#include <algorithm>

namespace zelvit::test {
namespace {

constexpr int mostTries = 8;
constexpr int closeButton = 0;
constexpr int continueButton = 1;

void require(bool condition, std::string_view what)
{
    if (!condition)
        throw std::runtime_error(std::string(what));
}

/// Of the stages that lack a star, the one that has been tried least, and then the latest.
int stageToReplay(const std::map<int, int>& tries)
{
    const auto triesAt = [&](int number) { return tries.contains(number) ? tries.at(number) : 0; };
    int best = 0;
    for (int number = 1; number < gameData().stageProgress; ++number)
        if (gameData().stageStarVec[(number - 1) / stagesPerLevel][(number - 1) % stagesPerLevel] <
                maxStars &&
            (best == 0 || triesAt(number) <= triesAt(best)))
            best = number;
    require(best != 0, "the chapter stays locked, though no star is missing");
    return best;
}

} // namespace

CampaignPlayer::CampaignPlayer(Game& game, Pace pace) : game_(game), pace_(pace)
{
    game_.goToMap();
    settle();
}

CampaignPlayer::Attempt CampaignPlayer::playNext()
{
    const GameData& data = gameData();
    // openChapter acts on the map, and runs only when progress has reached the lock. If it
    // succeeds, the next stage is due as usual; otherwise an old stage is replayed for stars.
    const bool isLockedOut = data.unlockedLevel == data.lockLevel && !openChapter();
    const int number = isLockedOut ? stageToReplay(tries_) : data.stageProgress;
    // Counted before the attempt, so the ninth go at a stage throws before anything is bought for
    // it.
    const int tries = ++tries_[number];
    require(tries <= mostTries, formatText("stage %d is too hard", number));

    claimAchievements();
    upgradeIngredients();
    // The wishes are chosen after the achievements are claimed, so that their rewards can be spent
    // too.
    shoppingList_ = affordableWishes();
    for (const int item : shoppingList_)
        if (gameData().findUpgrade(item))
            buyFromCatalogue(item);
    return play((number - 1) / stagesPerLevel + 1, (number - 1) % stagesPerLevel + 1, tries > 1);
}

CampaignPlayer::Attempt CampaignPlayer::play(int level, int stage, bool buysOvertime)
{
    const GameData& data = gameData();
    // Has to be read before the stage is played, since a win can move stageProgress on.
    const bool isReplay = stageNumber(level, stage) < data.stageProgress;
    waitForPower();
    if (data.stageProgress == 1)
        followLesson(game_);
    else
        enterStage(game_, level, stage);

    Attempt attempt{.level = level,
                    .stage = stage,
                    .targetMoney = data.targetMoney,
                    .passMoney = static_cast<int>(data.passMoney),
                    .targetGuests = data.targetGuests,
                    .isReplay = isReplay,
                    .bought = std::exchange(shoppingList_, {})};
    const auto isWanted = [&](int item, int) { return std::ranges::count(attempt.bought, item) > 0; };
    attempt.outcome = LevelPlayer(game_, {pace_, buysOvertime, isWanted}).play();
    // Being willing to buy is not enough: overtime counts as bought only if it was offered.
    attempt.boughtOvertime = buysOvertime && attempt.outcome.overtimeOffered;

    if (attempt.outcome.won)
        leaveResult();
    else
        game_.tap(game_.button(closeButton, game_.find<Dialog>()));
    settle();
    return attempt;
}

void CampaignPlayer::leaveResult()
{
    const MenuItem* onward = game_.button(continueButton, game_.find<Dialog>());
    // The button exists before it can be pressed, and a tap made too early would be lost.
    require(game_.waitUntil([&] { return isButton(onward); }), "the result cannot be left");
    game_.tap(onward);
    // The scene needs a frame after the tap before the bonus game can be found in it.
    game_.frame();
    if (BonusPlayer::isBonusGameRunning())
        BonusPlayer(game_, pace_).play();
}

void CampaignPlayer::settle()
{
    // The map's arrivals follow one another, with gaps of up to half a second.
    constexpr int quietLooks = 3;
    const double deadline = game_.secondsPlayed() + 60;
    // Three quiet looks in a row are needed, 0.3 seconds apart. The first and the third are 0.6
    // seconds apart, longer than the widest gap between arrivals. The wait stands in the loop
    // header so that `continue` passes through it too.
    for (int quiet = 0; quiet < quietLooks; game_.wait(0.3)) {
        require(game_.secondsPlayed() < deadline, "the map does not come to rest");
        // In the first lesson the map waits for a particular tap and would not come to rest.
        // followLesson takes over from here.
        if (LevelScene::running() && gameData().stageProgress == 1 && lessonTapPoint(game_))
            return;

        if (game_.find<RemindInformation>()) {
            game_.tap(visibleSize().centre());
        } else if (Dialog* dialog = game_.find<Dialog>()) {
            const auto buttons = game_.all<MenuItem>(dialog);
            const auto close = std::ranges::find(buttons, closeButton, &Node::tag);
            // A dialog that is still moving is left alone until a later look. One without a close
            // button gets its first button tapped.
            if (!buttons.empty() && !dialog->isArriving() && !dialog->isClosing())
                game_.tap(close != buttons.end() ? *close : buttons.front());
        } else if (LevelScene::running()) {
            ++quiet;
            continue;
        }
        // Reached after a notice, a dialog or a look without the map; the count of quiet looks
        // begins again.
        quiet = 0;
    }
}

void CampaignPlayer::waitForPower()
{
    if (gameData().canStartStage())
        return;
    game_.background();
    // Skips the time for all missing points: 3 points short means three times
    // secondsPerPowerPoint.
    game_.skip((gameData().powerMax - gameData().power) * static_cast<double>(secondsPerPowerPoint));
    game_.foreground();
    require(game_.waitUntil([] { return gameData().canStartStage(); }), "the power does not come back");
    // Coming back after the absence can bring up dialogs, which have to go before a stage is
    // entered.
    settle();
}

bool CampaignPlayer::openChapter()
{
    const int lockLevel = gameData().lockLevel;
    const Vec2 centre = visibleSize().centre();
    // One notch of the wheel moves the map by 90 points, so a lock 450 points above the centre
    // takes 5 notches.
    director().wheel(centre, (game_.picture("lock.png")->worldBox().centre().y - centre.y) / 90);
    game_.tapPicture("lock.png");
    settle();
    // Whether the tap opened the chapter or only a refusal, settle has closed what came up. The
    // moved lock tells the two apart.
    return gameData().lockLevel > lockLevel;
}

void CampaignPlayer::claimAchievements()
{
    if (!AchievementData::achievementRedPoint())
        return;
    openFromHubMenu(game_, "level_cj.png");
    // The red point is taken to mean that a claimable entry exists, as the result of the search is
    // used unchecked. Each claim changes the state, so the search starts anew.
    while (AchievementData::achievementRedPoint())
        tapInList(std::ranges::find(achievements(), ACHIEVEMENT_CLAIMABLE, &Achievement::state)->id);
    settle();
}

void CampaignPlayer::upgradeIngredients()
{
    const GameData& data = gameData();
    // Stars are spent only when the stage that is due is the first of the latest unlocked level.
    if (!isFeatureUnlocked(FEATURE_HUB_MENU) || data.stageProgress != stageNumber(data.unlockedLevel, 1))
        return;
    // An id of 0 ends the loop: nothing is left to upgrade.
    while (const int id =
               bestIngredientUpgrade(data.stageProgress, data.unlockedLevel, storedIngredientLevel)) {
        const int before = storedIngredientLevel(id);
        // If the stars do not reach for the best upgrade, they are saved up; no cheaper one is
        // sought.
        if (freeStars() < upgradeStarCost(before))
            break;
        // Opened with the first affordable upgrade, so without one the menu stays shut. Later
        // rounds find the dialog still open.
        if (!game_.find<Dialog>())
            openFromHubMenu(game_, "level_scsj.png");
        tapInList(id);
        // Without a rise in level the same ingredient would be chosen again and the loop would not
        // end.
        require(storedIngredientLevel(id) > before, formatText("ingredient %d cannot be upgraded", id));
    }
    settle();
}

void CampaignPlayer::buyFromCatalogue(int item)
{
    const int group = upgradeGroupOf(item);
    // This relies on the order of the groups: cooking tools come before GROUP_DRINKS, drinks and
    // snacks before GROUP_PHONE.
    const int row = group < GROUP_DRINKS  ? ROW_COOK_TOOLS
                    : group < GROUP_PHONE ? ROW_DRINKS_AND_SNACKS
                                          : ROW_OTHER;
    openFromHubMenu(game_, "level_cfsj.png");
    game_.tapPicture(formatText("cfsj_bq_%d_", row + 1));
    tapInList(item);

    // The new drink or snack takes the old one's place on the counter.
    for (const UpgradeKitchen& other : gameData().upgradeVec[row])
        if (upgradeGroupOf(other.id) == group && other.active != (other.id == item))
            tapInList(other.id);
    require(gameData().findUpgrade(item)->active, formatText("item %d cannot be bought", item));
    settle();
}

void CampaignPlayer::tapInList(int tag)
{
    constexpr int mostNotches = 100;
    auto* list = game_.find<TableView>();
    require(list, "no list is open");
    const Vec2 centre = list->worldBox().centre();
    // Goes to the top first, so the search down from there passes the whole list wherever it stood
    // before.
    director().wheel(centre, mostNotches);
    for (int notch = 0; notch < mostNotches; ++notch) {
        if (const MenuItem* button = game_.button(tag, list);
            button && !list->clipsPoint(button->worldBox().centre())) {
            game_.tap(button);
            game_.wait(1);
            return;
        }
        // One notch down at a time, so that no row is skipped.
        director().wheel(centre, -1);
    }
    require(false, formatText("the list has no button %d", tag));
}

} // namespace zelvit::test
