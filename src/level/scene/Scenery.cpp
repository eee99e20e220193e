/*
 * Draws the backdrop that follows the level number: the street picture, and an awning chosen by
 * kitchen layout, which goes back to the caller.
 */
#include "level/scene/Scenery.h"

#include "core/ui/Utils.h"
#include "level/LevelRules.h"

namespace zelvit {

void addStreet(Node* parent, int level)
{
    // Held by its top edge, the picture meets the top of the screen whatever its height.
    Utils::addSpriteFrame(formatText("levelBg_%d.png", backgroundOf(level)), visibleSize().at(0.5f, 1),
                          parent)
        ->setAnchor(Anchor::middleTop);
}

Sprite* addAwning(Node* parent, int level, int z)
{
    const int layout = kitchenLayoutOf(level);
    Sprite* awning = Utils::addSpriteFrame(formatText("pengbu_%02d.png", layout),
                                           Utils::setAbsolutePos(320, 1091), parent, z);
    // The second awning is drawn for the widest screen.
    if (layout == 1)
        awning->setScale(visibleSize().width / designSize.width, 1);
    return awning;
}

} // namespace zelvit
