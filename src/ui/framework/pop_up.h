#pragma once

#include "core/singleton.h"
#include "ui/framework/gui_layer.h"

#include <optional>
#include <string_view>

namespace ferrowick {

/// A strip that slides down below the HUD, at the left, to tell the player something without stopping the game.
/// Those that are up together stand in a column. A pop-up never closes: it waits left of the screen,
/// and joins whichever scene is current when it comes up.
class PopUp : public GUILayer {
public:
    /// True from coming up until being sent down.
    bool isUp() const { return up_; }
    void hideMesseage();
    /// Moves to that place in the column, from 1 up, and starts the time to hiding afresh.
    void rePosition(int position);
    bool backkey() override;

protected:
    static constexpr float kUsualSeconds = 3.5f;

    /// Without `seconds` the pop-up stays up until it is hidden.
    PopUp(std::string_view layoutName, std::optional<float> seconds);

    const View& panel() const { return panel_; }
    /// A pop-up that is up already keeps its place and its time.
    void bringUp();
    /// Binds a widget that answers the pop-up. It takes no second tap while the panel slides away.
    void onAnswer(std::string_view path, UiSound sound, std::function<void()> action);

    void onExit() override;

private:
    /// Where the foot of the strip rests at that place in the column.
    float restingHeight(int position) const;
    void slideTo(int position, std::optional<float> hideAfter);

    View panel_;
    std::optional<float> seconds_;
    bool up_ = false;
};

/// Gives a pop-up class its one instance, which is made on first use and lasts until the game restarts.
template <class Derived>
class SinglePopUp : public PopUp {
public:
    static Derived& instance() { return *Holder::instance().popUp; }
    static Derived* existingInstance() { return Holder::existingInstance() ? &instance() : nullptr; }

protected:
    using PopUp::PopUp;

private:
    /// The scene shares in owning a pop-up, so the singleton is a handle and not the node itself.
    struct Holder : Singleton<Holder> {
        ~Holder() { popUp->removeFromParent(); }

        engine::Ref<Derived> popUp = engine::makeRef<Derived>();
    };
};

} // namespace ferrowick
