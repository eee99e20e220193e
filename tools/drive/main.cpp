// zelvit-drive: the real game, headless, on a virtual clock, driven a line at a time. See docs/testing.md.

#include "support/Driver.h"

#include <charconv>
#include <iostream>

namespace {

using zelvit::test::Game;

// Printed when the arguments can't be read or no data folder was given; the exit code is then 2,
// while a game that throws ends with 1.
constexpr const char* usage =
    "usage: zelvit-drive --data DIR [--size 640x1136] [--clock EPOCH_SECONDS] [--set KEY=VALUE]...\n";

// The whole text has to be the number: "12x" stops at the x, short of the end, and gives an empty
// result, as do empty text and a value too large for long long.
std::optional<long long> number(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

bool readOption(std::string_view name, std::string_view value, Game::Options& options)
{
    // Only --size and --set use the split: "640x1136" gives "640" and 1136. Without a separator
    // `before` is the whole value and the clamped start leaves nothing to parse, so `after` is
    // empty and both options are refused.
    const std::size_t separator = value.find(name == "--size" ? 'x' : '=');
    const std::string_view before = value.substr(0, separator);
    const auto after = number(value.substr(std::min(before.size() + 1, value.size())));

    if (name == "--data")
        options.dataFolder = value;
    else if (name == "--clock" && number(value))
        options.clock = *number(value);
    else if (name == "--size" && number(before).value_or(0) > 0 && after.value_or(0) > 0)
        options.size = {static_cast<float>(*number(before)), static_cast<float>(*after)};
    else if (name == "--set" && !before.empty() && after)
        options.saved[std::string(before)] = *after;
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Game::Options options{.syncsToDisk = true};
    // The program name plus complete pairs makes an odd count, so an option left without its value
    // is refused.
    bool understood = argc % 2 == 1;
    for (int i = 1; i + 1 < argc; i += 2)
        understood = understood && readOption(argv[i], argv[i + 1], options);
    if (!understood || options.dataFolder.empty()) {
        std::cerr << usage;
        return 2;
    }

    try {
        Game game(options);
        // Each reply is flushed by std::endl, so a caller can read it before sending the next
        // line.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << zelvit::test::drive(game, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "zelvit-drive: " << error.what() << '\n';
        return 1;
    }
}
