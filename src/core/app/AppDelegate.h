// The application's life cycle: start-up, background, foreground and exit.
#pragma once

#include "engine/scene/Application.h"

namespace zelvit {

class AppDelegate : public engine::Application {
public:
    /// Saves.
    ~AppDelegate() override;

    engine::ContextAttributes contextAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

} // namespace zelvit
