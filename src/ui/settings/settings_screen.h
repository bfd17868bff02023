#pragma once

#include "core/events/battle_events.h"
#include "game/language_manager.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/gui_layer.h"

#include <functional>
#include <string>
#include <string_view>

namespace ferrowick {

/// The volumes, the language, the credits and the cloud save. Every change is saved as it is made.
class GLayerSetting : public GUIDialog {
public:
    GLayerSetting();

    /// Called when a language has been chosen and saved. It is the opener who switches to it.
    std::function<void()> callbackChangeLanguage;

private:
    enum class Tab { Settings, Credits, Language };

    void onLayerEnter() override;
    void onClose() override;

    void changeTab(Tab tab) const;
    void bindVolumeSlider(std::string_view path, AudioChannel channel) const;
    void chooseLanguage(LanguageTypez language);
    void handleChangeLanguage();

    // The cloud save. A transfer holds the waiting overlay up from the player's yes to the host's last answer.
    void onButtonSaveTouch();
    void onButtonLoadTouch();
    void signInThen(std::function<void()> transfer);
    void onUpSaveData();
    void onLoadSaveData();
    void onCompleteLoadSaveDataCloud(const std::string& document);
    void endTransfer(const std::string& message);

    View settings_ = view("Panel_Main/Panel_Setting");
    View credits_ = view("Panel_Main/Panel_Credit");
    View languages_ = view("Panel_Main/Panel_Language");
    ScreenRef<GLayerWaiting> waiting_;
};

} // namespace ferrowick
