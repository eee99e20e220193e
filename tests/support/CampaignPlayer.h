// The test player between the stages: it follows the tutorial, takes rewards, shops, waits for power, plays
// the bonus game and opens the chapters. All of it by taps, and with no money but what it has earned.
#pragma once

#include "support/LevelPlayer.h"

namespace zelvit::test {

class CampaignPlayer {
public:
    /// One go at a stage.
    struct Attempt {
        int level = 0;
        int stage = 0;
        int targetMoney = 0;
        int passMoney = 0;
        int targetGuests = 0;
        LevelPlayer::Outcome outcome{};
        bool boughtOvertime = false;
        /// The stage was won before, and is played again for its stars.
        bool isReplay = false;
        /// The catalogue items and locks that were bought for it.
        std::vector<int> bought{};
    };

    /// The game must be showing its title.
    explicit CampaignPlayer(Game& game, Pace pace = {});

    /// Plays the stage that is due: the next one, or an old one when a chapter lock asks for more stars.
    /// Returns on the map. Overtime is bought from the second try on. Throws when the player is stuck.
    Attempt playNext();
    /// Plays one stage with the kitchen as it is, and returns on the map.
    Attempt play(int level, int stage, bool buysOvertime = false);

private:
    /// Taps away notices and dialogs until the map is quiet.
    void settle();
    void leaveResult();
    void waitForPower();
    /// False when the stars are too few.
    bool openChapter();

    void claimAchievements();
    void upgradeIngredients();
    void buyFromCatalogue(int item);
    /// Scrolls the open dialog's list to the button with that tag, and taps it.
    void tapInList(int tag);

    Game& game_;
    Pace pace_;
    /// What is to be bought on the way into the next stage, or in it.
    std::vector<int> shoppingList_;
    /// By stage number.
    std::map<int, int> tries_;
};

} // namespace zelvit::test
