#pragma once

#include <optional>
#include <string_view>

#include "engine/actions/actions.h"

namespace ferrowick {

/// Files the frame animations of XML files in the engine's cache, and hands them out by name. It holds nothing itself.
struct FrameAnimationLibrary {
    /// Loads the sheets that the file lists, then files each animation under `prefix` and its name, replacing any that
    /// had it. Frames that no sheet holds, and animations without a name or a delay, are left out and logged.
    static void loadAnimations(std::string_view path, std::string_view prefix = {});

    /// A new action that plays the animation once and keeps its last frame; nothing, and a log line, for an unknown
    /// name.
    static std::optional<engine::Animate> getAnimate(std::string_view name);
    /// The same for the animation that was found under that name, or null.
    static std::optional<engine::Animate> getAnimate(engine::FrameAnimationPtr animation, std::string_view name);

    /// The first frame of an animation, which is how portraits are stored; null for an unknown name.
    static engine::SpriteFramePtr getFirstFrame(std::string_view name);

    /// Stops all that the sprite is doing and has it play the animation for ever.
    static void loop(engine::Node& sprite, std::string_view name);
};

} // namespace ferrowick
