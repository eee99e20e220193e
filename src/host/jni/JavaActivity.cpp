/*
 * Carries the game's requests to static methods of the Java activity and converts texts between
 * the two sides. Requests go through `call`, which looks the method up by name and signature and
 * turns a Java exception into a result of false. The object registers itself as the host while it
 * lives, and must be used on the thread whose `JNIEnv` it was given, as JNI ties that pointer to
 * its thread.
 */
#include "host/jni/JavaActivity.h"

namespace zelvit {
namespace {

/// JNI's own UTF-8 calls write characters beyond the basic plane in a form of their own, so texts go through
/// `java.lang.String` and this charset.
constexpr const char* charsetName = "UTF-8";

/// Releases every local reference made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(16); }
    // Null means that no reference is carried out of the frame, so whatever is needed later must
    // be copied or made global before.
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }

private:
    JNIEnv& env_;
};

/// An exception of the host must not stay pending while the game goes on.
bool reportException(JNIEnv& env)
{
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionDescribe();
    env.ExceptionClear();
    return true;
}

// Leaves its local references to the caller, who needs a `LocalFrame` around the call and the use
// of the result.
jstring toJava(JNIEnv& env, const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(size);
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env.FindClass("java/lang/String");
    jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject result = env.NewObject(stringClass, constructor, bytes, env.NewStringUTF(charsetName));
    return reportException(env) ? nullptr : static_cast<jstring>(result);
}

} // namespace

std::string toUtf8(JNIEnv& env, jstring text)
{
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(charsetName)));
    if (reportException(env))
        return {};
    // Sized in bytes, which can be more than the characters of the text: "é" takes two.
    std::string result(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                           reinterpret_cast<jbyte*>(result.data()));
    return result;
}

JavaActivity::JavaActivity(JNIEnv& env) : env_(env)
{
    jclass found = env_.FindClass(AppActivityClassName);
    // `FindClass` answers with a local reference, which ends with the native call; the global one
    // lasts until the destructor.
    if (!reportException(env_))
        class_ = static_cast<jclass>(env_.NewGlobalRef(found));
    setHost(this);
}

JavaActivity::~JavaActivity()
{
    setHost(nullptr);
    if (class_)
        env_.DeleteGlobalRef(class_);
}

// JNI does not check `args` against `signature`, so their types must match it exactly, hence the
// `jint{}` and `jlong{}` at the callers.
template <class... Args>
bool JavaActivity::call(const char* name, const char* signature, Args... args)
{
    jmethodID method = class_ ? env_.GetStaticMethodID(class_, name, signature) : nullptr;
    if (!method) {
        // A failed lookup leaves an exception pending. Without a class there is none, and clearing
        // does nothing.
        env_.ExceptionClear();
        return false;
    }
    env_.CallStaticVoidMethod(class_, method, args...);
    return !reportException(env_);
}

void JavaActivity::cppCallJava(const std::string& json)
{
    const LocalFrame frame(env_);
    call("cppCallJava", "(Ljava/lang/String;)V", toJava(env_, json));
}

void JavaActivity::openUrl(int link)
{
    // Needs no `LocalFrame`, as a number makes no local reference.
    call("openUrl", "(I)V", jint{link});
}

void JavaActivity::showErr(std::int64_t code)
{
    call("showErr", "(J)V", jlong{code});
}

bool JavaActivity::showMessageBox(const std::string& message, const std::string& title)
{
    const LocalFrame frame(env_);
    return call("showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", toJava(env_, message),
                toJava(env_, title));
}

} // namespace zelvit
