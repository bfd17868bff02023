/*
 * The auto-play dialog ties the booster's switch and four check boxes to the saved game data. The
 * constructor sets up the buttons and options from the current state, and from then on each tap
 * writes straight back. Changes reach a running battle through ChangeAutoEvent, which carries only
 * whether auto-play is on, so the data must be written before the event goes out.
 */
#include "ui/battle/auto_play_dialog.h"

#include "core/events/battle_events.h"
#include "core/math/measures.h"
#include "core/text/date_time.h"
#include "core/text/format_text.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/merchandise_manager.h"
#include "game/notices.h"
#include "ui/framework/routes.h"
#include "ui/framework/text_styles.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

// Can be null, so each caller checks it before use.
MerchandiseTypeData* autoPlayBooster() {
    return BrindorGame::instance().getMerchandiseType(MerchandiseTypeData::kAutoPlay);
}

// Reads the state from the manager at the moment of the call, so it has to follow the change that
// it announces.
void announceChange() { publish(ChangeAutoEvent{.isAuto = MerchandiseManager::instance().isAutoPlayOn()}); }

} // namespace

struct GLayerAutoPlay::Option {
    /// What the names of its text and its check box end in.
    const char* name;
    const char* descriptionKey;
    int fame;
    decltype(&AutoConfigData::getIsSkipWave) isOn;
    decltype(&AutoConfigData::setIsSkipWave) setOn;
    /// False for an option that acts between battles, where it is read afresh.
    bool actsInBattle = true;
};

GLayerAutoPlay::GLayerAutoPlay() : GUIDialog("AutoPlayLayer") {
    closeOnTap("Panel_Main/Button_Close");
    main_.onTap("Button_Start", UiSound::Close, [this] { start(); });
    main_.onTap("Button_Stop", UiSound::Close, [this] { switchAutoPlay(false); });
    // The merchant can outlast this dialog, so the callback holds a ScreenRef and checks it before
    // it touches the time.
    main_.onTap("Panel_Time/Button_GetMore", UiSound::Close, [self = ScreenRef(this)] {
        Routes::instance().openMerchant(MerchandiseTypeData::kAutoPlay, [self] {
            if (self)
                self->showTime();
        });
    });

    using Config = AutoConfigData;
    addOption({"SkipWave", "des_autoplay_skipwave", MerchandiseManager::kSkipWaveFame, &Config::getIsSkipWave,
               &Config::setIsSkipWave, false});
    addOption({"UseSkill", "des_autoplay_useskill", MerchandiseManager::kUseSkillFame, &Config::getIsUseSkill,
               &Config::setIsUseSkill});
    addOption({"UseSkillBetter", "des_autoplay_useskill_better", MerchandiseManager::kUseSkillBetterFame,
               &Config::getIsUseSkillBetter, &Config::setIsUseSkillBetter});
    addOption({"CollectMaterial", "des_autoplay_collect_material", MerchandiseManager::kCollectMaterialFame,
               &Config::getIsCollectMaterial, &Config::setIsCollectMaterial});

    // Just one of the two buttons shows. Without a booster both stay as the layout has them.
    if (const MerchandiseTypeData* booster = autoPlayBooster()) {
        main_.setVisible("Button_Start", !booster->getIsActive());
        main_.setVisible("Button_Stop", booster->getIsActive());
    }
    showTime();
    pauseGameWhileOpen();
}

void GLayerAutoPlay::update(float) { showTime(); }

void GLayerAutoPlay::addOption(const Option& option) {
    BrindorGame& game = BrindorGame::instance();
    auto& text = main_.label(fmt::format("Panel_Info/Text_{}", option.name));
    auto& box = main_.get<engine::CheckBox>(fmt::format("Panel_Info/CheckBox_{}", option.name));

    // The required fame itself is enough: an option that asks for 3 is open at 3 and grey at 2.
    const bool isUnlocked = game.account.getFame() >= option.fame;
    std::string description = localized(option.descriptionKey);
    if (!isUnlocked) {
        description += " " + formatText(localized("des_autoplay_fame_require"), option.fame);
        text.setColor(kGrey);
        box.setColor(kGrey);
    }
    text.setText(description);
    box.setEnabled(isUnlocked);
    // Set before onChanged is assigned, so showing the stored choice neither saves nor announces
    // anything.
    box.setSelected((game.autoConfig.*option.isOn)());
    // The option is captured by value, because the one passed in is a temporary of the constructor
    // and is gone by the time of a tap.
    box.onChanged = [&game, option](bool isSelected) {
        (game.autoConfig.*option.setOn)(isSelected);
        if (option.actsInBattle)
            announceChange();
        game.saveAutoConfig();
    };
}

void GLayerAutoPlay::showTime() const {
    const MerchandiseTypeData* booster = autoPlayBooster();
    if (!booster)
        return;
    // Fractions of a second are cut off, so 59.9 shows as 59.
    main_.setText("Panel_Time/Text_Time", durationToClock(truncateToInt(booster->getRemainingTime())));
}

void GLayerAutoPlay::start() {
    const MerchandiseTypeData* booster = autoPlayBooster();
    // A missing booster and one that has run out get the same notice, and the dialog stays open.
    if (booster && booster->getRemainingTime() > 0)
        switchAutoPlay(true);
    else
        showNotice(localized("title_noti_buytime_auto"));
}

void GLayerAutoPlay::switchAutoPlay(bool isOn) {
    // The switch is stored before the announcement, which reads it back. Without a booster the
    // dialog still announces and closes.
    if (MerchandiseTypeData* booster = autoPlayBooster()) {
        booster->setIsActive(isOn);
        BrindorGame::instance().updateMerchandiseType(*booster);
    }
    announceChange();
    close();
}

} // namespace ferrowick
