#pragma once

#include "core/ecs/fwd.h"

#include <functional>
#include <string_view>

namespace ferrowick {

/// The game object from which a panel reads a character's numbers, so that they include every modifier that the game
/// itself applies. It is the character on the field if there is one, and otherwise a hidden preview.
///
/// A preview is a full entity whose passive skills run, so its owner must `release` it before closing.
class StatsObject {
public:
    /// Lets go of the last object and finds or makes the next. Only a new preview is handed to `prepare`.
    void acquire(std::string_view prefabName, const std::function<void(GameObject&)>& prepare);
    /// Removes a preview from the game; a character on the field stays there.
    void release();

    /// Empty when there is none, or when the battle has removed it.
    GameObjectPtr get() const;

private:
    GameObjectPtr object_;
    bool isPreview_ = false;
};

} // namespace ferrowick
