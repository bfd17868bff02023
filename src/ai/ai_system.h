#pragma once

#include "components/combat/target_seeking.h"
#include "components/combat/targeting.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

class FSMComp;

/// Tells each unit's state machine how the battle stands, takes up skills that are ready, and turns the point that
/// a behaviour wants to reach into a walking direction. It also keeps the two sides, and so is the service that
/// finds targets, from its start until it is destroyed.
class AISystem final : public ComponentSystem<AIComp>, public ITargetSeeking {
public:
    AISystem() { watch<TeamComp>(); }
    ~AISystem() override;

    void onStart() override;
    void attach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void detach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void update(float dt) override;

    Objects seekEnemies(const GameObjectPtr& seeker, const SeekingWeightComp* weights, const TagMasks& include,
                        const TagMasks& exclude, bool needsTargetable, int count) const override;
    Objects seekAllies(const GameObjectPtr& seeker, const SeekingWeightComp* weights, const TagMasks& include,
                       const TagMasks& exclude, bool needsTargetable, int count) const override;
    Objects getAllEnemies(const GameObjectPtr& seeker, bool needsTargetable) const override;
    Objects getAllAllies(const GameObjectPtr& seeker, bool needsTargetable) const override;
    Objects getEnemiesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                            bool needsTargetable) const override;
    Objects getAlliesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                           bool needsTargetable) const override;
    void visitByTag(const GameObjectPtr& seeker, SkillComp::UnitAffectType side, const TagMasks& include,
                    const TagMasks& exclude, bool needsTargetable, const RadiusFilter* reach,
                    const Visitor& visit) const override;
    bool checkTarget(const GameObjectPtr& seeker, const GameObjectPtr& target, SkillComp::UnitAffectType side,
                     const TagMasks& include, const TagMasks& exclude, bool needsTargetable) const override;

private:
    /// Empty for a team that is neither side.
    const Objects& sideOf(Team team) const;
    const Objects& alliesOf(const GameObjectPtr& seeker) const;
    const Objects& enemiesOf(const GameObjectPtr& seeker) const;

    void inform(FSMComp& fsm, AIComp& ai) const;

    Objects players_;
    Objects enemies_;
    const Objects nobody_;
};

} // namespace ferrowick
