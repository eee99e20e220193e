// The actions that play other actions: one after another, side by side, or again and again.

#include "engine/action/Step.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Takes the derived class as `Self` so that `clone` can copy the whole object, progress included.
template <class Self>
class Group : public Step {
public:
    explicit Group(std::vector<Action> actions) : actions_(std::move(actions))
    {
        // Empty actions are dropped here, so the code below can use each member's step without a
        // null check.
        std::erase_if(actions_, [](const Action& action) { return !action; });
    }

    std::unique_ptr<Step> clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    void setEasing(Easing curve) override
    {
        for (Action& action : actions_)
            action.step()->setEasing(curve);
    }

protected:
    /// Plays one member, unless the whole was stopped and the member takes time.
    std::optional<double> play(std::size_t index, const Run& run, double seconds)
    {
        Step& step = *actions_[index].step();
        // Lets instant steps that follow a stop still run. In a sequence of a call that stops the
        // action, a second call and a delay, the second call is made and the delay holds the rest
        // back.
        if (run.stopped && step.duration() > 0)
            return {};
        return step.advance(run, seconds);
    }

    std::vector<Action> actions_;
};

class Sequence : public Group<Sequence> {
public:
    using Group::Group;

    double duration() const override
    {
        double sum = 0;
        for (const Action& action : actions_)
            sum += action.step()->duration();
        return sum;
    }

    std::optional<double> advance(const Run& run, double seconds) override
    {
        // The time that one member leaves over goes to the next in the same frame: 0.25 s into a
        // delay of 0.1 s gives the next member 0.15 s.
        for (; current_ < actions_.size(); ++current_) {
            const auto left = play(current_, run, seconds);
            if (!left)
                return {};
            seconds = *left;
        }
        current_ = 0;
        return seconds;
    }

private:
    std::size_t current_ = 0;
};

class Together : public Group<Together> {
public:
    // `finished_` is sized from the member, which `Group` has already rid of empty actions, and
    // not from the moved-from argument.
    explicit Together(std::vector<Action> actions) : Group(std::move(actions)), finished_(actions_.size()) {}

    double duration() const override
    {
        double longest = 0;
        for (const Action& action : actions_)
            longest = std::max(longest, action.step()->duration());
        return longest;
    }

    std::optional<double> advance(const Run& run, double seconds) override
    {
        // The least time left over belongs to the member that ended last. Two members with 0.02 s
        // and 0.06 s to go, given 0.1 s, leave 0.08 s and 0.04 s, so 0.04 s is passed on.
        double unused = seconds;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (finished_[i])
                continue;
            if (const auto left = play(i, run, seconds)) {
                finished_[i] = true;
                unused = std::min(unused, *left);
            }
        }
        if (std::ranges::count(finished_, false) > 0)
            return {};
        finished_.assign(finished_.size(), false);
        return unused;
    }

private:
    std::vector<bool> finished_;
};

class Repeat : public Group<Repeat> {
public:
    static constexpr double endless = std::numeric_limits<double>::infinity();

    Repeat(Action action, double times) : Group({std::move(action)}), times_(times) {}

    double duration() const override
    {
        // The endless case stands apart because infinity times a round of zero length is not a
        // number.
        return times_ == endless ? endless : times_ * actions_[0].step()->duration();
    }

    std::optional<double> advance(const Run& run, double seconds) override
    {
        // One frame can hold several rounds: 0.25 s with a round of 0.1 s plays two and goes 0.05
        // s into the third.
        while (played_ < times_) {
            const auto left = play(0, run, seconds);
            if (!left)
                return {};
            ++played_;
            // An endless round that takes no time is played once a frame.
            if (times_ == endless && actions_[0].duration() < timeTolerance)
                return {};
            seconds = *left;
        }
        played_ = 0;
        return seconds;
    }

private:
    double times_;
    double played_ = 0;
};

} // namespace

Action sequence(std::vector<Action> actions)
{
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action together(std::vector<Action> actions)
{
    return Action(std::make_unique<Together>(std::move(actions)));
}

Action repeat(Action action, int times)
{
    // `Repeat` reads its member at index 0, so an empty action must not reach it.
    return action && times > 0 ? Action(std::make_unique<Repeat>(std::move(action), times)) : Action();
}

Action forever(Action action)
{
    return action ? Action(std::make_unique<Repeat>(std::move(action), Repeat::endless)) : Action();
}

} // namespace engine
