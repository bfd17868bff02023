/*
 * Sets up the dialog that quits the game and the one that pauses a battle, where leaving the
 * battle undoes the pause before the layer closes.
 */
#include "ui/battle/exit_dialogs.h"

#include "core/events/battle_events.h"
#include "engine/runtime/stage.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/framework/routes.h"

namespace ferrowick {
namespace {

constexpr float kLongLanguageFontSize = 32;

} // namespace

GLayerExit::GLayerExit() : GUIDialog("ExitLayer") {
    closeOnTap("Panel_Main/Button_Close");
    view().onTap("Panel_Main/Button_Exit", UiSound::Click, [] {
        // The saves must be flushed before the quit ends the run.
        Routes::instance().flushSaves();
        engine::stage().quit();
    });
}

GLayerPause::GLayerPause() : GUILayer("PauseLayer") {
    const View panel = view("Panel_Main");
    panel.onTap("Button_Resume", UiSound::Click, [this] { close(); });
    panel.onTap("Button_Exit", UiSound::Click, [this] { leaveBattle(); });
    pauseGameWhileOpen();

    const LanguageTypez language = LanguageManager::instance().getLanguage();
    if (language == LanguageTypez::Russian || language == LanguageTypez::German)
        for (const char* caption : {"Button_Resume/Text", "Button_Exit/Text"})
            panel.label(caption).setFontSize(kLongLanguageFontSize);
}

// The back key does the same as the Resume button.
bool GLayerPause::backkey() {
    close();
    return true;
}

void GLayerPause::leaveBattle() {
    TutorialManager::instance().stopTutorial();
    // The stage is resumed before the event goes out, so that its receivers don't act on a paused
    // stage.
    engine::stage().resume();
    publish(InterruptBattleEvent{});
    BrindorGame::instance().resumeGame();
    close();
}

} // namespace ferrowick
