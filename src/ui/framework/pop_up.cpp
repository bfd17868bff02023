#include "ui/framework/pop_up.h"

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "game/notification_manager.h"
#include "ui/framework/game_scene.h"

namespace ferrowick {
namespace {

using namespace engine::act;

// The column hangs from below the HUD, at the left, and grows downwards. At the foot of the screen it would lie over
// the menu's buttons, which a player keeps using while an offer waits for its answer. A strip fades in from a little
// to the left of its place, and waits out of sight once it has faded out again.
constexpr float kColumnLeft = 110;
constexpr float kSlideDistance = 60;
constexpr float kOutOfSightLeft = -700;
constexpr float kHudHeight = 60;
constexpr float kStepDown = 140;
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
    panel_->setPosition(kColumnLeft - kSlideDistance, restingHeight(1));
    panel_->setOpacity(0);
    slideTo(1, seconds_);
    NotificationManager::instance().showNotification(name(), [this](int position) { rePosition(position); });
}

void PopUp::hideMesseage() {
    up_ = false;
    panel_->stopAllActions();
    const Vec2 away = panel_->position() - Vec2{kSlideDistance, 0};
    panel_->run(sequence(parallel(moveTo(kSlideSeconds, away) | ease::in(kSlideEaseRate), fadeOut(kSlideSeconds)),
                         call([this] { panel_->setPositionX(kOutOfSightLeft); })));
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

float PopUp::restingHeight(int position) const {
    const float top = engine::visibleSize().height - kHudHeight - panel_->contentSize().height;
    return top - kStepDown * static_cast<float>(position - 1);
}

void PopUp::slideTo(int position, std::optional<float> hideAfter) {
    const Vec2 restingPoint{kColumnLeft, restingHeight(position)};
    panel_->stopAllActions();
    panel_->run(parallel(moveTo(kSlideSeconds, restingPoint) | ease::out(kSlideEaseRate), fadeIn(kSlideSeconds)));
    if (hideAfter)
        panel_->run(after(*hideAfter, [this] { hideMesseage(); }));
}

} // namespace ferrowick
