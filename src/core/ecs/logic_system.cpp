/*
 * Steps the subscribed listeners through raw pointers, so a listener leaves the list in its own
 * destructor.
 */
#include "core/ecs/logic_system.h"

#include "core/ecs/system_manager.h"

#include <algorithm>
#include <utility>

namespace ferrowick {

ILogic::~ILogic() { unSubcribeLogic(); }

void ILogic::subcribeLogic() { SystemManager::instance().getLogicSystem().addListener(this); }

void ILogic::unSubcribeLogic() {
    if (SystemManager* systems = SystemManager::existingInstance())
        systems->getLogicSystem().removeListener(this);
}

void LogicSystem::removeListener(ILogic* listener) {
    // A pointer that is not listed is ignored, so the destructor may follow an explicit
    // unsubscribe.
    if (const auto found = std::ranges::find(listeners_, listener); found != listeners_.end())
        listeners_.erase(found);
}

void LogicSystem::update(float dt) {
    // By position, since a step may change the list.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        ILogic& listener = *listeners_[i];
        if (!listener.isEnabled_)
            continue;
        // A disabled listener keeps its start pending until its first enabled frame. The flag is
        // cleared before the call.
        if (std::exchange(listener.isStartPending_, false))
            listener.start();
        listener.update(dt);
    }
}

} // namespace ferrowick
