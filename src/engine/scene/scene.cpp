/*
 * Sizes layers to the visible area and maps the world to the screen for cameras, each of which
 * registers with its root scene on entering.
 */
#include "engine/scene/scene.h"

#include "engine/graphics/renderer.h"
#include "engine/runtime/stage_options.h"

namespace engine {
namespace {

Size currentVisibleSize = kDefaultFrame.toSize();

} // namespace

Size visibleSize() { return currentVisibleSize; }

void setVisibleSize(Size size) { currentVisibleSize = size; }

Layer::Layer() {
    setIgnoresAnchor(true);
    setAnchor(kAnchorMiddle);
    setContentSize(visibleSize());
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawRect(state, {.color = fill_}, contentRect());
}

Camera::Camera(unsigned flag) : flag_(flag) {
    setIgnoresAnchor(false);
    setPosition(anchorInPoints());
}

Affine Camera::view() const {
    const Vec2 zoom{visibleSize().width / contentSize().width, visibleSize().height / contentSize().height};
    // The inverse applies first, taking world points into the camera's space; content half the
    // visible size then gives a zoom of 2.
    return Affine::from({0, 0}, 0, zoom) * toWorldTransform().inverse();
}

void Camera::onEnter() {
    Node* root = this;
    while (root->parent())
        root = root->parent();
    auto& cameras = static_cast<Scene*>(root)->cameras_;
    // A camera that enters again moves to the end instead of being listed twice.
    std::erase_if(cameras, [this](const Camera* known) { return !known || known == this; });
    cameras.emplace_back(this);
}

void Scene::onKey(Key) {}

} // namespace engine
