// The native methods of the Java activity; docs/host-protocol.md describes them. All but `javaCallCpp` belong
// to the rendering thread, and all do nothing while no game is running.
#include "core/Service.h"
#include "core/app/AppDelegate.h"
#include "engine/action/Scheduler.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/jni/JavaActivity.h"
#include "host/jni/JavaPlatform.h"

#include <mutex>
#include <optional>

using namespace engine;
using namespace zelvit;

namespace {

/// The action codes of Android's `MotionEvent`.
enum TouchAction { TouchDown = 0, TouchUp = 1, TouchMove = 2, TouchCancel = 3 };

struct RunningGame {
    RunningGame(JNIEnv& env, JavaPlatform::Options options)
        : activity(env), platform(activity, std::move(options)), director(platform)
    {
    }

    JavaActivity activity;
    JavaPlatform platform;
    /// Made at the first draw, when a GL context is current.
    std::optional<Renderer> renderer;
    Director director;
};

/// Not a smart pointer: a process that exits without `nativeEnd` must not take the game down from another
/// thread.
RunningGame* game = nullptr;
/// Held to change `game`, and to read it off the rendering thread.
std::mutex gameMutex;

void setGame(RunningGame* next)
{
    const std::scoped_lock lock(gameMutex);
    game = next;
}

void endGame()
{
    RunningGame* ending = game;
    setGame(nullptr);
    // A purchase that was delivered since the last frame must not be lost.
    if (ending)
        ending->director.scheduler().runPosted();
    delete ending;
    resetProcessState();
}

Size sizeOf(jint width, jint height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_tavrelix_cpp_AppActivity_nativeInit(JNIEnv* env, jclass,
                                                                        jstring packagePath,
                                                                        jstring writablePath, jint width,
                                                                        jint height)
{
    if (game || !packagePath || !writablePath || width <= 0 || height <= 0)
        return false;
    setGame(new RunningGame(*env,
                            {toUtf8(*env, packagePath), toUtf8(*env, writablePath), sizeOf(width, height)}));
    if (!game->director.launch(std::make_unique<AppDelegate>()))
        endGame();
    return game != nullptr;
}

JNIEXPORT jboolean JNICALL Java_org_tavrelix_cpp_AppActivity_nativeAdvance(JNIEnv*, jclass, jdouble seconds)
{
    if (!game)
        return false;
    game->director.advance(seconds);
    return !game->director.hasEnded();
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_nativeDraw(JNIEnv*, jclass, jint width, jint height)
{
    if (!game || width <= 0 || height <= 0)
        return;
    if (!game->renderer)
        game->renderer.emplace();
    game->director.view().setFrameSize(sizeOf(width, height));
    game->director.draw(*game->renderer);
    game->director.assets().uploadAhead(*game->renderer);
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_nativeTouch(JNIEnv*, jclass, jint action, jfloat x,
                                                                     jfloat y)
{
    if (!game)
        return;
    const Vec2 point = game->director.view().toVisible({x, y});
    switch (action) {
    case TouchDown: game->director.touchBegan(point); break;
    case TouchUp: game->director.touchEnded(point); break;
    case TouchMove: game->director.touchMoved(point); break;
    case TouchCancel: game->director.touchCancelled(); break;
    }
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_nativeBackKey(JNIEnv*, jclass)
{
    if (game)
        game->director.keyReleased(Key::Back);
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_nativeOnPause(JNIEnv*, jclass)
{
    if (game)
        game->director.enterBackground();
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_nativeOnResume(JNIEnv*, jclass)
{
    if (game)
        game->director.enterForeground();
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_nativeEnd(JNIEnv*, jclass)
{
    endGame();
}

JNIEXPORT void JNICALL Java_org_tavrelix_cpp_AppActivity_javaCallCpp(JNIEnv* env, jclass, jstring json)
{
    std::string command = toUtf8(*env, json);
    const std::scoped_lock lock(gameMutex);
    if (game)
        postHostCommand(std::move(command));
}

} // extern "C"
