#include "ai/fsm_system.h"

#include "ai/fsm_controler.h"
#include "components/combat/attack.h"
#include "components/combat/targeting.h"
#include "components/effects/status.h"
#include "core/scene/transform_comp.h"
#include "render/size_comp.h"

namespace ferrowick {
namespace {

using Cursor = WalkList<GameObject>::BorrowingCursor;

const FSMControler* machineOf(const GameObject* unit) {
    const auto* fsm = unit ? unit->get<FSMComp>() : nullptr;
    return fsm ? fsm->peekFSMControler() : nullptr;
}

/// The unit's AI target, which most behaviours measure; null if it has none.
const GameObject* targetOf(const GameObject* unit) {
    const auto* ai = unit ? unit->get<AIComp>() : nullptr;
    return ai && ai->getNumTarget() > 0 ? ai->getTargetAt(0).get() : nullptr;
}

/// Where the AI keeps its first target, a block apart from the AI; null if it has none.
const void* targetListOf(const GameObject* unit) {
    const auto* ai = unit ? unit->get<AIComp>() : nullptr;
    return ai && ai->getNumTarget() > 0 ? &ai->getTargetAt(0) : nullptr;
}

/// A unit's step follows a chain of blocks: the places of its components, the components, its machine, the current
/// state with the parameters, and the behaviour. Each unit to come is fetched one link further in every step, so that
/// a link has arrived by the time that the next one is read from it. The AI's target, and the list that holds it, are
/// fetched alongside. A component's own fields lie past the part that all components share, so the components that
/// every step reads are fetched whole.
void prefetchComing(const Cursor& cursor) {
    enum Ahead : std::size_t { Behaviour = 1, State, Machine, Components, Slots };
    if (const GameObject* unit = cursor.ahead(Slots))
        unit->prefetchSlots<FSMComp, AIComp, TransformComp, StatusComp, TargetableComp, MeleeAttackComp, AttackComp>();
    if (const GameObject* unit = cursor.ahead(Components)) {
        unit->prefetchWholeComponents<FSMComp, AIComp, TransformComp, StatusComp, TargetableComp>();
        unit->prefetchComponents<AttackComp, MeleeAttackComp>();
    }
    if (const GameObject* unit = cursor.ahead(Machine)) {
        prefetchWhole(machineOf(unit));
        __builtin_prefetch(targetListOf(unit));
    }
    if (const GameObject* unit = cursor.ahead(State)) {
        if (const FSMControler* machine = machineOf(unit))
            machine->prefetchState();
        if (const GameObject* target = targetOf(unit)) {
            __builtin_prefetch(target);
            target->prefetchSlots<TransformComp, SizeComp>();
        }
    }
    if (const GameObject* unit = cursor.ahead(Behaviour)) {
        if (const FSMControler* machine = machineOf(unit))
            machine->prefetchBehaviour();
        if (const GameObject* target = targetOf(unit))
            target->prefetchComponents<TransformComp, SizeComp>();
    }
}

} // namespace

void FSMSystem::update(float dt) {
    // A behaviour may add and remove units and components, which the registry keeps alive, so the walk borrows them.
    for (Cursor cursor = objects().backward().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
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
