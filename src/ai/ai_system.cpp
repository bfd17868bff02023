#include "ai/ai_system.h"

#include "ai/fsm_comp.h"
#include "ai/fsm_controler.h"
#include "ai/target_weight.h"
#include "components/combat/radius_filter.h"
#include "components/combat/skill_manager.h"
#include "components/combat/tag_filter.h"
#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "core/scene/transform_comp.h"
#include "game/play_areas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ferrowick {
namespace {

using Objects = ITargetSeeking::Objects;

Team teamOf(const TeamComp* team) { return team ? team->getTeamId() : Team::None; }

Team opponentOf(Team team) {
    return team == Team::Player ? Team::Enemy : team == Team::Enemy ? Team::Player : Team::None;
}

/// The tests that every search shares.
struct Filter {
    const TagMasks& include;
    const TagMasks& exclude;
    bool needsTargetable;

    bool operator()(const GameObjectPtr& object) const {
        return (!needsTargetable || object->get<TargetableComp>()) && passesTagFilter(*object, include, exclude);
    }
};

template <class... Components, class Predicate>
Objects select(const Objects& side, Predicate isWanted) {
    Objects found;
    forEachFetching<Components...>(side, [&](const GameObjectPtr& object) {
        if (isWanted(object))
            found.push_back(object);
    });
    return found;
}

Objects inMapArea(const Objects& side, bool needsTargetable) {
    return select<TransformComp, TargetableComp>(side, [needsTargetable](const GameObjectPtr& object) {
        return (!needsTargetable || object->get<TargetableComp>()) && PlayAreas::isInMapArea(*object);
    });
}

/// The best few of a search. Until it is full it takes everything in the order of arrival, unsorted.
class Shortlist {
public:
    /// Among allies a held weight loses its decimals, and a newcomer may displace any entry, not just beat the last.
    Shortlist(int count, bool isOfAllies) : count_(static_cast<std::size_t>(count)), isOfAllies_(isOfAllies) {}

    void offer(const GameObjectPtr& candidate, float weight) {
        auto place = weights_.end();
        if (weights_.size() == count_) {
            place = std::ranges::find_if(weights_, [weight](float held) { return held < weight; });
            if (place == weights_.end() || (!isOfAllies_ && weight <= weights_.back()))
                return;
        }
        objects_.insert(objects_.begin() + (place - weights_.begin()), candidate);
        weights_.insert(place, isOfAllies_ ? std::trunc(weight) : weight);
        if (weights_.size() > count_) {
            objects_.pop_back();
            weights_.pop_back();
        }
    }

    /// Whether it would turn away every candidate whose weight is at most `ceiling`.
    bool refusesUpTo(float ceiling) const {
        return !isOfAllies_ && weights_.size() == count_ && ceiling <= weights_.back();
    }

