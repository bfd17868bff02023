/*
 * Keeps the list of crowd controls on a unit, which it does not own. Changes to the list end in
 * changed(), which sets the animation and tells the unit's AI and movement, so that the answer
 * MovementComp keeps stays in step with the list. Bulk removal calls back into the controls, which
 * may edit the list meanwhile.
 */
#include "components/effects/status.h"

#include "components/combat/targeting.h"
#include "components/effects/movement.h"
#include "core/ecs/game_object.h"
#include "render/animation/animator_comp.h"

#include <algorithm>

namespace ferrowick {
namespace {

bool holdsStill(const ICrowdControl* control) {
    const CrowdControlType type = control->getCrowdControlType();
    return type == CrowdControlType::Stun || type == CrowdControlType::Freeze;
}

} // namespace

bool resists(const GameObject& unit, Resistance resistance) {
    bool isListed = false;
    unit.forEach<ResistanceCrowdControlComp>([&](const ResistanceCrowdControlComp& list) {
        isListed = isListed || std::ranges::count(list.getListResistance(), resistance) > 0;
    });
    return isListed;
}

ResistanceCrowdControlComp* grantResistance(GameObject& unit, std::vector<Resistance> list) {
    return unit.add<ResistanceCrowdControlComp>([&](auto& granted) { granted.setListResistance(std::move(list)); });
}

std::vector<Resistance> resistancesUpTo(Resistance last) {
    std::vector<Resistance> list;
    // Relies on the codes running up from 0 without gaps: a last code of 2 gives 0, 1 and 2.
    for (int code = 0; code <= static_cast<int>(last); ++code)
        list.push_back(static_cast<Resistance>(code));
    return list;
}

void StatusComp::addICrowdControl(ICrowdControl* control) {
    controls_.push_back(control);
    changed();
    if (!control->isAllowUseSkill())
        removeAllCrowdControl(CrowdControlType::Channelling);
}

void StatusComp::removeICrowdControl(const ICrowdControl* control) {
    if (const auto found = std::ranges::find(controls_, control); found != controls_.end())
        controls_.erase(found);
    changed();
}

void StatusComp::removeAllCrowdControl(CrowdControlType type) {
    // Searches from the beginning after every interruption, because the callback may change the
    // vector and leave an iterator invalid.
    const auto next = [&] { return std::ranges::find(controls_, type, &ICrowdControl::getCrowdControlType); };
    for (auto found = next(); found != controls_.end(); found = next())
        interrupt(*found);
    changed();
}

void StatusComp::removeAllCrowdControl() {
    while (!controls_.empty())
        interrupt(controls_.front());
    changed();
}

void StatusComp::handleAnimWhenChangeStatus() {
    auto* animator = sibling<AnimatorComp>();
    if (!animator)
        return;
    constexpr bool kIsGamePause = false;
    // Judged from the whole list each time: when a stun ends while a freeze remains, the animation
    // stays paused.
    if (std::ranges::any_of(controls_, holdsStill))
        animator->pauseAnimate(kIsGamePause);
    else
        animator->resumeAnimate(kIsGamePause);
}

// An empty list allows everything.
bool StatusComp::eachListedAllows(Question question) const { return std::ranges::all_of(controls_, question); }

void StatusComp::changed() {
    handleAnimWhenChangeStatus();
    tellKeepers(this);
}

void StatusComp::tellKeepers(const StatusComp* status) const {
    const GameObject* unit = peekGameObject();
    if (!unit)
        return;
    for (GameComponent* const ai : unit->cell(AIComp::kType))
        ai->as<AIComp>()->noteStatus(status);
    for (GameComponent* const movement : unit->cell(MovementComp::kType))
        movement->as<MovementComp>()->noteStatus(status);
}

bool StatusComp::onDetach(const GameObjectPtr&) {
    // Without this a movement would go on holding the address of a status that has left, and could
    // take a later one at the same address for it.
    tellKeepers(nullptr);
    return true;
}

// The control is not dereferenced after its callback, which may have removed it from the list
// already.
void StatusComp::interrupt(ICrowdControl* control) {
    control->onInteruptedCrowdControl();
    // An entry whose interruption removed nothing would keep the callers' loops spinning.
    std::erase(controls_, control);
}

} // namespace ferrowick
