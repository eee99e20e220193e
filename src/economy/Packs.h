// What the shop sells, and what it asks for it.
#pragma once

#include <array>
#include <span>
#include <string>

namespace zelvit {

/// A real-money price in the three currencies that the shop knows.
struct MoneyPrice {
    float dollars = 0;
    /// Without a currency sign.
    int units = 0;
    int yen = 0;
};

struct Pack {
    /// The product number, which is also the tag of the pack's box.
    int tag;
    const char* picture;
    /// The key of a text that takes `amount`.
    const char* title;
    int amount = 0;
    /// 0 for a pack that costs real money.
    int cashPrice = 0;
    MoneyPrice money{};
    bool removesAds = false;
    /// The badge of a special offer; a "%d" in its name takes the language.
    const char* offer = nullptr;
};

extern const std::array<Pack, 6> cashPacks;
extern const std::array<Pack, 6> coinPacks;
extern const std::array<Pack, 4> powerPacks;

struct PriceTag {
    std::string icon;
    std::string number;
};

PriceTag priceTagOf(const Pack& pack, int language);

} // namespace zelvit
