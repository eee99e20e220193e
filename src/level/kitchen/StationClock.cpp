#include "level/kitchen/StationClock.h"

#include "core/ui/ActionUtil.h"
#include "core/ui/Utils.h"

namespace zelvit {

StationClock::StationClock(Kind clockKind, float seconds)
    : kind(clockKind),
      timer(ProgressTimer::create(kind == Kind::Cooking ? "csClock_t_g.png" : "csClock_t_o.png",
                                  ProgressTimer::Type::Radial)),
      duration(seconds)
{
    if (kind == Kind::Burning)
        Utils::addParticle("lz/particle_fire6.plist", {0, 0}, this);

    Node* face = Node::create();
    addChild(face);
    face->addChild(Sprite::fromFrame("csClock_b.png"));
    face->addChild(timer);
    face->addChild(Sprite::fromFrame("csClock_t.png"));
    ActionUtil::bubbleActionBig(face);
}

bool StationClock::advance(float seconds)
{
    timer->setPercentage(timer->percentage() + 100 * seconds / duration);
    // Short of 100 only by what the sum has lost to rounding.
    return timer->percentage() > 99.99f;
}

} // namespace zelvit
