#include "ai/fsm_system.h"

#include "ai/fsm_controler.h"
#include "components/combat/targeting.h"
#include "components/effects/status.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {
namespace {

using Cursor = WalkList<GameObject>::Cursor;

const FSMControler* machineOf(const GameObject* unit) {
    const auto* fsm = unit ? unit->get<FSMComp>() : nullptr;
    return fsm ? fsm->peekFSMControler() : nullptr;
}

/// The unit's AI target, which most behaviours measure; null if it has none.
const GameObject* targetOf(const GameObject* unit) {
    const auto* ai = unit ? unit->get<AIComp>() : nullptr;
    return ai && ai->getNumTarget() > 0 ? ai->getTargetAt(0).get() : nullptr;
}

/// A unit's step follows a chain of blocks: the places of its components, the components, its machine, the current
/// state with the parameters, and the behaviour. Each unit to come is fetched one link further in every step, so that
/// a link has arrived by the time that the next one is read from it. The AI's target is fetched alongside.
void prefetchComing(const Cursor& cursor) {
    enum Ahead : std::size_t { Behaviour = 1, State, Machine, Components, Slots };
    if (const GameObject* unit = cursor.ahead(Slots))
        unit->prefetchSlots<FSMComp, AIComp, TransformComp, StatusComp>();
    if (const GameObject* unit = cursor.ahead(Components))
        unit->prefetchComponents<FSMComp, AIComp, TransformComp, StatusComp>();
    __builtin_prefetch(machineOf(cursor.ahead(Machine)));
    if (const FSMControler* machine = machineOf(cursor.ahead(State)))
        machine->prefetchState();
    if (const GameObject* target = targetOf(cursor.ahead(State))) {
        __builtin_prefetch(target);
        target->prefetchSlots<TransformComp>();
    }
    if (const FSMControler* machine = machineOf(cursor.ahead(Behaviour)))
        machine->prefetchBehaviour();
    if (const GameObject* target = targetOf(cursor.ahead(Behaviour)))
        target->prefetchComponents<TransformComp>();
}

} // namespace

void FSMSystem::update(float dt) {
    for (Cursor cursor = objects().backward().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        prefetchComing(cursor);
        const FSMComp* fsm = (*cursor)->get<FSMComp>();
        if (!fsm || fsm->getIsBreak())
            continue;
        // Held for the step, since a behaviour may give its unit a new machine in the middle of it.
        if (const auto machine = fsm->getFSMControler())
            machine->update(dt);
    }
}

} // namespace ferrowick
