#pragma once

#include "components/combat/skill_manager.h"
#include "core/ecs/game_system.h"
#include "systems/skills/aiming_overlay.h"

#include <memory>

namespace ferrowick {

struct AnimateTriggerEvent;
struct SelfTouchEvent;
struct TouchEvent;

/// Uses the skills of a unit that the player touches. One that needs a place is aimed first, with the game paused,
/// until the finger lifts. It also completes every skill that waits for its animation, the AI's too.
/// It is enabled only during a battle, in which it also lets go of the created objects that have left the game.
class SkillManagerSystem final : public ComponentSystem<SkillManagerComp, Listed::FirstOfObject> {
public:
    ~SkillManagerSystem() override;

    void onStart() override;
    void update(float dt) override;

    bool isTargeting() const { return aimedSkill_ != nullptr; }

private:
    void onAdded(SkillManagerComp& manager, const GameObjectPtr& /*object*/) override { creators_.admit(manager); }
    void onRemoved(SkillManagerComp& manager, const GameObjectPtr& /*object*/) override { creators_.dismiss(manager); }
    void onBeginBattle();
    void onEndBattle();
    void onSelfTouch(const SelfTouchEvent& event);
    void onTouch(const TouchEvent& event);
    void onSkill(const AnimateTriggerEvent& event) const;

    void useByTouch(const std::shared_ptr<SkillComp>& skill);
    void startSkillTarget(std::shared_ptr<SkillComp> skill);
    void release(Vec2 finger);
    void endSkillTarget();
    void stopAiming();

    std::shared_ptr<SkillComp> aimedSkill_;
    bool isDragging_ = false;
    AimingOverlay overlay_;
    /// The listed managers, and those of them whose units have created objects that may have left the game.
    CreatorRoll creators_;
};

} // namespace ferrowick
