#include "ui/framework/pop_up.h"

#include "engine/actions/actions.h"
#include "game/notification_manager.h"
#include "ui/framework/game_scene.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr Vec2 kHiddenPoint{50, -600};
constexpr Vec2 kLowestPoint{50, 10};
constexpr Vec2 kStepUp{0, 140};
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideEaseRate = 4;

} // namespace

PopUp::PopUp(std::string_view layoutName, std::optional<float> seconds)
    : GUILayer(layoutName), panel_(view("Panel_Main")), seconds_(seconds) {
    panel_->setVisible(false);
    onAnswer("Button_Close", UiSound::Close, [] {});
}

void PopUp::bringUp() {
    if (!parent() || parent() != GameScene::getCurrentScene()) {
        hideMesseage();
        showLayer(false, kOverlayZ);
    }
    if (std::exchange(up_, true))
        return;
    refreshTexts();
    panel_->setVisible(true);
    panel_->setPosition(kHiddenPoint);
    slideTo(1, seconds_);
    NotificationManager::instance().showNotification(name(), [this](int position) { rePosition(position); });
}

void PopUp::hideMesseage() {
    up_ = false;
    panel_->stopAllActions();
    panel_->run(moveTo(kSlideSeconds, kHiddenPoint) | ease::in(kSlideEaseRate));
    if (auto* column = NotificationManager::existingInstance())
        column->hideNotification(name());
}

void PopUp::rePosition(int position) { slideTo(position, seconds_ ? std::optional(kUsualSeconds) : std::nullopt); }

bool PopUp::backkey() {
    if (!up_)
        return false;
    play(UiSound::Close);
    hideMesseage();
    return true;
}

void PopUp::onAnswer(std::string_view path, UiSound sound, std::function<void()> action) {
    panel_.onTap(path, UiSound::None, [this, sound, action = std::move(action)] {
        if (!up_)
            return;
        play(sound);
        hideMesseage();
        action();
    });
}

void PopUp::onExit() { hideMesseage(); }

void PopUp::slideTo(int position, std::optional<float> hideAfter) {
    const Vec2 restingPoint = kLowestPoint + kStepUp * static_cast<float>(position - 1);
    panel_->stopAllActions();
    panel_->run(moveTo(kSlideSeconds, restingPoint) | ease::out(kSlideEaseRate));
    if (hideAfter)
        panel_->run(after(*hideAfter, [this] { hideMesseage(); }));
}

} // namespace ferrowick