    Objects take() { return std::move(objects_); }

private:
    std::size_t count_;
    bool isOfAllies_;
    Objects objects_;
    std::vector<float> weights_;
};

/// Whether a place is within the seeker's active range and, if `ahead` is its transform, not behind it.
bool isInSight(const AIComp& ai, Vec3 place, const TransformComp* ahead) {
    if (ai.getActiveRange() > 0 && glm::distance(ai.getIdlePosition(), place) > ai.getActiveRange())
        return false;
    return !ahead || (ahead->getIsFliped() ? place.x <= ahead->getPosition().x : place.x >= ahead->getPosition().x);
}

Objects rank(const Objects& side, bool isOfAllies, const AIComp* ai, const SeekingWeightComp* givenWeights,
             const Filter& passes, int count) {
    if (!ai || count <= 0)
        return {};
    static const SeekingWeightComp noWeights;
    const SeekingWeightComp& weights = givenWeights ? *givenWeights : noWeights;
    const TargetScorer scorer(*ai, weights);
    const Rect mapArea = PlayAreas::getMapArea();
    const auto* ahead = !isOfAllies && weights.getSeekAhead() ? ai->sibling<TransformComp>() : nullptr;

    Shortlist best(count, isOfAllies);
    // Only a few candidates get as far as being scored, so only what the tests read is fetched ahead: the health
    // and the size, whose places lie apart from these, would cost every other candidate a line for nothing.
    forEachFetching<TransformComp, TargetableComp>(side, [&](const GameObjectPtr& candidate) {
        // The place is at hand and rules out many, so it is tested before the tags. Once the list is full, it also
        // rules out most of the rest, which cannot score above the last entry.
        const auto* transform = candidate->get<TransformComp>();
        if (transform && mapArea.contains(transform->get2dPosition()) &&
            !best.refusesUpTo(scorer.getCeiling(transform->getPosition())) &&
            isInSight(*ai, transform->getPosition(), ahead) && passes(candidate))
            best.offer(candidate, scorer.getWeight(*candidate));
    });
    return best.take();
}

using MachineHearing = AIComp::MachineHearing;

/// Whether the unit's machine declares any of the parameters that the step reports in every frame, asked of the machine
/// only while the AI does not know.
MachineHearing hearingOf(AIComp& ai, const FSMComp& fsm) {
    if (ai.getMachineHearing() == MachineHearing::Unknown)
        ai.setMachineHearing(fsm.declares(fsm_param::kNumEnemies) || fsm.declares(fsm_param::kTargetTime)
                                 ? MachineHearing::Listening
                                 : MachineHearing::Deaf);
    return ai.getMachineHearing();
}

void takeUpSkill(FSMComp& fsm, AIComp& ai) {
    if (!ai.looksForSkill())
        return;
    auto* const skills = ai.unitsOwn<SkillManagerComp>();
    if (!skills)
        return ai.noteNoReadySkill();
    if (!ai.mayUseSkill(ai.unitsOwn<StatusComp>()))
        return;
    if (const auto skill = skills->getReadySkill()) {
        ai.setActivingSkill(skill);
        fsm.setParam(fsm_param::kIsSkillReady, true);
        fsm.setParam(fsm_param::kSkillId, skill->getSkillId());
    } else {
        ai.noteNoReadySkill();
    }
}

void steer(AIComp& ai) {
    const auto* transform = ai.unitsOwn<TransformComp>();
    auto* movement = ai.unitsOwn<MovementComp>();
    if (!transform || !movement || !ai.maySteer(ai.unitsOwn<StatusComp>()))
        return;
    if (const Vec3* goal = ai.getMovingTarget()) {
        ai.noteWayGiven();
        movement->steer(engine::unit(*goal - transform->getPosition()));
    } else if (ai.changesToStand()) {
        movement->steer(Vec3(0));
    }
}

using Cursor = WalkList<AIComp>::BorrowingCursor;

/// A unit's step reads its AI, then the places of its components in its object, then the components, the front of
/// its machine, where the values that it writes lie, and what the skill list points to. Each unit to come is fetched
/// one link further in every step, so that a link has arrived by the time that the next one is read from it. The
/// machine's component is read only while the AI does not know that the machine is deaf, its front only while it
/// listens, and the skill list and the skills only for a unit that looks for a skill, and so each is fetched only then.
void prefetchComing(const Cursor& cursor) {
    enum Ahead : std::size_t { Skills = 1, Lists, Components, Slots = 5, Own = 7 };
    if (const AIComp* ai = cursor.ahead(Own))
        ai->prefetchForStep();
    if (const AIComp* ai = cursor.ahead(Slots); ai && ai->peekUnit())
        ai->peekUnit()->prefetchSlots<FSMComp, SkillManagerComp, StatusComp, TransformComp, MovementComp>();
    if (const AIComp* ai = cursor.ahead(Components); ai && ai->peekUnit()) {
        const GameObject& unit = *ai->peekUnit();
        unit.prefetchComponents<TransformComp>();
        if (const auto* fsm = ai->getMachineHearing() != MachineHearing::Deaf ? ai->unitsOwn<FSMComp>() : nullptr)
            fsm->prefetchForStep();
        if (ai->looksForSkill())
            unit.prefetchComponents<SkillManagerComp>();
    }
    if (const AIComp* ai = cursor.ahead(Lists)) {
        const bool isListening = ai->getMachineHearing() == MachineHearing::Listening;
        if (const auto* fsm = isListening ? ai->unitsOwn<FSMComp>() : nullptr)
            __builtin_prefetch(fsm->peekFSMControler());
        if (const auto* skills = ai->looksForSkill() ? ai->unitsOwn<SkillManagerComp>() : nullptr)
            skills->prefetchList();
    }
    if (const AIComp* ai = cursor.ahead(Skills)) {
        if (const auto* skills = ai->looksForSkill() ? ai->unitsOwn<SkillManagerComp>() : nullptr)
            skills->prefetchSkills();
    }
}

} // namespace

AISystem::~AISystem() {
    if (PlayAreas::getTargetSeeking() == this)
        PlayAreas::setTargetSeeking(nullptr);
}

void AISystem::onStart() {
    PlayAreas::setTargetSeeking(this);
    // What the AIs keep of their machines, skill lists and movements is forgotten through these hooks, which hold no
    // system.
    GameObject::addChangeHook(ComponentType::FSM, AIComp::forgetMachineOf);
    GameObject::addChangeHook(ComponentType::SkillManager, AIComp::forgetSkillsOf);
    GameObject::addChangeHook(ComponentType::Movement, AIComp::forgetStandOf);
}

void AISystem::attach(const ComponentPtr& component, const GameObjectPtr& object) {
    ComponentSystem::attach(component, object);
    if (const Team team = teamOf(component->as<TeamComp>()); opponentOf(team) != Team::None)
        (team == Team::Player ? players_ : enemies_).push_back(object);
}

void AISystem::detach(const ComponentPtr& component, const GameObjectPtr& object) {
    ComponentSystem::detach(component, object);
    // From both sides, since its team may have changed after it joined one.
    if (component->as<TeamComp>()) {
        std::erase(players_, object);
        std::erase(enemies_, object);
    }
}

