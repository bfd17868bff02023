/*
 * Derives what a crowd control forbids, and which resistance stops it, from one table indexed by
 * the control's type. Joining finds the unit's status component, tests the resistance and then
 * registers the control there; leaving takes it off again through a remembered weak pointer. The
 * permission queries look the rule up on each call, so they follow the type that is set at that
 * moment.
 */
#include "components/combat/crowd_control_role.h"

#include "components/effects/status.h"
#include "core/ecs/game_object.h"

#include <array>
#include <optional>
#include <utility>

namespace ferrowick {
namespace {

enum Ban : unsigned {
    NoBan = 0,
    NoMove = 1 << 0,
    NoAttack = 1 << 1,
    NoSkill = 1 << 2,
    NoPassiveSkill = 1 << 3,
    NoSteering = 1 << 4,
    Helpless = NoMove | NoAttack | NoSkill,
};

struct ControlRule {
    unsigned bans = NoBan;
    std::optional<Resistance> resistedBy;
};

/// In the order of CrowdControlType.
constexpr std::array<ControlRule, 12> kRules{{
    {Helpless, Resistance::Stun},
    {Helpless, Resistance::Freeze},
    {NoBan, Resistance::Slow},
    {NoMove, Resistance::Root},
    {NoSkill, Resistance::Taunt},
    {Helpless, Resistance::KnockBack},
    {NoAttack, std::nullopt},
    {NoSkill, std::nullopt},
    {NoSteering, Resistance::Fear},
    {NoBan, Resistance::Blind},
    {NoPassiveSkill, Resistance::Break},
    {NoAttack | NoSkill, Resistance::Charm},
}};

// Channelling comes after the twelve rows, so its index 12 gets the empty rule: no bans and no
// resistance. A type inserted into the enum needs its row at the same position.
ControlRule ruleOf(const ICrowdControl& control) {
    const auto index = static_cast<std::size_t>(control.getCrowdControlType());
    return index < kRules.size() ? kRules[index] : ControlRule{};
}

bool allows(const ICrowdControl& control, Ban ban) { return (ruleOf(control).bans & ban) == 0; }

} // namespace

bool ICrowdControl::subcribeCrowdControl(const GameObjectPtr& owner, GameComponent& component) {
    auto* status = owner->get<StatusComp>();
    if (!status)
        return true;

    // A resisted control returns before it is registered, so withdrawing it later finds no status
    // and does nothing.
    if (const auto resistance = ruleOf(*this).resistedBy; resistance && resists(*owner, *resistance)) {
        component.setIsAttachToSystem(false);
        component.setIsDeleteAfterAdd(true);
        return true;
    }
    component_ = component.shared_from_this();
    status_ = share(*status);
    status->addICrowdControl(this);
    return true;
}

bool ICrowdControl::unSubcribeCrowdControl(const GameObjectPtr&, const GameComponent&) {
    // Emptying status_ first makes a second call do nothing, and a failed lock means that the
    // status component is already gone.
    if (const auto status = std::exchange(status_, {}).lock())
        status->removeICrowdControl(this);
    return true;
}

bool ICrowdControl::isAllowMove() const { return allows(*this, NoMove); }
bool ICrowdControl::isAllowAttack() const { return allows(*this, NoAttack); }
bool ICrowdControl::isAllowUseSkill() const { return allows(*this, NoSkill); }
bool ICrowdControl::isAllowActivePassiveSkill() const { return allows(*this, NoPassiveSkill); }
bool ICrowdControl::isAllowControl() const { return allows(*this, NoSteering); }

void ICrowdControl::onInteruptedCrowdControl() {
    if (const auto component = component_.lock())
        component->removeFromObject();
}

} // namespace ferrowick
