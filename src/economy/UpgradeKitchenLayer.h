// The hub dialog in which kitchen items are bought and switched on: one list for each row of the catalogue.
#pragma once

#include "economy/Tabs.h"
#include "hub/HubDialog.h"

#include <optional>

namespace zelvit {

class UpgradeKitchenLayer : public HubDialog {
public:
    static UpgradeKitchenLayer* create() { return engine::create<UpgradeKitchenLayer>(); }
    UpgradeKitchenLayer() : HubDialog(TAG_UPGRADE_KITCHEN) {}
    bool init() override;

    /// One list for each row of the catalogue.
    Multiplexer* tabPages() const { return tabs->pages(); }
    const std::vector<Toggle*>& tabToggles() const { return tabs->toggles(); }
    int currentTab() const { return tabs->current(); }

private:
    void initSkin();
    /// Builds the lists and their tabs.
    void mulitplexSkin();
    void toggleCallback(MenuItem* tab);

    std::optional<Tabs> tabs;
};

/// Tells the player that no further drink fits on the counter.
class UpgradeKitchenDrinkHint : public Dialog {
public:
    static UpgradeKitchenDrinkHint* create() { return engine::create<UpgradeKitchenDrinkHint>(); }
    bool init() override;

private:
    void initSkin();
};

} // namespace zelvit
