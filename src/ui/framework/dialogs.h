#pragma once

#include "ui/framework/gui_layer.h"

#include <functional>
#include <string_view>

/// The small dialogs that any screen may open.
namespace ferrowick {

/// Asks a question. The back key answers no.
class GLayerConfirm : public GUILayer {
public:
    GLayerConfirm();

    /// Shows the question above every screen.
    static GLayerConfirm& ask(std::string_view message, std::function<void()> onYes, std::function<void()> onNo = {});

    std::function<void()> yesCallback;
    std::function<void()> noCallback;

    void showMessage(std::string_view text);
    bool backkey() override;

private:
    void answer(const std::function<void()>& callback);
};

/// A spinner that blocks touches and the back key while the host is being waited for. It starts
/// hidden, and stays open for its opener to show, hide and finally close.
class GLayerWaiting : public GUILayer {
public:
    GLayerWaiting();

    /// Adds a hidden overlay above every screen.
    static GLayerWaiting& open();

    /// Unless `keep` is set, the overlay gives up after five seconds. Does nothing while it shows.
    void show(bool keep);
    void hide();
    bool backkey() override { return isVisible(); }
};

/// Offers x1, x10, x100 and x1000 beside an upgrade button, and closes when it is left alone.
class GLayerFactor : public GUILayer {
public:
    GLayerFactor();

    /// Shows the pop-up, not modal, with the `anchor` of its panel at `position`.
    static GLayerFactor& open(Vec2 position, Vec2 anchor);

    std::function<void(int factor)> factorCallback;

    /// Highlights the button of that factor, and no other.
    void handleButton(int factor);
    void rePosition(Vec2 position, Vec2 anchor);
    /// Starts the time to closing afresh.
    void resetHideAction();
    bool backkey() override;

private:
    void onFactorTapped(int factor);
};

} // namespace ferrowick
