/*
 * Runs the settings dialog, with three panels of which one is visible at a time. Controls start
 * from the stored settings, and each change is written back and saved at once. A volume is then
 * applied to the sound, while a new language is announced through a callback before the texts are
 * refreshed. The cloud buttons start transfers that share the waiting overlay opened on entry.
 */
#include "ui/settings/settings_screen.h"

#include "game/brindor_game.h"
#include "ui/settings/volume.h"

#include <array>

namespace ferrowick {
namespace {

/// By `LanguageTypez`.
constexpr std::array<std::string_view, kLanguageCount> kLanguageButtons{
    "Button_English", "Button_Vietnamese", "Button_Portugal", "Button_Spain",
    "Button_Russian", "Button_French",     "Button_Germany",  "Button_Polish",
};
constexpr engine::Color kChosenLanguageColor{255, 250, 111};

// Any channel but music reads the sound volume, and `storeVolume` divides them the same way, so a
// value comes back from where it was put.
int storedVolume(AudioChannel channel) {
    const SettingData& setting = BrindorGame::instance().setting;
    return channel == AudioChannel::Music ? setting.getMusicVolume() : setting.getSoundVolume();
}

void storeVolume(AudioChannel channel, int percent) {
    BrindorGame& game = BrindorGame::instance();
    if (channel == AudioChannel::Music)
        game.setting.setMusicVolume(percent);
    else
        game.setting.setSoundVolume(percent);
    game.saveSetting();
}

} // namespace

GLayerSetting::GLayerSetting() : GUIDialog("SettingLayer") {
    closeOnTap("Panel_Main/Button_Close");
    settings_.onTap("Button_Save", UiSound::Click, [this] { onButtonSaveTouch(); });
    settings_.onTap("Button_Load", UiSound::Click, [this] { onButtonLoadTouch(); });
    settings_.onTap("Button_Credit", UiSound::Click, [this] { changeTab(Tab::Credits); });
    settings_.onTap("Button_Language", UiSound::Click, [this] { changeTab(Tab::Language); });
    for (const View& panel : {credits_, languages_})
        panel.onTap("Button_Back", UiSound::Click, [this] { changeTab(Tab::Settings); });
    // The loop index serves as the button's place in the table and as the language's number. The
    // table must therefore keep the order of `LanguageTypez`, or a button would choose another
    // language.
    for (std::size_t code = 0; code < kLanguageCount; ++code)
        languages_.onTap(kLanguageButtons[code], UiSound::Click,
                         [this, code] { chooseLanguage(static_cast<LanguageTypez>(code)); });
    bindVolumeSlider("Slider_Sound", AudioChannel::Effects);
    bindVolumeSlider("Slider_Music", AudioChannel::Music);

    // Hides the other two panels before the dialog is first seen.
    changeTab(Tab::Settings);
    // Nothing has been chosen yet, but this also fills in the texts and ticks the stored language.
    handleChangeLanguage();
}

void GLayerSetting::onLayerEnter() { waiting_ = &GLayerWaiting::open(); }

void GLayerSetting::onClose() { waiting_.close(); }

void GLayerSetting::changeTab(Tab tab) const {
    settings_->setVisible(tab == Tab::Settings);
    credits_->setVisible(tab == Tab::Credits);
    languages_->setVisible(tab == Tab::Language);
}

// The slot handlers outlive this call. They hold the channel by value and refer to the slider that
// owns them, so they need nothing from the screen.
void GLayerSetting::bindVolumeSlider(std::string_view path, AudioChannel channel) const {
    auto& slider = settings_.get<engine::Slider>(path);
    slider.setPercent(storedVolume(channel));
    slider.onReleased = [channel](int percent) {
        // Only a release stores and applies a volume; dragging alone changes neither.
        storeVolume(channel, percent);
        applyVolume(channel, percent);
    };
    // A release has stored its value by now, so this only moves the thumb of a drag that was taken away.
    slider.onTouch = [&slider, channel](engine::TouchPhase phase, const engine::Touch&) {
        // The stored value is the last one released. If a drag from 70 to 20 is cancelled, the
        // thumb returns to 70.
        if (phase == engine::TouchPhase::Cancelled)
            slider.setPercent(storedVolume(channel));
    };
}

// The order matters: the setting is saved first, so that the callback can read it, and the texts
// are refreshed last, after the opener has had its chance to switch language.
void GLayerSetting::chooseLanguage(LanguageTypez language) {
    BrindorGame& game = BrindorGame::instance();
    game.setting.setLanguage(static_cast<int>(language));
    game.saveSetting();
    // The callback is optional, and calling an empty `std::function` would throw.
    if (callbackChangeLanguage)
        callbackChangeLanguage();
    handleChangeLanguage();
}

void GLayerSetting::handleChangeLanguage() {
    refreshTexts();
    const int chosen = BrindorGame::instance().setting.getLanguage();
    // Every button is set again, which also clears the mark of the former choice. A stored number
    // outside the table leaves no button ticked.
    for (std::size_t code = 0; code < kLanguageCount; ++code) {
        const bool isChosen = static_cast<int>(code) == chosen;
        const View button = languages_[kLanguageButtons[code]];
        button.label("Text").setTextColor(isChosen ? kChosenLanguageColor : engine::kWhite);
        button.setVisible("Sprite_Tick", isChosen);
    }
}

} // namespace ferrowick
