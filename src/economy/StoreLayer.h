// The shop: three pages under tabs. It takes the place of the hub dialog that was open, and builds that
// dialog anew when it closes.
#pragma once

#include "core/ui/Dialog.h"
#include "economy/Tabs.h"

#include <optional>

namespace zelvit {

enum StorePage { STORE_PAGE_CASH = 0, STORE_PAGE_COIN = 1, STORE_PAGE_POWER = 2 };

class StoreLayer : public Dialog {
public:
    /// Shows the page: in the open shop, or in a new one over the map or the level. With neither it does
    /// nothing.
    static void open(int page);

    static StoreLayer* create() { return engine::create<StoreLayer>(); }
    bool init() override;

    /// Builds the pages, shows one and slides in. Call it once, before adding the shop.
    void initMulitplex(int page);
    /// Turns to another page.
    void changeMulitplex(int page);
    Multiplexer* pages() const { return tabs->pages(); }
    int currentPage() const { return tabs->current(); }

private:
    void initSkin();
    void toggleCallback(MenuItem* tab);
    /// The assistant springs up.
    void peopleAction();
    /// The panel, on which every widget of the shop lies.
    Node* content() const { return panel(); }

    void willSlide() override;
    void inCallback() override;
    void outCallback() override;

    std::optional<Tabs> tabs;
    Sprite* assistant = nullptr;
};

} // namespace zelvit
