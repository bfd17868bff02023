#pragma once

#include "content/yaml.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ferrowick::content {

/// How a part differs from the way it is drawn, about its pivot: y is up, and it turns clockwise in degrees.
struct Placement {
    double x = 0;
    double y = 0;
    double turn = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

/// The keyframes of one part in one pose.
class Motion {
public:
    /// In a loop, a list of values leads back to its first.
    Motion(const Yaml& channels, bool loops);

    /// `progress` runs from 0 to 1. What has no keys stays as in `rest`.
    Placement at(double progress, Placement rest) const;

private:
    struct Key {
        double progress;
        double value;
    };
    struct Track {
        double Placement::*channel;
        std::vector<Key> keys;
    };

    static std::vector<Key> readKeys(const Yaml& values, bool loops);
    double sample(const std::vector<Key>& keys, double progress) const;

    std::vector<Track> tracks_;
    double lag_ = 0;
    bool linear_ = false;
};

/// One animation of a rig: how its parts move, and how that is cut into frames.
struct Pose {
    explicit Pose(const Yaml& source);

    double frameSeconds() const { return seconds / frames; }
    /// A loop stops short of its end, which is its start; any other pose shows its end in the last frame.
    double progressAt(double frame) const;
    /// When the blow lands, if the pose has one.
    std::optional<double> hitSeconds() const;

    /// Whether a key of a pose is one of its settings; any other names a part.
    static bool isSetting(const std::string& key);

    int frames = 1;
    double seconds = 0;
    bool loops = false;
    std::optional<int> hitFrame;
    std::map<std::string, Motion> motions;
};

} // namespace ferrowick::content
