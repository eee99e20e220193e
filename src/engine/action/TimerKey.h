// Identifies a timer by the member function that it calls.
#pragma once

#include <array>
#include <cstring>

namespace engine {

class TimerKey {
public:
    template <class Method>
    explicit TimerKey(Method method)
    {
        static_assert(sizeof method <= sizeof bytes_);
        std::memcpy(bytes_.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

} // namespace engine
