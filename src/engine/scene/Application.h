// What a game implements to hear of its life cycle.
#pragma once

#include "engine/platform/Platform.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Opens the view and runs the first scene. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
