#pragma once

#include "components/combat/skill.h"
#include "core/ecs/game_system.h"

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
    void onRemoved(SkillComp& skill, const GameObjectPtr& object) override;
    void onTrigger(const TriggerEvent& event) const;

    bool isInBattle_ = false;
};

} // namespace ferrowick
