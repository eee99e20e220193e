// A grid of our other games; a tap on one asks the host to open its page. No screen leads here at present.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

/// Our other games, by the link number that the host knows them by.
enum GAME_TYPE { GAME_BAKERY = 1, GAME_PIZZERIA = 2, GAME_SUSHI_BAR = 3, GAME_ICE_CREAM_VAN = 4 };

class MoreGameLayer : public Dialog {
public:
    bool init() override;

private:
    void initGameVec();
    void initSkin();
    void menuCallback(MenuItem* sender) override;

    std::vector<GAME_TYPE> games;
};

} // namespace zelvit
