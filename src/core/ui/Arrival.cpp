#include "core/ui/Arrival.h"

#include "core/ui/ActionUtil.h"
#include "engine/action/Scheduler.h"

#include <algorithm>

namespace zelvit {
namespace {

/// Much less than a frame, for the sums of frame times on the clock.
constexpr double clockTolerance = 1e-6;

double clock()
{
    return director().input().clock();
}

} // namespace

Arrival* Arrival::addTo(Node* owner, std::function<void()> arrived)
{
    auto* arrival = engine::create<Arrival>();
    arrival->arrived_ = std::move(arrived);
    owner->addChild(arrival);
    return arrival;
}

void Arrival::enter()
{
    life_ = Life::Entering;
    landed_ = false;
    popping_.clear();
    shownAt_.reset();
    if (isRunning())
        lookEachFrame();
}

void Arrival::popIn(Node* node)
{
    popping_.emplace_back(node);
    ActionUtil::bubbleAction(node, 0, 0, call([self = Weak<Arrival>(this), node] {
                                 if (!self)
                                     return;
                                 std::erase_if(self->popping_,
                                               [&](const Weak<Node>& each) { return each == node; });
                                 self->settle();
                             }));
}

void Arrival::landed()
{
    landed_ = true;
    settle();
}

void Arrival::onEnter()
{
    if (life_ != Life::Entering)
        return;
    shownAt_.reset();
    lookEachFrame();
}

void Arrival::settle()
{
    std::erase_if(popping_, [](const Weak<Node>& each) { return !each; });
    if (life_ != Life::Entering || !landed_ || !popping_.empty() || !shownAt_ ||
        clock() - *shownAt_ < seenSeconds - clockTolerance)
        return;
    life_ = Life::Arrived;
    if (arrived_)
        arrived_();
}

void Arrival::lookEachFrame()
{
    if (std::exchange(looking_, true))
        return;
    director().scheduler().post([self = Weak<Arrival>(this)] {
        if (!self)
            return;
        self->looking_ = false;
        if (self->life_ != Life::Entering || !self->isRunning())
            return;
        // Posted work runs at the start of a frame, which draws the owner.
        if (!self->shownAt_)
            self->shownAt_ = clock();
        self->settle();
        if (self->life_ == Life::Entering)
            self->lookEachFrame();
    });
}

} // namespace zelvit
