/*
 * Carries a skill from its files to its effects. The path setters load component lists,
 * beginChanneling applies the channelling lists, and onSkill applies the skill lists to the
 * targets found at that moment. resumeLists goes on with lists that are still waiting. A list may
 * ask for other files while it runs; that request is stored and carried out once the list has
 * finished its step, and the replaced list is kept until its held components are removed.
 */
#include "components/combat/skill.h"

#include "components/combat/skill_component_data.h"
#include "components/combat/skill_manager.h"
#include "components/combat/targeting.h"
#include "core/data/data_file.h"
#include "core/ecs/game_object.h"
#include "core/events/battle_events.h"
#include "core/trigger/trigger_comp.h"
#include "render/animation/animator_comp.h"

#include <functional>
#include <utility>

// A skill's files, its use and its channelling. The search for targets is in skill_targets.cpp, the bars and charges
// are in skill_bars.cpp.

namespace ferrowick {
namespace {

/// The key is spelt so in every trigger file.
constexpr std::string_view kTriggerParameters = "paramaters";

} // namespace

// While it channels, the skill enters itself as a crowd control on its owner, and this is the type
// it has there.
SkillComp::SkillComp() { setCrowdControlType(CrowdControlType::Channelling); }

SkillComp::~SkillComp() = default;

void SkillComp::setSkillType(SkillType type) {
    SkillType_ = type;
    tellMayBeReady();
}

void SkillComp::tellMayBeReady() const {
    if (auto* manager = sibling<SkillManagerComp>())
        manager->noteMayBeReady();
}

bool SkillComp::onAttach(const GameObjectPtr& owner) {
    if (auto* manager = owner->get<SkillManagerComp>()) {
        // The new skill is added to the manager only after this loop and after its bars are built,
        // so it never stacks its bar with itself.
        for (const auto& other : manager->getSkillComps())
            stackBarWith(*other);
        buildBars(*owner);
        manager->addSkill(share(*this));
    }

    // A path set before attaching was only stored, because nothing is loaded until the skill is
    // attached. Setting each path to its own value loads it now; the parameter is a copy, so
    // moving it back is harmless.
    setSelfChannelingUrl(SelfChannelingUrl_);
    setTargetChannelingUrl(TargetChannelingUrl_);
    setSelfSkillUrl(SelfSkillUrl_);
    setTargetSkillUrl(TargetSkillUrl_);
    setTriggerUrl(TriggerUrl_);
    seekingWeight_ = SeekingWeightComp::find(*owner, getSeekingWeightName());
    return true;
}

bool SkillComp::onDetach(const GameObjectPtr& owner) {
    // Channelling ends first, which removes its held components and withdraws the crowd control
    // while the skill still has its lists.
    if (getIsChanneling())
        endChanneling();
    if (auto* manager = owner->get<SkillManagerComp>())
        manager->removeSkill(*this);
    coolDownBar_.remove();
    chargeBar_.remove();
    targets_.clear();
    auraCandidates_.clear();
    setTarget(nullptr);
    return true;
}

void SkillComp::setSelfChannelingUrl(std::string path) {
    SelfChannelingUrl_ = std::move(path);
    loadList(channelingLists_.self, SelfChannelingUrl_);
}

void SkillComp::setTargetChannelingUrl(std::string path) {
    TargetChannelingUrl_ = std::move(path);
    loadList(channelingLists_.target, TargetChannelingUrl_);
}

void SkillComp::setSelfSkillUrl(std::string path) {
    SelfSkillUrl_ = std::move(path);
    loadList(skillLists_.self, SelfSkillUrl_);
}

void SkillComp::setTargetSkillUrl(std::string path) {
    TargetSkillUrl_ = std::move(path);
    loadList(skillLists_.target, TargetSkillUrl_);
}

void SkillComp::loadList(std::unique_ptr<SkillComponentData>& list, const std::string& path) const {
    // An empty path leaves the present list in place.
    if (path.empty() || !isAttached())
        return;
    list = std::make_unique<SkillComponentData>();
    list->loadComponentPrefabData(path, getSkillLevel());
}

void SkillComp::setTriggerUrl(std::string path) {
    TriggerUrl_ = std::move(path);
    if (TriggerUrl_.empty())
        return;
    // Conditions of an earlier file go before the new one is read, so the two never mix.
    TriggerActiveConditions_.clear();
    TriggerDeactiveConditions_.clear();
    TriggerComp* trigger = isAttached() ? getGameObject()->getOrAdd<TriggerComp>() : nullptr;
    if (!trigger)
        return;

    const JsonValue file = SkillManager::instance().addSkill(TriggerUrl_);
    trigger->declareParams(file[kTriggerParameters]);
    TriggerActiveConditions_ = trigger->readConditions(file["activeConditions"]);
    TriggerDeactiveConditions_ = trigger->readConditions(file["deActiveConditions"]);
}

void SkillComp::resetTriggerData() {
    // Only the parameters return to the file's values; the conditions stay as they were read.
    if (auto* trigger = sibling<TriggerComp>(); trigger && !TriggerUrl_.empty())
        trigger->resetParams(SkillManager::instance().addSkill(TriggerUrl_)[kTriggerParameters]);
}

void SkillComp::setSkillLevel(int level) {
    SkillLevel_ = level;
    // With a base of 20 and 5 per level, level 3 gives 30 and level 1 adds nothing.
    setBaseEnergy(getBaseEnergy() + getEnergyUpgradePerLevel() * static_cast<float>(level - 1));
    setEnergy(getBaseEnergy());
    // The lists are built for a certain level, so they are loaded again from the same paths.
    setSelfSkillUrl(SelfSkillUrl_);
    setTargetSkillUrl(TargetSkillUrl_);
}

void SkillComp::setActive() {
    setIsActive(true);
    setIsChanneling(false);
    setChannelingTime(0);
}

void SkillComp::skill() {
    setIsActive(false);
    if (getIsChanneling())
        endChanneling();

    // Without an animation the effect comes at once. Otherwise only the trigger and the waiting
    // flag are set here, and onSkill clears that flag.
    if (getAnimName().empty()) {
        onSkill();
    } else if (auto* animator = sibling<AnimatorComp>()) {
        animator->setTrigger(getAnimName());
        setIsWaitAnimFinish(true);
    }
}

void SkillComp::onSkill() {
    const GameObjectPtr owner = getGameObject();
    if (!owner)
        return;

    // A new use of these types first takes back what the last use still holds. Other types keep
    // it, unless their self list asks for the removal.
    if (getSkillType() == SkillType::Active || getSkillType() == SkillType::Automatic)
        removeHoldingComponents();
    else if (skillLists_.self && skillLists_.self->getIsHoldComponentForSwitch())
        skillLists_.self->removeHoldingComponent();
    removeSwitchedOutComponents();
    channelingLists_.forEach(std::mem_fn(&SkillComponentData::reset));
    setIsWaitAnimFinish(false);

    applyLists(skillLists_);
    if (getSkillType() == SkillType::Active && owner->containTag(Tag::PlayerUnit))
        publish(SkillEvent{.energy = getEnergy(), .energyType = getEnergyCostType(), .owner = owner});
}

void SkillComp::applyLists(const Lists& lists) {
    lists.forEach(std::mem_fn(&SkillComponentData::reset));
    // Targets are searched afresh for each use and dropped at the end, so targets_ keeps no
    // objects alive between uses.
    findTargets();
    addCompSelf(lists);
    addCompTarget(lists);
    targets_.clear();
}

// The vector is the method's own, so components that change the caller's collection do not disturb
// the loop.
void SkillComp::applyList(SkillComponentData* list, std::vector<GameObjectPtr> objects) {
    if (!list)
        return;
    hasListWork_ = true;
    for (const GameObjectPtr& object : objects) {
        // Asked for each object in turn, since effects on an earlier one may have removed it.
        if (!isInPlay(object))
            continue;
        list->reset();
        list->addCompToObject(object, this);
    }
    // The switch waits for the end of the loop, because it replaces the list in use here.
    carryOutSwitch();
}

void SkillComp::resumeLists(float dt) {
    // The flag is rebuilt on every call: it stays set only if a list is still pending after the
    // sweep or is resumed below.
    hasListWork_ = false;
    const auto sweep = [this](SkillComponentData& list) {
        list.removeUnusedComponent();
        hasListWork_ = hasListWork_ || list.getIsPending();
    };
    channelingLists_.forEach(sweep);
    skillLists_.forEach(sweep);
    currentLists().forEach([&](SkillComponentData& list) {
        // Checked for each list, since the one before may have detached the skill.
        if (!isAttached() || !list.waitOut(dt))
            return;
        list.addCompToObject(getGameObject(), this);
        hasListWork_ = true;
        carryOutSwitch();
    });
}

void SkillComp::carryOutSwitch() {
    // Taking the request out first means that it is carried out only once.
    const std::optional<FileSwitch> files = std::exchange(requestedSwitch_, std::nullopt);
    if (!files)
        return;
    const auto switchOut = [this](std::unique_ptr<SkillComponentData>& list) {
        // Moving the list keeps it alive: it still knows its held components, and the caller may
        // still refer to it. Loading the new file straight away would destroy it.
        if (list)
            switchedOut_.push_back(std::move(list));
    };
    if (!files->selfSkillUrl.empty()) {
        switchOut(skillLists_.self);
        setSelfSkillUrl(files->selfSkillUrl);
    }
    if (!files->targetSkillUrl.empty()) {
        switchOut(skillLists_.target);
        setTargetSkillUrl(files->targetSkillUrl);
    }
}

void SkillComp::removeSwitchedOutComponents() {
    // The member is emptied before the loop, so a list switched out during the removal lands in a
    // fresh vector.
    for (const auto& list : std::exchange(switchedOut_, {}))
        list->removeHoldingComponent();
}

void SkillComp::removeHoldingComponents() {
    removeSwitchedOutComponents();
    skillLists_.forEach(std::mem_fn(&SkillComponentData::removeHoldingComponent));
}

void SkillComp::deActivePassive() {
    if (getSkillType() != SkillType::Passive)
        return;
    setIsAlreadyActivePassive(false);
    // IsActive must be read before it is cleared, as reActivePassive restores the skill by this
    // record.
    setIsPreviousActivePassive(getIsActive());
    setIsActive(false);
    skillLists_.forEach(std::mem_fn(&SkillComponentData::reset));
    removeHoldingComponents();
}

void SkillComp::reActivePassive() {
    if (getSkillType() == SkillType::Passive && getIsPreviousActivePassive())
        setIsActive(true);
}

void SkillComp::beginChanneling() {
    setIsChanneling(true);
    applyLists(channelingLists_);
    showChanneling(true);
    // The owner is looked up after the lists have run, and without one no crowd control is
    // entered.
    if (const GameObjectPtr owner = getGameObject())
        subcribeCrowdControl(owner, *this);
}

void SkillComp::endChanneling() {
    channelingLists_.forEach(std::mem_fn(&SkillComponentData::removeHoldingComponent));
    setIsChanneling(false);
    showChanneling(false);
    unSubcribeCrowdControl(getGameObject(), *this);
}

void SkillComp::onInteruptedCrowdControl() {
    // An interruption costs a charge only during channelling. The test must come before
    // endChanneling, which clears the flag.
    if (getIsChanneling()) {
        setIsActive(false);
        spendCharge();
    }
    endChanneling();
}

void SkillComp::showChanneling(bool isChanneling) const {
    if (auto* animator = sibling<AnimatorComp>(); animator && !getAnimChanellingName().empty())
        animator->setBool(getAnimChanellingName(), isChanneling);
}

} // namespace ferrowick
