// Plays the actions and timers of the nodes in the running scene, and takes work from other threads.
// Nodes are the way in: see `Node::run` and `Node::schedule`.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/TimerKey.h"

#include <mutex>
#include <optional>

namespace engine {

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void run(Node& node, Action action, int tag);
    /// Without a tag, stops them all.
    void stopActions(const Node& node, std::optional<int> tag = {});
    /// Without a tag, any.
    bool hasActions(const Node& node, std::optional<int> tag = {}) const;

    void schedule(Node& node, TimerKey key, float interval, bool repeats, std::function<void(float)> step);
    /// Without a key, ends them all.
    void unschedule(const Node& node, std::optional<TimerKey> key = {});
    bool isScheduled(const Node& node, TimerKey key) const;

    /// Moves the actions on and then the timers, each in the order they were started. What is started during
    /// an update waits for the next one.
    void update(double seconds);
    /// Ends every action and timer, and lets go of what their callbacks hold.
    void clear();

    /// Has `work` run on the rendering thread before the next frame, in the order of posting. Any thread.
    void post(std::function<void()> work);
    void runPosted();

private:
    struct Playing;
    struct Timer;

    void sweep();

    std::vector<std::unique_ptr<Playing>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
