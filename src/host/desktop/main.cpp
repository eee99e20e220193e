// The game in a desktop window.

#include "core/app/AppDelegate.h"
#include "core/text/ResourceLoader.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Director.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Folders.h"

#include <cstdio>
#include <cstdlib>

namespace zelvit::desktop {
namespace {

constexpr const char* programName = "zelvit";

engine::MessageBoxStyle messageBoxStyle()
{
    return {"box_panel.png", "box_accept.png", "box_decline.png",
            text("host_ok"), text("host_yes"), text("host_no")};
}

// The order of the locals matters, as they are destroyed in reverse: the director goes before the
// host and the platform it runs on, and the save folder's lock is released after all of them.
// `findPackage` comes first, so a missing package is reported before any save folder is made.
bool play()
{
    const auto package = findPackage();
    const SaveFolder saveFolder;
    // `messageBoxStyle` is passed as a function, not called here, so its texts are not looked up
    // at this point.
    engine::SdlPlatform platform({.programName = programName,
                                  .packagePath = package,
                                  .writablePath = saveFolder.path(),
                                  .iconFile = "icon.png",
                                  .windowSize = {640, 1136},
                                  .messageBoxStyle = messageBoxStyle});
    DesktopHost host;
    engine::Director director(platform);
    if (!director.launch(std::make_unique<AppDelegate>()))
        return false;
    platform.run(director);
    return true;
}

} // namespace
} // namespace zelvit::desktop

int main()
{
    using namespace zelvit::desktop;
    try {
        return play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CannotStart& reason) {
        // Goes to the terminal, since the folders can fail before there is a window.
        std::fprintf(stderr, "%s: %s\n", programName, reason.what());
        return EXIT_FAILURE;
    }
}
