// printf-style formatting that is safe with any pattern, so that translated texts can serve as patterns.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<long long>(number))
    {
    }
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Understands %d, %i, %u, %f, %s and %%, with a 0 flag, a width and a precision. Each argument is printed as
/// what it is, whatever the letter; a placeholder without an argument, or anything else, is copied as it
/// stands.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args)
{
    return formatArguments(pattern, {FormatArgument(args)...});
}

} // namespace engine
