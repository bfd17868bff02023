/*
 * Counts a skill's charges and draws them, together with the cool-down, as two gauges on its unit.
 * `buildBars` sets the starting state, `spendCharge` takes a charge away, and `updateBars` follows
 * the cool-down from then on. They share `coolDownFill_`, the frame last given to the cool-down
 * bar, so that a frame is set only when it changes.
 */
#include "components/combat/amount.h"
#include "components/combat/skill.h"
#include "core/scene/render_comp.h"

// A skill's charges and the two bars that show them.

namespace ferrowick {
namespace {

constexpr std::string_view kReadyFill = "healthbar_gadget_blue.png";
constexpr std::string_view kSpentFill = "healthbar_gadget_red.png";
constexpr std::string_view kAutomaticFill = "healthbar_gadget_violet.png";

// Grows as the cool-down runs out: with 2 left of 8, the bar stands at 75.
float percentCooled(const SkillComp& skill) {
    return kFullPercent - percentage(skill.getCurrentCoolDown(), skill.getCoolDown());
}

} // namespace

void SkillComp::setCoolDownBarOffset(Vec2 offset) {
    CoolDownBarOffset_ = offset;
    coolDownBar_.setOffset(offset);
}

// Tried both ways round because either skill may be the automatic one; at most one call moves a
// bar.
void SkillComp::stackBarWith(SkillComp& other) {
    const auto raiseAbove = [](SkillComp& upper, const SkillComp& lower) {
        if (upper.getSkillType() == SkillType::Automatic && lower.getSkillType() == SkillType::Active)
            upper.setCoolDownBarOffset(upper.getCoolDownBarOffset() + UnitBar::kStackStep);
    };
    raiseAbove(*this, other);
    raiseAbove(other, *this);
}

void SkillComp::buildBars(const GameObject& owner) {
    if (getCoolDown() <= 0 || !nodeOf(owner))
        return;

    const bool isAutomatic = getSkillType() == SkillType::Automatic;
    if (isAutomatic) {
        coolDownFill_ = kAutomaticFill;
    } else {
        // Must precede the choice of fill, which asks `isReady`. It replaces any earlier count: a
        // skill with no cool-down left starts with one charge, even if it can store three.
        setCurrentChargeNumber(getCurrentCoolDown() <= 0 ? 1 : 0);
        coolDownFill_ = isReady() ? kReadyFill : kSpentFill;
    }
    coolDownBar_.build(owner, UnitBar::kGaugeBackground, coolDownFill_, getCoolDownBarOffset());
    coolDownBar_.setPercent(percentCooled(*this));
    coolDownBar_.setVisible(!isAutomatic);

    chargeBar_.build(owner, UnitBar::kGaugeBackground, isAutomatic ? kAutomaticFill : kReadyFill, {0, 0});
    chargeBar_.setVisible(false);
}

void SkillComp::updateBars() {
    const float percent = percentCooled(*this);
    if (getSkillType() == SkillType::Automatic) {
        coolDownBar_.setVisible(true);
        coolDownBar_.setPercent(percent);
        return;
    }

    const bool storesSeveral = getChargeNumber() != 1;
    // While a charge is left, a skill that stores several keeps this bar as it is and shows its
    // progress on the charge bar alone.
    if (!storesSeveral || getCurrentChargeNumber() == 0) {
        if (getCurrentCoolDown() <= 0)
            paintCoolDownBar(kReadyFill);
        coolDownBar_.setPercent(percent);
    }
    if (storesSeveral) {
        chargeBar_.setVisible(getCurrentChargeNumber() < getChargeNumber());
        chargeBar_.setPercent(percent);
    }
}

void SkillComp::setCurrentChargeNumber(int charges) {
    CurrentChargeNumber_ = charges;
    // `getReadySkill` stops searching once it has found nothing, so a recharged skill would stay
    // unnoticed without this.
    if (isReady())
        tellMayBeReady();
}

void SkillComp::spendCharge() {
    // Compared before the charge is taken: of three charges, going from 3 to 2 starts the
    // cool-down, while 2 to 1 leaves the running one alone.
    if (getCurrentChargeNumber() >= getChargeNumber())
        setCurrentCoolDown(getCoolDown());
    setCurrentChargeNumber(getCurrentChargeNumber() - 1);
    if (!isReady())
        paintCoolDownBar(kSpentFill);
}

void SkillComp::paintCoolDownBar(std::string_view fill) {
    if (fill == coolDownFill_)
        return;
    coolDownFill_ = fill;
    coolDownBar_.setFillFrame(fill);
}

} // namespace ferrowick
