// The native methods of the Java host. They run on its thread and only hand their arguments to the bridge.

#include <jni.h>

#include "platform/jni_text.h"
#include "platform/platforms_helper.h"

using ferrowick::fromJava;
using ferrowick::PlatformsHelper;

// Builds the exported name under which the virtual machine looks up a native method: package,
// class and method joined by underscores, so `nativeRewarded` becomes
// `Java_org_quellow_cpp_PlatformHelper_nativeRewarded`. A name that differs from the Java
// declaration still compiles and fails only when Java first calls it. `__VA_OPT__` drops the comma
// for methods without arguments, and `env` may go unused because only texts need it.
#define HOST_NATIVE(name, ...)                                                                         \
    extern "C" JNIEXPORT void Java_org_quellow_cpp_PlatformHelper_##name([[maybe_unused]] JNIEnv* env, \
                                                                         jobject __VA_OPT__(, ) __VA_ARGS__)

// `fromJava` makes a C++ copy, so the Java reference, valid only until this method returns, never
// reaches the game thread. A null id arrives as the empty text, which matches no pack.
HOST_NATIVE(nativeGoogleCredit, jstring productId) { PlatformsHelper::didPurchaseSuccess(fromJava(*env, productId)); }

HOST_NATIVE(nativeGoogleCreditFail) { PlatformsHelper::didPurchaseFail(); }

// If converting one text leaves a Java exception pending, the other conversion sees it and gives
// the empty text as well.
HOST_NATIVE(nativePriceLocalize, jstring productId, jstring price) {
    PlatformsHelper::priceFormat(fromJava(*env, productId), fromJava(*env, price));
}

HOST_NATIVE(nativeTopPlayer, jstring text) { PlatformsHelper::finishGetLeaderboard(fromJava(*env, text)); }

// The two ranks go on by position as `first` and `second`, so swapping them would still compile.
HOST_NATIVE(nativeNotifyRank, jstring name, jint oldRank, jint newRank) {
    PlatformsHelper::notifyRank(fromJava(*env, name), oldRank, newRank);
}

HOST_NATIVE(nativePostScoreComplete, jboolean ok) { PlatformsHelper::postScoreComplete(ok); }

HOST_NATIVE(nativeResultChangeName, jboolean ok) { PlatformsHelper::resultChangeName(ok); }

HOST_NATIVE(nativeResultInfoRank, jstring text) { PlatformsHelper::resultInfoRank(fromJava(*env, text)); }

// The argument selects the static overload that takes the answer; the one without arguments sends
// the request.
HOST_NATIVE(nativeHasRewardVideo, jboolean has) { PlatformsHelper::hasRewardVideo(has); }

HOST_NATIVE(nativeRewarded, jint amount) { PlatformsHelper::rewardedVideo(amount); }

HOST_NATIVE(nativeResetRewardVideo) { PlatformsHelper::resetRewardVideo(); }

HOST_NATIVE(nativeCompleteSignInAuth, jboolean ok) { PlatformsHelper::resultSigninAuth(ok); }

HOST_NATIVE(nativeCompleteLoadSaveDataCloud, jstring saveJson) {
    PlatformsHelper::completeLoadSaveData(fromJava(*env, saveJson));
}

// This method and the next two take no arguments, so the compiler would not notice if their
// targets were mixed up.
HOST_NATIVE(nativeFailUpSaveDataCloud) { PlatformsHelper::failUpSaveDataCloud(); }

HOST_NATIVE(nativeCompleteUpSaveDataCloud) { PlatformsHelper::completeUpSaveDataCloud(); }

HOST_NATIVE(nativeFailLoadSaveDataCloud) { PlatformsHelper::failLoadSaveDataCloud(); }

HOST_NATIVE(nativeLoadTooMuch, jboolean tooMuch) { PlatformsHelper::loadCloudTooMuch(tooMuch); }

HOST_NATIVE(nativeGiftForReceiver, jstring giftKey, jstring refererUid) {
    PlatformsHelper::giftForReceiver(fromJava(*env, giftKey), fromJava(*env, refererUid));
}

HOST_NATIVE(nativeGiftForInviter, jint count) { PlatformsHelper::giftForInviter(count); }

HOST_NATIVE(nativeIncreaseReceiverLinkComplete) { PlatformsHelper::increaseReceiverLinkComplete(); }

HOST_NATIVE(nativeCompleteCheckInternetConnection, jboolean ok) {
    PlatformsHelper::completeCheckInternetConnection(ok);
}

HOST_NATIVE(nativeNotifyFromPlatform, jstring text, jboolean isKey) {
    PlatformsHelper::notifyFromPlatform(fromJava(*env, text), isKey);
}
