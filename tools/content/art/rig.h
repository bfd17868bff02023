#pragma once

#include "content/art/drawing.h"
#include "content/art/pose.h"
#include "content/art/puppet.h"
#include "content/art/sheet.h"
#include "content/sources.h"
#include "content/yaml.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ferrowick::content {

/// Frames that are shown one after another.
struct Animation {
    std::string name;
    Location where;
    double frameSeconds = 0;
    std::vector<std::string> frames;
};

/// Animations that are rendered together and go into one sheet.
struct Reel {
    std::vector<Animation> animations;
    /// Gives all their frames, with `density` pixels to a design unit.
    std::function<Frames(double density)> render;
    bool isPortrait = false;
};

/// A drawing of named parts together with its poses: a character, or an effect.
/// Everything that it inherits, from other rigs and from body types, is already merged in.
class Rig {
public:
    static constexpr std::string_view kAnimatorsFile = "rigs/animators.yaml";

    /// All the rigs of the content.
    static std::vector<Rig> readAll(const Sources& sources);

    const std::string& name() const { return name_; }
    const Location& where() const { return settings_.where(); }
    /// The entry as written, for what only other steps read.
    const Yaml& settings() const { return settings_; }
    const std::map<std::string, Pose>& poses() const { return poses_; }
    /// Covers everything that the rig is made from.
    Hash inputs() const { return inputs_; }

    /// An armature is posed while the game runs; only its portrait is made of frames.
    bool isArmature() const { return settings_.flag("armature", false); }
    /// Design units to a unit of the drawing.
    double scale() const { return settings_.number("scale", 1); }
    std::string animationName(const std::string& pose) const;

    /// Its poses, then its portrait, as far as it has them in frames.
    std::vector<Reel> reels() const;
    /// The parts, with `density` pixels to a design unit.
    Puppet cutOut(double density) const;

private:
    Rig(const Sources& sources, const Source& file, std::string name, Yaml settings, const Yaml& bodies);

    Animation animation(const std::string& poseName, const Pose& pose) const;
    Reel poseReel() const;
    Reel portraitReel(const Yaml& poseName) const;
    void checkPartNames(const Puppet& puppet) const;

    const Sources* sources_;
    const Source* picture_;
    std::string name_;
    Yaml settings_;
    std::map<std::string, Pose> poses_;
    Hash inputs_;
};

} // namespace ferrowick::content
