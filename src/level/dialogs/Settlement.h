// What winning a stage changes in the game's state and in the save file.
#pragma once

namespace zelvit {

inline constexpr int winsPerBonusGame = 5;

struct Settlement {
    /// The awards for a stage's first three stars; otherwise 0.
    int cash = 0;
    int power = 0;
    /// Since the last bonus game, this one included.
    int wins = 0;
};

/// Banks the current stage's money, stars and awards and moves on to the next stage, all in one write.
Settlement settleWonStage(int stars);

} // namespace zelvit
