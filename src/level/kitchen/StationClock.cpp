#include "level/kitchen/StationClock.h"

#include "core/ui/ActionUtil.h"
#include "core/ui/Utils.h"

namespace zelvit {

StationClock::StationClock(Kind kind, int location, float seconds)
    : timer(ProgressTimer::create(kind == Kind::burning ? "csClock_t_o.png" : "csClock_t_g.png",
                                  ProgressTimer::Type::Radial)),
      duration(seconds)
{
    if (kind == Kind::burning)
        Utils::addParticle("lz/particle_fire6.plist", {0, 0}, this, 0, location + Fire);

    // The parts hang under their clock, not side by side on the kitchen layer: there the cover of the left
    // cooking clock, 10004, would share its tag with the lock of snack slot 10004.
    Node* face = Node::create();
    addChild(face);
    face->addChild(Sprite::fromFrame("csClock_b.png"), 0, location + Base);
    face->addChild(timer, 0, location + Timer);
    face->addChild(Sprite::fromFrame("csClock_t.png"), 0, location + Cover);
    ActionUtil::bubbleActionBig(face);
}

bool StationClock::advance(float seconds)
{
    timer->setPercentage(timer->percentage() + 100 * seconds / duration);
    // Short of 100 only by what the sum has lost to rounding.
    return timer->percentage() > 99.99f;
}

} // namespace zelvit
