// What the test player buys in the course of the campaign, and in which order.
#pragma once

#include "support/Game.h"

namespace zelvit::test {

/// What the player's coins and cash will buy now, as ids of the catalogue and of seat and counter locks. It
/// saves up for the first thing on its list that it cannot pay.
std::vector<int> affordableWishes();

/// A save at that stage with the kitchen and the ingredient levels that the campaign has by then.
Saved equippedAt(int level, int stage = 1);

/// The ingredient on which stars are best spent: the most used in the newest recipes, for what it costs.
int bestIngredientUpgrade(int stageProgress, int unlockedLevel, const std::function<int(int id)>& levelOf);

} // namespace zelvit::test
