// What the game asks of the program around it. docs/host-protocol.md describes both directions.
#pragma once

#include <cstdint>
#include <string>

namespace zelvit {

/// Called on the rendering thread.
class Host {
public:
    virtual ~Host() = default;

    /// A command as a JSON object.
    virtual void cppCallJava(const std::string& json) = 0;
    virtual void openUrl(int link) = 0;
    virtual void showErr(std::int64_t code) = 0;
};

/// The host must live until another, or null, is set. Without one the game's requests go nowhere.
void setHost(Host* host);

/// Hands in a command from any thread, while the director lives. Commands take effect between frames, in the
/// order they came; those that come before the title has appeared are dropped.
void postHostCommand(std::string json);

} // namespace zelvit
