#include "ai/fsm_system.h"

#include "ai/fsm_controler.h"

namespace ferrowick {

void FSMSystem::update(float dt) {
    // A behaviour may add and remove units and components, which the registry keeps alive, so the walk borrows them.
    // The walk fetches nothing ahead: a unit's step reaches its machine through a chain of blocks, and fetching the
    // units to come link by link costs more than the waits that it saves.
    using Cursor = WalkList<GameObject>::BorrowingCursor;
    for (Cursor cursor = objects().backward().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        const FSMComp* fsm = (*cursor)->get<FSMComp>();
        if (!fsm || fsm->getIsBreak())
            continue;
        // Held for the step, since a behaviour may give its unit a new machine in the middle of it.
        if (const auto machine = fsm->getFSMControler())
            machine->update(dt);
    }
}

} // namespace ferrowick
