/*
 * Reads poses from YAML into keyframes and samples them. Pose takes its own settings first and
 * makes a Motion of each other key; a Motion keeps tracks of rising keys for the channels it
 * finds. A frame number becomes a progress in progressAt(), and at() writes the tracks sampled
 * there over a rest placement.
 */
#include "content/art/pose.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ferrowick::content {
namespace {

constexpr double kUsualFrameSeconds = 0.08;

struct Channel {
    const char* name;
    double Placement::*member;
};

// "scale" stands here twice, so one key fills two tracks, and it comes before the single axes.
// Tracks are applied in this order, so scale 2 with scaleY 1 gives 2 by 1.
constexpr std::array kChannels{Channel{"x", &Placement::x},           Channel{"y", &Placement::y},
                               Channel{"turn", &Placement::turn},     Channel{"scale", &Placement::scaleX},
                               Channel{"scale", &Placement::scaleY},  Channel{"scaleX", &Placement::scaleX},
                               Channel{"scaleY", &Placement::scaleY}, Channel{"alpha", &Placement::alpha}};

} // namespace

Motion::Motion(const Yaml& channels, bool loops)
    : lag_(channels.number("lag", 0)), linear_(channels.flag("linear", false)) {
    channels.allowKeys({"x", "y", "turn", "scale", "scaleX", "scaleY", "alpha", "lag", "linear"});
    for (const Channel& channel : kChannels)
        if (const Yaml* values = channels.find(channel.name))
            tracks_.push_back({channel.member, readKeys(*values, loops)});
}

std::vector<Motion::Key> Motion::readKeys(const Yaml& values, bool loops) {
    std::vector<Key> keys;
    if (values.isMap()) {
        for (const Yaml::Entry& entry : values.entries()) {
            // Equal keys are refused too, as sample() divides by the distance between neighbours.
            if (!keys.empty() && entry.key.number() <= keys.back().progress)
                entry.key.fail("keys must come in rising order", "a key is a share of the pose, from 0 to 1");
            keys.push_back({entry.key.number(), entry.value.number()});
        }
    } else {
        std::vector<Yaml> list = values.oneOrMany();
        if (loops && !list.empty())
            list.push_back(list.front());
        // Values are spread evenly: 0, 4 in a loop becomes 0, 4, 0 at 0, 0.5 and 1. The lower
        // bound of 1 lets a lone value stand at 0 without a division by zero.
        const double steps = std::max(1.0, static_cast<double>(list.size()) - 1);
        for (const Yaml& value : list)
            keys.push_back({static_cast<double>(keys.size()) / steps, value.number()});
    }
    if (keys.empty())
        values.fail("there are no keys here");
    return keys;
}

double Motion::sample(const std::vector<Key>& keys, double progress) const {
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Key::progress);
    if (next == keys.begin() || next == keys.end())
        return next == keys.end() ? keys.back().value : next->value;
    const Key& last = *(next - 1);
    const double share = (progress - last.progress) / (next->progress - last.progress);
    // Unless linear, the motion eases in and out: a share of 0.25 becomes about 0.16.
    return std::lerp(last.value, next->value, linear_ ? share : share * share * (3 - 2 * share));
}

Placement Motion::at(double progress, Placement rest) const {
    // Progress 0.1 with lag 0.25 wraps round to 0.85. Without a lag this must be skipped, or
    // progress 1, the end of a pose that does not loop, would wrap to its start.
    if (lag_ != 0)
        progress = progress - lag_ - std::floor(progress - lag_);
    for (const Track& track : tracks_)
        rest.*track.channel = sample(track.keys, progress);
    return rest;
}

// The default for `seconds` uses `frames`, so `frames` must stay declared before it.
Pose::Pose(const Yaml& source)
    : frames(source.integer("frames", 1)),
      seconds(source.number("seconds", frames * kUsualFrameSeconds)),
      loops(source.flag("loop", false)) {
    if (frames < 1 || seconds <= 0)
        source.fail("a pose needs at least one frame, and some time");
    if (const Yaml* hit = source.find("hit")) {
        hitFrame = hit->integer();
        if (*hitFrame < 0 || *hitFrame >= frames)
            hit->fail("the pose has no such frame", "frames count from 0");
    }
    for (const Yaml::Entry& entry : source.entries())
        if (!isSetting(entry.key.text()))
            motions.emplace(entry.key.text(), Motion(entry.value, loops));
}

// Four frames give 0, 0.25, 0.5, 0.75 in a loop, else 0, 1/3, 2/3, 1. A lone frame divides by 1
// and shows progress 0.
double Pose::progressAt(double frame) const { return std::min(1.0, frame / std::max(1, loops ? frames : frames - 1)); }

std::optional<double> Pose::hitSeconds() const {
    return hitFrame ? std::optional(*hitFrame * frameSeconds()) : std::nullopt;
}

bool Pose::isSetting(const std::string& key) {
    return key == "frames" || key == "seconds" || key == "loop" || key == "hit" || key == "like";
}

} // namespace ferrowick::content
