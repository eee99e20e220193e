// The Java activity's static methods, as the game's host. A method that the activity lacks is not called.
#pragma once

#include "core/bridge/Host.h"

#include <jni.h>

namespace zelvit {

inline constexpr const char* AppActivityClassName = "org/tavrelix/cpp/AppActivity";

/// Empty for null.
std::string toUtf8(JNIEnv& env, jstring text);

/// Lives on the rendering thread, which is a Java thread, and is the game's host for that long.
class JavaActivity : public Host {
public:
    explicit JavaActivity(JNIEnv& env);
    ~JavaActivity() override;

    void cppCallJava(const std::string& json) override;
    void openUrl(int link) override;
    void showErr(std::int64_t code) override;
    /// False when the activity could not show it.
    bool showMessageBox(const std::string& message, const std::string& title);

private:
    template <class... Args>
    bool call(const char* name, const char* signature, Args... args);

    JNIEnv& env_;
    /// Null when there is no such class.
    jclass class_ = nullptr;
};

} // namespace zelvit
