#include "ai/fsm_comp.h"

#include "ai/fsm_controler.h"
#include "core/ecs/game_manager.h"

namespace ferrowick {

void FSMComp::setFilePath(std::string path) {
    FilePath_ = std::move(path);
    // A behaviour may ask for this in the middle of its machine's step, which then ends on the old machine. Without a
    // manager, no step runs.
    if (GameManager* const manager = GameManager::existingInstance(); manager && machine_)
        manager->keepUntilFrameEnds(std::move(machine_));
    machine_ = FSMControler::make(FilePath_, this);
    declared_ = 0;
    for (const FSMParamName name : fsm_param::kAll)
        declared_ |= static_cast<std::uint16_t>(machine_->declares(name) ? 1U << name.number : 0U);
    if (GameObject* const object = peekGameObject())
        object->tellChangeOf(kType);
}

bool FSMComp::onAttach(const GameObjectPtr& owner) {
    owner->tellChangeOf(kType);
    // Its unit's targetables tell only the machines that the unit carries: attackers may have come while it was away.
    noteMayHaveAttackers();
    return Component::onAttach(owner);
}

bool FSMComp::onDetach(const GameObjectPtr& owner) {
    owner->tellChangeOf(kType);
    return Component::onDetach(owner);
}

void FSMComp::setParam(std::string_view name, int value) { forward(name, value); }

void FSMComp::setParam(std::string_view name, float value) { forward(name, value); }

void FSMComp::setParam(std::string_view name, bool value) { forward(name, value); }

} // namespace ferrowick
