#pragma once

#include "Engine/Core/HostBridge.h"

#include <jni.h>

// Calls the static methods of one Java class, attaching the calling thread if need be.
class JniBridge : public Engine::HostBridge {
public:
    JniBridge(JNIEnv* env, jclass host);
    JniBridge(const JniBridge&) = delete;
    ~JniBridge() override;

    // No Java exception is left pending. One that the method throws is printed, and gives no result.
    std::optional<Engine::HostValue> call(const Engine::HostCall& call) override;

private:
    JNIEnv* environment() const;

    JavaVM* machine = nullptr;
    jclass hostClass;
};

// Between Java strings and true UTF-8, which JNI's own "UTF" is not. A null string is empty.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);
