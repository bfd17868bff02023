/*
 * Converts texts by calling Java's own `String` constructor and `getBytes` with the charset named,
 * passing the bytes through a Java array. Each function opens a local frame and closes it before
 * returning, so repeated calls on a thread that stays in native code pile up no references.
 */
#include "platform/jni_text.h"

namespace ferrowick {
namespace {

// `toJava` needs the most: the array, the class, the charset name and the new string.
constexpr jint kLocalReferences = 4;

} // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
    if (env.PushLocalFrame(kLocalReferences) != JNI_OK)
        return nullptr;
    const auto length = static_cast<jsize>(text.size());
    jobject result = nullptr;
    if (jbyteArray bytes = env.NewByteArray(length)) {
        env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env.FindClass("java/lang/String");
        jmethodID decode = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        result = env.NewObject(type, decode, bytes, env.NewStringUTF("UTF-8"));
    }
    // Closing the frame frees its references but carries `result` over into the caller's frame. It
    // is null if a step failed, with the exception left pending for the caller to check.
    return static_cast<jstring>(env.PopLocalFrame(result));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text || env.ExceptionCheck() || env.PushLocalFrame(kLocalReferences) != JNI_OK)
        return {};
    jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF("UTF-8")));
    std::string result;
    // After a throw `bytes` is not usable, so the text stays empty.
    if (!env.ExceptionCheck()) {
        // Counts bytes, not characters: U+1F600 is two `char`s in Java but four bytes here.
        const jsize length = env.GetArrayLength(bytes);
        result.resize(static_cast<std::size_t>(length));
        env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env.PopLocalFrame(nullptr);
    return result;
}

} // namespace ferrowick
