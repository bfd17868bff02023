// The menu's captions, marks and decorations.

#include "ui/battle/menu.h"

#include "engine/base/clock.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/merchandise_manager.h"
#include "game/quests/quest_manager.h"
#include "game/rules/lucky_wheel.h"
#include "render/animation/frame_animation_library.h"
#include "render/shaders/shader_ui_manager.h"
#include "ui/framework/blink.h"
#include "ui/framework/game_scene.h"

#include <fmt/format.h>

#include <optional>

namespace ferrowick {
namespace {

using namespace engine::act;

/// What a language needs for the upgrade buttons' captions to fit. What it leaves open stays as it is. The tiles'
/// captions shrink to fit by themselves: a common smaller size would take them below the smallest readable one.
struct CaptionFit {
    // Font size of the captions on both upgrade buttons.
    float upgradeSize;
    std::optional<float> upgradeLineSpacing = std::nullopt;
};

/// By `LanguageTypez`.
constexpr CaptionFit kCaptionFits[kLanguageCount] = {{41}, {41}, {38}, {35}, {32}, {32, -12}, {35}, {38}};
// Applied in every language, as handleLanguageFont sets it before it looks at the table.
constexpr float kReplayLineSpacing = -20;

/// One of two swords that strike at each other now and then; `side` is 1 or -1.
engine::Action clash(float side) {
    constexpr float kStrokeSeconds = 0.2f;
    constexpr float kRestSeconds = 2;
    constexpr Vec2 kReach{20, 15};
    constexpr float kSwingDegrees = 20;
    // Side 1 gives a thrust of (20, 15) and a turn of 20 degrees; side -1 gives (-20, 15) and -20,
    // the mirror image.
    const Vec2 thrust = kReach * Vec2(side, 1);
    const float swing = kSwingDegrees * side;
    // Both moves and turns are relative and cancel out, so the swords return to their places after
    // each round of 2.4 seconds and don't drift. The turn back takes 0.1 seconds, half as long as
    // the move back.
    return forever(
        sequence(parallel(moveBy(kStrokeSeconds, thrust), rotateBy(kStrokeSeconds, swing)),
                 parallel(moveBy(kStrokeSeconds, -thrust) | ease::backOut, rotateBy(kStrokeSeconds / 2, -swing)),
                 delay(kRestSeconds)));
}

// Rises by 7 and sinks by 7, so an endless run never leaves the starting height.
engine::Action bob() {
    constexpr float kSeconds = 1.f / 3;
    constexpr Vec2 kLift{0, 7};
    return forever(sequence(moveBy(kSeconds, kLift), moveBy(kSeconds, -kLift)));
}

// Works through opacity alone, so it doesn't interfere with the visibility that
// handleTextSkillPointRemain sets on the same label.
engine::Action throb() {
    constexpr float kSeconds = 0.4f;
    return forever(sequence(fadeOut(kSeconds), fadeIn(kSeconds)));
}

// Rests for a second, then makes two hops on the spot within 0.6 seconds.
engine::Action hop() {
    constexpr float kRestSeconds = 1;
    constexpr float kSeconds = 0.6f;
    constexpr float kHeight = 10;
    return forever(sequence(delay(kRestSeconds), jumpBy(kSeconds, {0, 0}, kHeight, 2)));
}

// Slots count from 1, as in the loops that call this.
std::string starPath(int questSlot) { return fmt::format("Button_Fame/Sprite_Star_{}", questSlot); }

} // namespace

// Meant to run once, from the constructor: these actions have no end, and a second call would add
// another set on top of the first.
void GLayerMenu::startDecorations() {
    preBattle_["Button_Battle/Sprite_Sword_1"]->run(clash(1));
    preBattle_["Button_Battle/Sprite_Sword_2"]->run(clash(-1));
    preBattle_["Node_Middle/Button_SkillPoint/Text_Point"]->run(throb());
    preBattle_["Button_LuckyWheel/Sprite_Noti"]->run(hop());
    FrameAnimationLibrary::loop(preBattle_.node("Button_Fame"), "fame_idle");
    FrameAnimationLibrary::loop(inBattle_.node("Button_AutoPlay/Sprite"), "btn_auto_anim");
    for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot)
        preBattle_[starPath(slot)]->run(bob());
    handleFameStar();
}

// Being static, it can be handed to the settings screen without tying that screen to this menu. A
// stored number outside the known languages loads nothing, but the texts are refreshed all the
// same.
void GLayerMenu::onChangeLanguage() {
    // The cast turns a negative number into a huge one, so the single comparison below covers both
    // ends of the range.
    const auto language = static_cast<std::size_t>(BrindorGame::instance().setting.getLanguage());
    if (language < kLanguageCount)
        LanguageManager::instance().loadLanguage(static_cast<LanguageTypez>(language));
    GameScene::getCurrentScene()->refreshTexts();
}

