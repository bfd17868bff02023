#include "ai/fsm_system.h"

#include "ai/fsm_controler.h"

namespace ferrowick {

void FSMSystem::update(float dt) {
    forEachBackward([dt](const GameObjectPtr&, const FSMComp& fsm) {
        if (fsm.getIsBreak())
            return;
        // Held for the step, since a behaviour may give its unit a new machine in the middle of it.
        if (const auto machine = fsm.getFSMControler())
            machine->update(dt);
    });
}

} // namespace ferrowick
