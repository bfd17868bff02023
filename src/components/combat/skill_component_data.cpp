#include "components/combat/skill_component_data.h"

#include "components/combat/skill.h"
#include "components/combat/skill_entries.h"
#include "components/combat/targeting.h"
#include "components/combat/timers.h"
#include "core/data/data_file.h"
#include "core/ecs/game_object.h"
#include "core/math/measures.h"
#include "game/records/equipment.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

template <class T>
bool isEntryOf(const ComponentPrefabData& entry) {
    return entry.getIndex() == static_cast<int>(T::kType);
}

/// Lets `edit` change each of the entry's values of that name.
template <class Edit>
void editValues(ComponentPrefabData& entry, const std::string& name, Edit edit) {
    std::vector<ComponentDataHandler> values = entry.getComponentDataHandlers();
    for (ComponentDataHandler& value : values)
        if (value.getName() == name)
            edit(value);
    entry.setComponentDataHandlers(std::move(values));
}

/// A whole number gains only the whole part of the amount. False for a value that is no number.
bool raise(ComponentDataHandler& value, float amount) {
    switch (value.getType()) {
    case ComponentDataType::Int: value.setData(value.get_int() + truncateToInt(amount)); return true;
    case ComponentDataType::Float: value.setData(value.get_float() + amount); return true;
    default: return false;
    }
}

} // namespace

void SkillComponentData::loadComponentPrefabData(const std::string& path, int level) {
    ComponentDataHandlerUpgrade_.clear();
    SkillComponentPrefabDatas_ = ComponentPrefabData::readAll(SkillManager::instance().addSkill(path)["value"], path);

    if (std::ranges::any_of(SkillComponentPrefabDatas_, isEntryOf<ModifySkillComp>))
        setIsHoldComponentForSwitch(true);
    for (std::size_t position = SkillComponentPrefabDatas_.size(); position-- > 0;)
        if (isEntryOf<SkillUpgradeComp>(SkillComponentPrefabDatas_[position]))
            applyUpgrade(position, level);
}

void SkillComponentData::applyUpgrade(std::size_t position, int level) {
    std::vector<ComponentPrefabData>& entries = SkillComponentPrefabDatas_;
    const auto upgrade = std::static_pointer_cast<SkillUpgradeComp>(entries[position].createComponent());
    if (upgrade->getIsNotShowInUI())
        return;
    if (upgrade->getCompName().empty()) {
        ComponentDataHandlerUpgrade_.emplace_back("", upgrade->getUpgradeValue());
        return;
    }

    const auto nearest = std::ranges::find(entries.rend() - static_cast<std::ptrdiff_t>(position), entries.rend(),
                                           upgrade->getCompName(), &ComponentPrefabData::getName);
    if (nearest == entries.rend())
        return;
    editValues(*nearest, upgrade->getDataHandle(), [&](ComponentDataHandler& value) {
        if (raise(value, upgrade->amountAt(level)))
            ComponentDataHandlerUpgrade_.push_back(value);
    });
}

void SkillComponentData::setEquipmentAbilityData(const CraftedEquipmentAbilityData* ability, int level) {
    const EquipmentAbilityData* design = ability ? ability->getEquipmentAbilityData() : nullptr;
    if (!design)
        return;
    for (ComponentPrefabData& entry : SkillComponentPrefabDatas_) {
        editValues(entry, design->getDataName(), [&](ComponentDataHandler& value) {
            if (value.getCompName() == design->getCompName())
                value.setNumber(ability->valueAt(level));
        });
    }
}

void SkillComponentData::addCompToObject(const GameObjectPtr& object, SkillComp* skill) {
    setCurrentDelayTime(0);
    setIsPending(false);

    std::shared_ptr<GroupingComp> group;
    for (std::size_t position = nextPosition_; position < SkillComponentPrefabDatas_.size(); ++position) {
        const ComponentPrefabData& entry = SkillComponentPrefabDatas_[position];
        if (isEntryOf<SkillUpgradeComp>(entry))
            continue;
        // An instant effect is given instead of added: kept, it would only wait on its object for its system to take
        // it off again. Having left at once, it is nothing to take back.
        if (const ComponentPtr& spent = entry.spentComponent()) {
            object->give(spent);
            if (group && !group->isFull())
                group->addComponentPtr(spent);
            continue;
        }
        ComponentPtr component = entry.createComponent();
        if (!component)
            continue;

        if (const auto* delay = component->as<DelaySkillComp>()) {
            nextPosition_ = position + 1;
            setIsPending(true);
            setCurrentDelayTime(delay->getDelayTime());
            return;
        }
        if (const auto* files = component->as<ModifySkillComp>(); files && skill) {
            skill->requestSwitch({files->getSelfSkillUrl(), files->getTargetSkillUrl()});
            return;
        }
        if (skill && component->as<UpdateTargetFromSkillComp>()) {
            if (auto* targets = skill->sibling<TargetComp>())
                targets->setTargets(skill->getFoundTargets());
            continue;
        }

        // One that a group takes in is added at once, so that the group holds it as it holds the others.
        if (!group && component->waitsForPlace()) {
            object->await(component);
            held_.push_back(std::move(component));
            continue;
        }
        object->addComponent(component);
        if (auto* opened = component->as<GroupingComp>())
            group = share(*opened);
        if (group && !group->isFull())
            group->addComponentPtr(component);
        held_.push_back(std::move(component));
    }
}

void SkillComponentData::reset() {
    nextPosition_ = 0;
    setCurrentDelayTime(0);
    setIsPending(false);
}

bool SkillComponentData::waitOut(float dt) {
    return getIsPending() &&
           countDown(*this, &SkillComponentData::getCurrentDelayTime, &SkillComponentData::setCurrentDelayTime, dt);
}

void SkillComponentData::removeHoldingComponent() {
    keptAtSweep_ = 0;
    // Taken first, since a removal may have the list add again. Each use of a crowd's skill holds about as many as the
    // last, so the storage stays for the next one, which then neither grows it anew nor fetches fresh memory.
    std::vector<ComponentPtr> taken = std::exchange(held_, {});
    for (const ComponentPtr& component : taken)
        component->removeFromObject();
    taken.clear();
    if (held_.empty())
        held_.swap(taken);
}

void SkillComponentData::removeUnusedComponent() {
    // A crowd's skill holds a thousand components and is asked again after each time it has added some. What has left
    // its object takes part in nothing any more, so it may wait until the list has doubled since the last sweep: that
    // bounds what is held, at a constant cost per added component.
    if (held_.size() <= 2 * keptAtSweep_)
        return;
    std::erase_if(held_, [](const ComponentPtr& component) { return !component->isAttached(); });
    keptAtSweep_ = held_.size();
}

bool SkillComponentData::checkHoldingObject(const GameObjectPtr& object) const {
    return object && std::ranges::find(held_, object.get(), &GameComponent::peekGameObject) != held_.end();
}

} // namespace ferrowick
