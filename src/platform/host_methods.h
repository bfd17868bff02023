#pragma once

#include <string>

/// One function for each static method of the host. The game itself goes through `PlatformsHelper`.
///
/// When the host lacks a method, the call does nothing and gives its default: an empty text, Wi-Fi level 3, false for
/// `checkConnectionJNI` and true for `isInternetConnectionJNI`.
namespace ferrowick {

// Rewarded videos
void loadRewardVideoJNI();
void showRewardVideoJNI();
void hasRewardVideoJNI();

// The store
void consumeJNI();
void buyIAPJNI(const char* productId);
void comsumeJNI(const char* text);
void viewStoreJNI(const char* storeId);

// Leaderboards
void getLeaderboardJNI(const char* board);
void postScoreJNI(const char* coin, const char* gem, int wave, int fame, const char* famePoint, bool afterBattle);
void changeNameJNI(const char* name);
void getInfoJNI();

// Analytics
void logEventJNI(const char* event, const char* parameter, const char* value);
void setUserPropertyJNI(const char* name, const char* value);
void initAppFlyerJNI(const char* text);

// Sign-in and the cloud save
void checkSignInAuthJNI();
void upSaveDataCloudJNI(const char* saveJson);
void loadSaveFromCloudJNI();
void loginFBJNI();
void logoutFBJNI();
void loginGPJNI();
void logoutGPJNI();
std::string fbTokenJNI();

// Invitations, gifts and sharing
void showInviteJNI();
void receiveGiftLinkJNI();
void receiveGiftShareJNI();
void increaseReceiverLinkJNI(const char* refererUid);
void shareBitmapFbJNI(const char* text);
void inviteMessagerJNI();
void inviteFriendFBJNI(int number, const char* text);
void sendFriendMessageJNI(const char* text);
void sendInviteRequestJNI(const char* text);

// Pages and other applications
void viewFanpageJNI();
void viewTipPageJNI();
void ratingGameJNI();
void viewURLJNI(const char* address);
void showEventJNI(const char* first, const char* second);
void sendEmailJNI(const char* first, const char* second);
void callViberJNI(const char* text);
void callPhoneJNI(const char* number);
void callPlatformJNI(int number, const char* text);

// The device
void checkInternetConnectionJNI();
bool checkConnectionJNI();
bool isInternetConnectionJNI();
int wifiJNI();
std::string getClientInfoJNI();
std::string getPathStorageJNI();
std::string getImagePathStorageJNI();
std::string serialNOJNI();
std::string getDeviceNameJNI();
std::string getOSVersionJNI();
void cropAvatarJNI();
void copyJNI(const char* text);
void vibrationJNI();

// Requests for which the host has no method: they are accepted and go nowhere.
inline void shareGPJNI() {}
inline void showSettingNetworkJNI() {}
inline void syncPurchasesJNI(int) {}
inline void postFBJNI(const char*, const char*, const char*, const char*, const char*) {}
inline void postGPlusJNI(const char*, const char*, const char*, const char*, const char*) {}
inline void wakelockJNI(bool) {}

} // namespace ferrowick
