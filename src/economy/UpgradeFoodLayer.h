// The hub dialog in which stars are spent on ingredients, or taken back for cash.
#pragma once

#include "hub/HubDialog.h"

namespace zelvit {

class UpgradeFoodTableView;

class UpgradeFoodLayer : public HubDialog {
public:
    static constexpr int resetPrice = 200;

    static UpgradeFoodLayer* create() { return engine::create<UpgradeFoodLayer>(); }
    UpgradeFoodLayer() : HubDialog(TAG_UPGRADE_FOOD) {}
    bool init() override;

private:
    void initSkin();
    /// Shows the free stars.
    void updataCount();
    void resetUpgrades();
    /// The panel, on which every widget of the dialog lies.
    Node* content() const { return panel(); }

    void menuCallback(MenuItem* sender) override;
    void outCallback() override;

    Label* starLabel = nullptr;
    UpgradeFoodTableView* foodList = nullptr;
};

} // namespace zelvit
