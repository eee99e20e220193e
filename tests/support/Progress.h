// Short cuts to the middle of the game: a save that has come a given way, and the taps from the map into a
// stage.
#pragma once

#include "support/Game.h"

namespace zelvit::test {

/// A player who has won every stage before this one with `stars` each and opened the chapters on the way. All
/// notices and milestones count as seen and the lessons as done, so the map comes up quiet; the second seat,
/// which has a lesson of its own, is bought from level 3 on. `changes` are written over that.
Saved savedAt(int level, int stage = 1, const Saved& changes = {}, int stars = maxStars);
/// Marks every seat as bought, and these catalogue items as owned and in use.
void ownSeatsAndItems(Saved& saved, std::initializer_list<int> items);

/// Closes the request for a rating that now and then comes with the entry dialog.
void dismissRatingPrompt(Game& game);
/// Scrolls the map until the level is in view, and taps it. Returns with its entry dialog open.
void openLevel(Game& game, int level);
/// The same, then the stage's tab and the start button. Returns as the restaurant appears.
void enterStage(Game& game, int level, int stage = 1);

/// Unfolds the hub menu if need be and taps its button with that picture. Returns when the dialog has slid
/// in.
void openFromHubMenu(Game& game, std::string_view button);

} // namespace zelvit::test
