/*
 * Supplies the parts of a prize dialog: the prize's picture with a claim button, and amounts
 * beside their icons. showPrize remembers the prize and starts the entrance, and inCallback later
 * uses it to pick the matching burst of particles.
 */
#include "rewards/PrizeDialog.h"

#include "core/sound/SoundData.h"
#include "core/text/ResourceLoader.h"

namespace zelvit {
namespace {

constexpr int claimButton = 0;
constexpr Vec2 prizePoint{320, 717};
constexpr const char* coinIcon = "closing_win_ui_coin.png";
constexpr const char* cashIcon = "closing_win_ui_cash.png";
constexpr const char* powerIcon = "ui_power.png";

// Relies on the order of `Prize`: 0 to 2 are power, 3 and 4 are coins, and the rest, packs
// included, get the cash burst.
const char* burstOf(int prize)
{
    if (prize <= PRIZE_INFINITE_POWER)
        return "lz/particle_tili.plist";
    return prize <= PRIZE_COINS_BIG ? "lz/particle_dedaojinbi.plist" : "lz/particle_cash.plist";
}

} // namespace

void PrizeDialog::showPrize(int prize)
{
    shownPrize_ = prize;
    picture("xyzp_jl_bj.png", {320, 633});
    picture(localised("xyzp_gxn_%d.png"), {320, 871}, 1);
    picture("xyzp_sg.png", prizePoint, 1);
    picture(formatText("xyzp_indx_%d.png", prize), prizePoint, 4);
    popInButton({"public_closing_menu.png", localised("xyzp_tbl_%d.png")}, claimButton, {320, 415});
    inAction();
}

// Shows the first kind it finds, in the order of the checks, so it suits goods of a single kind.
// The small pack would show only its 1000 coins; addPack shows all three amounts.
PrizeDialog::Amount PrizeDialog::addAmount(const Goods& goods)
{
    if (goods.unlimitedHour)
        return addAmount("xyzp_jl_logo_wxtl.png", text("xyzp_wxtl_jl"), Fonts::system);
    if (goods.powerMax > 0)
        return addAmount("xyzp_jl_logo_tlsx.png", "", Fonts::system);
    if (goods.coins > 0)
        return addAmount(coinIcon, std::to_string(goods.coins), Fonts::display);
    if (goods.cash > 0)
        return addAmount(cashIcon, std::to_string(goods.cash), Fonts::display);
    return addAmount(powerIcon, std::to_string(goods.power), Fonts::display);
}

PrizeDialog::Amount PrizeDialog::addAmount(const char* icon, std::string_view words, const char* font,
                                           Vec2 point)
{
    return {picture(icon, point, 1), label(words, font, 35, TextColor::darkBrown, point, 1)};
}

void PrizeDialog::addPack(const Goods& goods)
{
    const auto add = [this](const char* frame, int count, float x) {
        const Amount amount = addAmount(frame, std::to_string(count), Fonts::display, {x, lineCentre.y});
        // The number ends 5 units left of the icon and grows away from it: an icon 40 wide at x
        // 240 puts the right edge at 215.
        amount.label->setAnchor(Anchor::middleRight);
        amount.label->setX(amount.icon->x() - amount.icon->width() / 2 - 5);
    };
    add(coinIcon, goods.coins, 240);
    add(cashIcon, goods.cash, 400);
    add(powerIcon, goods.power, 510);
}

void PrizeDialog::inCallback()
{
    Dialog::inCallback();
    particles(burstOf(shownPrize_), prizePoint, 5);
    sound().playSound(Sfx::star);
}

} // namespace zelvit