// The deck captions pair by index with the buttons that bindDeckPanel collected, which are never
// more than the decks it went through.
void GLayerMenu::refreshTexts() {
    GUILayer::refreshTexts();
    const std::vector<DeckData>& decks = BrindorGame::instance().decks;
    for (std::size_t i = 0; i < deckButtons_.size(); ++i)
        deckButtons_[i].setText("Text_Name", fmt::format("{} {}", localized("title_deck"), decks[i].getName()));
    skipWave_.refreshTexts();
    handleLanguageFont();
}

void GLayerMenu::handleLanguageFont() {
    preBattle_.label("Button_Replay/Text").setLineSpacing(kReplayLineSpacing);
    // Takes the language that is loaded, not the one in the settings, so the sizes fit the
    // captions on screen.
    const auto language = static_cast<std::size_t>(LanguageManager::instance().getLanguage());
    if (language >= kLanguageCount)
        return;
    // Index 0 gives size 41 and leaves the line spacing alone; index 5 gives size 32 with a
    // spacing of -12.
    const CaptionFit& fit = kCaptionFits[language];
    const View middle = preBattle_["Node_Middle"];
    for (const char* path : {"Button_UpgradeArcher/Text", "Button_UpgradeRobot/Text"}) {
        middle.label(path).setFontSize(fit.upgradeSize);
        if (fit.upgradeLineSpacing)
            middle.label(path).setLineSpacing(*fit.upgradeLineSpacing);
    }
}

void GLayerMenu::showFameButton() { preBattle_.setVisible("Button_Fame", true); }

// Runs at start, when a quest is completed and when the fame screen reports a reward. A slot
// without a quest keeps its star as it was.
void GLayerMenu::handleFameStar() {
    for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot)
        if (const QuestData* quest = QuestManager::instance().getQuest(slot))
            preBattle_.setVisible(starPath(slot), quest->getIsComplete());
}

void GLayerMenu::showSpeedButton() {
    // The button that shows is the one that switches to the other speed.
    const bool isDouble = BrindorGame::instance().setting.getIsX2Speed();
    inBattle_.setVisible("Button_X1", isDouble);
    inBattle_.setVisible("Button_X2", !isDouble);
}

void GLayerMenu::markCurrentDeck() {
    const BrindorGame& game = BrindorGame::instance();
    for (std::size_t i = 0; i < deckButtons_.size(); ++i) {
        // Compares addresses, not contents: currentDeck has to point into the decks container
        // itself, and a copy of a deck would match no button.
        const bool isCurrent = &game.decks[i] == game.currentDeck;
        deckButtons_[i].setVisible("Sprite_Border_Normal", !isCurrent);
        const View ring = deckButtons_[i]["Sprite_Border_Select"];
        ring->setVisible(isCurrent);
        // Without this, each opening of the panel would add another blink to the ring that is
        // already blinking.
        ring->stopAllActions();
        if (isCurrent)
            ring->run(blinkForever());
    }
}

// Only the picture turns grey while auto-play is off; the button can still be tapped.
void GLayerMenu::handleAutoPlayButton() {
    const bool isOn = MerchandiseManager::instance().isAutoPlayOn();
    ShaderUIManager::instance().setCurrentShader(&inBattle_.sprite("Button_AutoPlay/Sprite"),
                                                 isOn ? ShaderType::Default : ShaderType::GrayScale);
}

// At zero points the number is hidden but still written, so it is right whenever it shows again.
void GLayerMenu::handleTextSkillPointRemain() {
    const int points = BrindorGame::instance().account.getCurrentSkillPoint();
    engine::Label& count = preBattle_.label("Node_Middle/Button_SkillPoint/Text_Point");
    count.setVisible(points > 0);
    count.setText(std::to_string(points));
}

void GLayerMenu::markFreeSpin() {
    const std::time_t now = engine::clock::now();
    const std::string& lastSpin = BrindorGame::instance().account.getClaimRewardTime();
    // This runs every frame, but the clock's value changes far less often, so the readiness check
    // is skipped in between. Comparing the last spin too makes the mark follow a spin taken while
    // the clock still shows the same value.
    if (now == freeSpinCheckedAt_ && lastSpin == freeSpinTakenAt_)
        return;
    freeSpinCheckedAt_ = now;
    freeSpinTakenAt_ = lastSpin;
    preBattle_.setVisible("Button_LuckyWheel/Sprite_Noti", isFreeSpinReady());
}

} // namespace ferrowick
