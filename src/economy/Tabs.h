// The row of tabs of a dialog, and the pages that it switches between.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

struct TabStyle {
    /// Picture names that take the tab's number, from 1; the caption's also takes the language.
    const char* off;
    const char* on;
    const char* caption;
    /// Where the caption lies, as a share of the tab's height.
    float captionHeight;
    /// The row is centred on the screen at this height.
    float y;
    float gap;
    /// The bursts of the tabs lie evenly about the centre line, this far apart.
    float burstSpacing;
    float burstY;
    int barZ;
    int pagesZ;
};

class Tabs {
public:
    /// Lays tabs and pages on the panel. Each tab's tag is its index; `onTap` has to `select` it.
    Tabs(Node* panel, const TabStyle& style, const std::vector<Node*>& pages, int first, MenuCallback onTap);

    /// Lights the tab, and answers whether that changed the page.
    bool select(int tab);

    Multiplexer* pages() const { return pages_; }
    /// In the order of the pages; each tab's tag is its page.
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    /// The page on show.
    int current() const { return pages_->currentIndex(); }

private:
    TabStyle style_;
    Multiplexer* pages_;
    std::vector<Toggle*> toggles_;
};

} // namespace zelvit
