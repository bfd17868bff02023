#pragma once

#include "core/ecs/game_system.h"

#include <vector>

namespace ferrowick {

/// A second base for a component that wants a step of its own every frame, ahead of all systems.
class ILogic {
public:
    virtual ~ILogic();

    /// Runs once, before the first step.
    virtual void start() {}
    virtual void update(float dt) = 0;

    void subcribeLogic();
    void unSubcribeLogic();

    /// Follows the component's own enabled flag.
    void setIsLogicEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

private:
    friend class LogicSystem;

    bool isEnabled_ = true;
    bool isStartPending_ = true;
};

/// Steps the subscribed `ILogic`s, which it does not own, in the order in which they subscribed.
class LogicSystem final : public GameSystem {
public:
    void addListener(ILogic* listener) { listeners_.push_back(listener); }
    void removeListener(ILogic* listener);
    void update(float dt) override;

private:
    std::vector<ILogic*> listeners_;
};

} // namespace ferrowick
