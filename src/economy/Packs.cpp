/*
 * Holds the price list of the shop as three constant tables, one for each page, and turns a pack's
 * price into an icon and a number. A pack with a cash price is traded for cash; one with 0 there
 * needs a real-money price instead.
 */
#include "economy/Packs.h"

#include "core/text/Language.h"
#include "engine/base/Format.h"

namespace zelvit {
namespace {

constexpr MoneyPrice starterPrice{0.99f, 6, 120};

} // namespace

// Tags must run on without a gap from the first, in table order, because ShopPage::menuCallback
// finds a pack by subtracting the first tag.
const std::array<Pack, 6> cashPacks{{
    {101, "cz_cash_and_coin.png", "cz_dj_cftc1", 0, 0, starterPrice},
    {102, "cz_cash_1.png", "cz_dj_cash", 60, 0, {2.99f, 18, 360}},
    {103, "cz_cash_2.png", "cz_dj_cash", 330, 0, {14.99f, 98, 1800}, true},
    {104, "cz_cash_3.png", "cz_dj_cash", 715, 0, {29.99f, 198, 3600}, true},
    {105, "cz_cash_4.png", "cz_dj_cash", 1240, 0, {49.99f, 328, 6000}, true, "cz_percent_12.png"},
    {106, "cz_cash_5.png", "cz_dj_cash", 2630, 0, {99.99f, 648, 11800}, true, "cz_percent_18.png"},
}};

// Packs with a cash price leave `money` at zero, as it is never read for them.
const std::array<Pack, 6> coinPacks{{
    {201, "cz_cash_and_coin.png", "cz_dj_cftc2", 0, 0, starterPrice},
    {202, "cz_coin_1.png", "cz_dj_coin", 6000, 60},
    {203, "cz_coin_2.png", "cz_dj_coin", 30000, 300},
    {204, "cz_coin_3.png", "cz_dj_coin", 60000, 600},
    {205, "cz_coin_4.png", "cz_dj_coin", 113700, 1000, {}, false, "cz_percent_12.png"},
    {206, "cz_coin_5.png", "cz_dj_coin", 250000, 2000, {}, false, "cz_percent_20.png"},
}};

const std::array<Pack, 4> powerPacks{{
    {301, "cz_power_0.png", "cz_dj_tlsx", 0, 0, starterPrice, false, "cz_hot_%d.png"},
    {302, "cz_power_1.png", "cz_dj_power", 3, 10},
    {303, "cz_power_2.png", "cz_dj_power", 6, 20},
    {304, "cz_power_3.png", "cz_dj_power", 15, 25, {}, false, "cz_percent_50.png"},
}};

// The cash price is tested first, so pack 202 reads "60" in any language. Pack 102 has none and
// goes on to the language, which gives "360" in Japanese.
PriceTag priceTagOf(const Pack& pack, int language)
{
    if (pack.cashPrice > 0)
        return {"store_cash_icon.png", std::to_string(pack.cashPrice)};
    switch (language) {
    case LANGUAGE_ENGLISH: return {"unit_1.png", std::to_string(pack.money.units)};
    case LANGUAGE_JAPANESE: return {"unit_9.png", std::to_string(pack.money.yen)};
    default: return {"unit_0.png", engine::formatText("%.2f", pack.money.dollars)};
    }
}

} // namespace zelvit
