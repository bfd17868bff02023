#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Texts to and from Java. JNI's own "UTF" functions speak a dialect that garbles characters beyond 16 bits, which a
/// player's name may hold, so these let Java convert real UTF-8. They leave no local reference but their result.
namespace ferrowick {

jstring toJava(JNIEnv& env, std::string_view text);

/// Null reads as the empty text.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace ferrowick
