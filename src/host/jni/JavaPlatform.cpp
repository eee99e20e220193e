/*
 * Serves the engine's clock, message box and log calls on a Java host; a message goes to the
 * activity first, and is logged as title and text when the activity could not show it.
 */
#include "host/jni/JavaPlatform.h"

#include "engine/assets/Assets.h"
#include "host/jni/JavaActivity.h"

#include <chrono>
#include <iostream>

namespace zelvit {

JavaPlatform::JavaPlatform(JavaActivity& activity, Options options)
    : activity_(activity), options_(std::move(options)),
      audio_(options_.packagePath, [](const std::string& file) { engine::assets().reportMissing(file); })
{
}

std::int64_t JavaPlatform::wallClockMillis() const
{
    // Dividing one duration by another gives a whole count, so a fraction of a millisecond is
    // dropped.
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void JavaPlatform::messageBox(const std::string& message, const std::string& title)
{
    if (!activity_.showMessageBox(message, title))
        log(title + ": " + message);
}

void JavaPlatform::log(const std::string& line)
{
    std::cerr << "zelvit: " << line << '\n';
}

} // namespace zelvit
