// Runs the harness's game the way the desktop window does, but without waiting for the display, and times
// every frame: sounds are loaded and mixed, textures decoded in the background, the frame drawn to its last
// pixel and the save synced to disk.
#pragma once

#include "Bench.h"
#include "engine/audio/MixerAudio.h"
#include "engine/platform/sdl/OffscreenSurface.h"
#include "engine/render/Renderer.h"

namespace zelvit::bench {

struct Frame {
    /// Since the frame before: the handling of taps, and with it the test player's thinking.
    double inputMs = 0;
    double stepMs = 0;
    double drawMs = 0;
    int drawCalls = 0;
    /// In the step and the drawing.
    long allocations = 0;
    bool changesScene = false;

    double totalMs() const { return inputMs + stepMs + drawMs; }
};

/// Which frames are drawn. What a skipped frame would have had to load falls on the next one that is drawn.
enum class Drawing {
    Always,
    /// Those in which something new is made, and a few in between.
    OnChange,
    Seldom,
};

class PlayersMachine : public test::Machine {
public:
    PlayersMachine();

    /// For a game that runs on this machine.
    Game::Options running(test::Saved saved);

    /// The frames since the last call, other than the title's and the loading scene's.
    std::vector<Frame> takeFrames() { return std::exchange(frames_, {}); }
    /// The yardstick for drawing: a clear and one blended picture over the whole screen.
    double timeOneQuad();

    Drawing drawing = Drawing::Always;

    Audio& audio() override { return audio_; }
    void runFrame(Director& director) override;

private:
    void draw(Director& director);

    std::unique_ptr<OffscreenSurface> surface_;
    Renderer renderer_;
    MixerAudio audio_;
    std::vector<Frame> frames_;
    int framesUndrawn_ = 0;
    Weak<Scene> lastScene_;
    double lastFrameEnd_ = 0;
    long allocationsUntilLastFrame_ = 0;
};

} // namespace zelvit::bench
