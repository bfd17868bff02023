#include <jni.h>

#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/jni_text.h"

namespace ferrowick {
namespace {

constexpr const char* kHostClass = "org/quellow/cpp/PlatformHelper";
constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr jint kLocalReferences = 8;

/// Attaches its thread to the virtual machine, which must be told before that thread ends.
class ThreadAttachment {
public:
    explicit ThreadAttachment(JavaVM& machine) : machine_(machine) {
        machine_.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env_), nullptr);
    }
    ~ThreadAttachment() { machine_.DetachCurrentThread(); }
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JavaVM& machine_;
    JNIEnv* env_ = nullptr;
};

JNIEnv* envOfThisThread(JavaVM& machine) {
    JNIEnv* env = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK)
        return env;
    thread_local const ThreadAttachment attachment(machine);
    return attachment.env();
}

jvalue toArgument(JNIEnv& env, const HostValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    return {.l = toJava(env, std::get<std::string>(value))};
}

/// The host when a Java application has loaded the game: each call is a static method of its class. A method that is
/// missing or throws counts as having no result, and no call leaves an exception or a local reference behind.
class JniHost final : public Host {
public:
    JniHost(JavaVM& machine, jclass hostClass) : machine_(machine), class_(hostClass) {}

    std::optional<HostValue> call(const HostCall& call) override {
        JNIEnv* env = envOfThisThread(machine_);
        if (!env)
            return std::nullopt;
        std::optional<HostValue> result;
        if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
            result = invoke(*env, call);
            env->PopLocalFrame(nullptr);
        }
        if (!env->ExceptionCheck())
            return result;
        env->ExceptionClear();
        return std::nullopt;
    }

private:
    std::optional<HostValue> invoke(JNIEnv& env, const HostCall& call) const {
        jmethodID method = env.GetStaticMethodID(class_, std::string(call.method).c_str(), call.signature.c_str());
        if (!method)
            return std::nullopt;

        std::vector<jvalue> arguments;
        for (const HostValue& value : call.arguments) {
            arguments.push_back(toArgument(env, value));
            if (env.ExceptionCheck())
                return std::nullopt;
        }

        switch (call.signature.back()) {
        case 'V': env.CallStaticVoidMethodA(class_, method, arguments.data()); return std::nullopt;
        case 'Z': return env.CallStaticBooleanMethodA(class_, method, arguments.data()) != JNI_FALSE;
        case 'I': return env.CallStaticIntMethodA(class_, method, arguments.data());
        default:
            return fromJava(env, static_cast<jstring>(env.CallStaticObjectMethodA(class_, method, arguments.data())));
        }
    }

    JavaVM& machine_;
    /// A global reference that is never given back: the class outlives the library that it loaded.
    jclass class_;
};

} // namespace
} // namespace ferrowick

// The class is looked up here because only the loading thread sees the application's classes.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    using namespace ferrowick;
    JNIEnv* env = envOfThisThread(*machine);
    if (jclass hostClass = env->FindClass(kHostClass))
        setHost(std::make_unique<JniHost>(*machine, static_cast<jclass>(env->NewGlobalRef(hostClass))));
    else
        env->ExceptionClear();
    return kJniVersion;
}
