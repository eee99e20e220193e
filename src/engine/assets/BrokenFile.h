// How the readers of the package's formats refuse a file. `Assets` catches it; it never reaches the game.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct BrokenFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool holds, const char* complaint)
{
    if (!holds)
        throw BrokenFile(complaint);
}

/// The whole of `text` as a number from `min` to `max`. `name` is for the complaint.
template <class Number>
Number checkedNumber(std::string_view name, std::string_view text, Number min, Number max)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !(value >= min && value <= max))
        throw BrokenFile("bad or missing " + std::string(name));
    return value;
}

} // namespace engine
