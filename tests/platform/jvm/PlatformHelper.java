package org.quellow.cpp;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** A stand-in for the Java application: it notes every call of the game and can give every answer. */
public final class PlatformHelper {
    private static final List<String> calls = new ArrayList<>();

    private static void heard(String method, Object... arguments) { calls.add(method + Arrays.toString(arguments)); }

    /** Loads the game, then the library of tests, and runs those. */
    public static void main(String[] libraries) {
        for (String library : libraries) System.load(library);
        System.exit(runTests());
    }

    private static native int runTests();

    static String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    static int throwing() { throw new IllegalStateException(); }

    static void answerEverything() throws InterruptedException {
        Thread thread = new Thread(() -> {
            nativePriceLocalize("quellow.brindor.gem2", "2,99 \u20ac");
            nativeGoogleCredit("quellow.brindor.coin3");
            nativeGoogleCreditFail();
            nativeTopPlayer("board");
            nativeNotifyRank("\ud83d\udc08 Tom", 9, 4);
            nativePostScoreComplete(true);
            nativeResultChangeName(false);
            nativeResultInfoRank(null);
            nativeRewarded(7);
            nativeResetRewardVideo();
            nativeHasRewardVideo(true);
            nativeCompleteSignInAuth(true);
            nativeCompleteLoadSaveDataCloud("{}");
            nativeFailUpSaveDataCloud();
            nativeCompleteUpSaveDataCloud();
            nativeFailLoadSaveDataCloud();
            nativeLoadTooMuch(true);
            nativeGiftForReceiver("gift", "friend");
            nativeGiftForInviter(3);
            nativeIncreaseReceiverLinkComplete();
            nativeCompleteCheckInternetConnection(false);
            nativeNotifyFromPlatform("hello", true);
        });
        thread.start();
        thread.join();
    }

    static void loadRewardVideo() { heard("loadRewardVideo"); }
    static void showRewardVideo() { heard("showRewardVideo"); }
    static void hasRewardVideo() { heard("hasRewardVideo"); }
    static void consume() { heard("consume"); }
    static void buyProduct(String a) { heard("buyProduct", a); }
    static void getLeaderboard(String a) { heard("getLeaderboard", a); }
    static void postScore(String a, String b, int c, int d, String e, boolean f) { heard("postScore", a, b, c, d, e, f); }
    static void changeName(String a) { heard("changeName", a); }
    static void getInfo() { heard("getInfo"); }
    static void logEvent(String a, String b, String c) { heard("logEvent", a, b, c); }
    static void setUserProperty(String a, String b) { heard("setUserProperty", a, b); }
    static void checkSignInAuth() { heard("checkSignInAuth"); }
    static void upSaveDataCloud(String a) { heard("upSaveDataCloud", a); }
    static void loadSaveFromCloud() { heard("loadSaveFromCloud"); }
    static void showInvite() { heard("showInvite"); }
    static void receiveGiftLink() { heard("receiveGiftLink"); }
    static void receiveGiftShare() { heard("receiveGiftShare"); }
    static void increaseReceiverLink(String a) { heard("increaseReceiverLink", a); }
    static void viewFanpage() { heard("viewFanpage"); }
    static void viewTipPage() { heard("viewTipPage"); }
    static void ratingGame() { heard("ratingGame"); }
    static void checkInternetConnection() { heard("checkInternetConnection"); }
    static void shareBitmapFbJNI(String a) { heard("shareBitmapFbJNI", a); }
    static String getClientInfo() { heard("getClientInfo"); return "getClientInfo"; }
    static String getPathStorage() { heard("getPathStorage"); return "getPathStorage"; }
    static int jniLevelWifi() { heard("jniLevelWifi"); return 5; }
    static boolean jniCheckConnection() { heard("jniCheckConnection"); return true; }
    static String getImagePathStorage() { heard("getImagePathStorage"); return "getImagePathStorage"; }
    static String getDeviceID() { heard("getDeviceID"); return "getDeviceID"; }
    static String getDeviceName() { heard("getDeviceName"); return "getDeviceName"; }
    static String getOSVersion() { heard("getOSVersion"); return "getOSVersion"; }
    static String jniGetFbToken() { heard("jniGetFbToken"); return "jniGetFbToken"; }
    static boolean isInternetConnection() { heard("isInternetConnection"); return false; }
    static void jniTakeAvatar() { heard("jniTakeAvatar"); }
    static void jniLoginFB() { heard("jniLoginFB"); }
    static void jniInviteMessage() { heard("jniInviteMessage"); }
    static void jniLoginGoogle() { heard("jniLoginGoogle"); }
    static void jniLogoutFb() { heard("jniLogoutFb"); }
    static void jniLogoutGoogle() { heard("jniLogoutGoogle"); }
    static void jniInviteFB(String a, int b) { heard("jniInviteFB", a, b); }
    static void jniShowEvent(String a, String b) { heard("jniShowEvent", a, b); }
    static void jniSendMail(String a, String b) { heard("jniSendMail", a, b); }
    static void jniInitAppFlyer(String a) { heard("jniInitAppFlyer", a); }
    static void jniSendFriendMessage(String a) { heard("jniSendFriendMessage", a); }
    static void jniSendInviteRequest(String a) { heard("jniSendInviteRequest", a); }
    static void jniViewUrl(String a) { heard("jniViewUrl", a); }
    static void jniViewStore(String a) { heard("jniViewStore", a); }
    static void jniCopy(String a) { heard("jniCopy", a); }
    static void jniConsume(String a) { heard("jniConsume", a); }
    static void jniCallPlatform(String a, int b) { heard("jniCallPlatform", a, b); }
    static void jniVibration() { heard("jniVibration"); }
    static void jniCallViber(String a) { heard("jniCallViber", a); }
    static void jniCallPhone(String a) { heard("jniCallPhone", a); }

    static native void nativeGoogleCredit(String productId);
    static native void nativeGoogleCreditFail();
    static native void nativePriceLocalize(String productId, String price);
    static native void nativeTopPlayer(String text);
    static native void nativeNotifyRank(String name, int oldRank, int newRank);
    static native void nativePostScoreComplete(boolean ok);
    static native void nativeResultChangeName(boolean ok);
    static native void nativeResultInfoRank(String text);
    static native void nativeHasRewardVideo(boolean has);
    static native void nativeRewarded(int amount);
    static native void nativeResetRewardVideo();
    static native void nativeCompleteSignInAuth(boolean ok);
    static native void nativeCompleteLoadSaveDataCloud(String saveJson);
    static native void nativeFailUpSaveDataCloud();
    static native void nativeCompleteUpSaveDataCloud();
    static native void nativeFailLoadSaveDataCloud();
    static native void nativeLoadTooMuch(boolean tooMuch);
    static native void nativeGiftForReceiver(String giftKey, String refererUid);
    static native void nativeGiftForInviter(int count);
    static native void nativeIncreaseReceiverLinkComplete();
    static native void nativeCompleteCheckInternetConnection(boolean ok);
    static native void nativeNotifyFromPlatform(String text, boolean isKey);
}
