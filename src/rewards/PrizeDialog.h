// The panel that shows a prize above one claim button, for the wheel's prize and the milestone reward.
#pragma once

#include "core/ui/Dialog.h"
#include "rewards/Goods.h"

namespace zelvit {

class PrizeDialog : public Dialog {
protected:
    using Dialog::Dialog;

    /// An amount and the icon of what it counts, both still in the middle of their line.
    struct Amount {
        Node* icon;
        Node* label;
    };

    static constexpr Vec2 lineCentre{320, 530};

    /// Lays out all but the line that says how much, and slides the panel in.
    void showPrize(int prize);
    /// For goods of one kind.
    Amount addAmount(const Goods& goods);
    void addPack(const Goods& goods);
    static bool isPack(int prize) { return prize >= PRIZE_PACK_SMALL; }

    void inCallback() override;

private:
    Amount addAmount(const char* icon, std::string_view words, const char* font, Vec2 point = lineCentre);

    int shownPrize_ = PRIZE_COINS;
};

} // namespace zelvit
