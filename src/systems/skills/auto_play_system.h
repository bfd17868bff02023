#pragma once

#include "core/ecs/game_system.h"

namespace ferrowick {

class AutoPlayComp;
class SkillComp;
struct BattleSituation;

/// Plays for the player, as far as the switches of the `AutoPlayComp` allow: it uses the army's active skills, either
/// the first that is usable or the one that suits the moment, and collects pick-ups. Its timers carry over between
/// battles.
class AutoPlaySystem final : public GameSystem {
public:
    AutoPlaySystem();

    void update(float dt) override;
    void attach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void detach(const ComponentPtr& component, const GameObjectPtr& object) override;

private:
    static constexpr float kPauseAfterSkill = 2;
    static constexpr float kPauseAfterPickUp = 1;

    void updateAutoPlayBasic();
    void updateAutoPlayAdvanced(const AutoPlayComp& settings);
    SkillComp* chooseSkill(const AutoPlayComp& settings, const BattleSituation& situation) const;
    float getEnergyCost(const SkillComp* skill) const;
    void use(SkillComp& skill, float x);
    void collectOldestPickUp();

    ComponentRef<AutoPlayComp> settings_;
    GameObjectPtr robot_;
    WalkList<SkillComp> skills_;
    WalkList<GameObject> enemies_;
    WalkList<GameObject> pickUps_;
    float skillTimer_ = kPauseAfterSkill;
    float collectTimer_ = kPauseAfterPickUp;
};

} // namespace ferrowick
