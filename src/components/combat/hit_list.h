#pragma once

#include "core/ecs/fwd.h"

#include <algorithm>
#include <vector>

namespace ferrowick {

/// The objects that something has already reached, in order, for effects that hit each object only once.
class HitList {
public:
    bool contains(const GameObjectPtr& object) const { return std::ranges::find(objects_, object) != objects_.end(); }

    /// False when the object was listed already.
    bool add(const GameObjectPtr& object) {
        if (contains(object))
            return false;
        objects_.push_back(object);
        return true;
    }

    int size() const { return static_cast<int>(objects_.size()); }

private:
    std::vector<GameObjectPtr> objects_;
};

} // namespace ferrowick
