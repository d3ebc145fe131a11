/*
 * Carries the game's calls to static Java methods, and text both ways. A call finds the JNI
 * environment of its thread, looks the method up by name and signature, converts the arguments,
 * and picks the JNI function that fits the result. Local references are gathered in frames,
 * because a native thread that stays attached never returns to Java, which would free them.
 */
#include "Hosts/Java/JniBridge.h"

using Engine::HostValue;

namespace {

// Deletes the local references made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* environment) : env(environment) { env->PushLocalFrame(16); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { env->PopLocalFrame(nullptr); }

private:
    JNIEnv* env;
};

// JNI does not check a jvalue against the signature, so the type held by each value must be the
// one that the signature names. A value that is none of the four becomes a null reference.
jvalue toArgument(JNIEnv* env, const HostValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* integer = std::get_if<int>(&value))
        return {.i = *integer};
    if (const auto* real = std::get_if<float>(&value))
        return {.f = *real};
    const auto* text = std::get_if<std::string>(&value);
    return {.l = text ? toJava(env, *text) : nullptr};
}

HostValue invoke(JNIEnv* env, jclass host, jmethodID method, char resultType, const jvalue* arguments) {
    // The letter is the last of the signature: "(Ljava/lang/String;)V" gives V, which takes the
    // default branch.
    switch (resultType) {
    case 'Z':
        return env->CallStaticBooleanMethodA(host, method, arguments) != JNI_FALSE;
    case 'I':
        return env->CallStaticIntMethodA(host, method, arguments);
    case 'F':
        return env->CallStaticFloatMethodA(host, method, arguments);
    default:
        env->CallStaticVoidMethodA(host, method, arguments);
        return {};
    }
}

} // namespace

// The class is passed in as a local reference, which ends with the native call that brought it.
// The global one serves later calls and other threads.
JniBridge::JniBridge(JNIEnv* env, jclass host) : hostClass(static_cast<jclass>(env->NewGlobalRef(host))) {
    // An environment belongs to one thread, so the machine is kept instead and asked again for
    // each call.
    env->GetJavaVM(&machine);
}

JniBridge::~JniBridge() {
    if (JNIEnv* env = environment())
        env->DeleteGlobalRef(hostClass);
}

JNIEnv* JniBridge::environment() const {
    void* env = nullptr;
    // As a daemon the thread does not hold up the JVM's exit. If attaching fails, the result is
    // null, and the callers test for that.
    if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
        machine->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

std::optional<HostValue> JniBridge::call(const Engine::HostCall& call) {
    JNIEnv* env = environment();
    if (!env)
        return std::nullopt;
    const LocalFrame frame(env);

    const jmethodID method = env->GetStaticMethodID(hostClass, call.method.c_str(), call.signature.c_str());
    if (!method) {
        // A failed lookup leaves a Java exception pending, and most JNI functions must not be
        // called while there is one. The nullopt tells a missing method from one that ran without
        // a result.
        env->ExceptionClear();
        return std::nullopt;
    }

    std::vector<jvalue> arguments;
    for (const HostValue& value : call.arguments)
        arguments.push_back(toArgument(env, value));
    const HostValue result = invoke(env, hostClass, method, call.signature.back(), arguments.data());
    if (!env->ExceptionCheck())
        return result;
    env->ExceptionDescribe(); // which also clears it
    return HostValue{};
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    // Java does the encoding, since JNI's own form differs outside the basic plane: U+1F600 takes
    // four bytes here and six there.
    const jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck())
        return {};
    std::string copy(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

// Opens no frame of its own, as popping it would free the result. The four local references made
// here are left to the caller's frame.
jstring toJava(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass string = env->FindClass("java/lang/String");
    const jmethodID fromBytes = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(string, fromBytes, bytes, env->NewStringUTF("UTF-8")));
}
