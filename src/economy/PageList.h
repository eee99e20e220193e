// A list that fills the page below the tabs of the kitchen dialog or the recipe book.
#pragma once

#include "core/ui/ListLayer.h"

namespace zelvit {

class PageList : public ListLayer {
protected:
    void fillPage(float rowsInView)
    {
        const Size page = measure("cp_zz.png", 4);
        addTable(page, {page.width, page.height / rowsInView}, visibleSize().at(0.5f, 0.3856f));
    }

    /// That of the dialog whose page this is, while it is on show.
    Node* panel() const { return parent()->parent(); }
};

} // namespace zelvit
