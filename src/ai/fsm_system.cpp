#include "ai/fsm_system.h"

#include "ai/fsm_controler.h"

namespace ferrowick {

void FSMSystem::update(float dt) {
    // A behaviour may add and remove units and components, which the registry keeps alive, so the walk borrows them.
    // The walk fetches nothing ahead: a unit's step reaches its machine through a chain of blocks, and fetching the
    // units to come link by link costs more than the waits that it saves.
    using Cursor = WalkList<GameObject>::BorrowingCursor;
    for (Cursor cursor = objects().backward().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        FSMComp* fsm = (*cursor)->get<FSMComp>();
        if (!fsm || fsm->getIsBreak())
            continue;
        // Not held, since a machine that a behaviour replaces in the middle of its step lives on until the frame ends.
        if (FSMControler* machine = fsm->peekFSMControler())
            machine->update(dt);
    }
}

} // namespace ferrowick
