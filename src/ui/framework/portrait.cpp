#include "ui/framework/portrait.h"

#include "game/records/character.h"
#include "render/animation/frame_animation_library.h"

namespace ferrowick {

void showPortrait(engine::Sprite& sprite, const CharacterData& character, PortraitMotion motion) {
    sprite.stopAllActions();
    sprite.setFrame(FrameAnimationLibrary::getFirstFrame(character.getAvatar()));
    sprite.setAnchor({character.getAnchorX(), character.getAnchorY()});
    sprite.setScale(character.getScale());
    if (motion == PortraitMotion::Animated)
        FrameAnimationLibrary::loop(sprite, character.getAvatar());
}

} // namespace ferrowick
