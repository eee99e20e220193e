// A dialog on the map, under the top bar. `GameData::openPopupTag` names it while it is open, so that the
// shop can take its place and bring it back afterwards.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class HubDialog : public Dialog {
public:
    /// Removes the dialog without its slide, and leaves `GameData::openPopupTag` naming it.
    virtual void dismiss() { removeFromParent(); }

protected:
    /// The dialog carries the tag from now on.
    explicit HubDialog(NodeTag popupTag, Backdrop backdrop = Backdrop::Own);

    void willSlide() override;
    void outCallback() override;
};

} // namespace zelvit
