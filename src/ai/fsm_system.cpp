#include "ai/fsm_system.h"

#include "ai/fsm_controler.h"

namespace ferrowick {

void FSMSystem::update(float dt) {
    forEachBackward([dt](const GameObjectPtr&, const FSMComp& fsm) {
        if (const auto machine = fsm.getFSMControler(); machine && !fsm.getIsBreak())
            machine->update(dt);
    });
}

} // namespace ferrowick
