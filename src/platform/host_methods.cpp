/*
 * Wraps each host method that the game uses in a plain function. A wrapper goes through tell when
 * it wants no result, or through ask when it needs one at once; both have describe build the
 * signature from the C++ types and pass the call to callHost. The method names are plain strings
 * that must match the host's exactly, and the compiler cannot check them.
 */
#include "platform/host_methods.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/host.h"

namespace ferrowick {
namespace {

// Reported when the host gives no usable level.
constexpr int kDefaultWifiLevel = 3;

// Whatever is not void, bool or int counts as a string, which is how const char* gets its code. A
// further argument type needs a branch here as well as a place in HostValue.
template <class Type>
constexpr std::string_view typeCode() {
    if constexpr (std::is_void_v<Type>)
        return "V";
    if constexpr (std::is_same_v<Type, bool>)
        return "Z";
    if constexpr (std::is_same_v<Type, int>)
        return "I";
    return "Ljava/lang/String;";
}

/// The signature follows from the C++ types, so it cannot disagree with what is passed.
template <class Result, class... Arguments>
HostCall describe(std::string_view method, Arguments... arguments) {
    // The codes follow the order of the arguments: a C string and an int with no result give
    // "(Ljava/lang/String;I)V".
    std::string signature = "(";
    (signature.append(typeCode<Arguments>()), ...);
    signature.append(")").append(typeCode<Result>());
    // A C string becomes the std::string alternative, because C++20 rules out its conversion to
    // bool as narrowing. The text is copied, so the pointer only has to last for the call, but it
    // must not be null. The method name is merely viewed, which suits the literals used below.
    return {method, std::move(signature), {HostValue(arguments)...}};
}

// Ignores what callHost gives back, so a misspelt method name or an absent host goes unnoticed
// here.
template <class... Arguments>
void tell(std::string_view method, Arguments... arguments) {
    callHost(describe<void>(method, arguments...));
}

template <class Result>
Result ask(std::string_view method, Result fallback = {}) {
    // The fallback covers three cases: no host, no result, and a result of another type. The type
    // must match exactly, so an int 1 in answer to a bool question also gives the fallback.
    const auto answer = callHost(describe<Result>(method));
    return answer && std::holds_alternative<Result>(*answer) ? std::get<Result>(*answer) : fallback;
}

} // namespace

void loadRewardVideoJNI() { tell("loadRewardVideo"); }
void showRewardVideoJNI() { tell("showRewardVideo"); }
// Despite its name it gives the caller nothing; the question is only passed on.
void hasRewardVideoJNI() { tell("hasRewardVideo"); }

void consumeJNI() { tell("consume"); }
void buyIAPJNI(const char* productId) { tell("buyProduct", productId); }
// Reaches a different host method from consumeJNI: "jniConsume" takes a text, "consume" takes
// nothing.
void comsumeJNI(const char* text) { tell("jniConsume", text); }
void viewStoreJNI(const char* storeId) { tell("jniViewStore", storeId); }

void getLeaderboardJNI(const char* board) { tell("getLeaderboard", board); }
// Coin, gem and fame points travel as text, while wave and fame are ints; HostValue has no integer
// wider than int. The order here is the order of the host's signature, so swapping two parameters
// of different types changes that signature.
void postScoreJNI(const char* coin, const char* gem, int wave, int fame, const char* famePoint, bool afterBattle) {
    tell("postScore", coin, gem, wave, fame, famePoint, afterBattle);
}
void changeNameJNI(const char* name) { tell("changeName", name); }
void getInfoJNI() { tell("getInfo"); }

void logEventJNI(const char* event, const char* parameter, const char* value) {
    tell("logEvent", event, parameter, value);
}
void setUserPropertyJNI(const char* name, const char* value) { tell("setUserProperty", name, value); }
void initAppFlyerJNI(const char* text) { tell("jniInitAppFlyer", text); }

void checkSignInAuthJNI() { tell("checkSignInAuth"); }
void upSaveDataCloudJNI(const char* saveJson) { tell("upSaveDataCloud", saveJson); }
void loadSaveFromCloudJNI() { tell("loadSaveFromCloud"); }
void loginFBJNI() { tell("jniLoginFB"); }
void logoutFBJNI() { tell("jniLogoutFb"); }
void loginGPJNI() { tell("jniLoginGoogle"); }
void logoutGPJNI() { tell("jniLogoutGoogle"); }
std::string fbTokenJNI() { return ask<std::string>("jniGetFbToken"); }

void showInviteJNI() { tell("showInvite"); }
void receiveGiftLinkJNI() { tell("receiveGiftLink"); }
void receiveGiftShareJNI() { tell("receiveGiftShare"); }
void increaseReceiverLinkJNI(const char* refererUid) { tell("increaseReceiverLink", refererUid); }
void shareBitmapFbJNI(const char* text) { tell("shareBitmapFbJNI", text); }
void inviteMessagerJNI() { tell("jniInviteMessage"); }
// The host takes the text first and the number second, the reverse of this wrapper. Passing them
// in the wrapper's order would give "(ILjava/lang/String;)V", another signature.
void inviteFriendFBJNI(int number, const char* text) { tell("jniInviteFB", text, number); }
void sendFriendMessageJNI(const char* text) { tell("jniSendFriendMessage", text); }
void sendInviteRequestJNI(const char* text) { tell("jniSendInviteRequest", text); }

void viewFanpageJNI() { tell("viewFanpage"); }
void viewTipPageJNI() { tell("viewTipPage"); }
void ratingGameJNI() { tell("ratingGame"); }
void viewURLJNI(const char* address) { tell("jniViewUrl", address); }
void showEventJNI(const char* first, const char* second) { tell("jniShowEvent", first, second); }
void sendEmailJNI(const char* first, const char* second) { tell("jniSendMail", first, second); }
void callViberJNI(const char* text) { tell("jniCallViber", text); }
void callPhoneJNI(const char* number) { tell("jniCallPhone", number); }
// Swaps its arguments in the same way as inviteFriendFBJNI.
void callPlatformJNI(int number, const char* text) { tell("jniCallPlatform", text, number); }

// Returns nothing, unlike the two checks below, which answer at once.
void checkInternetConnectionJNI() { tell("checkInternetConnection"); }
// Without an answer this one reports no connection, while isInternetConnectionJNI assumes there is
// one. The two are not interchangeable when no host is set.
bool checkConnectionJNI() { return ask("jniCheckConnection", false); }
bool isInternetConnectionJNI() { return ask("isInternetConnection", true); }
int wifiJNI() { return ask("jniLevelWifi", kDefaultWifiLevel); }
// The text queries from here on give an empty string when the host has no answer, so callers have
// to allow for that.
std::string getClientInfoJNI() { return ask<std::string>("getClientInfo"); }
std::string getPathStorageJNI() { return ask<std::string>("getPathStorage"); }
std::string getImagePathStorageJNI() { return ask<std::string>("getImagePathStorage"); }
std::string serialNOJNI() { return ask<std::string>("getDeviceID"); }
std::string getDeviceNameJNI() { return ask<std::string>("getDeviceName"); }
std::string getOSVersionJNI() { return ask<std::string>("getOSVersion"); }
void cropAvatarJNI() { tell("jniTakeAvatar"); }
void copyJNI(const char* text) { tell("jniCopy", text); }
void vibrationJNI() { tell("jniVibration"); }

} // namespace ferrowick
