/*
 * Starts short move, scale and fade sequences on the node it is given and returns at once.
 */
#include "minigame/LittleActionUtil.h"

namespace zelvit {
namespace {

Action bounce()
{
    return scaleThrough({{0.04f, 1.1f}, {0.02f, 0.9f}, {0.01f, 1}});
}

} // namespace

void LittleActionUtil::downSpring(Node* node)
{
    constexpr float height = 30;
    // Lifted and then lowered by the same height, the node ends where the caller had put it.
    node->setY(node->y() + height);
    node->run(sequence(moveBy(0.05f, {0, -height}), bounce()));
}

void LittleActionUtil::spring(Node* node, float wait)
{
    node->run(sequence(delay(wait), bounce()));
}

void LittleActionUtil::movePlate(Node* node)
{
    node->run(sequence(moveBy(0.1f, {10, 0}), moveBy(0.2f, {-visibleSize().width, 0})));
}

void LittleActionUtil::removeBox(Node* node)
{
    node->run(sequence(scaleTo(0.05f, 0.9f), together(scaleTo(0.1f, 1.1f), fadeOut(0.1f))));
}

} // namespace zelvit
