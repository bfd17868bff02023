/*
 * Queues the preload lists and builds a logo with a progress bar, then loads one slice per update
 * until the lists are done. After that it fills the bar, stops its own updates, loads the systems
 * and opens the battle screen, in that order.
 */
#include "ui/framework/loading_screen.h"

#include "core/ecs/system_factory.h"
#include "core/math/measures.h"
#include "engine/effects/armature_data.h"
#include "ui/framework/routes.h"

namespace ferrowick {
namespace {

constexpr float kSliceSeconds = 1.f / 60;
constexpr float kBarY = 80;

} // namespace

GLayerLoading::GLayerLoading(bool restart) : restart_(restart) {
    if (!restart)
        preload_.addPreloadFile("preload/loading.json");
    preload_.addPreloadFile("preload/system_loading.json");
    if (!restart) {
        preload_.addPreloadFile("preload/prefab_loading.json");
        engine::loadArmatures("boss", "res/enemy/boss_ske.json", "res/enemy/boss_tex.json");
    }

    auto* logo = add<engine::Sprite>("quellow.png");
    logo->setPosition(contentRect().center());
    logo->setScale(getScaleFill(logo->contentSize(), contentSize()));

    const Vec2 barPlace{contentRect().center().x, kBarY};
    add<engine::Sprite>("loadingbar_track.png")->setPosition(barPlace);
    bar_ = add<engine::LoadingBar>("loadingbar.png");
    bar_->setPosition(barPlace);
    bar_->setPercent(0);
    setUpdateEnabled(true);
}

void GLayerLoading::onEnter() {
    // Only now has the old scene gone, and with it everything that points into the old game.
    if (restart_)
        resetGameSingletons();
}

void GLayerLoading::update(float) {
    // An empty queue counts as done as well, so the screen moves on even when there is nothing to
    // load.
    if (!preload_.getIsFinished() && !preload_.isEmpty()) {
        preload_.loadRes(kSliceSeconds);
        bar_->setPercent(preload_.getPercentage());
        return;
    }
    bar_->setPercent(engine::LoadingBar::kFull);
    // Has to stop here, or a further update would load the systems and open the battle a second
    // time.
    setUpdateEnabled(false);
    SystemFactory::instance().loadAll();
    Routes::instance().openBattle();
}

} // namespace ferrowick
