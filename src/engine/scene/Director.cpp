/*
 * Drives the game: the host feeds real time into `advance`, which runs fixed steps, and `draw`
 * shows the running scene between them. Scene calls merely edit a stack; `changeScene` later
 * brings the running scene into line with its top, at points within a step where no scene code is
 * under way. Objects set aside with `keepForFrame` survive until `releaseFrameObjects` at such a
 * change or at the end of the step. Input reaches the running scene only while no change is
 * pending.
 */
#include "engine/scene/Director.h"

#include "engine/action/Scheduler.h"
#include "engine/action/Step.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

/// After a longer stall the world falls behind instead of racing to catch up.
constexpr int maxStepsAtOnce = 6;

// Set for the director's lifetime; nodes, layers and the free helper functions reach the engine
// through it.
Director* current = nullptr;

} // namespace

Director& director()
{
    assert(current);
    return *current;
}

bool hasDirector()
{
    return current != nullptr;
}

Director::Director(Platform& platform)
    : platform_(platform), scheduler_(std::make_unique<Scheduler>()),
      assets_(std::make_unique<Assets>(platform, *scheduler_))
{
    assert(!current);
    current = this;
    rng().seedFromClock();
}

Director::~Director()
{
    // With the stack empty, `changeScene` takes the running scene through its normal exit and
    // clean-up. Those hooks call `director()`, so `current` is cleared last, after the
    // application, scheduler and assets have been dealt with.
    stack_.clear();
    frameWatchers_.clear();
    changeScene();
    application_.reset();
    scheduler_->clear();
    releaseFrameObjects();
    assets_.reset();
    current = nullptr;
}

bool Director::openView(const std::string& title)
{
    // Without an application, as before `launch`, the default attributes apply.
    hasView_ =
        platform_.openView(title, application_ ? application_->contextAttributes() : ContextAttributes{});
    if (hasView_)
        view_.setFrameSize(platform_.frameSize());
    return hasView_;
}

bool Director::isSceneChangePending() const
{
    // Compares just the two ends, so a scene pushed and popped again between frames leaves nothing
    // pending.
    return running_.get() != (stack_.empty() ? nullptr : stack_.back().get());
}

void Director::pushScene(Scene* scene)
{
    if (scene) {
        stack_.emplace_back(scene);
        sceneChangedBy_ = input_.actingPress();
    }
}

void Director::popScene()
{
    if (!stack_.empty()) {
        // The caller may be code of the popped scene itself, so the scene must outlive this call.
        keepForFrame(stack_.back());
        stack_.pop_back();
        sceneChangedBy_ = input_.actingPress();
    }
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    // On an empty stack the pop does nothing, which is how the first scene gets started.
    popScene();
    pushScene(scene);
}

void Director::changeScene()
{
    // What the new scene shows is the doing of the press that asked for it, if one did.
    const InputDispatcher::Acting acting(input_, std::exchange(sceneChangedBy_, 0));
    // A loop, because the exit and enter hooks may push or pop again. It ends when the running
    // scene is the top of the stack.
    while (isSceneChangePending()) {
        input_.cancelTouch();
        if (running_) {
            running_->exit();
            // A scene that is merely covered is still on the stack and keeps its actions and
            // timers. With A running, pushing B leaves A's count at 1, so A just exits; popping B
            // gives B a count of 0, so it is cleaned up too.
            if (std::ranges::count(stack_, running_.get(), &Ref<Scene>::get) == 0)
                running_->cleanUp();
        }
        running_ = stack_.empty() ? nullptr : stack_.back().get();
        // The old scene is destroyed before the new one appears.
        releaseFrameObjects();
        if (running_) {
            running_->enter();
            running_->finishEntering();
        }
    }
}

bool Director::launch(std::unique_ptr<Application> application)
{
    // Stored before the launch call, since `openView` asks `application_` for the context
    // attributes.
    application_ = std::move(application);
    return application_->didFinishLaunching();
}

void Director::enterBackground()
{
    if (std::exchange(inBackground_, true))
        return;
    input_.cancelTouch();
    if (application_)
        application_->didEnterBackground();
}

void Director::enterForeground()
{
    if (std::exchange(inBackground_, false) && application_)
        application_->willEnterForeground();
}

void Director::step()
{
    // Runs even when the frame loop is stopped, as does the posted work below.
    input_.advanceClock(frameInterval_);
    // A scene that a touch has replaced since the last frame gets neither posted work nor another update.
    if (looping_)
        changeScene();
    scheduler_->runPosted();
    if (looping_) {
        if (!paused_)
            scheduler_->update(frameInterval_);
        changeScene();
        // What is now in the running scene is what the host draws next.
        const std::size_t watchers = frameWatchers_.size();
        for (std::size_t each = 0; each < watchers; ++each) {
            // The node has been destroyed since the watcher was added; the entry is erased after
            // the loop.
            if (!frameWatchers_[each].node)
                continue;
            // Held aside while it runs, since it may add a watcher.
            auto watcher = std::move(frameWatchers_[each].watcher);
            const bool goesOn = watcher();
            frameWatchers_[each].watcher = std::move(watcher);
            if (!goesOn)
                frameWatchers_[each].node = nullptr;
        }
        // Erasing waits until here so that the indices above stay valid during the calls.
        std::erase_if(frameWatchers_, [](const FrameWatcher& watching) { return !watching.node; });
    }
    releaseFrameObjects();
}

void Director::watchShownFrames(Node& node, std::function<bool()> watcher)
{
    frameWatchers_.push_back({&node, std::move(watcher)});
}

int Director::advance(double realSeconds)
{
    // At the default interval of 1/60 s the cap is 0.1 s: after a 2 s stall six steps run and the
    // rest of the time is forgotten.
    unspentTime_ = std::min(unspentTime_ + realSeconds, maxStepsAtOnce * frameInterval_);
    int steps = 0;
    // The tolerance lets a remainder that rounding left a hair short still count as a step, so
    // `unspentTime_` may dip slightly below zero. Calling `end` during a step stops the remaining
    // ones.
    for (; unspentTime_ >= frameInterval_ - timeTolerance && !ended_; unspentTime_ -= frameInterval_, ++steps)
        step();
    return steps;
}

void Director::draw(Renderer& renderer)
{
    renderer.beginFrame(view_);
    if (running_)
        running_->visit(renderer, {});
    renderer.endFrame();
}

bool Director::takesInput() const
{
    return running_ && looping_ && !ended_ && !isSceneChangePending();
}

void Director::touchBegan(Vec2 point)
{
    if (takesInput() && Rect{{0, 0}, view_.visibleSize()}.contains(point))
        input_.touchBegan(*running_, point);
}

void Director::touchEnded(Vec2 point)
{
    // A release that comes while a scene change is pending or the loop is stopped cancels the
    // press instead of completing it.
    if (takesInput())
        input_.touchEnded(point);
    else
        input_.cancelTouch();
}

void Director::wheel(Vec2 point, float notches)
{
    if (takesInput())
        input_.wheel(*running_, point, notches);
}

void Director::keyReleased(Key key)
{
    if (takesInput())
        input_.keyReleased(*running_, key);
}

} // namespace engine
