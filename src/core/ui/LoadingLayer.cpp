/*
 * Puts up the backdrop at once instead of waiting for the panel to land, then slides the panel in
 * and starts the time limit.
 */
#include "core/ui/LoadingLayer.h"

#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"

namespace zelvit {

bool LoadingLayer::init()
{
    // Comes before `initSkin`, whose pictures need the atlas's frames.
    ImageControl::initImageResourse(Atlas::Loading);
    addBackdrop();
    initSkin();
    scheduleOnce(&LoadingLayer::timeOut, 100);
    return true;
}

void LoadingLayer::initSkin()
{
    picture("loading_bg.png", {320, 633});
    picture(localised("loading_qdd_%d.png"), {320, 507}, 1);
    picture("Loading01.png", {325, 693}, 1)->run(forever(ActionUtil::frames("Loading0%d.png", 1, 9, 0.08f)));
    inAction();
}

void LoadingLayer::timeOut()
{
    messageBox("Err", "10000");
    removeFromParent();
}

} // namespace zelvit
