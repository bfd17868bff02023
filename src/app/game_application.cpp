/*
 * Joins the game to the engine. Launch sets up the stage, registers the game classes, and fills
 * the routes and the notice handler, through which code elsewhere opens screens without naming
 * them; only then does the first loading layer appear. Going to the background and closing both
 * flush pending saves through the same routes, while a restart drops them.
 */
#include "app/game_application.h"

#include "core/build_keys.h"
#include "engine/audio/audio.h"
#include "engine/runtime/stage.h"
#include "engine/text/font.h"
#include "game/brindor_game.h"
#include "game/notices.h"
#include "registry/tables.h"
#include "ui/battle/battle_screen.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/notifications.h"
#include "ui/framework/routes.h"
#include "ui/framework/text_styles.h"
#include "ui/settings/prompts.h"
#include "ui/world/shop_screen.h"
#include "ui/world/town/merchant_screen.h"

namespace ferrowick {
namespace {

void flushSaves() {
    // Asks only for routes that already exist, so that a flush with none of them creates nothing.
    if (const Routes* routes = Routes::existingInstance())
        routes->flushSaves();
}

void restartGame() {
    // What the old game holds back must not be written over the save that the new one starts from.
    Routes::instance().flushSaves.clear();
    // Pause and time scale belong to the stage, not to the scene, so a game left while paused or
    // slowed would pass them on to the next one.
    engine::stage().resume();
    engine::stage().setTimeScale(1);
    engine::makeRef<GLayerLoading>(true)->showOnNewScene();
}

void connectFloors() {
    setNoticeHandler([](const std::string& text) { GLayerNotification::instance().showMesseage(text); });
    Routes& routes = Routes::instance();
    routes.openBattle.set([] { engine::makeRef<GLayerGamePlay>()->showOnNewScene(); });
    routes.openMerchant.set([](int boosterType, std::function<void()> onBuy) {
        openDialog<GLayerMerchant>(boosterType).onBuyCallback = std::move(onBuy);
    });
    routes.openRating.set(GLayerRating::offer);
    routes.openShop.set([](PackType tab) { openDialog<GLayerShop>(tab, true); });
    routes.restartGame.set(restartGame);
}

} // namespace

GameApplication::~GameApplication() {
    // Goes before the reset, because the handler reaches for the GLayerNotification singleton,
    // which a notice raised during the teardown would otherwise call up again.
    setNoticeHandler(nullptr);
    resetAllSingletons();
}

std::string GameApplication::title() const { return "Ferrowick Holdout"; }

engine::GlAttributes GameApplication::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::onLaunch() {
    engine::Stage& stage = engine::stage();
    stage.setKeepScreenOn(true);
    const bool wide = PlayAreas::isWide(stage.frameSize());
    stage.setDesignResolution(PlayAreas::kDesignSize,
                              wide ? engine::FitPolicy::FixedHeight : engine::FitPolicy::FixedWidth);
    stage.setTextureKey(textureArchiveKey());
    engine::borrowCharacters(kMainFont, kFirstCyrillic, kLastCyrillic, kCyrillicFont);

    registerGameClasses();
    // Must come before the loading layer is shown, so that every route is set by the time a screen
    // uses it.
    connectFloors();
    // Made here, an unusable save stops the launch and not some later frame.
    BrindorGame::instance();
    engine::makeRef<GLayerLoading>(false)->showLayer(false, kKeepZ);
    return true;
}

void GameApplication::onBackground() {
    flushSaves();
    engine::stage().stopFrames();
    engine::audio::pauseAll();
}

void GameApplication::onForeground() {
    engine::stage().startFrames();
    engine::audio::resumeAll();
}

void GameApplication::onClosing() { flushSaves(); }

} // namespace ferrowick
