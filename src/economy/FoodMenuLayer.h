// The recipe book: a hub dialog with a grid of dishes for each category.
#pragma once

#include "economy/Tabs.h"
#include "hub/HubDialog.h"

#include <optional>

namespace zelvit {

class FoodMenuTableView;

class FoodMenuLayer : public HubDialog {
public:
    /// `create` and `mulitplexSkin` in one.
    static FoodMenuLayer* createOnTab(int tab, int dishId = 0);

    static FoodMenuLayer* create() { return engine::create<FoodMenuLayer>(); }
    FoodMenuLayer() : HubDialog(TAG_FOOD_MENU) {}
    bool init() override;

    /// Builds the grids, shows one and slides in. Call it once, before adding the dialog.
    void mulitplexSkin(int tab, int dishId);
    /// Turns to another category.
    void changerMulitp(int tab);

    /// One grid for each category.
    Multiplexer* tabPages() const { return tabs->pages(); }
    const std::vector<FoodMenuTableView*>& tabLists() const { return tabLists_; }
    const std::vector<Toggle*>& tabToggles() const { return tabs->toggles(); }
    int currentTab() const { return tabs->current(); }

private:
    void initSkin();
    void toggleCallback(MenuItem* tab) { changerMulitp(tab->tag()); }

    std::optional<Tabs> tabs;
    std::vector<FoodMenuTableView*> tabLists_;
};

} // namespace zelvit
