// Music, effects, the rating prompt and the language. A new language takes effect at the next start, so
// confirming one ends the application.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class SettingLayer : public Dialog {
public:
    static SettingLayer* create() { return engine::create<SettingLayer>(); }
    bool init() override;

private:
    void initSkin();
    void languageToggle();
    void menuCallback(MenuItem* sender) override;
    /// The music and effect switches.
    void toggleCallback(Toggle* toggle);
    void languageCallback(Toggle* toggle);
    /// Asks, in that language, whether to change to it.
    void createTip(int language);
    void tipCallback(MenuItem* sender);

    std::vector<Toggle*> languageTabs;
    Weak<Node> tipLayer;
    int tipLanguage = 0;
};

} // namespace zelvit
