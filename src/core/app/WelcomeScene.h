// The title: loads the saved game and the texts, and leads on to the loading screen.
#pragma once

#include "core/Common.h"

namespace zelvit {

class WelcomeScene : public Layer {
public:
    static Scene* createScene();
    static WelcomeScene* create() { return engine::create<WelcomeScene>(); }

    bool init() override;
    void onKeyReleased(Key key) override;

private:
    void onAppeared() override;

    void initSkin();
    /// Loads the saved game. Without a save file the title stays bare and cannot be left.
    void addXml();
    void initLogo();
    static void logoAction(Node* logo);
    void menuCallback(Node* sender);

    /// The whole background.
    Menu* startMenu_ = nullptr;
};

} // namespace zelvit
