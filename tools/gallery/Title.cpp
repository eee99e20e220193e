/*
 * Registers the title as it stands, the loading screen behind a tap, and the please-wait layer
 * added straight to the running scene.
 */
#include "Gallery.h"

#include "core/ui/LoadingLayer.h"

namespace zelvit::test {
namespace {

const Exhibit title{"title", {{StoreKey::stageProgress, 4}, {StoreKey::unlockedLevel, 2}}, [](Game&) {}};
const Exhibit loading{"loading", {}, [](Game& game) { game.tapAt(320, 568); }};
const Exhibit pleaseWait{"please-wait", {}, [](Game&) { runningScene()->addChild(LoadingLayer::create()); }};

} // namespace
} // namespace zelvit::test
