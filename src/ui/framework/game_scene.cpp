/*
 * Keeps weak references to the layers of a scene, sorted as they are pushed, and answers keys and
 * queries from a filtered copy. The copy holds strong references, so a screen may close or open
 * others while it handles a key without upsetting the walk.
 */
#include "ui/framework/game_scene.h"

#include "engine/runtime/stage.h"

#include <algorithm>

namespace ferrowick {
namespace {

engine::WeakRef<GameScene> currentScene;

} // namespace

GameScene* GameScene::getCurrentScene() { return currentScene; }

void GameScene::showScene(float fadeSeconds) {
    // Set at once, so that a layer which has just started a scene can join it before the stage
    // switches.
    currentScene = this;
    engine::stage().replaceScene(this, fadeSeconds);
}

void GameScene::pushGuiLayer(GUILayer& screen) {
    // Must come first: the search below reads localZ from each entry, and a dead one is null.
    std::erase_if(screens_, [this](const GUILayer* listed) { return !holds(listed); });
    // With z values 9999, 1, 1 listed, a new screen of z 1 goes in second, ahead of its equals. A
    // z changed later does not move it.
    const auto place =
        std::ranges::find_if(screens_, [&](const GUILayer* listed) { return listed->localZ() <= screen.localZ(); });
    screens_.insert(place, &screen);
    addChild(&screen);
}

std::vector<engine::Ref<GUILayer>> GameScene::openScreens() const {
    std::vector<engine::Ref<GUILayer>> open;
    for (GUILayer* screen : screens_)
        if (holds(screen))
            open.emplace_back(screen);
    return open;
}

bool GameScene::hasBlockingScreen() const {
    return std::ranges::any_of(openScreens(), [](const GUILayer* screen) { return screen->isBlocking(); });
}

bool GameScene::onBackkey() const {
    return std::ranges::any_of(openScreens(), [](GUILayer* screen) { return screen->backkey(); });
}

bool GameScene::onKeyBoard(engine::Key key, bool pressed) const {
    return std::ranges::any_of(openScreens(), [&](GUILayer* screen) { return screen->keyboard(key, pressed); });
}

void GameScene::onKey(engine::Key key) {
    if (key == engine::Key::Back)
        onBackkey();
}

void GameScene::refreshTexts() const {
    for (const auto& screen : openScreens())
        screen->refreshTexts();
}

bool GameScene::holds(const GUILayer* screen) const {
    // A closing screen stays a child until its out-transition ends, so its parent alone does not
    // show that it is closed.
    return screen && !screen->isClosed() && screen->parent() == this;
}

} // namespace ferrowick
