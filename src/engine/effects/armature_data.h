#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/easing.h"
#include "engine/base/geometry.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

/// Where a bone is within its parent or, in a keyframe, how far from its rest.
struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

/// A cut-out figure as its skeleton file describes it; any number of `Armature` nodes share one.
struct ArmatureData {
    static constexpr int kNoParent = -1;

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        int parent = kNoParent;
        BonePose rest;
    };

    struct Part {
        int bone = 0;
        SpriteFramePtr picture;
        /// The picture's lower-left corner in the bone's space.
        Vec2 corner{0, 0};
    };

    struct Keyframe {
        float time = 0;
        BonePose pose;
        /// Shapes the way into this keyframe.
        ease::Easing easing;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        /// The keyframes of each bone, by time; none for a bone that rests.
        std::vector<std::vector<Keyframe>> tracks;
    };

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Part> parts;
    std::vector<Animation> animations;
};

using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

/// Reads the armatures of a skeleton file, with their pictures from an atlas file, once for each
/// `dataName`. False, with one log line, when either file is unusable.
bool loadArmatures(std::string_view dataName, std::string_view skeletonFile, std::string_view atlasFile);
/// A loaded armature by its own name, or null.
ArmatureDataPtr findArmature(std::string_view name);

void clearArmatures();

} // namespace engine
