/*
 * Plays keyed values onto nodes: `seek` asks each track for its value at a time and hands that to
 * the track's setter. `addTrack` keeps the keys sorted and never empty, which `valueAt` relies on.
 */
#include "engine/ui/timeline.h"

#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Timeline::addTrack(Node& node, Setter setter, std::vector<Key> keys) {
    if (keys.empty())
        return;
    // Keys at the same time keep their given order, so two of them make a jump to the second.
    std::ranges::stable_sort(keys, {}, &Key::seconds);
    duration_ = std::max(duration_, keys.back().seconds);
    tracks_.push_back({&node, std::move(setter), std::move(keys)});
}

void Timeline::seek(float seconds) const {
    for (const Track& track : tracks_)
        if (track.node)
            track.setter(*track.node, track.valueAt(seconds));
}

Action Timeline::play() const {
    seek(0);
    // The action holds a copy, so it does not depend on the life of this timeline.
    return act::tween(duration_, [timeline = *this](float share) { timeline.seek(share * timeline.duration_); });
}

float Timeline::Track::valueAt(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The divisor is above zero, as `next` is later than `seconds`. Between 10 at 1 s and 20 at 3
    // s, 1.5 s gives a share of 0.25 and so 12.5.
    const float share = (seconds - last.seconds) / (next->seconds - last.seconds);
    return std::lerp(last.value, next->value, next->easing ? next->easing(share) : share);
}

} // namespace engine
