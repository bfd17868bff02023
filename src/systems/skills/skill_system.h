#pragma once

#include "components/combat/skill.h"
#include "core/ecs/game_system.h"

#include <vector>

namespace ferrowick {

struct TriggerEvent;

/// Decides when skills are carried out: it runs cool-downs, charges, channels, toggles and trigger conditions, in the
/// order in which the skills were attached. Between battles only passive skills run.
class SkillSystem final : public ComponentSystem<SkillComp> {
public:
    SkillSystem();

    void onStart() override;
    void update(float dt) override;
    /// Also offers every unit that joins a team to the running auras.
    void attach(const ComponentPtr& component, const GameObjectPtr& object) override;

private:
    void onAdded(SkillComp& skill, const GameObjectPtr& object) override;
    void onRemoved(SkillComp& skill, const GameObjectPtr& object) override;
    void onTrigger(const TriggerEvent& event) const;

    bool isInBattle_ = false;
    /// The listed skills that are auras, in the order of the list. A crowd has thousands of skills and a handful of
    /// auras, and every unit that joins is offered to these alone.
    std::vector<SkillComp*> auras_;
};

} // namespace ferrowick
