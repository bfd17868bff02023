/*
 * Adds a status's icon or shader to its victim as a component and keeps a reference to it, through
 * which the same sign is later renewed or taken away. Hiding or renewing tests that reference
 * first, so it does nothing when there is no sign. Each object remembers one sign at a time:
 * showing again overwrites the reference.
 */
#include "components/effects/status_signs.h"

#include "core/scene/render_comp.h"
#include "engine/scene/node.h"
#include "render/drawables/sub_visuals.h"
#include "render/shaders/shader_comps.h"
#include "render/size_comp.h"

namespace ferrowick {
namespace {

constexpr Vec2 kIconAnchor{0.5f, 0.3f};

} // namespace

Vec2 headOf(const GameObject& unit) {
    const engine::Node* node = nodeOf(unit);
    // The node's anchor is the base and the unit's height is added to it; without a node the base
    // is zero.
    return (node ? node->anchorInPoints() : Vec2(0)) + Vec2(0, sizeOf(unit).z);
}

void Marked::showSign(GameObject& victim, const MarkStyle& style) {
    icon_ = victim.add<SubSpriteComp>([&](SubSpriteComp& icon) {
        icon.setIsFrameCached(true);
        icon.setTextureName(style.picture);
        icon.setAnimName(style.animation);
        icon.setPosition(headOf(victim) + style.offset);
        icon.setScale(Vec2(style.scale));
        icon.setAnchorPoint(kIconAnchor);
    });
}

void Marked::hideSign() {
    if (icon_)
        icon_->removeFromObject();
}

void Tinted::showSign(GameObject& victim, ShaderType tint, float seconds) {
    shader_ = victim.add<ShaderComp>([&](ShaderComp& shader) {
        shader.setCurrentShader(tint);
        shader.setDuration(seconds);
    });
}

void Tinted::renewSign(float seconds) {
    if (shader_)
        shader_->setDuration(seconds);
}

} // namespace ferrowick
