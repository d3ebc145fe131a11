// What the shared library offers to Java, under the names that JNI gives the native methods of
// LatchroomHost and GameLoop.

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Hosts/Common/RunningGame.h"
#include "Hosts/Java/JniBridge.h"
#include "Native/NativeMethods.h"

#include <memory>
#include <random>

using Engine::Director;

namespace {

// Not destroyed at exit, when the JVM may be gone.
JniBridge* host = nullptr;
// Null before the launch and after shutDown(), which is how the functions below tell whether a
// game is running.
RunningGame* game = nullptr;
// Stays true after shutDown(), so a process gets one successful launch.
bool launched = false;

// For use inside guarded(), which hands the error on to Java.
Engine::Application& application() {
    if (!game)
        throw std::logic_error("The game is not running");
    return game->application();
}

// A C++ exception must not unwind through the JVM.
void guarded(JNIEnv* env, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // This only marks the exception as pending. Java throws it once the native method returns,
        // so no other JNI work should follow.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

void sendLogToJava(JNIEnv* env) {
    // Made at the first attempt to launch and kept for good, as the log may write at any time
    // until the process ends. A second attempt uses it again.
    static JniBridge* const loop = new JniBridge(env, env->FindClass("org/example/latchroom/GameLoop"));
    Engine::Log::setVerbose(true);
    Engine::Log::setSink([](Engine::Log::Level level, std::string_view line) {
        // Verbose logging is on, yet the debug lines stop here and do not reach Java.
        if (level != Engine::Log::Level::Debug)
            loop->call({"log", "(Ljava/lang/String;)V", {std::string(line)}});
    });
}

} // namespace

extern "C" {

JNIEXPORT void Java_org_example_latchroom_LatchroomHost_executeCpp(JNIEnv* env, jclass, jstring text) {
    NativeMethods::executeCpp(fromJava(env, text));
}

JNIEXPORT void Java_org_example_latchroom_LatchroomHost_provideIncentive(JNIEnv* env, jclass) {
    // With no game running the call is quietly ignored, unlike those that go through
    // application().
    if (game)
        guarded(env, NativeMethods::provideIncentive);
}

JNIEXPORT void Java_org_example_latchroom_LatchroomHost_showFrameLayer(JNIEnv* env, jclass) {
    if (game)
        guarded(env, NativeMethods::showFrameLayer);
}

JNIEXPORT jboolean Java_org_example_latchroom_LatchroomHost_isJapan(JNIEnv*, jclass) {
    return NativeMethods::isJapan();
}

JNIEXPORT void Java_org_example_latchroom_GameLoop_launch(JNIEnv* env, jclass, jclass hostClass,
                                                          jstring resourceRoot, jstring dataDirectory,
                                                          jstring language) {
    guarded(env, [&] {
        // Checked before anything is set up, so a refused call changes nothing.
        if (launched || !hostClass)
            throw std::logic_error("The game is launched once, with a host class");
        // Comes before the game is made, so that Java also gets the log of a launch that fails.
        sendLogToJava(env);
        // Owned here until the game stands. If the constructor throws, the bridge is deleted and
        // the three globals keep their values.
        auto bridge = std::make_unique<JniBridge>(env, hostClass);
        // A launch that fails leaves nothing behind, and may be tried again.
        game = new RunningGame({.dataDir = fromJava(env, dataDirectory),
                                .language = fromJava(env, language),
                                .seed = std::random_device{}(),
                                .resourceRoot = fromJava(env, resourceRoot),
                                .exclusive = true},
                               *bridge);
        // From here on the bridge is never deleted. The game only borrows it, and lets go of it
        // when it shuts down.
        host = bridge.release();
        launched = true;
    });
}

JNIEXPORT void Java_org_example_latchroom_GameLoop_step(JNIEnv* env, jclass, jdouble seconds) {
    guarded(env, [&] { Director::get().step(seconds); });
}

JNIEXPORT void Java_org_example_latchroom_GameLoop_touch(JNIEnv* env, jclass, jint phase, jfloat x,
                                                         jfloat y) {
    // The number is taken as it comes, so GameLoop must count the phases in the order of the enum.
    guarded(env, [&] { Director::get().touch(static_cast<Engine::TouchPhase>(phase), {x, y}); });
}

JNIEXPORT void Java_org_example_latchroom_GameLoop_didEnterBackground(JNIEnv* env, jclass) {
    guarded(env, [] { application().didEnterBackground(); });
}

JNIEXPORT void Java_org_example_latchroom_GameLoop_willEnterForeground(JNIEnv* env, jclass) {
    guarded(env, [] { application().willEnterForeground(); });
}

JNIEXPORT void Java_org_example_latchroom_GameLoop_shutDown(JNIEnv* env, jclass) {
    // The pointer is cleared before the game is destroyed, so a second call deletes null, which
    // does nothing. The destructor waits for the saves, and Java waits with it.
    guarded(env, [] { delete std::exchange(game, nullptr); });
}

} // extern "C"
