#pragma once

#include "components/combat/element.h"
#include "components/effects/element_effects.h"
#include "core/events/combat_events.h"
#include "systems/status/status_bases.h"

#include <memory>
#include <optional>

namespace ferrowick {

/// The rules of the five elements: who beats whom, what a hit leaves on its victim, and which allies feed each other's
/// hit points. The numbers are those of the last ElementStatComp attached, even once that has gone; before the first,
/// elements do nothing.
class ElementSystem final : public GameSystem {
public:
    ElementSystem();

    /// The percentage of the attacker's base damage that the pairing adds; negative takes damage off.
    static float getPercentDamageInteractive(ElementType attacker, ElementType target, const ElementData& data);
    static bool isGenerateInteraction(ElementType generator, ElementType receiver);

    void onStart() override;
    void attach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void detach(const ComponentPtr& component, const GameObjectPtr& object) override;

private:
    /// An attacker's element, with the numbers as its modifiers leave them.
    struct Strike {
        ElementType element;
        ElementData data;

        float pairingPercentAgainst(const GameObject& target) const;
    };

    std::optional<Strike> strikeOf(const GameObjectPtr& attacker) const;
    void onCalculateBonusDamage(const CalculateBonusDamageEvent& hit);
    void onCalculateReduceDamage(const CalculateReduceDamageEvent& hit);
    void onHit(const HitEvent& hit);
    void pairUp(ElementComp& newcomer, const GameObject& unit);
    void buffGeneratedElement(const ElementComp& generator, ElementComp& receiver) const;

    std::shared_ptr<const ElementStatComp> tuning_;
    WalkList<ElementComp> partners_;
};

/// Adds an object's element modifiers to the numbers that are being worked out for it.
class ExtraElementSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&ExtraElementSystem::onCalculateElement); }

private:
    void onCalculateElement(const CalculateElementEvent& query);
};

/// Gives the holder of an element buff its modifier, if the holder's element is one that the buff is meant for.
class BuffElementSystem final : public GrantSystem<BuffElementComp> {
private:
    GameComponent* grant(const BuffElementComp& buff, GameObject& holder) override;
};

/// Slows and tints the victims of ice.
class IceElementEffectSystem final : public VisibleStatusSystem<IceElementEffectComp> {
private:
    void onAdded(IceElementEffectComp& ice, const GameObjectPtr& victim) override;
};

/// Lowers the armour of the victims of poison, and marks them.
class PoisonElementEffectSystem final : public VisibleStatusSystem<PoisonElementEffectComp> {
private:
    void onAdded(PoisonElementEffectComp& poison, const GameObjectPtr& victim) override;
};

/// Lowers the damage of the victims of wind, and marks them.
class WindElementEffectSystem final : public VisibleStatusSystem<WindElementEffectComp> {
private:
    void onAdded(WindElementEffectComp& wind, const GameObjectPtr& victim) override;
};

} // namespace ferrowick
