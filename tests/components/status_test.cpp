/*
 * Checks what crowd controls do to a unit: which actions they forbid, when they hold its animation
 * still and when they break off channelling. The controls reach the unit's StatusComp, mostly by
 * being attached as components, and allowed() turns its answers into one short string. Resistances
 * are held in a separate component, which decides whether a later control stays on the unit.
 */
#include "components/effects/status.h"

#include "components/effects/crowd_control.h"
#include "core/ecs/component_factory.h"
#include "render/animation/animator_comp.h"
#include "support/arena.h"

#include <string>

namespace ferrowick::test {
namespace {

using CombatStatusList = Arena;

/// What the unit may do, as the initials of move, attack, skill, passive skill and control.
std::string allowed(const GameObjectPtr& unit) {
    // The string has five characters in a fixed order, with a dash for what is forbidden, so a
    // stunned unit gives ---pc. The unit must have a StatusComp, as the pointer is not checked.
    const auto& status = *unit->get<StatusComp>();
    return {status.isAllowMove() ? 'm' : '-', status.isAllowAttack() ? 'a' : '-', status.isAllowUseSkill() ? 's' : '-',
            status.isAllowActivePassiveSkill() ? 'p' : '-', status.isAllowControl() ? 'c' : '-'};
}

/// A control that its interruption does not remove, as a careless channelling skill would be.
struct Channel : ICrowdControl {
    Channel() { setCrowdControlType(CrowdControlType::Channelling); }
    void onInteruptedCrowdControl() override { ++interruptions; }

    int interruptions = 0;
};

TEST_F(CombatStatusList, EachControlForbidsItsOwnThingsUnlessItIsResisted) {
    struct Case {
        ComponentType control;
        Resistance resistance;
        const char* allows;
        // False for the attack and skill blocks, which attach even to a unit that lists their
        // resistance.
        bool canBeResisted = true;
    };
    const Case cases[] = {
        {ComponentType::TakeStun, Resistance::Stun, "---pc"},
        {ComponentType::TakeFreeze, Resistance::Freeze, "---pc"},
        {ComponentType::TakeEffectMovement, Resistance::Slow, "maspc"},
        {ComponentType::TakeRoot, Resistance::Root, "-aspc"},
        {ComponentType::TakeTaunt, Resistance::Taunt, "ma-pc"},
        {ComponentType::TakeKnockBack, Resistance::KnockBack, "---pc"},
        {ComponentType::AttackBlocked, Resistance::AttackBlock, "m-spc", false},
        {ComponentType::SkillBlocked, Resistance::SkillBlock, "ma-pc", false},
        {ComponentType::TakeFear, Resistance::Fear, "masp-"},
        {ComponentType::Miss, Resistance::Blind, "maspc"},
        {ComponentType::Break, Resistance::Break, "mas-c"},
        {ComponentType::TakeCharm, Resistance::Charm, "m--pc"},
    };
    for (const Case& c : cases) {
        // Held here as well as by the unit, so that it can still be asked whether it is attached
        // after its removal.
        const ComponentPtr control = ComponentFactory::instance().createComponent(c.control);
        SCOPED_TRACE(control->getName());
        const auto unit = addUnit({});
        unit->addComponent(control);
        EXPECT_EQ(allowed(unit), c.allows);
        unit->get<StatusComp>()->removeAllCrowdControl();
        EXPECT_FALSE(control->isAttached());
        EXPECT_EQ(allowed(unit), "maspc");

        unit->add<ResistanceCrowdControlComp>([&](auto& list) { list.setListResistance({c.resistance}); });
        // The resistance has to be on the unit before the control arrives. A new component is made
        // for this, as the first one has already been attached and removed.
        unit->addComponent(control->create());
        EXPECT_EQ(unit->getComponent(c.control) == nullptr, c.canBeResisted);
    }
}

TEST_F(CombatStatusList, TheAnimationStandsStillUntilTheLastStunOrFreezeIsGone) {
    const auto unit = addUnit({});
    const auto* animator = unit->get<AnimatorComp>();
    unit->add<TakeRootComp>();
    EXPECT_FALSE(animator->getIsPause());

    unit->add<TakeStunComp>();
    unit->add<TakeStunComp>();
    // The freeze goes at once while two stuns remain, so the end of one control must not start the
    // animation again.
    unit->add<TakeFreezeComp>()->removeFromObject();
    EXPECT_TRUE(animator->getIsPause());

    // Removing by type takes both stuns and leaves the root, which still forbids moving but does
    // not hold the animation.
    unit->get<StatusComp>()->removeAllCrowdControl(CrowdControlType::Stun);
    EXPECT_FALSE(animator->getIsPause());
    EXPECT_EQ(allowed(unit), "-aspc");
}

TEST_F(CombatStatusList, OnlyAControlThatForbidsSkillsInterruptsChannellingAndDoesSoOnce) {
    Channel channel;
    const auto unit = addUnit({});
    unit->get<StatusComp>()->addICrowdControl(&channel);
    unit->add<TakeRootComp>();
    EXPECT_EQ(channel.interruptions, 0);

    // The channel stays in the list after it is interrupted, so clearing the list meets it a
    // second time. The count must remain 1 all the same.
    unit->add<TakeStunComp>();
    unit->get<StatusComp>()->removeAllCrowdControl();
    EXPECT_EQ(channel.interruptions, 1);
}

} // namespace
} // namespace ferrowick::test
