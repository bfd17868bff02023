/*
 * Takes a layer through its life: loading the layout, joining a scene, entering, closing and
 * leaving. Showing it adds the background, joins the scene and then reports the entry, after the
 * animation if there is one. Closing lets go of subscriptions and slots first, then switches off
 * touch and plays the way out, and the node leaves its parent only when that ends.
 */
#include "ui/framework/gui_layer.h"

#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "ui/framework/game_scene.h"

#include <utility>

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr engine::Color kModalColor{0, 10, 40, 130};
// Below zero, to lie behind the layout, which is added without a z.
constexpr int kModalBackgroundZ = -1;

constexpr float kPopSeconds = 1;
constexpr float kZoomSeconds = 0.4f;
constexpr float kZoomStartScale = 1.1f;
constexpr float kSlideSeconds = 1;

void switchOffTouch(engine::Node& node) {
    if (auto* widget = dynamic_cast<engine::Widget*>(&node))
        widget->setTouchEnabled(false);
    for (const auto& child : node.children())
        switchOffTouch(*child);
}

} // namespace

GUILayer::GUILayer(std::string_view layoutName) { loadCS(layoutName); }

void GUILayer::loadCS(std::string_view layoutName) {
    layout_ = engine::loadLayout(layoutName, contentSize());
    root_ = *layout_.root;
    // Transitions scale the layout about the middle of the screen.
    root_->setIgnoresAnchor(true);
    root_->setAnchor(engine::kAnchorMiddle);
    addChild(layout_.root);
    translate(layout_.captions);
    if (name().empty())
        setName(std::string(layoutName));
}

void GUILayer::refreshTexts() { translate(layout_.captions); }

void GUILayer::playTimeline() { run(layout_.timeline.play()); }

void GUILayer::pauseGameWhileOpen() {
    BrindorGame& game = BrindorGame::instance();
    // Read before pausing. A second call finds the game paused by this very screen, and the
    // earlier true must survive that.
    resumesGame_ = resumesGame_ || !game.isPause();
    game.pauseGame();
}

void GUILayer::showLayer(bool modal, int z) {
    if (modal)
        addModalBackground(false);
    joinCurrentScene(z);
    onLayerEnter();
}

void GUILayer::showLayer(GUITransition transition, bool modal, int z) {
    transition_ = transition;
    if (modal)
        addModalBackground(true);
    joinCurrentScene(z);
    runTransitionIn();
}

void GUILayer::showOnNewScene() {
    const auto scene = engine::makeRef<GameScene>();
    scene->pushGuiLayer(*this);
    scene->showScene();
    onLayerEnter();
}

void GUILayer::close() {
    // Marked before any callback runs, so a callback that closes the screen again returns here.
    if (std::exchange(closed_, true))
        return;
    // Removal from the parent may drop the last other reference, and without an animation that
    // happens inside this call.
    const engine::Ref<GUILayer> keepAlive = this;
    onClose();
    subscriptions_.clear();
    slots_.clear();
    // Resuming comes before closeCallback, so a screen opened there can pause the game again
    // without this one undoing it. The slots are free by then too.
    if (resumesGame_)
        BrindorGame::instance().resumeGame();
    // Moved out of the member, so that whatever it captured is released once it has run.
    if (const auto callback = std::exchange(closeCallback, nullptr))
        callback();
    // Covers only the layout. The modal background is a child of the layer, not of the root, and
    // keeps its touch setting until the layer leaves.
    switchOffTouch(root_.node());
    runTransitionOut();
}

void GUILayer::addModalBackground(bool blocks) {
    // Without `blocks` the panel is fully transparent and takes no touches, but it exists, so
    // modalBackground() is not null.
    modalBackground_ = engine::makeRef<engine::Panel>(contentSize(), blocks ? kModalColor : kModalColor.withAlpha(0));
    modalBackground_->setTouchEnabled(blocks);
    addChild(modalBackground_, kModalBackgroundZ);
}

void GUILayer::joinCurrentScene(int z) {
    if (!GameScene::getCurrentScene())
        engine::makeRef<GameScene>()->showScene();
    // A negative z, such as kKeepZ, keeps the layer's own. It has to be settled before the push,
    // which sorts by it.
    if (z >= 0)
        setLocalZ(z);
    GameScene::getCurrentScene()->pushGuiLayer(*this);
}

GUITransition GUILayer::animatedTransition() const { return layout_.root ? transition_ : GUITransition::None; }

void GUILayer::runTransitionIn() {
    if (transition_ == GUITransition::None)
        transitionTime_ = 0;
    const auto enterBy = [this](engine::Action change) {
        root_->run(sequence(std::move(change) | ease::backOut, call([this] { onLayerEnter(); })));
    };
    switch (animatedTransition()) {
    case GUITransition::Pop:
        root_->setScale(0);
        enterBy(scaleTo(kPopSeconds, 1));
        break;
    case GUITransition::Zoom:
        root_->setScale(kZoomStartScale);
        enterBy(scaleTo(kZoomSeconds, 1));
        break;
    case GUITransition::Slide:
        // The resting position is read before the next line moves the root below the screen; read
        // afterwards, it would be the hidden place.
        enterBy(moveTo(kSlideSeconds, root_->position()));
        root_->setPositionY(-contentSize().height);
        break;
    default: onLayerEnter();
    }
}

void GUILayer::runTransitionOut() {
    const auto leaveBy = [this](engine::Action change) {
        // Closing during the entry cancels it together with its final call, so onLayerEnter may
        // never run for a screen that is closed early.
        root_->stopAllActions();
        root_->run(sequence(std::move(change) | ease::backIn, call([this] { onTransitionOutFinished(); })));
    };
    switch (animatedTransition()) {
    case GUITransition::Pop: leaveBy(scaleTo(kPopSeconds, 0)); break;
    case GUITransition::Slide: leaveBy(moveTo(kSlideSeconds, {position().x, -contentSize().height})); break;
    default: onTransitionOutFinished();
    }
}

void GUILayer::onTransitionOutFinished() {
    onLayerRemoved();
    removeFromParent();
}

bool GUIDialog::backkey() {
    play(UiSound::Close);
    close();
    return true;
}

void GUIDialog::closeOnTap(std::string_view path) {
    view().onTap(path, UiSound::Close, [this] { close(); });
}

} // namespace ferrowick
