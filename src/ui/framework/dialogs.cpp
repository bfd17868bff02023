/*
 * Builds a question, a spinner and a factor pop-up on GUILayer. Constructors wire the buttons, and
 * openers set the callbacks only after the screen is shown, so the handlers look a callback up at
 * the moment of the tap. Time limits run as actions on the layer itself, which lets stopAllActions
 * cancel them.
 */
#include "ui/framework/dialogs.h"

#include "engine/actions/actions.h"

#include <fmt/format.h>

#include <array>

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr float kFullTurn = 360;
constexpr float kSpinSeconds = 1;
constexpr float kWaitingTimeout = 5;

// Each entry needs a button in the layout at the path that factorButtonPath gives, such as
// Panel_Main/Button_X100 for 100. The first entry is highlighted when the pop-up opens.
constexpr std::array kFactors{1, 10, 100, 1000};
constexpr float kFactorIdleSeconds = 3.5f;
constexpr engine::Color kChosenFactorColor{0, 255, 234};

std::string factorButtonPath(int factor) { return fmt::format("Panel_Main/Button_X{}", factor); }

} // namespace

GLayerConfirm::GLayerConfirm() : GUILayer("ConfirmLayer") {
    view().onTap("Panel_Main/Button_Yes", UiSound::None, [this] { answer(yesCallback); });
    view().onTap("Panel_Main/Button_No", UiSound::None, [this] { answer(noCallback); });
}

GLayerConfirm& GLayerConfirm::ask(std::string_view message, std::function<void()> onYes, std::function<void()> onNo) {
    auto& dialog = openScreen<GLayerConfirm>({.z = kOverlayZ});
    dialog.showMessage(message);
    dialog.yesCallback = std::move(onYes);
    dialog.noCallback = std::move(onNo);
    return dialog;
}

void GLayerConfirm::showMessage(std::string_view text) { view().setText("Panel_Main/Text_Message", text); }

bool GLayerConfirm::backkey() {
    answer(noCallback);
    return true;
}

// The callback runs before the close, so it still finds this dialog among the open screens. An
// empty one just closes the dialog.
void GLayerConfirm::answer(const std::function<void()>& callback) {
    if (callback)
        callback();
    close();
}

GLayerWaiting::GLayerWaiting() : GUILayer("WaitingLayer") {
    view("Panel_Main/Sprite_Loading")->run(forever(rotateBy(kSpinSeconds, kFullTurn)));
    hide();
}

GLayerWaiting& GLayerWaiting::open() { return openScreen<GLayerWaiting>({.z = kOverlayZ}); }

void GLayerWaiting::show(bool keep) {
    // A call while the overlay shows leaves the running limit alone: show(false) followed by
    // show(true) still hides five seconds after the first call.
    if (isVisible())
        return;
    setVisible(true);
    if (!keep)
        run(after(kWaitingTimeout, [this] { hide(); }));
}

void GLayerWaiting::hide() {
    // Drops the pending limit. Otherwise, after hiding at 2 seconds and showing again at 3, the
    // old limit would end the new wait at 5.
    stopAllActions();
    setVisible(false);
}

GLayerFactor::GLayerFactor() : GUILayer("FactorLayer") {
    for (const int factor : kFactors)
        view().onTap(factorButtonPath(factor), UiSound::None, [this, factor] { onFactorTapped(factor); });
    view().onTap("Panel_Main/Button_Close", UiSound::None, [this] { close(); });
    resetHideAction();
    handleButton(kFactors.front());
}

GLayerFactor& GLayerFactor::open(Vec2 position, Vec2 anchor) {
    auto& popUp = openScreen<GLayerFactor>({.modal = false});
    popUp.rePosition(position, anchor);
    return popUp;
}

void GLayerFactor::handleButton(int factor) {
    // All the buttons are rewritten, so the earlier highlight goes without being remembered. A
    // factor that is not in the list, such as 5, leaves none highlighted.
    for (const int own : kFactors) {
        const View button = view(factorButtonPath(own));
        button.button().setPictures(own == factor ? "res/hud/x_button_active.png" : "res/hud/x_button_inactive.png");
        button.label("Text").setTextColor(own == factor ? kChosenFactorColor : engine::kWhite);
    }
}

void GLayerFactor::rePosition(Vec2 position, Vec2 anchor) {
    const View panel = view("Panel_Main");
    panel->setAnchor(anchor);
    panel->setPosition(position);
}

void GLayerFactor::resetHideAction() {
    // Without this the earlier timer would keep running and close the pop-up in spite of the
    // restart.
    stopAllActions();
    run(after(kFactorIdleSeconds, [this] { close(); }));
}

bool GLayerFactor::backkey() {
    close();
    return true;
}

void GLayerFactor::onFactorTapped(int factor) {
    resetHideAction();
    if (factorCallback)
        factorCallback(factor);
    // Comes after the callback, so the tapped factor wins over any highlight that the callback
    // set.
    handleButton(factor);
}

} // namespace ferrowick
