// The white screen between the title and the map, behind which the game's sounds and atlases are loaded.
#pragma once

#include "core/Common.h"

namespace zelvit {

class LoadingScene : public Layer {
public:
    static constexpr const char* logoFile = "LoadingLogo.png";

    static Scene* createScene();
    static LoadingScene* create() { return engine::create<LoadingScene>(); }

    bool init() override;

private:
    void onAppeared() override;
    void addResources();
    /// Counts a texture that was loaded in the background, or failed to be.
    void resAsyncCallback(Texture* texture);

    std::size_t arrivedTextures_ = 0;
};

} // namespace zelvit
