// A command between the game and its host, and its form as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvit {

struct Command {
    std::string name;
    /// The product id of a purchase.
    std::optional<std::string> sku{};
};

/// Without white space, and "cmd" first.
std::string toJson(const Command& command);
/// Nothing unless the text is an object whose "cmd" is a string.
std::optional<Command> parseCommand(std::string_view json);

} // namespace zelvit
