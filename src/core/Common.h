// What all of the game shares: the engine's names and the node tags that screens find each other by.
#pragma once

#include "engine/Engine.h"

namespace zelvit {

using namespace engine;

enum NodeTag {
    /// The main layers of the map, the level and the bonus game, as children of their scenes.
    TAG_LEVEL_LAYER = 102,
    TAG_GAME_LAYER = 103,
    TAG_LITTLE_GAME_LAYER = 104,
    TAG_LEVEL_SCENE = 1000,

    TAG_PAUSE = 2001,
    TAG_ROULETTE = 2003,
    TAG_ROULETTE_WIN = 2004,
    TAG_STORE = 2006,
    TAG_GUIDE = 2007,
    TAG_PHONE = 2008,

    /// The hub dialogs, of which `GameData::openPopupTag` names the open one.
    TAG_POPUP_NONE = 70000,
    TAG_UPGRADE_KITCHEN = 70001,
    TAG_CHECKED = 70002,
    TAG_UPGRADE_FOOD = 70003,
    TAG_FOOD_MENU = 70004,
    TAG_ACHIEVEMENT = 70005,
    TAG_SIGN_IN = 70006,

    TAG_HINT = 70007,
};

} // namespace zelvit
