// The settings screen's two transfers: the save to the cloud, and back.

#include "ui/settings/settings_screen.h"

#include "game/cloud/cloud_document.h"
#include "game/notices.h"
#include "platform/platforms_helper.h"
#include "ui/framework/routes.h"

namespace ferrowick {
namespace {

// Used both when the document cannot be written and when the host reports a failed upload.
constexpr const char* kUploadFailure = "Save data cloud fail";

} // namespace

// Nothing is sent before the player agrees. Signing in then comes first, and the upload is passed
// along as the step to follow it.
void GLayerSetting::onButtonSaveTouch() {
    GLayerConfirm::ask(localized("title_noti_savegame"), [this] { signInThen([this] { onUpSaveData(); }); });
}

void GLayerSetting::onButtonLoadTouch() {
    GLayerConfirm::ask(localized("title_noti_loadgame"), [this] { signInThen([this] { onLoadSaveData(); }); });
}

// Raises the overlay and leaves it up when the sign-in succeeds, so `transfer` must see to it that
// the overlay is hidden on each of its ways out. A failed sign-in ends here with a notice.
void GLayerSetting::signInThen(std::function<void()> transfer) {
    PlatformsHelper& host = PlatformsHelper::instance();
    waiting_->show(true);
    // The transfer is moved into the handler because the answer may come after this call has
    // returned.
    bindSlotOnce(host.signInAuthCallback, [this, transfer = std::move(transfer)](bool isSignedIn) {
        if (isSignedIn)
            transfer();
        else
            endTransfer(localized("title_noti_nointernet"));
    });
    host.checkSignInAuth();
}

void GLayerSetting::onUpSaveData() {
    // The document is read from the save, so what the menu is holding back has to be there first.
    Routes::instance().flushSaves();
    const auto document = writeCloudDocument();
    // Without a document the host is never called, so the overlay has to be taken down here.
    if (!document) {
        endTransfer(kUploadFailure);
        return;
    }
    PlatformsHelper& host = PlatformsHelper::instance();
    // Success and failure arrive through separate slots, and both are bound before the upload
    // starts.
    bindSlotOnce(host.upSaveDataCloudCallback, [this] { endTransfer(localized("title_noti_save_success")); });
    bindSlotOnce(host.failUpSaveDataCloudCallback, [this] { endTransfer(kUploadFailure); });
    host.upSaveDataCloud(*document);
}

void GLayerSetting::onLoadSaveData() {
    PlatformsHelper& host = PlatformsHelper::instance();
    bindSlotOnce(host.loadSaveDataCloudCallback,
                 [this](const std::string& document) { onCompleteLoadSaveDataCloud(document); });
    bindSlotOnce(host.failLoadSaveDataCloudCallback, [this] { endTransfer(localized("title_noti_fail")); });
    host.loadSaveFromCloud();
}

void GLayerSetting::onCompleteLoadSaveDataCloud(const std::string& document) {
    // A document that cannot be restored ends like a failed download, and the game is not
    // restarted.
    if (!restoreCloudDocument(document)) {
        endTransfer(localized("title_noti_fail"));
        return;
    }
    // Success shows no notice, since the restart follows directly.
    waiting_->hide();
    Routes::instance().restartGame();
}

void GLayerSetting::endTransfer(const std::string& message) {
    waiting_->hide();
    showNotice(message);
}

} // namespace ferrowick
