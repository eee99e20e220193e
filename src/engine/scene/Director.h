// Runs an application on a platform: the scene stack, the frame step, pausing and input. A host makes one,
// and while it lives `director()` reaches it.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

#include <memory>

namespace engine {

class Assets;
class Scheduler;

class Director {
public:
    explicit Director(Platform& platform);
    /// Ends the scenes, then destroys the application, which may still use the engine.
    ~Director();

    Platform& platform() const { return platform_; }
    View& view() { return view_; }
    Assets& assets() const { return *assets_; }
    Scheduler& scheduler() const { return *scheduler_; }
    InputDispatcher& input() { return input_; }

    // For the application

    bool hasView() const { return hasView_; }
    bool openView(const std::string& title);
    /// The length of a step of the world, whatever the display's rate.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Null before the first frame. Scene changes take effect between frames.
    Scene* runningScene() const { return running_; }
    bool isSceneChangePending() const;
    /// Covers the running scene, whose actions and timers wait.
    void pushScene(Scene* scene);
    void popScene();
    /// Ends the running scene; also runs the first.
    void replaceScene(Scene* scene);

    /// Stops actions and timers; touches, drawing and posted work go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Stops everything but posted work, as in the background.
    void stopFrameLoop() { looping_ = false; }
    void startFrameLoop() { looping_ = true; }
    bool isFrameLoopRunning() const { return looping_; }

    /// Calls the watcher after each frame that is shown: a step that runs the frame loop, whether the world
    /// is paused or not. The application stops the loop while it is in the background, so no frame there is
    /// shown. It is called for as long as the node lives and it answers true; one added during the calls
    /// waits for the next frame.
    void watchShownFrames(Node& node, std::function<bool()> watcher);

    /// Asks the host to quit after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // For the host

    bool launch(std::unique_ptr<Application> application);
    /// Repeated calls count once.
    void enterBackground();
    void enterForeground();

    /// One frame without drawing: posted work, actions, timers, then any scene change.
    void step();
    /// Takes as many steps as fit into the real time that has passed, but only a few at once. Answers how
    /// many.
    int advance(double realSeconds);
    void draw(Renderer& renderer);

    /// Points are in the visible area; see `View::toVisible`.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point) { input_.touchMoved(point); }
    void touchEnded(Vec2 point);
    void touchCancelled() { input_.cancelTouch(); }
    void wheel(Vec2 point, float notches);
    void keyReleased(Key key);

private:
    /// A scene on its way out takes no more input, so that a second tap cannot act twice.
    bool takesInput() const;
    void changeScene();

    Platform& platform_;
    View view_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Assets> assets_;
    InputDispatcher input_;
    std::unique_ptr<Application> application_;

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    struct FrameWatcher {
        Weak<Node> node;
        std::function<bool()> watcher;
    };
    std::vector<FrameWatcher> frameWatchers_;
    /// The press that asked for the scene change to come, or 0.
    std::uint64_t sceneChangedBy_ = 0;

    double frameInterval_ = 1.0 / 60;
    double unspentTime_ = 0;
    bool hasView_ = false;
    bool paused_ = false;
    bool looping_ = true;
    bool inBackground_ = false;
    bool ended_ = false;
};

Director& director();
bool hasDirector();

// Short ways to what screens ask for most.

/// The visible area's origin is always (0, 0).
inline Size visibleSize()
{
    return director().view().visibleSize();
}
inline Scene* runningScene()
{
    return director().runningScene();
}
inline std::int64_t wallClockSeconds()
{
    return director().platform().wallClockMillis() / 1000;
}
inline void messageBox(const std::string& message, const std::string& title)
{
    director().platform().messageBox(message, title);
}

} // namespace engine
