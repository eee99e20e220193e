// The pages of the shop: grids of boxes. A box that costs real money only asks the host; one that costs cash
// trades at once.
#pragma once

#include "core/ui/Canvas.h"
#include "economy/Packs.h"

namespace zelvit {

class ShopPage : public Layer {
public:
    bool init() override;

protected:
    /// `tip` names a picture in the player's language.
    ShopPage(std::span<const Pack> pagePacks, const char* tip) : packs(pagePacks), tipPattern(tip) {}

    /// Adds and saves what was paid for with cash.
    virtual void credit(int /*amount*/) {}

private:
    void initSkin();
    Node* boxBtn(int index, bool pressed) const;
    void menuCallback(MenuItem* item);
    void canPayCallback() { canPay = true; }

    std::span<const Pack> packs;
    const char* tipPattern;
    /// False for a moment after a tap, so that a double tap buys once.
    bool canPay = true;
};

class CashLayr : public ShopPage {
public:
    static CashLayr* create() { return engine::create<CashLayr>(); }
    CashLayr() : ShopPage(cashPacks, "cs_sm_1_%d.png") {}
};

class CoinLayr : public ShopPage {
public:
    static CoinLayr* create() { return engine::create<CoinLayr>(); }
    CoinLayr() : ShopPage(coinPacks, "cs_sm_2_%d.png") {}

private:
    void credit(int amount) override;
};

class EnergyLayer : public ShopPage {
public:
    static EnergyLayer* create() { return engine::create<EnergyLayer>(); }
    EnergyLayer() : ShopPage(powerPacks, "cs_sm_3_%d.png") {}

private:
    void credit(int amount) override;
};

} // namespace zelvit
