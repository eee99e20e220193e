/*
 * Plays actions and timers frame by frame and runs work handed over from other threads. During an
 * update, callbacks may start and end entries: new ones go to the back of the list and ended ones
 * are just marked, until the sweep at the end takes them out. The posted work alone has a lock;
 * the rest expects to be used from one thread.
 */
#include "engine/action/Scheduler.h"

#include "engine/action/Step.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Ending an entry only marks it, so that any callback may end any entry, its own included. The node of an
// ended entry may be gone.

struct Scheduler::Playing {
    Node* node;
    Action action;
    int tag;
    bool ended = false;
};

struct Scheduler::Timer {
    Node* node;
    TimerKey key;
    double interval;
    bool repeats;
    std::function<void(float)> step;
    /// Towards the next call; keeps what the last call overshot, so that a timer does not drift.
    double waited = 0;
    double sinceLastCall = 0;
    bool ended = false;
};

namespace {

/// Destroying an entry can destroy a node that it holds, which looks through the entries again; so the list
/// is whole at every destruction.
template <class Entry>
void eraseEnded(std::vector<std::unique_ptr<Entry>>& entries)
{
    // Going backwards, an erase shifts only entries that were already visited.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (!entries[i]->ended)
            continue;
        const auto entry = std::move(entries[i]);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::run(Node& node, Action action, int tag)
{
    if (!action)
        return;
    node.knownToScheduler_ = true;
    actions_.push_back(std::make_unique<Playing>(&node, std::move(action), tag));
}

void Scheduler::stopActions(const Node& node, std::optional<int> tag)
{
    for (const auto& playing : actions_)
        if (playing->node == &node && (!tag || playing->tag == *tag))
            playing->ended = true;
}

bool Scheduler::hasActions(const Node& node, std::optional<int> tag) const
{
    return std::ranges::any_of(actions_, [&](const auto& playing) {
        return playing->node == &node && !playing->ended && (!tag || playing->tag == *tag);
    });
}

void Scheduler::schedule(Node& node, TimerKey key, float interval, bool repeats,
                         std::function<void(float)> step)
{
    // A live timer with the same key and kind takes the new interval but keeps its callback and
    // the time it has waited; the new `step` is dropped.
    for (const auto& timer : timers_) {
        if (timer->node == &node && timer->key == key && timer->repeats == repeats && !timer->ended) {
            timer->interval = interval;
            return;
        }
    }
    node.knownToScheduler_ = true;
    timers_.push_back(std::make_unique<Timer>(&node, key, interval, repeats, std::move(step)));
}

void Scheduler::unschedule(const Node& node, std::optional<TimerKey> key)
{
    for (const auto& timer : timers_)
        if (timer->node == &node && (!key || timer->key == *key))
            timer->ended = true;
}

bool Scheduler::isScheduled(const Node& node, TimerKey key) const
{
    return std::ranges::any_of(timers_, [&](const auto& timer) {
        return timer->node == &node && timer->key == key && !timer->ended;
    });
}

void Scheduler::update(double seconds)
{
    const std::size_t actionCount = actions_.size();
    const std::size_t timerCount = timers_.size();

    for (std::size_t i = 0; i < actionCount; ++i) {
        // Refers to the entry itself and not to its slot in the list, which may be reallocated
        // when a callback starts an action.
        Playing& playing = *actions_[i];
        if (!playing.ended && playing.node->isRunning() &&
            playing.action.step()->advance({*playing.node, playing.ended}, seconds))
            playing.ended = true;
    }

    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *timers_[i];
        if (timer.ended || !timer.node->isRunning())
            continue;
        timer.waited += seconds;
        timer.sinceLastCall += seconds;
        if (timer.waited < timer.interval - timeTolerance)
            continue;
        // Keeps the overshoot: an interval of 0.1 s reached at 0.12 s starts the next wait at 0.02
        // s. The cap at one frame's time limits the calls made up after a long stall.
        timer.waited = std::min(timer.waited - timer.interval, seconds);
        // Marked before the call, so that a one-shot callback can schedule itself again:
        // `schedule` passes over ended timers.
        timer.ended = !timer.repeats;
        timer.step(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
    }

    sweep();
}

void Scheduler::sweep()
{
    eraseEnded(actions_);
    eraseEnded(timers_);
}

void Scheduler::clear()
{
    // Everything is marked before anything is destroyed, so a node that goes away during the sweep
    // finds no live entry.
    for (const auto& playing : actions_)
        playing->ended = true;
    for (const auto& timer : timers_)
        timer->ended = true;
    sweep();
}

void Scheduler::post(std::function<void()> work)
{
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::runPosted()
{
    // Taken out under the lock and run without it, so that work may post more work, which then
    // waits for the next call.
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(postedMutex_);
        batch.swap(posted_);
    }
    for (const auto& work : batch)
        work();
}

} // namespace engine
