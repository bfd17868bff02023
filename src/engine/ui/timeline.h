#pragma once

#include "engine/actions/action.h"
#include "engine/actions/easing.h"
#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace engine {

/// Key frames that animate the nodes of a layout. Before a track's first key and after its last the
/// value holds; a track whose node is gone is skipped.
class Timeline {
public:
    struct Key {
        float seconds = 0;
        float value = 0;
        /// Shapes the way into this key; none is linear.
        ease::Easing easing;
    };

    using Setter = std::function<void(Node&, float value)>;

    void addTrack(Node& node, Setter setter, std::vector<Key> keys);

    float duration() const { return duration_; }
    void seek(float seconds) const;
    /// Shows the first frame at once, and gives the action that plays the rest, on any node.
    Action play() const;

private:
    struct Track {
        WeakRef<Node> node;
        Setter setter;
        std::vector<Key> keys;

        float valueAt(float seconds) const;
    };

    std::vector<Track> tracks_;
    float duration_ = 0;
};

} // namespace engine
