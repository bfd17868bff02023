// These tests run inside a Java virtual machine: PlatformHelper.java loads the game and this library, and starts them.

#include <jni.h>

#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/host.h"
#include "platform/host_methods.h"
#include "platform/platforms_helper.h"
#include "support/heard_answers.h"

namespace ferrowick {
namespace {

// Asks the Java side for the calls it has noted, and empties that record, so each check sees only
// what came after the last one. A missing answer or one that is not text throws and fails the
// test.
std::string takeCalls() { return std::get<std::string>(callHost({"takeCalls", "()Ljava/lang/String;"}).value()); }

// Makes each call once and compares the whole record at the end. The record shows the Java
// method's name and the arguments as Java received them, so a wrong name, a lost call or swapped
// arguments all appear as a difference in one text.
TEST(HostJni, EveryCallArrivesWithItsSignatureAndArgumentOrder) {
    loadRewardVideoJNI();
    showRewardVideoJNI();
    hasRewardVideoJNI();
    consumeJNI();
    buyIAPJNI("a");
    getLeaderboardJNI("a");
    // The arguments all differ, so that two of the same type cannot change places unnoticed.
    postScoreJNI("a", "b", 3, 4, "e", true);
    changeNameJNI("a");
    getInfoJNI();
    logEventJNI("a", "b", "c");
    setUserPropertyJNI("a", "b");
    checkSignInAuthJNI();
    upSaveDataCloudJNI("a");
    loadSaveFromCloudJNI();
    showInviteJNI();
    receiveGiftLinkJNI();
    receiveGiftShareJNI();
    increaseReceiverLinkJNI("a");
    viewFanpageJNI();
    viewTipPageJNI();
    ratingGameJNI();
    checkInternetConnectionJNI();
    shareBitmapFbJNI("a");
    // The Java methods that give text answer with their own name, which shows that the answer came
    // from the right one.
    EXPECT_EQ(getClientInfoJNI(), "getClientInfo");
    EXPECT_EQ(getPathStorageJNI(), "getPathStorage");
    // The answers 5, true here and false below are the opposite of, or differ from, what these
    // functions give without a host answer (3, false and true), so a default cannot pass for an
    // answer.
    EXPECT_EQ(wifiJNI(), 5);
    EXPECT_EQ(checkConnectionJNI(), true);
    EXPECT_EQ(getImagePathStorageJNI(), "getImagePathStorage");
    EXPECT_EQ(serialNOJNI(), "getDeviceID");
    EXPECT_EQ(getDeviceNameJNI(), "getDeviceName");
    EXPECT_EQ(getOSVersionJNI(), "getOSVersion");
    EXPECT_EQ(fbTokenJNI(), "jniGetFbToken");
    EXPECT_EQ(isInternetConnectionJNI(), false);
    cropAvatarJNI();
    loginFBJNI();
    inviteMessagerJNI();
    loginGPJNI();
    logoutFBJNI();
    logoutGPJNI();
    // The Java method takes the text first and the number second, so this is recorded as [a, 2].
    // The same holds for callPlatformJNI() below.
    inviteFriendFBJNI(2, "a");
    showEventJNI("a", "b");
    sendEmailJNI("a", "b");
    initAppFlyerJNI("a");
    sendFriendMessageJNI("a");
    sendInviteRequestJNI("a");
    viewURLJNI("a");
    viewStoreJNI("a");
    copyJNI("a");
    // This reaches jniConsume with a text, while consumeJNI() above reaches another method,
    // consume, which takes nothing.
    comsumeJNI("a");
    callPlatformJNI(2, "a");
    vibrationJNI();
    callViberJNI("a");
    callPhoneJNI("a");

    // The entries stand in the order of the calls above, so a new call needs its entry at the same
    // place.
    const char* const expected[] = {"loadRewardVideo[]",
                                    "showRewardVideo[]",
                                    "hasRewardVideo[]",
                                    "consume[]",
                                    "buyProduct[a]",
                                    "getLeaderboard[a]",
                                    "postScore[a, b, 3, 4, e, true]",
                                    "changeName[a]",
                                    "getInfo[]",
                                    "logEvent[a, b, c]",
                                    "setUserProperty[a, b]",
                                    "checkSignInAuth[]",
                                    "upSaveDataCloud[a]",
                                    "loadSaveFromCloud[]",
                                    "showInvite[]",
                                    "receiveGiftLink[]",
                                    "receiveGiftShare[]",
                                    "increaseReceiverLink[a]",
                                    "viewFanpage[]",
                                    "viewTipPage[]",
                                    "ratingGame[]",
                                    "checkInternetConnection[]",
                                    "shareBitmapFbJNI[a]",
                                    "getClientInfo[]",
                                    "getPathStorage[]",
                                    "jniLevelWifi[]",
                                    "jniCheckConnection[]",
                                    "getImagePathStorage[]",
                                    "getDeviceID[]",
                                    "getDeviceName[]",
                                    "getOSVersion[]",
                                    "jniGetFbToken[]",
                                    "isInternetConnection[]",
                                    "jniTakeAvatar[]",
                                    "jniLoginFB[]",
                                    "jniInviteMessage[]",
                                    "jniLoginGoogle[]",
                                    "jniLogoutFb[]",
                                    "jniLogoutGoogle[]",
                                    "jniInviteFB[a, 2]",
                                    "jniShowEvent[a, b]",
                                    "jniSendMail[a, b]",
                                    "jniInitAppFlyer[a]",
                                    "jniSendFriendMessage[a]",
                                    "jniSendInviteRequest[a]",
                                    "jniViewUrl[a]",
                                    "jniViewStore[a]",
                                    "jniCopy[a]",
                                    "jniConsume[a]",
                                    "jniCallPlatform[a, 2]",
                                    "jniVibration[]",
                                    "jniCallViber[a]",
                                    "jniCallPhone[a]"};
    EXPECT_EQ(takeCalls(), fmt::to_string(fmt::join(expected, " ")));
}

TEST(HostJni, AMissingOrThrowingMethodGivesNothingAndLeavesNoException) {
    // JNI looks a method up by name and signature together. The first name does not exist, and the
    // second does but returns an int, so asking for a boolean finds nothing.
    EXPECT_EQ(callHost({"absent", "()I"}), std::nullopt);
    EXPECT_EQ(callHost({"jniLevelWifi", "()Z"}), std::nullopt);
    // A Java exception stays pending until it is cleared, and most JNI functions must not be
    // called meanwhile. The takeCalls() below would suffer from one left behind.
    EXPECT_EQ(callHost({"throwing", "()I"}), std::nullopt);
    EXPECT_EQ(takeCalls(), "");
}

// The machine's JNI checks print a warning, which fails the run, when local references pile up.
TEST(HostJni, AThreadThatJavaDoesNotKnowMakesThousandsOfCalls) {
    // A thread made in C++ has no JNI environment until it is attached to the machine. It also
    // does not return to Java between calls, which is when local references would be freed by
    // themselves, so each call has to free its own. With two calls a round this makes 6000.
    std::jthread([] {
        for (int round = 0; round < 3000; ++round) {
            // The cat lies outside the 16-bit range of characters. Java holds it as two units and
            // JNI's own form of UTF-8 writes it differently from the standard one, so the text
            // survives only if it is converted both ways.
            changeNameJNI("\U0001F408 Кот");
            // A failed ASSERT_ leaves only this lambda, which ends the rounds and lets the thread
            // be joined.
            ASSERT_EQ(takeCalls(), "changeName[\U0001F408 Кот]");
        }
    }).join();
}

TEST(HostJni, AnswersFromAnotherThreadReachTheirSlotsOnTheGameThreadInOrder) {
    test::HeardAnswers answers;
    callHost({"answerEverything", "()V"});
    // The answers wait in the queue of the game thread, so the flag has not changed yet.
    EXPECT_FALSE(PlatformsHelper::instance().isRewardVideoReady());

    // The slots are heard in the order in which the Java side answered, with texts beyond ASCII
    // and empty arguments intact.
    EXPECT_THAT(answers.take(),
                testing::ElementsAre("purchaseSuccess(quellow.brindor.coin3)", "purchaseFail()", "topPlayer(board)",
                                     "notifyRank(\U0001F408 Tom, 9, 4)", "postScore(true)", "changeName(false)",
                                     "infoRank()", "rewardedVideo()", "resetRewardVideo()", "signInAuth(true)",
                                     "loadSave({})", "failUpSave()", "upSave()", "failLoadSave()", "loadTooMuch(true)",
                                     "giftForReceiver(gift, friend)", "giftForInviter(3)", "increaseReceiverLink()",
                                     "checkInternet(false)", "notify(hello, true)"));
    // A reset clears this flag and is among the answers, so it can be true only if the answer that
    // sets it is handled later.
    EXPECT_TRUE(PlatformsHelper::instance().isRewardVideoReady());
    // 7 is the key under which the price of gem2 is kept. at() throws if no price has arrived.
    EXPECT_EQ(PlatformsHelper::instance().getPrices().at(7), "2,99 €");
}

} // namespace
} // namespace ferrowick

// Java finds this function by its name, which spells out the package, the class and the method, so
// renaming any of them on one side breaks the link. There is no command line, hence
// InitGoogleMock() without arguments. The result is 0 when all tests pass and 1 otherwise.
extern "C" JNIEXPORT jint Java_org_quellow_cpp_PlatformHelper_runTests(JNIEnv*, jclass) {
    testing::InitGoogleMock();
    return RUN_ALL_TESTS();
}