void AISystem::update(float dt) {
    for (Cursor cursor = components().growing().borrowed().begin(); cursor != WalkList<AIComp>::End{}; ++cursor) {
        prefetchComing(cursor);
        AIComp* const ai = *cursor;
        if (ai->getTargetTime() >= 0)
            ai->setTargetTime(ai->getTargetTime() + dt);
        if (auto* fsm = ai->unitsOwn<FSMComp>())
            inform(*fsm, *ai);
        steer(*ai);
    }
}

// Inline, since the step calls it for every unit in every frame, and the call would cost about as much as its work.
inline void AISystem::inform(FSMComp& fsm, AIComp& ai) const {
    if (hearingOf(ai, fsm) == MachineHearing::Listening) {
        // Counting the foes takes the unit's team, which a machine that never asks is spared.
        if (fsm.declares(fsm_param::kNumEnemies)) {
            if (const Team opponent = opponentOf(teamOf(ai.unitsOwn<TeamComp>())); opponent != Team::None)
                fsm.setParam(fsm_param::kNumEnemies, static_cast<int>(sideOf(opponent).size()));
        }
        if (ai.getTargetTime() >= 0)
            fsm.setParam(fsm_param::kTargetTime, ai.getTargetTime());
    }
    takeUpSkill(fsm, ai);
}

const Objects& AISystem::sideOf(Team team) const {
    return team == Team::Player ? players_ : team == Team::Enemy ? enemies_ : nobody_;
}

const Objects& AISystem::alliesOf(const GameObjectPtr& seeker) const {
    return sideOf(teamOf(componentOf<TeamComp>(seeker)));
}

const Objects& AISystem::enemiesOf(const GameObjectPtr& seeker) const {
    return sideOf(opponentOf(teamOf(componentOf<TeamComp>(seeker))));
}

Objects AISystem::seekEnemies(const GameObjectPtr& seeker, const SeekingWeightComp* weights, const TagMasks& include,
                              const TagMasks& exclude, bool needsTargetable, int count) const {
    return rank(enemiesOf(seeker), /*isOfAllies=*/false, componentOf<AIComp>(seeker), weights,
                {include, exclude, needsTargetable}, count);
}

Objects AISystem::seekAllies(const GameObjectPtr& seeker, const SeekingWeightComp* weights, const TagMasks& include,
                             const TagMasks& exclude, bool needsTargetable, int count) const {
    return rank(alliesOf(seeker), /*isOfAllies=*/true, componentOf<AIComp>(seeker), weights,
                {include, exclude, needsTargetable}, count);
}

Objects AISystem::getAllEnemies(const GameObjectPtr& seeker, bool needsTargetable) const {
    return inMapArea(enemiesOf(seeker), needsTargetable);
}

Objects AISystem::getAllAllies(const GameObjectPtr& seeker, bool needsTargetable) const {
    return inMapArea(alliesOf(seeker), needsTargetable);
}

Objects AISystem::getEnemiesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                  bool needsTargetable) const {
    return select<TargetableComp>(enemiesOf(seeker), Filter{include, exclude, needsTargetable});
}

Objects AISystem::getAlliesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                 bool needsTargetable) const {
    return select<TargetableComp>(alliesOf(seeker), Filter{include, exclude, needsTargetable});
}

void AISystem::visitByTag(const GameObjectPtr& seeker, SkillComp::UnitAffectType side, const TagMasks& include,
                          const TagMasks& exclude, bool needsTargetable, const RadiusFilter* reach,
                          const Visitor& visit) const {
    const Filter isWanted{include, exclude, needsTargetable};
    const Objects& members = side == SkillComp::UnitAffectType::Allies ? alliesOf(seeker) : enemiesOf(seeker);
    const TransformComp* centre = reach ? componentOf<TransformComp>(seeker) : nullptr;
    // Where each one stands is read first, so that the tags and the targetable of those out of reach stay unread.
    forEachFetching<TransformComp, TargetableComp>(members, [&](const GameObjectPtr& object) {
        if ((!reach || reach->reachesFrom(centre, *object)) && isWanted(object))
            visit(object);
    });
}

bool AISystem::checkTarget(const GameObjectPtr& seeker, const GameObjectPtr& target, SkillComp::UnitAffectType side,
                           const TagMasks& include, const TagMasks& exclude, bool needsTargetable) const {
    const Team own = teamOf(componentOf<TeamComp>(seeker));
    const auto* targetTeam = componentOf<TeamComp>(target);
    if (!targetTeam || opponentOf(own) == Team::None)
        return false;
    if ((side == SkillComp::UnitAffectType::Allies && targetTeam->getTeamId() != own) ||
        (side == SkillComp::UnitAffectType::Enemies && targetTeam->getTeamId() != opponentOf(own)))
        return false;
    return Filter{include, exclude, needsTargetable}(target);
}

} // namespace ferrowick
