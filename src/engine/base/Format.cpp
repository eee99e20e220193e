/*
 * Walks the pattern from the front, replacing each placeholder it can read with the next argument
 * and copying everything else one character at a time. The type held by the argument picks the fmt
 * format, so a pattern that does not match its arguments cannot misread memory.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct Placeholder {
    bool zeroPadded = false;
    int width = 0;
    int precision = 6;
    /// How many characters of the pattern it takes up.
    std::size_t length = 0;
};

/// Reads the placeholder at the start of `text`, which begins with a percent sign.
std::optional<Placeholder> readPlaceholder(std::string_view text)
{
    // For "%05.1f" this yields zero padding, width 5, precision 1 and length 6, with which 2.5
    // prints as "002.5".
    std::size_t at = 1;
    const auto skip = [&](char c) { return at < text.size() && text[at] == c && ++at; };
    const auto number = [&] {
        // Capping at every digit keeps a long run of digits from overflowing the int or asking for
        // huge output.
        constexpr int limit = 64;
        int value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            value = std::min(value * 10 + (text[at] - '0'), limit);
        return value;
    };

    Placeholder placeholder;
    placeholder.zeroPadded = skip('0');
    placeholder.width = number();
    if (skip('.'))
        placeholder.precision = number();
    if (at == text.size() || std::string_view("diufs").find(text[at]) == std::string_view::npos)
        return {};
    placeholder.length = at + 1;
    return placeholder;
}

void append(std::string& out, const Placeholder& placeholder, const FormatArgument& argument)
{
    const auto end = std::back_inserter(out);
    const int width = std::max(placeholder.width, 1);
    if (const auto* integer = std::get_if<long long>(&argument.value))
        fmt::format_to(end, fmt::runtime(placeholder.zeroPadded ? "{:0{}}" : "{:{}}"), *integer, width);
    else if (const auto* real = std::get_if<double>(&argument.value))
        fmt::format_to(end, fmt::runtime(placeholder.zeroPadded ? "{:0{}.{}f}" : "{:{}.{}f}"), *real, width,
                       placeholder.precision);
    else
        out += std::get<std::string_view>(argument.value);
}

} // namespace

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string out;
    const FormatArgument* next = arguments.begin();
    while (!pattern.empty()) {
        // Once the arguments run out, placeholders are no longer read and fall through to plain
        // copying.
        const auto placeholder =
            pattern[0] == '%' && next != arguments.end() ? readPlaceholder(pattern) : std::nullopt;
        if (placeholder) {
            append(out, *placeholder, *next++);
            pattern.remove_prefix(placeholder->length);
        } else {
            out += pattern[0];
            // "%%" prints one percent sign but uses up two; a lone one is copied like any
            // character.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return out;
}

} // namespace engine
