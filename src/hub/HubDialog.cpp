/*
 * Sets `GameData::openPopupTag` as soon as the dialog is constructed, even before it joins the
 * map, and clears it in `outCallback`.
 */
#include "hub/HubDialog.h"

#include "hub/TopInformation.h"

namespace zelvit {

HubDialog::HubDialog(NodeTag popupTag, Backdrop backdrop) : Dialog(backdrop)
{
    setTag(popupTag);
    gameData().openPopupTag = popupTag;
}

void HubDialog::willSlide()
{
    TopInformation::topInfoAct();
}

void HubDialog::outCallback()
{
    gameData().openPopupTag = TAG_POPUP_NONE;
    Dialog::outCallback();
}

} // namespace zelvit
