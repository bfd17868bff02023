/*
 * The first overload passes the character's own avatar to the second, which shows the first frame
 * with the record's anchor and scale and loops the animation only on request.
 */
#include "ui/framework/portrait.h"

#include "game/records/character.h"
#include "render/animation/frame_animation_library.h"

namespace ferrowick {

void showPortrait(engine::Sprite& sprite, const CharacterData& character, PortraitMotion motion) {
    showPortrait(sprite, character.getAvatar(), character, motion);
}

void showPortrait(engine::Sprite& sprite, std::string_view avatar, const CharacterData& framing,
                  PortraitMotion motion) {
    // Ends a loop left from an earlier portrait, which could otherwise keep changing the frame.
    sprite.stopAllActions();
    sprite.setFrame(FrameAnimationLibrary::getFirstFrame(avatar));
    sprite.setAnchor({framing.getAnchorX(), framing.getAnchorY()});
    sprite.setScale(framing.getScale());
    if (motion == PortraitMotion::Animated)
        FrameAnimationLibrary::loop(sprite, avatar);
}

} // namespace ferrowick
