// Process-wide state: the lazily created services, and a way to forget them so that the application can be
// started again within one process, as tests and tools do.
#pragma once

#include <functional>
#include <utility>

namespace zelvit {

/// Has `forget` run at the next `resetProcessState`.
void atNextReset(std::function<void()> forget);
/// Destroys every service and returns all registered statics to their first values. The game itself never
/// does.
void resetProcessState();

/// Base of a singleton that is made on first use: `class SoundData : public Service<SoundData>`.
template <class T>
class Service {
public:
    static T* getInstance()
    {
        if (!instance) {
            instance = new T();
            atNextReset([] { delete std::exchange(instance, nullptr); });
        }
        return instance;
    }

    /// Null until the first `getInstance`.
    static inline T* instance = nullptr;
};

/// Registers a class's statics with `resetProcessState`. Define one beside them:
///
///     const StaticsReset statics{SignInLayer::playCount, SignInLayer::showSingin};
class StaticsReset {
public:
    template <class... T>
    explicit StaticsReset(T&... variables)
    {
        (atEveryReset([&variable = variables, first = variables] { variable = first; }), ...);
    }

private:
    static void atEveryReset(std::function<void()> restore);
};

} // namespace zelvit
