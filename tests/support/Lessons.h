// Plays the tutorial as a newcomer does: by tapping where the finger points, and anywhere in a dialogue.
#pragma once

#include "support/Game.h"
#include "tutorial/GuideState.h"

#include <optional>

namespace zelvit::test {

/// Where to tap in the step on the screen; nothing while there is none, or it only makes the player wait.
std::optional<Vec2> lessonTapPoint(const Game& game);

/// Follows the lesson that is running or about to, until it has ended or shows `stopAt`, and answers the
/// steps that it tapped through. The map's lesson leads on into the first stage's. Throws when it gets stuck.
std::vector<int> followLesson(Game& game, std::optional<GUIDE_STATE> stopAt = {});

// Mishaps at the grill of an early stage, which start the lessons that are still to be shown.

/// Puts that many eggs on the grill, of which only one makes a dish.
void startGrillingEggs(Game& game, int eggs);
/// Grills them, and returns when they are done.
void grillEggs(Game& game, int eggs);
/// Takes all nine eggs off the shelf. The first six end in the bin.
void useUpTheEggs(Game& game);

} // namespace zelvit::test
