/*
 * Stands in for a store and a video player by asking the player in a box, and posts the outcome
 * back to the game as a host command. Commands that do not parse or have another name are dropped.
 */
#include "host/desktop/DesktopHost.h"

#include "core/bridge/Command.h"
#include "core/text/ResourceLoader.h"
#include "engine/scene/Director.h"

namespace zelvit {

void DesktopHost::cppCallJava(const std::string& json)
{
    const auto command = parseCommand(json);
    if (!command)
        return;
    auto& platform = engine::director().platform();
    if (command->name == "pay") {
        // A refusal posts nothing, whereas a declined video is answered with `noVideo`.
        if (platform.confirm(text("host_pay_question"), text("host_pay_title")))
            postHostCommand(toJson({"pay_b", command->sku}));
    } else if (command->name == "showVideo") {
        const bool watched = platform.confirm(text("host_video_question"), text("host_video_title"));
        postHostCommand(toJson({watched ? "videoCallback" : "noVideo"}));
    }
}

void DesktopHost::openUrl(int)
{
    engine::messageBox(text("host_link_missing"), text("host_link_title"));
}

void DesktopHost::showErr(std::int64_t code)
{
    engine::director().platform().log(engine::formatText("Error %d", code));
}

} // namespace zelvit
