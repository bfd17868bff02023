#pragma once

#include "core/events/event_bus.h"
#include "core/geometry.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "platform/callback_slot.h"
#include "ui/framework/view.h"

#include <functional>
#include <string_view>
#include <vector>

/// Screens. A screen builds itself in its constructor, is shown once, and is owned by its scene until
/// it closes or the scene is replaced. What it subscribes to and the host slots it fills are let go
/// when it closes or dies, so nothing can call a screen that is gone.
namespace ferrowick {

enum class GUITransition : unsigned {
    None,
    Pop,   ///< Grows from nothing, and shrinks away.
    Zoom,  ///< Settles from slightly too large, and leaves at once.
    Slide, ///< Rises from below the screen, and sinks again.
};

inline constexpr int kKeepZ = -1;
inline constexpr int kDialogZ = 1;
/// Confirmations, the waiting overlay and the pop-ups, above every other screen.
inline constexpr int kOverlayZ = 9999;

/// The base of every screen: its layout, its way in and out, and its answer to the back key.
class GUILayer : public engine::Layer {
public:
    GUILayer() = default;
    /// A screen of that layout; see `loadCS`.
    explicit GUILayer(std::string_view layoutName);

    /// Called once, when the screen closes.
    std::function<void()> closeCallback;

    /// Shows the screen at once on the current scene, starting one if there is none. This form of
    /// modal background neither dims nor blocks.
    void showLayer(bool modal, int z);
    /// Shows the screen with a transition. A modal one dims and blocks everything beneath it.
    void showLayer(GUITransition transition, bool modal, int z);
    /// Shows the screen on a scene of its own. The screens of the old scene go without being closed.
    void showOnNewScene();

    /// Calls `onClose` and `closeCallback` and runs the out-transition, during which the screen takes
    /// no input. Closing again does nothing.
    void close();
    bool isClosed() const { return closed_; }
    /// Whether its modal background is keeping touches from the screens beneath.
    bool isBlocking() const { return isVisible() && modalBackground_ && modalBackground_->isTouchEnabled(); }

    /// True when the screen has used the key, which then reaches no screen below.
    virtual bool backkey() { return false; }
    virtual bool keyboard(engine::Key /*key*/, bool /*pressed*/) { return false; }
    /// Writes the layout's captions again, in the current language. A screen that stays open through
    /// a change of language and sets texts of its own overrides this.
    virtual void refreshTexts();

    GUITransition getTypeTransistion() const { return transition_; }
    void setTypeTransistion(GUITransition transition) { transition_ = transition; }
    /// Kept for whoever shows the screen: each transition runs at its own pace. An entry without one clears it.
    float getTransitionTime() const { return transitionTime_; }
    void setTransitionTime(float seconds) { transitionTime_ = seconds; }

    /// The layout's node at `path`, or its root.
    View view(std::string_view path = {}) const { return root_[path]; }

protected:
    /// Builds the layout at the visible size and translates its captions. A screen without a name
    /// takes the layout's.
    void loadCS(std::string_view layoutName);
    void playTimeline();
    /// Null unless the screen was shown modal.
    engine::Panel* modalBackground() const { return modalBackground_; }

    /// Pauses the game now, and resumes it on closing unless it was paused already.
    void pauseGameWhileOpen();

    template <class Screen, class Event>
    void subscribe(void (Screen::*handler)(const Event&)) {
        subscriptions_.add(static_cast<Screen*>(this), handler);
    }

    template <class Event, class Callback>
    void subscribe(Callback callback) {
        subscriptions_.add<Event>(std::move(callback));
    }

    /// Fills a callback slot, such as one of the host's answers, while the screen is open.
    template <class... Arguments, class Callback>
    void bindSlot(CallbackSlot<Arguments...>& slot, Callback callback) {
        std::erase_if(slots_, [&](const auto& held) { return held.first == &slot; });
        slots_.emplace_back(&slot, slot.bind(std::move(callback)));
    }

    /// The same for one answer: the slot is empty again by the time `callback` runs.
    template <class... Arguments, class Callback>
    void bindSlotOnce(CallbackSlot<Arguments...>& slot, Callback callback) {
        bindSlot(slot, [&slot, callback = std::move(callback)](Arguments... arguments) {
            slot.clear();
            callback(arguments...);
        });
    }

    /// The in-transition has ended.
    virtual void onLayerEnter() {}
    /// The screen is closing.
    virtual void onClose() {}
    /// The out-transition has ended, and the screen is about to leave its parent.
    virtual void onLayerRemoved() {}

private:
    void addModalBackground(bool blocks);
    void joinCurrentScene(int z);
    void runTransitionIn();
    void runTransitionOut();
    void onTransitionOutFinished();
    /// The transition to animate; none for a screen without a layout.
    GUITransition animatedTransition() const;

    engine::Layout layout_;
    View root_;
    engine::Ref<engine::Panel> modalBackground_;
    GUITransition transition_ = GUITransition::None;
    static constexpr float kDefaultTransitionSeconds = 0.3f;
    float transitionTime_ = kDefaultTransitionSeconds;
    bool closed_ = false;
    bool resumesGame_ = false;
    Subscriptions subscriptions_;
    std::vector<std::pair<const void*, SlotBinding>> slots_;
};

/// A screen that the back key closes, with the closing sound.
class GUIDialog : public GUILayer {
public:
    using GUILayer::GUILayer;

    bool backkey() override;

protected:
    /// Has the button at `path` close the screen, with the closing sound.
    void closeOnTap(std::string_view path);
};

/// The arguments of `showLayer`; by default those of an ordinary dialog.
struct Showing {
    GUITransition transition = GUITransition::None;
    bool modal = true;
    int z = kDialogZ;
};

/// Makes a screen from `arguments` and shows it.
template <class Screen, class... Arguments>
Screen& openScreen(const Showing& showing, Arguments&&... arguments) {
    const auto screen = engine::makeRef<Screen>(std::forward<Arguments>(arguments)...);
    screen->showLayer(showing.transition, showing.modal, showing.z);
    return *screen;
}

template <class Screen, class... Arguments>
Screen& openDialog(Arguments&&... arguments) {
    return openScreen<Screen>({}, std::forward<Arguments>(arguments)...);
}

/// An opener's handle to a screen. It owns nothing and reads as null once that screen has closed.
template <class Screen>
class ScreenRef {
public:
    ScreenRef(Screen* screen = nullptr) : screen_(screen) {}

    Screen* get() const { return screen_ && !screen_->isClosed() ? screen_.get() : nullptr; }
    Screen* operator->() const { return get(); }
    operator Screen*() const { return get(); }

    /// Opens the screen as `openDialog` does, unless it is open already.
    template <class... Arguments>
    Screen& open(Arguments&&... arguments) {
        if (!get())
            screen_ = &openDialog<Screen>(std::forward<Arguments>(arguments)...);
        return *screen_;
    }

    /// Closes the screen if it is open.
    void close() const {
        if (Screen* screen = get())
            screen->close();
    }

private:
    engine::WeakRef<Screen> screen_;
};

} // namespace ferrowick
